#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wg {

class PlayerMoveController;

// The damage volume of a boss skill: hurts the hero for every physics step
// he stays inside (his hit pause limits the rate).
class SkillArea : public Component {
public:
    float _damage = 30.0f;
    Collider* _collider = nullptr;
    Ref<PlayerMoveController> _player;

    void OnFirstActive() override;
    void OnTriggerStay(Collider& other) override;
    // Only the hero.
    const ContactInterest* contactInterest() const override;
};

}  // namespace wg
