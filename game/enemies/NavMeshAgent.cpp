/*
 * Walks its object straight towards a destination, one step per tick while enabled, and drops the
 * path on arrival.
 */
#include "game/enemies/NavMeshAgent.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "game/core/Ticker.h"

namespace wg {

void NavMeshAgent::SetDestination(const glm::vec3& target) {
    _destination = target;
    _hasPath = true;
}

void NavMeshAgent::OnEnabled() {
    Ticker::OnTick += TickDelegate::Bind<NavMeshAgent, &NavMeshAgent::UpdateLogic>(this);
}

void NavMeshAgent::OnDisabled() {
    Ticker::OnTick -= TickDelegate::Bind<NavMeshAgent, &NavMeshAgent::UpdateLogic>(this);
}

void NavMeshAgent::UpdateLogic() {
    if (!_hasPath) return;
    glm::vec3 pos = transform().position();
    glm::vec3 flat{_destination.x - pos.x, 0.0f, _destination.z - pos.z};
    float remaining = glm::length(flat) - stoppingDistance;
    if (remaining <= 0.0f) {
        _hasPath = false;
        return;
    }
    // With a stopping distance of zero or more, flat has some length here, so it can be
    // normalized.
    glm::vec3 dir = glm::normalize(flat);
    float step = speed * Time::deltaTime();
    // Cuts the last step short: with 0.1 left and a step of 0.2, it moves 0.1 and the path ends.
    if (step >= remaining) {
        step = remaining;
        _hasPath = false;
    }
    transform().SetRotation(LookRotation(dir));
    transform().SetPosition(pos + dir * step);
}

}  // namespace wg
