#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/enemies/EnemyController.h"

namespace wg {

// The boss of a boss wave: a visible health bar, a light fixed knock-back,
// a skill every few seconds driven by its animation, and the full death
// routine, at whose end `defeatBoss` tells the match the wave is won.
class AttackWarning;

class BossController : public EnemyController {
public:
    static Event<> defeatBoss;
    // The bosses in the field now, the first to come first (for the boss bar).
    static const std::vector<BossController*>& Live() { return _live; }

    bool _doSkill = false;
    float skillTime = 0.0f;
    GameObject* _skill = nullptr;
    AttackWarning* _warning = nullptr;  // shown on the ground from the skill's wind-up to its end

    void OnFirstActive() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateLogic() override;
    // The boss stays solid in the air and ignores despawn volumes.
    void OnTriggerEnter(Collider& other) override;
    void OnLeftGround() override;
    const ContactInterest* contactInterest() const override;
    void GetHit(float force, float upForce, float damage) override;
    using EnemyController::GetHit;
    void Clear() override;
    void LoadDataFromSO() override;

    // Called by the skill animation through BossEvents.
    void StartSkill();
    void StopSkill();

private:
    static inline std::vector<BossController*> _live;
};

}  // namespace wg
