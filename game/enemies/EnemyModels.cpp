/*
 * Builds the enemy looks out of primitive shapes, merging each into a single mesh. A BuildVariant
 * or BuildBoss call picks a shape function, which feeds parts to a LookBuilder; the builder also
 * gathers the height, the shadow and the reach, and Build hands over the finished look. Variant,
 * Boss and the public Shards keep the results in static storage, so callers hold plain pointers or
 * references and own nothing. Shapes stand on y 0 and face +z, and the numbers in the switches
 * must stay in step with the name tables.
 */
#include "game/enemies/EnemyModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/MathUtil.h"
#include "engine/core/StableMath.h"
#include "engine/render/Color.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ViewFrustum.h"

namespace wg::EnemyModels {

namespace {

using S = PrimitiveShape;

// Details keep their own colours; the body is tinted by the type.
const glm::vec4 kBody = Rgb(0xFFFFFF);
const glm::vec4 kEye = Rgb(0x101010);
const glm::vec4 kEyeGlow = Rgb(0xFF3B1F);
const glm::vec4 kBone = Rgb(0xF2EAD3);
const glm::vec4 kDark = Rgb(0x2B2622);
const glm::vec4 kIce = Rgb(0xBFE9FF);
const glm::vec4 kGold = Rgb(0xE8B923);
// The treant's crown in autumn: it stands out of a green field.
const glm::vec4 kEmber = Rgb(0xC8462C);
const glm::vec4 kFlame = Rgb(0xE8862F);

// Crowds are small on screen and many: their parts take fewer facets than a boss's,
// and the smallest parts (eyes, tusks) fewer still.
enum class Detail { Crowd, Boss };

// Meshes come out at unit size, for AddPart to scale. A crowd sphere gets 14 by 9 facets, a small
// one 8 by 5, and a boss's 24 by 16 whatever its size. A small capsule would get 5 / 2 = 2 rings,
// so the minimum lifts it to 3.
MeshData PartMesh(PrimitiveShape shape, Detail detail, bool small) {
    const int round = detail == Detail::Boss ? 24 : small ? 8 : 14;
    const int rings = detail == Detail::Boss ? 16 : small ? 5 : 9;
    switch (shape) {
        case S::Sphere:
            return PrimitiveMeshes::MakeSphere(0.5f, round, rings);
        case S::Capsule:
            return PrimitiveMeshes::MakeCapsule(0.5f, 2.0f, round, std::max(3, rings / 2));
        case S::Cylinder:
            return PrimitiveMeshes::MakeCylinder(0.5f, 1.0f, round);
        case S::Cone:
            return PrimitiveMeshes::MakeCone(0.5f, 1.0f, round);
        default:
            return PrimitiveMeshes::Make(shape);
    }
}

// The part a clip moves, by the name the part is given (as the animator binds parts).
int RigPartNamed(std::string_view name) {
    for (std::size_t i = 1; i < kRigPartCount; ++i)
        if (name == RigPartName(static_cast<RigPart>(i))) return static_cast<int>(i);
    // A name that matches nothing moves with the root, so a misspelt part name gives no error,
    // only a part that does not swing.
    return static_cast<int>(RigPart::Root);
}

// Gathers a look's parts into one mesh. The first part is the body: the shadow lies
// under it.
class LookBuilder {
public:
    LookBuilder(std::string name, Detail detail)
        : _detail(detail), _mesh(std::make_shared<MeshData>(std::move(name))) {}

    // One part: a primitive of the given shape, placed and sized (its full extents);
    // white parts take the type's tint, the others keep their colours.
    void AddPart(const char* name, PrimitiveShape shape, const glm::vec3& position, const glm::vec3& size,
                 const glm::vec4& color, const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
        // The capsule is two units tall; every other shape is one.
        glm::vec3 scale = size;
        // A capsule asked to be 1.4 tall is scaled by 0.7, as its mesh is already 2 high.
        if (shape == S::Capsule) scale.y *= 0.5f;
        // Sized first, then turned, then moved: the size runs along the part's own axes, before
        // its turn.
        const glm::mat4 placement = glm::translate(glm::mat4(1.0f), position) *
                                    glm::mat4_cast(QuatFromEuler(eulerDegrees)) *
                                    glm::scale(glm::mat4(1.0f), scale);
        const bool small = std::max({size.x, size.y, size.z}) < 0.3f;
        // The tint flag travels in the alpha: 1 for body parts, 0 for the rest. The test is exact
        // equality, so a detail painted pure white would take the type's colour too.
        const bool tinted = color == kBody;
        const glm::vec4 paint(glm::vec3(color), tinted ? 1.0f : 0.0f);
        _mesh->AppendPart(PartMesh(shape, _detail, small), placement, paint, RigPartNamed(name));
        // The part's reach upward, whatever its turn (the corners of its box).
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f})
                    _look.height = std::max(_look.height, (placement * glm::vec4(x, y, z, 1.0f)).y);
        // Each shape function must therefore add its body first. A wolf's body, 0.6 wide and 1.3
        // long, gives a shadow 1.3 across.
        if (_first) {
            _look.shadowDiameter = std::max(size.x, size.z);
            _look.shadowCentre = {position.x, 0.0f, position.z};
            _first = false;
        }
    }

    void SetTitle(const char* title) { _look.title = title; }

    // Ends the builder's use, since the mesh and the look are moved out. The reach has to be
    // measured before the mesh goes; a mesh reaching 2 units gets 2.75.
    EnemyLook Build() {
        // The shader's walk and flinch swing parts a little past the mesh as built.
        _look.reach = MeshReach(*_mesh) * 1.25f + 0.25f;
        _look.mesh = std::move(_mesh);
        return std::move(_look);
    }

private:
    Detail _detail;
    std::shared_ptr<MeshData> _mesh;
    EnemyLook _look;
    bool _first = true;
};

using M = LookBuilder;

// A mirrored pair: z sets how far forward they sit, and it has to bring them out through the front
// of the head.
void Eyes(M& m, float y, float z, float spread, float size, const glm::vec4& color = kEye) {
    m.AddPart("EyeL", S::Sphere, {-spread, y, z}, glm::vec3(size), color);
    m.AddPart("EyeR", S::Sphere, {spread, y, z}, glm::vec3(size), color);
}

// Forest ------------------------------------------------------------------

void Slime(M& m) {
    m.AddPart("Body", S::Sphere, {0, 0.45f, 0}, {1.2f, 0.9f, 1.2f}, kBody);
    Eyes(m, 0.6f, 0.5f, 0.22f, 0.18f);
}

void Goblin(M& m) {
    m.AddPart("Body", S::Capsule, {0, 0.7f, 0}, {0.7f, 1.4f, 0.7f}, kBody);
    m.AddPart("Hat", S::Cone, {0, 1.65f, 0}, {0.6f, 0.6f, 0.6f}, Rgb(0x7A3B1C));
    m.AddPart("EarL", S::Box, {-0.45f, 1.2f, 0}, {0.4f, 0.1f, 0.15f}, kBody);
    m.AddPart("EarR", S::Box, {0.45f, 1.2f, 0}, {0.4f, 0.1f, 0.15f}, kBody);
    Eyes(m, 1.15f, 0.3f, 0.14f, 0.12f, kEyeGlow);
}

// Serves two variants; frost changes the eye colour and adds three spikes along the back. The legs
// are paired by comparing the signs of x and z: front left (-0.2, 0.5) and back right (0.2, -0.5)
// both become LegL, the other two LegR.
void Wolf(M& m, bool frost) {
    m.AddPart("Body", S::Box, {0, 0.6f, 0}, {0.6f, 0.55f, 1.3f}, kBody);
    m.AddPart("Head", S::Box, {0, 0.85f, 0.8f}, {0.45f, 0.4f, 0.5f}, kBody);
    m.AddPart("EarL", S::Cone, {-0.15f, 1.15f, 0.75f}, {0.15f, 0.25f, 0.15f}, kDark);
    m.AddPart("EarR", S::Cone, {0.15f, 1.15f, 0.75f}, {0.15f, 0.25f, 0.15f}, kDark);
    m.AddPart("Tail", S::Cylinder, {0, 0.75f, -0.85f}, {0.12f, 0.6f, 0.12f}, kDark, {-60, 0, 0});
    // Diagonal pairs swing together: a trot.
    for (float z : {-0.5f, 0.5f})
        for (float x : {-0.2f, 0.2f})
            m.AddPart((x < 0.0f) == (z > 0.0f) ? "LegL" : "LegR", S::Cylinder, {x, 0.2f, z},
                      {0.14f, 0.4f, 0.14f}, kDark);
    Eyes(m, 0.92f, 1.05f, 0.12f, 0.09f, frost ? kIce : kEyeGlow);
    if (frost)
        for (float z : {-0.4f, 0.0f, 0.4f})
            m.AddPart("Spike", S::Cone, {0, 1.0f, z}, {0.18f, 0.35f, 0.18f}, kIce);
}

void Orc(M& m) {
    m.AddPart("Body", S::Box, {0, 0.9f, 0}, {1.1f, 1.1f, 0.7f}, kBody);
    m.AddPart("Head", S::Sphere, {0, 1.75f, 0.05f}, glm::vec3(0.6f), kBody);
    m.AddPart("TuskL", S::Cone, {-0.13f, 1.62f, 0.3f}, {0.08f, 0.2f, 0.08f}, kBone);
    m.AddPart("TuskR", S::Cone, {0.13f, 1.62f, 0.3f}, {0.08f, 0.2f, 0.08f}, kBone);
    // Slightly larger than the body in width and depth, so it stands out 0.025 on each side
    // instead of vanishing inside.
    m.AddPart("Belt", S::Box, {0, 0.45f, 0}, {1.15f, 0.15f, 0.75f}, kDark);
    Eyes(m, 1.82f, 0.27f, 0.12f, 0.08f, kEyeGlow);
}

void Troll(M& m) {
    m.AddPart("Body", S::Capsule, {0, 1.2f, 0}, {1.0f, 2.4f, 0.9f}, kBody);
    // Left and right mirror each other by negating both x and the turn about z.
    m.AddPart("ArmL", S::Cylinder, {-0.65f, 0.95f, 0.1f}, {0.25f, 1.5f, 0.25f}, kBody, {0, 0, 10});
    m.AddPart("ArmR", S::Cylinder, {0.65f, 0.95f, 0.1f}, {0.25f, 1.5f, 0.25f}, kBody, {0, 0, -10});
    m.AddPart("Club", S::Cylinder, {0.8f, 0.3f, 0.35f}, {0.3f, 0.9f, 0.3f}, Rgb(0x5A3A1E), {60, 0, 0});
    Eyes(m, 2.05f, 0.38f, 0.15f, 0.1f);
}

// Ice ---------------------------------------------------------------------

void Snowling(M& m) {
    m.AddPart("Body", S::Sphere, {0, 0.45f, 0}, glm::vec3(0.9f), kBody);
    m.AddPart("Head", S::Sphere, {0, 1.1f, 0}, glm::vec3(0.6f), kBody);
    // A cone points up as built; the quarter turn about x aims it forward.
    m.AddPart("Nose", S::Cone, {0, 1.1f, 0.38f}, {0.1f, 0.3f, 0.1f}, Rgb(0xFF8C1A), {90, 0, 0});
    Eyes(m, 1.2f, 0.27f, 0.1f, 0.08f);
}

void Bat(M& m) {
    // The lowest point of the body is at 0.95, so the bat hovers, while its shadow centre stays at
    // y 0.
    m.AddPart("Body", S::Sphere, {0, 1.3f, 0}, {0.6f, 0.7f, 0.6f}, kBody);
    m.AddPart("WingL", S::Box, {-0.75f, 1.4f, 0}, {0.9f, 0.05f, 0.5f}, kDark, {0, 0, 20});
    m.AddPart("WingR", S::Box, {0.75f, 1.4f, 0}, {0.9f, 0.05f, 0.5f}, kDark, {0, 0, -20});
    m.AddPart("EarL", S::Cone, {-0.15f, 1.75f, 0}, {0.12f, 0.25f, 0.12f}, kDark);
    m.AddPart("EarR", S::Cone, {0.15f, 1.75f, 0}, {0.12f, 0.25f, 0.12f}, kDark);
    Eyes(m, 1.4f, 0.27f, 0.1f, 0.08f, kEyeGlow);
}

void Golem(M& m) {
    m.AddPart("Body", S::Box, {0, 1.0f, 0}, {1.2f, 1.2f, 0.9f}, kBody);
    m.AddPart("Head", S::Box, {0, 1.9f, 0}, {0.6f, 0.55f, 0.55f}, kBody);
    m.AddPart("FistL", S::Box, {-0.85f, 0.55f, 0.1f}, glm::vec3(0.45f), kIce);
    m.AddPart("FistR", S::Box, {0.85f, 0.55f, 0.1f}, glm::vec3(0.45f), kIce);
    // The legs are 0.4 tall and end just where the body's underside begins.
    m.AddPart("LegL", S::Box, {-0.3f, 0.2f, 0}, {0.4f, 0.4f, 0.5f}, kIce);
    m.AddPart("LegR", S::Box, {0.3f, 0.2f, 0}, {0.4f, 0.4f, 0.5f}, kIce);
    Eyes(m, 1.95f, 0.28f, 0.13f, 0.1f, Rgb(0x3FD0FF));
}

void Yeti(M& m) {
    m.AddPart("Body", S::Sphere, {0, 1.1f, 0}, {1.5f, 1.9f, 1.3f}, kBody);
    m.AddPart("HornL", S::Cone, {-0.35f, 2.1f, 0}, {0.18f, 0.45f, 0.18f}, kBone, {0, 0, 25});
    m.AddPart("HornR", S::Cone, {0.35f, 2.1f, 0}, {0.18f, 0.45f, 0.18f}, kBone, {0, 0, -25});
    m.AddPart("ArmL", S::Capsule, {-0.85f, 1.0f, 0.1f}, {0.4f, 1.3f, 0.4f}, kBody, {0, 0, 15});
    m.AddPart("ArmR", S::Capsule, {0.85f, 1.0f, 0.1f}, {0.4f, 1.3f, 0.4f}, kBody, {0, 0, -15});
    // Pushed forward until it breaks through the curve of the body; the eyes then sit at its
    // front.
    m.AddPart("Face", S::Sphere, {0, 1.5f, 0.5f}, {0.6f, 0.45f, 0.3f}, Rgb(0x7C8A99));
    Eyes(m, 1.58f, 0.64f, 0.12f, 0.08f);
}

// Bosses ------------------------------------------------------------------

void Treant(M& m) {
    // The trunk, not the crown, sets the shadow: 1.4 across, which makes the boss glow in
    // EnemyModel::AddTo about 3.1 across, under a crown 3.2 wide.
    m.AddPart("Body", S::Cylinder, {0, 1.8f, 0}, {1.4f, 3.6f, 1.4f}, kBody);
    m.AddPart("Crown", S::Sphere, {0, 4.3f, 0}, {3.2f, 2.2f, 3.2f}, kEmber);
    m.AddPart("CrownL", S::Sphere, {-1.3f, 3.8f, 0}, glm::vec3(1.6f), kFlame);
    m.AddPart("CrownR", S::Sphere, {1.3f, 3.8f, 0}, glm::vec3(1.6f), kFlame);
    m.AddPart("CrownTop", S::Sphere, {0.3f, 5.2f, -0.2f}, glm::vec3(1.4f), kFlame);
    // Angles in radians, about 120 degrees apart. The 55 degree tilt is shared between the x and z
    // turns by the same angle: at 0 it is all about z.
    for (float a : {0.0f, 2.1f, 4.2f})
        m.AddPart("Root", S::Cylinder, {stable::Cos(a) * 0.75f, 0.42f, stable::Sin(a) * 0.75f},
                  {0.35f, 0.9f, 0.35f}, kDark, {stable::Sin(a) * 55.0f, 0, -stable::Cos(a) * 55.0f});
    // Centred just inside the trunk's radius of 0.7, so its front shows 0.03 beyond the bark.
    m.AddPart("Mouth", S::Box, {0, 2.05f, 0.68f}, {0.6f, 0.16f, 0.1f}, Rgb(0xFFB13B));
    m.AddPart("BranchL", S::Cylinder, {-1.1f, 2.3f, 0.2f}, {0.3f, 1.8f, 0.3f}, kDark, {0, 0, 50});
    m.AddPart("BranchR", S::Cylinder, {1.1f, 2.3f, 0.2f}, {0.3f, 1.8f, 0.3f}, kDark, {0, 0, -50});
    Eyes(m, 2.6f, 0.7f, 0.3f, 0.22f, Rgb(0xFFE14D));
}

void Wyrm(M& m) {
    // Four overlapping spheres shrink from 1.8 to 0.9 towards the tail. The front one comes first,
    // so the shadow lies under it at z 0.9 and not under the object's origin.
    m.AddPart("Body", S::Sphere, {0, 1.6f, 0.9f}, glm::vec3(1.8f), kBody);
    m.AddPart("Neck", S::Sphere, {0, 1.3f, -0.4f}, glm::vec3(1.5f), kBody);
    m.AddPart("Tail1", S::Sphere, {0, 1.0f, -1.5f}, glm::vec3(1.2f), kBody);
    m.AddPart("Tail2", S::Sphere, {0, 0.8f, -2.4f}, glm::vec3(0.9f), kBody);
    m.AddPart("HornL", S::Cone, {-0.5f, 2.6f, 0.9f}, {0.3f, 0.9f, 0.3f}, kIce, {-20, 0, 20});
    m.AddPart("HornR", S::Cone, {0.5f, 2.6f, 0.9f}, {0.3f, 0.9f, 0.3f}, kIce, {-20, 0, -20});
    Eyes(m, 1.9f, 1.7f, 0.35f, 0.22f, Rgb(0xFFE14D));
}

void Warlord(M& m) {
    m.AddPart("Body", S::Box, {0, 2.0f, 0}, {2.2f, 2.4f, 1.4f}, kBody);
    m.AddPart("Head", S::Box, {0, 3.7f, 0}, {1.1f, 1.0f, 1.0f}, Rgb(0x6E6E78));
    // The cones' bases rest on the top of the head, at 4.2.
    for (float x : {-0.35f, 0.0f, 0.35f})
        m.AddPart("Crown", S::Cone, {x, 4.45f, 0}, {0.25f, 0.5f, 0.25f}, kGold);
    m.AddPart("ShoulderL", S::Sphere, {-1.35f, 3.0f, 0}, glm::vec3(0.9f), Rgb(0x6E6E78));
    m.AddPart("ShoulderR", S::Sphere, {1.35f, 3.0f, 0}, glm::vec3(0.9f), Rgb(0x6E6E78));
    m.AddPart("LegL", S::Box, {-0.55f, 0.4f, 0}, {0.7f, 0.8f, 0.8f}, kDark);
    m.AddPart("LegR", S::Box, {0.55f, 0.4f, 0}, {0.7f, 0.8f, 0.8f}, kDark);
    Eyes(m, 3.75f, 0.52f, 0.22f, 0.15f, kEyeGlow);
}

// Six boxes on a circle of radius 1, about 60 degrees (1.047 radians) apart, at heights
// alternating between 1.0 and 1.3 and each turned 30 degrees further than the last. They are in
// the body colour, so a tint colours the whole burst.
void Shards(M& m) {
    for (int i = 0; i < 6; ++i) {
        const float a = 1.047f * static_cast<float>(i);
        m.AddPart("Shard", S::Box, {stable::Cos(a), 1.0f + 0.3f * static_cast<float>(i % 2), stable::Sin(a)},
                  glm::vec3(0.35f), kBody, {30.0f * i, 45.0f, 0.0f});
    }
}

// The cases follow the order of the table in VariantName; a new variant needs its entry in both.
// The default stands for number 9.
EnemyLook BuildVariant(int number) {
    M m(VariantName(number), Detail::Crowd);
    switch (number) {
        case 0:
            Slime(m);
            break;
        case 1:
            Goblin(m);
            break;
        case 2:
            Wolf(m, false);
            break;
        case 3:
            Orc(m);
            break;
        case 4:
            Troll(m);
            break;
        case 5:
            Snowling(m);
            break;
        case 6:
            Bat(m);
            break;
        case 7:
            Wolf(m, true);
            break;
        case 8:
            Golem(m);
            break;
        default:
            Yeti(m);
            break;
    }
    return m.Build();
}

EnemyLook BuildBoss(int index) {
    M m(BossName(index), Detail::Boss);
    static const char* const titles[kBossCount] = {"ELDER TREANT", "FROST WYRM", "IRON WARLORD"};
    // The title also switches on the red glow in EnemyModel::AddTo, which variants lack because
    // they set none. The clamp keeps the lookup inside the table.
    m.SetTitle(titles[std::clamp(index, 0, kBossCount - 1)]);
    switch (index) {
        case 0:
            Treant(m);
            break;
        case 1:
            Wyrm(m);
            break;
        default:
            Warlord(m);
            break;
    }
    return m.Build();
}

}  // namespace

// Built on first use, then shared for the life of the program (function-local statics
// are built once even when asked from two threads).
const EnemyLook* Variant(int number) {
    // The first call builds every variant, not just the one asked for, so it costs far more than
    // later ones.
    static const std::array<EnemyLook, kVariantCount> looks = [] {
        std::array<EnemyLook, kVariantCount> all;
        for (int i = 0; i < kVariantCount; ++i) all[i] = BuildVariant(i);
        return all;
    }();
    // An unknown number gives null: EnemyModel then draws nothing, and WearLook leaves the bar's
    // height as it was.
    return number >= 0 && number < kVariantCount ? &looks[number] : nullptr;
}

const EnemyLook& Boss(int index) {
    static const std::array<EnemyLook, kBossCount> looks = [] {
        std::array<EnemyLook, kBossCount> all;
        for (int i = 0; i < kBossCount; ++i) all[i] = BuildBoss(i);
        return all;
    }();
    // A reference cannot be null, so an index out of range is pulled to the nearest boss: -1 gives
    // the first.
    return looks[std::clamp(index, 0, kBossCount - 1)];
}

const EnemyLook& Shards() {
    static const EnemyLook look = [] {
        M m("Shards", Detail::Crowd);
        // Picks the overload that takes a builder, not the function being defined here.
        Shards(m);
        return m.Build();
    }();
    return look;
}

const char* VariantName(int number) {
    static const char* const names[kVariantCount] = {"Slime",    "Goblin", "Wolf",      "Orc",   "Troll",
                                                     "Snowling", "Bat",    "FrostWolf", "Golem", "Yeti"};
    // Numbers outside the table get a plain name instead of reading past its end.
    return number >= 0 && number < kVariantCount ? names[number] : "Variant";
}

const char* BossName(int index) {
    static const char* const names[kBossCount] = {"Treant", "Wyrm", "Warlord"};
    return index >= 0 && index < kBossCount ? names[index] : "Boss";
}

}  // namespace wg::EnemyModels
