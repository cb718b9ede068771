/*
 * Scatters a tile's props and draws them. Lay picks kinds and places from a random stream seeded
 * by the tile's grid place, so the same tile, chapter and clearings give the same props. Build
 * runs once, on the first call of props or Contribute, and sorts the props into square blocks of
 * ready instance data. Contribute then skips blocks outside the camera's view, fades props that
 * would hide the hero and adds the rest as opaque, with their ground shadows.
 */
#include "game/world/PropField.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/world/PropModels.h"
#include "game/world/TerrainsManager.h"

namespace wg {

namespace {

// A generator of its own (splitmix64), seeded by the tile's grid place: laying props
// never draws from the game's random source, so the match plays the same with or
// without them.
class PropRandom {
public:
    explicit PropRandom(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Between(float a, float b) { return a + (b - a) * Unit(); }

private:
    std::uint64_t _state;
};

// A fixed value in [0, 1) for one lattice point. The casts through 32 bits keep a negative z from
// spreading its sign bits over the half that holds x.
float Hash(int x, int z, std::uint64_t salt) {
    PropRandom r(salt ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                 static_cast<std::uint32_t>(z));
    return r.Unit();
}

// Smooth value noise of the world's ground plane, in 0..1: where groves grow. It reads
// world positions, so groves run on across the edges of tiles.
float GroveNoise(glm::vec2 at, std::uint64_t salt) {
    // Lattice points are 26 world units apart; the value between them is blended from the four
    // corners of the square.
    const glm::vec2 p = at / 26.0f;
    // Floor, not a plain cast to int, keeps squares the same size on both sides of zero: -0.3
    // belongs to square -1, not 0.
    const glm::vec2 i = glm::floor(p);
    const glm::vec2 f = p - i;
    // The eased weight has zero slope at both ends, so no crease shows along the lattice lines.
    const glm::vec2 u = f * f * (3.0f - 2.0f * f);
    const int x = static_cast<int>(i.x), z = static_cast<int>(i.y);
    const float a = Hash(x, z, salt), b = Hash(x + 1, z, salt);
    const float c = Hash(x, z + 1, salt), d = Hash(x + 1, z + 1, salt);
    return glm::mix(glm::mix(a, b, u.x), glm::mix(c, d, u.x), u.y);
}

// Eases from 0 at e0 to 1 at e1 and stays flat outside; the two must differ. With 0.48 and 0.68,
// an x of 0.53 gives t = 0.25 and a result of about 0.16.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Rounding to the nearest place lets a tile centre with a small float error still give the same
// seed.
int GridIndex(float coordinate) {
    return static_cast<int>(std::lround(coordinate / TerrainsManager::kTileSize));
}

// The frustum's six planes (normals inward) from a view-projection matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm stores columns first, so each of these gathers one row of the matrix.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    std::array<glm::vec4, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Unit normals make the plane equation a true distance, which SphereInside compares with a
    // radius. The lower bound avoids dividing by zero.
    for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-6f);
    return planes;
}

// False means the sphere is wholly outside one plane. True can also be given for a sphere just
// past a corner of the frustum, which costs some drawing but loses nothing visible.
bool SphereInside(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// Where the camera's centre ray meets the ground: the hero it follows stands there.
glm::vec3 GroundFocus(const CameraView& camera) {
    // The third row of the view matrix is the view's z axis in world space, taken here as the
    // looking direction.
    const glm::vec3 forward(camera.view[0][2], camera.view[1][2], camera.view[2][2]);
    // A camera that looks level or upward has no ground point ahead, and the division below would
    // blow up.
    if (forward.y > -1e-3f) return camera.position;
    // The ground is at y = 0: from a height of 20 with forward.y at -0.8, the ray travels 25
    // units.
    const float t = -camera.position.y / forward.y;
    return camera.position + forward * t;
}

// See-through props: tall enough to hide a hero standing at the focus, and on the
// camera's side of him, near the line from him to the camera.
constexpr float kSeeThroughAlpha = 0.35f;
constexpr float kHidingHeight = 1.4f;

// Splits the prop's offset from the focus into a part along the line to the camera and a part
// across it; towardCamera must have unit length. A prop 5 high with radius 1 hides the hero from 1
// behind him to 5 in front, and less than 2 to the side.
bool Hides(const glm::vec3& prop, float height, float radius, const glm::vec3& focus,
           const glm::vec2& towardCamera) {
    if (height < kHidingHeight) return false;
    const glm::vec2 d(prop.x - focus.x, prop.z - focus.z);
    const float along = glm::dot(d, towardCamera);
    const float across = std::abs(d.x * towardCamera.y - d.y * towardCamera.x);
    return along > -radius && along < height * 0.8f + radius && across < radius + 1.0f;
}

}  // namespace

std::vector<PropField::Prop> PropField::Lay(int charter, const glm::vec3& tileCentre,
                                            std::span<const glm::vec3> clearings, float clearRadius) {
    const std::span<const PropKind> kinds = PropModels::KindsOf(charter);
    std::vector<Prop> props;
    if (kinds.empty()) return props;
    // Shares are relative weights, summed apart for grove kinds because each prop is drawn from
    // only one of the two groups.
    int shares = 0, groveShares = 0;
    for (const PropKind& k : kinds) {
        shares += k.share;
        if (k.grove) groveShares += k.share;
    }

    const int gx = GridIndex(tileCentre.x), gz = GridIndex(tileCentre.z);
    // The chapter enters the salt, so the same tile gets another layout in another chapter. The
    // salt holds no tile index, which lets the grove noise run on between tiles.
    const std::uint64_t salt = 0x5EEDull * static_cast<std::uint64_t>(charter + 1);
    // The last term keeps this stream apart from the one Hash would start for the same two
    // indices.
    PropRandom random(salt ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(gx)) << 32) ^
                      static_cast<std::uint32_t>(gz) ^ 0xA5A5A5A5ull);
    const float half = TerrainsManager::kTileSize * 0.5f;
    const int steps = static_cast<int>(TerrainsManager::kTileSize / kSpacing);
    props.reserve(static_cast<std::size_t>(steps * steps / 2));
    for (int i = 0; i < steps; ++i)
        for (int j = 0; j < steps; ++j) {
            // Every draw is made whether or not the prop stands, so a clearing moved
            // elsewhere leaves every other prop where it was.
            const float jx = random.Unit(), jz = random.Unit(), pick = random.Unit(), keep = random.Unit();
            const float yaw = random.Between(0.0f, 360.0f), size = random.Unit(), tint = random.Unit();
            const float shade = random.Between(0.94f, 1.06f);
            // One candidate per cell, kept between 0.15 and 0.85 of its width, so props of
            // neighbouring cells stand at least 0.3 of the spacing apart.
            const glm::vec3 at{tileCentre.x - half + (static_cast<float>(i) + 0.15f + 0.7f * jx) * kSpacing,
                               0.0f,
                               tileCentre.z - half + (static_cast<float>(j) + 0.15f + 0.7f * jz) * kSpacing};
            // Groves of the tall kinds where the noise is high, the small kinds in the
            // glades between them.
            const float grove = Smooth(0.48f, 0.68f, GroveNoise({at.x, at.z}, salt));
            // One draw decides both whether a prop stands and its group: below tall it is a grove
            // kind, below tall + small a small one, otherwise the cell stays empty. At full grove
            // the limits are 0.55 and 0.718, so a keep of 0.6 gives a small prop; with no grove
            // the only chance is 0.42 for a small one.
            const float tall = grove * 0.55f;
            const float small = (1.0f - grove * 0.6f) * 0.42f;
            if (keep >= tall + small) continue;
            const bool inGrove = keep < tall;
            const int pool = inGrove ? groveShares : shares - groveShares;
            if (pool <= 0) continue;
            // Walks the group's shares until the roll falls inside one. With shares 3 and 2, a
            // pick of 0.7 gives roll 3, which passes the first kind and lands at 0 in the second.
            int roll = std::min(static_cast<int>(pick * static_cast<float>(pool)), pool - 1);
            std::size_t k = 0;
            for (; k < kinds.size(); ++k) {
                if (kinds[k].grove != inGrove) continue;
                if (roll < kinds[k].share) break;
                roll -= kinds[k].share;
            }
            if (k == kinds.size()) continue;
            const PropKind& kind = kinds[k];
            const bool cleared = std::any_of(clearings.begin(), clearings.end(), [&](const glm::vec3& c) {
                const glm::vec2 d(at.x - c.x, at.z - c.z);
                return glm::dot(d, d) < clearRadius * clearRadius;
            });
            if (cleared) continue;
            Prop prop;
            // The index is stored in 8 bits, so a chapter can have no more than 256 kinds.
            prop.kind = static_cast<std::uint8_t>(k);
            prop.position = at;
            prop.yaw = yaw;
            prop.scale = kind.minScale + (kind.maxScale - kind.minScale) * size;
            const glm::vec4 base =
                kind.tints.empty()
                    ? glm::vec4(1.0f)
                    : kind.tints[std::min(
                          kind.tints.size() - 1,
                          static_cast<std::size_t>(tint * static_cast<float>(kind.tints.size())))];
            // Clamped because shade can lift a bright tint above 1; alpha is set to 1, so every
            // prop starts opaque.
            prop.tint = glm::vec4(glm::clamp(glm::vec3(base) * shade, 0.0f, 1.0f), 1.0f);
            props.push_back(prop);
        }
    return props;
}

const std::vector<PropField::Prop>& PropField::props() {
    if (!_built) Build();
    return _props;
}

void PropField::OnEnabled() {
    runtime().system<SceneRenderer>().Register(*this);
}

void PropField::OnDisabled() {
    runtime().system<SceneRenderer>().Unregister(*this);
}

// Positions, clearings and chapter are read here once and baked into world-space matrices, so they
// must be set before the first draw; moving the tile afterwards does not move its props.
void PropField::Build() {
    _built = true;
    const glm::vec3 centre = transform().position();
    const std::span<const glm::vec3> around = clearings;
    _props = Lay(charter, centre, around, clearRadius);
    const std::span<const PropKind> kinds = PropModels::KindsOf(charter);

    // Rounded up so that the blocks cover the whole tile even when its size is not a multiple of
    // theirs.
    const int perSide = static_cast<int>(std::ceil(TerrainsManager::kTileSize / kBlockSize));
    const float half = TerrainsManager::kTileSize * 0.5f;
    float tallest = 0.0f;
    for (const PropKind& k : kinds) tallest = std::max(tallest, k.height * k.maxScale);
    _blocks.assign(static_cast<std::size_t>(perSide * perSide), Block{});
    for (int i = 0; i < perSide; ++i)
        for (int j = 0; j < perSide; ++j) {
            Block& b = _blocks[static_cast<std::size_t>(i * perSide + j)];
            b.centre = {centre.x - half + (static_cast<float>(i) + 0.5f) * kBlockSize, tallest * 0.5f,
                        centre.z - half + (static_cast<float>(j) + 0.5f) * kBlockSize};
            // The block's corners, its props' height and the widest crown past its edge.
            b.radius = glm::length(glm::vec3(kBlockSize * 0.5f, tallest * 0.5f, kBlockSize * 0.5f)) + 3.0f;
            // One list per kind, with the same index as kinds; Contribute relies on this to find
            // the mesh.
            b.kinds.resize(kinds.size());
        }
    for (const Prop& p : _props) {
        const int i =
            std::clamp(static_cast<int>((p.position.x - (centre.x - half)) / kBlockSize), 0, perSide - 1);
        const int j =
            std::clamp(static_cast<int>((p.position.z - (centre.z - half)) / kBlockSize), 0, perSide - 1);
        Block& b = _blocks[static_cast<std::size_t>(i * perSide + j)];
        const PropKind& kind = kinds[p.kind];
        InstanceData instance;
        // Contribute reads position and scale back from this matrix, which works only while the
        // scale is uniform and applied before the rotation.
        instance.model =
            glm::scale(glm::translate(glm::mat4(1.0f), p.position) *
                           glm::mat4_cast(stable::AngleAxis(glm::radians(p.yaw), {0.0f, 1.0f, 0.0f})),
                       glm::vec3(p.scale));
        instance.color = p.tint;
        instance.emissive = glm::vec4(glm::vec3(p.tint) * kind.glow, InstanceSurface::kLit);
        b.kinds[p.kind].push_back(instance);
        if (kind.shadowDiameter > 0.0f) {
            const float d = kind.shadowDiameter * p.scale;
            InstanceData shadow;
            // Raised slightly off the ground so that the two surfaces do not fight for the same
            // depth.
            shadow.model =
                glm::scale(glm::translate(glm::mat4(1.0f), p.position + glm::vec3(0.0f, 0.02f, 0.0f)),
                           glm::vec3(d, 1.0f, d));
            shadow.color = glm::vec4(0.05f, 0.07f, 0.12f, 0.32f);
            b.shadows.push_back(shadow);
        }
    }
    // Empty blocks are never looked at again.
    std::erase_if(_blocks, [](const Block& b) {
        return b.shadows.empty() &&
               std::all_of(b.kinds.begin(), b.kinds.end(), [](const auto& k) { return k.empty(); });
    });
}

void PropField::Contribute(DrawList& list, const CameraView& camera) {
    if (!_built) Build();
    const std::span<const PropKind> kinds = PropModels::KindsOf(charter);
    const auto planes = FrustumPlanes(camera.projection * camera.view);
    const glm::vec3 focus = GroundFocus(camera);
    glm::vec2 towardCamera(camera.position.x - focus.x, camera.position.z - focus.z);
    const float reach = glm::length(towardCamera);
    // With the camera straight above the focus, or the focus at the camera itself, there is no
    // direction to normalise, so a fixed one prevents NaN.
    towardCamera = reach > 1e-4f ? towardCamera / reach : glm::vec2(0.0f, -1.0f);
    const MeshData& plane = *PrimitiveMeshes::Shared(PrimitiveShape::Plane);
    for (const Block& b : _blocks) {
        if (!SphereInside(planes, b.centre, b.radius)) continue;
        // Only blocks by the focus can hold a prop that hides it.
        const glm::vec2 d(b.centre.x - focus.x, b.centre.z - focus.z);
        const bool nearFocus = glm::length(d) < b.radius + 12.0f;
        for (std::size_t k = 0; k < b.kinds.size(); ++k) {
            const MeshData& mesh = *kinds[k].mesh;
            for (const InstanceData& instance : b.kinds[k]) {
                const glm::vec3 at(instance.model[3]);
                // Rotation keeps the length of a column, so the first one's length is the prop's
                // scale.
                const float scale = glm::length(glm::vec3(instance.model[0]));
                if (nearFocus && Hides(at, kinds[k].height * scale, kinds[k].shadowDiameter * 0.5f * scale,
                                       focus, towardCamera)) {
                    // The copy leaves the stored instance opaque, so the prop turns solid again
                    // once it no longer hides the focus.
                    InstanceData faded = instance;
                    faded.color.w = kSeeThroughAlpha;
                    list.Add(RenderPass::Transparent, mesh, faded);
                    continue;
                }
                list.Add(RenderPass::Opaque, mesh, instance);
            }
        }
        // Shadows are added for faded props too, so a see-through tree still stands on its shadow.
        for (const InstanceData& shadow : b.shadows) list.Add(RenderPass::Shadow, plane, shadow);
    }
}

}  // namespace wg
