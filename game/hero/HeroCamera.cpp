/*
 * Holds the camera at an offset from its target; the shake is added only to the returned eye, so
 * it never builds up.
 */
#include "game/hero/HeroCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace wg {

void HeroCamera::OnFrame() {
    _shakeClock += Time::deltaTime();
    if (follow) transform().SetPosition(follow->position() + offset);
}

glm::vec3 HeroCamera::Eye() const {
    return transform().position() + noise.PositionOffset(_shakeClock);
}

// Without a target, undoing the offset keeps the usual viewing direction.
glm::vec3 HeroCamera::Target() const { return follow ? follow->position() : transform().position() - offset; }

}  // namespace wg
