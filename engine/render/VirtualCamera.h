#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/CameraLens.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ShakeNoise.h"

namespace wg {

class GameObject;

// The scene's eye. With a follow target it keeps followOffset from it (above and behind
// for a top-down view) and looks at it; without one it looks along its own forward. The
// noise shakes the view without moving the object, so following stays smooth.
class VirtualCamera : public Component {
public:
    CameraLens lens;
    ShakeNoise noise;
    Ref<GameObject> follow;
    glm::vec3 followOffset{0.0f, 16.0f, -10.0f};
    glm::vec3 lookOffset{0.0f};  // aimed at follow + lookOffset
    // Seconds for the camera to close most of the gap to its target; 0 snaps.
    float damping = 0.0f;
    int priority = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    // The live camera that draws catches up with its target here, with real time, so a
    // paused game still frames the hero; drawing a frame moves nothing, so a run steps
    // alike whether or not its frames are drawn.
    void OnFrame() override;

    // Moves toward the target by this many seconds of easing.
    void Advance(float deltaSeconds);
    // Jumps to the target at once (after a scene load or a respawn).
    void SnapToTarget();
    CameraView View(float aspect, float time) const;
};

}  // namespace wg
