#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/SceneRenderer.h"

namespace wg {

struct PropKind;

// The props of one ground tile (trees, rocks, flowers; ice, firs in snow, crystals),
// laid the first time the tile is drawn from nothing but the tile's place on the grid
// and the chapter, so a tile laid again (or by another run) grows the same props. They
// are only seen: no collider, no body, nothing the simulation reads, and none stands in
// the clearings (the play area round the hero's spawn points). Each kind draws in one
// instanced call with the props of every other tile; only the blocks of the tile that
// the view reaches are handed to the frame, and a tall prop between the camera and the
// point it looks at is drawn see-through, so it never hides the hero.
class PropField : public Component, public RenderContributor {
public:
    // Edge of the square blocks the tile's props are grouped in for culling.
    static constexpr float kBlockSize = 25.0f;
    // Props are laid on a jittered grid of this spacing, one chance each.
    static constexpr float kSpacing = 4.0f;

    int charter = 0;
    // Points (world positions) round which no prop stands, and how far round.
    std::vector<glm::vec3> clearings;
    float clearRadius = 12.0f;

    // One prop as laid.
    struct Prop {
        std::uint8_t kind = 0;
        glm::vec3 position{0.0f};
        float yaw = 0.0f;  // degrees
        float scale = 1.0f;
        glm::vec4 tint{1.0f};
    };

    // The props of the tile at `tileCentre` of chapter `charter`, outside the clearings:
    // the same for the same arguments, whatever else has been laid or drawn.
    static std::vector<Prop> Lay(int charter, const glm::vec3& tileCentre,
                                 std::span<const glm::vec3> clearings, float clearRadius);

    // The props of this tile (laid on first use).
    const std::vector<Prop>& props();

    void OnEnabled() override;
    void OnDisabled() override;
    void Contribute(DrawList& list, const CameraView& camera) override;

private:
    struct Block {
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
        // Per kind, the instances of its props; then the shadows under them.
        std::vector<std::vector<InstanceData>> kinds;
        std::vector<InstanceData> shadows;
    };
    void Build();

    std::vector<Prop> _props;
    std::vector<Block> _blocks;
    bool _built = false;
};

}  // namespace wg
