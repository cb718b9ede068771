/*
 * Builds the prop tables of the two chapters out of boxes, spheres, cylinders and cones. Each
 * model function adds its parts through a Builder, which sizes, turns and paints them into one
 * mesh; Forest and Ice then pair the meshes with their shadow, height, weight, tints and scale
 * range. KindsOf makes both tables on its first call and afterwards hands out views of them. White
 * works as a signal: a white part takes the prop's tint, and white passed as a snow colour means
 * no snow.
 */
#include "game/world/PropModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/StableMath.h"
#include "engine/render/Color.h"
#include "engine/render/PrimitiveMeshes.h"

namespace wg::PropModels {

namespace {

using S = PrimitiveShape;

// White parts take the prop's tint; the others keep their colours.
constexpr glm::vec4 kTinted = Rgb(0xFFFFFF);
// A colour meant to stay fixed must not be pure white: Part compares it with kTinted, and a match
// would let the prop's tint in. kSnow is close to white but still counts as fixed.
constexpr glm::vec4 kBark = Rgb(0x6B4423);
constexpr glm::vec4 kDarkBark = Rgb(0x4A3222);
constexpr glm::vec4 kStem = Rgb(0x3D8A35);
constexpr glm::vec4 kHeart = Rgb(0xFFD23F);
constexpr glm::vec4 kSnow = Rgb(0xF4F8FC);
constexpr glm::vec4 kBerry = Rgb(0xD8343F);

// Props stand in their hundreds: few facets each.
MeshData PartMesh(PrimitiveShape shape) {
    // The meshes sized here are one unit across, and the cylinder and cone one unit high, so the
    // size given to Part is the part's full extent. A new case must keep to that. Boxes take the
    // default branch.
    switch (shape) {
        case S::Sphere:
            return PrimitiveMeshes::MakeSphere(0.5f, 10, 7);
        case S::Cylinder:
            return PrimitiveMeshes::MakeCylinder(0.5f, 1.0f, 8);
        case S::Cone:
            return PrimitiveMeshes::MakeCone(0.5f, 1.0f, 10);
        default:
            return PrimitiveMeshes::Make(shape);
    }
}

// Gathers the parts of one model into a single mesh. Use one builder per model and call Build
// last: it gives the mesh away, leaving nothing for a later Part to append to.
class Builder {
public:
    explicit Builder(const char* name) : _mesh(std::make_shared<MeshData>(name)) {}

    // A primitive placed and sized by its full extents, turned by Euler degrees.
    Builder& Part(PrimitiveShape shape, const glm::vec3& at, const glm::vec3& size, const glm::vec4& color,
                  const glm::vec3& euler = glm::vec3(0.0f)) {
        // Read right to left: the part is sized along its own axes, then turned, then moved.
        // Sizing after the turn would skew tilted parts such as the tree's branch.
        const glm::mat4 placement = glm::translate(glm::mat4(1.0f), at) *
                                    glm::mat4_cast(QuatFromEuler(euler)) * glm::scale(glm::mat4(1.0f), size);
        // The fourth component is a flag, not an opacity: 1 lets the prop's tint in, 0 keeps the
        // part's own colour. The alpha of the given colour is dropped.
        const glm::vec4 paint(glm::vec3(color), color == kTinted ? 1.0f : 0.0f);
        _mesh->AppendPart(PartMesh(shape), placement, paint);
        return *this;
    }
    Mesh Build() { return std::move(_mesh); }

private:
    std::shared_ptr<MeshData> _mesh;
};

// Forest ------------------------------------------------------------------

constexpr std::array kLeaves{Rgb(0x3E8E3A), Rgb(0x4A9B3C), Rgb(0x2F7D3A), Rgb(0x62A83F), Rgb(0x8DAA36)};
constexpr std::array kNeedles{Rgb(0x24663A), Rgb(0x2C7443), Rgb(0x1F5C39)};
constexpr std::array kShrubs{Rgb(0x4C9A3A), Rgb(0x3F8A34), Rgb(0x5BA843)};
constexpr std::array kStones{Rgb(0x8A8D91), Rgb(0x74787D), Rgb(0x9C9A92)};
constexpr std::array kPetals{Rgb(0xFFD23F), Rgb(0xFF6F91), Rgb(0xFFFFFF), Rgb(0xB18CFF), Rgb(0xFF9F43)};
constexpr std::array kBlades{Rgb(0x4A8F36), Rgb(0x3F8030), Rgb(0x558F3A)};

Mesh Tree() {
    Builder b("Tree");
    // The trunk ends at 2.0 and the main crown ball, 2.2 high round 3.0, begins at 1.9, so no gap
    // shows between them.
    b.Part(S::Cylinder, {0, 1.0f, 0}, {0.45f, 2.0f, 0.45f}, kBark);
    b.Part(S::Cylinder, {0.35f, 1.7f, 0}, {0.18f, 0.9f, 0.18f}, kBark, {0, 0, -40});
    b.Part(S::Sphere, {0, 3.0f, 0}, {2.6f, 2.2f, 2.6f}, kTinted);
    b.Part(S::Sphere, {0.95f, 2.5f, 0.3f}, glm::vec3(1.6f), kTinted);
    b.Part(S::Sphere, {-0.8f, 2.65f, -0.4f}, glm::vec3(1.5f), kTinted);
    b.Part(S::Sphere, {0.1f, 3.9f, -0.2f}, glm::vec3(1.3f), kTinted);
    return b.Build();
}

// The snow cones share their tier's tip: for the lowest, 1.7 + 0.85 and 1.95 + 0.6 both give 2.55.
// Level with the snow's lower rim the green cone has narrowed to about 0.71 of its width, so snow
// at 0.72 lies just outside it; a smaller factor would sink it into the needles.
Mesh Fir(const glm::vec4& snow) {
    Builder b(snow == kTinted ? "Fir" : "SnowFir");
    b.Part(S::Cylinder, {0, 0.6f, 0}, {0.4f, 1.2f, 0.4f}, kDarkBark);
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        // The tiers are 2.6, 1.95 and 1.3 wide. They stand 1.05 apart but are 1.7 high, so each
        // covers the tip of the one below.
        const float width = 2.6f - 0.65f * t;
        b.Part(S::Cone, {0, 1.7f + 1.05f * t, 0}, {width, 1.7f, width}, kTinted);
        // Snow lies on each tier's shoulders.
        if (snow != kTinted)
            b.Part(S::Cone, {0, 1.95f + 1.05f * t, 0}, {width * 0.72f, 1.2f, width * 0.72f}, snow);
    }
    return b.Build();
}

Mesh Bush() {
    Builder b("Bush");
    b.Part(S::Sphere, {0, 0.45f, 0}, {1.3f, 0.95f, 1.3f}, kTinted);
    b.Part(S::Sphere, {0.6f, 0.35f, 0.2f}, {0.9f, 0.7f, 0.9f}, kTinted);
    b.Part(S::Sphere, {-0.5f, 0.35f, -0.25f}, {0.85f, 0.65f, 0.85f}, kTinted);
    for (const glm::vec3& at :
         {glm::vec3(0.3f, 0.8f, 0.45f), glm::vec3(-0.35f, 0.7f, 0.4f), glm::vec3(0.7f, 0.5f, 0.55f)})
        b.Part(S::Sphere, at, glm::vec3(0.16f), kBerry);
    return b.Build();
}

Mesh Rock(const glm::vec4& cap) {
    Builder b(cap == kTinted ? "Rock" : "SnowRock");
    b.Part(S::Sphere, {0, 0.35f, 0}, {1.5f, 0.9f, 1.2f}, kTinted, {0, 20, 8});
    b.Part(S::Box, {0.55f, 0.3f, 0.35f}, {0.7f, 0.55f, 0.6f}, kTinted, {12, 35, 18});
    b.Part(S::Sphere, {-0.6f, 0.2f, -0.3f}, {0.7f, 0.45f, 0.6f}, kTinted, {0, -30, 0});
    // The cap has the main stone's turn, so it follows its tilt. Leaving the tilt aside, the stone
    // tops out at 0.35 + 0.45 = 0.8 and the cap at 0.62 + 0.2 = 0.82, a thin layer.
    if (cap != kTinted) b.Part(S::Sphere, {0, 0.62f, 0}, {1.25f, 0.4f, 1.0f}, cap, {0, 20, 8});
    return b.Build();
}

Mesh Flowers() {
    Builder b("Flowers");
    const glm::vec2 spots[] = {{0, 0}, {0.35f, 0.2f}, {-0.3f, 0.28f}, {0.12f, -0.35f}, {-0.25f, -0.2f}};
    for (const glm::vec2& s : spots) {
        // The pieces overlap slightly: the stem ends at 0.36, the petals reach from 0.34 to 0.46,
        // and the heart's top at 0.495 shows just above them.
        b.Part(S::Cylinder, {s.x, 0.18f, s.y}, {0.05f, 0.36f, 0.05f}, kStem);
        b.Part(S::Sphere, {s.x, 0.4f, s.y}, {0.26f, 0.12f, 0.26f}, kTinted);
        b.Part(S::Sphere, {s.x, 0.45f, s.y}, glm::vec3(0.09f), kHeart);
    }
    return b.Build();
}

Mesh Grass() {
    Builder b("Grass");
    for (int i = 0; i < 6; ++i) {
        // Six steps of 1.05 radians come to 6.3, about one full turn. Radius and height vary with
        // the index alone, so the tuft looks uneven yet is the same on each build.
        const float a = 1.05f * static_cast<float>(i);
        const float r = 0.12f + 0.05f * static_cast<float>(i % 3);
        // The tilt uses the same angle, so blades lean outward: at a = 0 the blade stands on the
        // +x side and its -18 degrees about z tip it towards +x.
        b.Part(S::Cone, {stable::Cos(a) * r, 0.25f, stable::Sin(a) * r}, {0.1f, 0.5f + 0.08f * (i % 2), 0.1f},
               kTinted, {stable::Sin(a) * 18.0f, 0, -stable::Cos(a) * 18.0f});
    }
    return b.Build();
}

// Ice ---------------------------------------------------------------------

constexpr std::array kFrostNeedles{Rgb(0x2A5E4A), Rgb(0x32684F), Rgb(0x24544A)};
constexpr std::array kIce{Rgb(0x9FD8F0), Rgb(0x7CC4E8), Rgb(0xB8E6F5)};
constexpr std::array kCrystals{Rgb(0x7FE3FF), Rgb(0xA89CFF), Rgb(0x63C9FF)};
constexpr std::array kColdStones{Rgb(0x6E7C8A), Rgb(0x5E6B78), Rgb(0x7F8A96)};
constexpr std::array kDrifts{Rgb(0xD3E3EF), Rgb(0xC8DAE8), Rgb(0xDCE8F1)};

Mesh IceBlock() {
    Builder b("IceBlock");
    b.Part(S::Box, {0, 0.55f, 0}, {1.3f, 1.1f, 1.1f}, kTinted, {0, 25, 6});
    b.Part(S::Box, {0.75f, 0.35f, 0.55f}, {0.8f, 0.7f, 0.7f}, kTinted, {8, -20, 0});
    b.Part(S::Box, {-0.2f, 1.3f, 0.1f}, {0.6f, 0.5f, 0.55f}, kTinted, {15, 50, 10});
    b.Part(S::Sphere, {0.1f, 0.05f, 0.1f}, {2.2f, 0.25f, 1.9f}, kSnow);
    return b.Build();
}

Mesh Crystal() {
    Builder b("Crystal");
    b.Part(S::Box, {0, 1.0f, 0}, {0.45f, 2.0f, 0.45f}, kTinted, {6, 45, 4});
    // Turned exactly like the main shaft to stay in line with it, so change both together. Its
    // 0.62 width nearly spans the shaft's diagonal of 0.64.
    b.Part(S::Cone, {0.02f, 2.2f, 0.02f}, {0.62f, 0.5f, 0.62f}, kTinted, {6, 45, 4});
    b.Part(S::Box, {0.45f, 0.6f, 0.15f}, {0.32f, 1.2f, 0.32f}, kTinted, {0, 30, -22});
    b.Part(S::Box, {-0.35f, 0.5f, -0.2f}, {0.3f, 1.0f, 0.3f}, kTinted, {18, 60, 16});
    b.Part(S::Sphere, {0, 0.05f, 0}, {1.5f, 0.22f, 1.3f}, kSnow);
    return b.Build();
}

Mesh Drift() {
    // Mounds of snow, high enough for the light to shade their flanks.
    Builder b("Drift");
    // Centred near ground level, so about half of each mound is buried. This one rises to 0.05 +
    // 0.45 = 0.5, the height Ice gives the kind.
    b.Part(S::Sphere, {0, 0.05f, 0}, {1.8f, 0.9f, 1.4f}, kTinted);
    b.Part(S::Sphere, {0.75f, 0.0f, 0.35f}, {1.1f, 0.65f, 1.0f}, kTinted);
    b.Part(S::Sphere, {-0.6f, 0.0f, -0.3f}, {0.9f, 0.5f, 0.8f}, kTinted);
    return b.Build();
}

Mesh Shards() {
    Builder b("Shards");
    for (int i = 0; i < 4; ++i) {
        const float a = 1.57f * static_cast<float>(i) + 0.4f;
        b.Part(S::Cone, {stable::Cos(a) * 0.3f, 0.3f, stable::Sin(a) * 0.3f},
               {0.22f, 0.6f + 0.15f * (i % 2), 0.22f}, kTinted,
               {stable::Sin(a) * 20.0f, 0, -stable::Cos(a) * 20.0f});
    }
    return b.Build();
}

// The kind keeps only a view of `tints`, so pass an array that outlives the table, as the
// constants above do.
PropKind Kind(const char* name, Mesh mesh, float shadow, float height, int share,
              std::span<const glm::vec4> tints, float minScale, float maxScale, bool grove,
              float glow = 0.0f) {
    return PropKind{name, std::move(mesh), shadow, height, share, tints, minScale, maxScale, grove, glow};
}

std::vector<PropKind> Forest() {
    // Shares are weights, not percentages: these add up to 100, the ice's to 96.
    return {
        Kind("Tree", Tree(), 3.0f, 4.8f, 12, kLeaves, 0.85f, 1.3f, true),
        Kind("Fir", Fir(kTinted), 2.4f, 5.0f, 8, kNeedles, 0.8f, 1.25f, true),
        Kind("Bush", Bush(), 1.7f, 1.0f, 18, kShrubs, 0.8f, 1.3f, false),
        Kind("Rock", Rock(kTinted), 1.6f, 0.9f, 12, kStones, 0.6f, 1.4f, false),
        Kind("Flowers", Flowers(), 0.0f, 0.5f, 26, kPetals, 0.9f, 1.4f, false),
        Kind("Grass", Grass(), 0.0f, 0.6f, 24, kBlades, 0.9f, 1.6f, false),
    };
}

std::vector<PropKind> Ice() {
    return {
        Kind("SnowFir", Fir(kSnow), 2.4f, 5.0f, 16, kFrostNeedles, 0.8f, 1.3f, true),
        Kind("IceBlock", IceBlock(), 2.0f, 1.6f, 14, kIce, 0.7f, 1.3f, false, 0.12f),
        Kind("Crystal", Crystal(), 1.2f, 2.5f, 10, kCrystals, 0.7f, 1.4f, true, 0.45f),
        Kind("SnowRock", Rock(kSnow), 1.6f, 1.0f, 14, kColdStones, 0.6f, 1.4f, false),
        Kind("Drift", Drift(), 1.6f, 0.5f, 22, kDrifts, 0.6f, 1.2f, false),
        Kind("Shards", Shards(), 0.0f, 0.8f, 20, kIce, 0.8f, 1.5f, false),
    };
}

}  // namespace

std::span<const PropKind> KindsOf(int charter) {
    // Built on first use and shared for the life of the program.
    static const std::vector<PropKind> forest = Forest();
    static const std::vector<PropKind> ice = Ice();
    // Any number but 1 gets the forest. The views stay valid because the vectors are never changed
    // after they are built.
    return charter == 1 ? std::span<const PropKind>(ice) : std::span<const PropKind>(forest);
}

}  // namespace wg::PropModels
