/*
 * Keeps its object at a fixed depth directly under the target, each physics step.
 */
#include "game/world/FallCatcher.h"

namespace wg {

void FallCatcher::OnFixedStep() {
    if (GameObject* followed = target.get()) {
        const glm::vec3 at = followed->transform().position();
        transform().SetPosition({at.x, depth, at.z});
    }
}

}  // namespace wg
