#pragma once

#include "engine/core/Component.h"

namespace wg {

class Transform;

// Sends the path-finding agent on its object towards where the hero stands
// when it first becomes active; it is not updated afterwards.
class NavMeshEnemy : public Component {
public:
    Transform* goal = nullptr;

    void OnFirstActive() override;
};

}  // namespace wg
