#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wg {

// A path-finding agent for the open field: with nothing in the way the path
// is the straight line, walked on the ground plane at `speed` each tick.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float stoppingDistance = 0.0f;

    void SetDestination(const glm::vec3& target);
    const glm::vec3& destination() const { return _destination; }
    bool hasPath() const { return _hasPath; }

    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateLogic();

private:
    glm::vec3 _destination{0.0f};
    bool _hasPath = false;
};

}  // namespace wg
