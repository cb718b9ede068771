#pragma once

#include <memory>

#include "game/weapons/PassiveItemSO.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

class ParticleSystem;

// A level object of a passive item. It never fires and never hits: when its level
// is taken it adds its bonuses once, some to the hero's stats, some to the weapon
// multipliers of Modifiers that every weapon reads. Each level adds its own row
// on top of the levels before it; nothing is taken back during the battle.
class PassivesParent : public WeaponParent {
public:
    std::shared_ptr<const PassiveItemSO> passivesItemSO;  // required; the content checks it
    // This level's bonuses: the scene values plus the table's row.
    float addedHealth = 0.0f;
    float addedRegenerate = 0.0f;
    float multiplDamage = 0.0f;
    float multiplSpeed = 0.0f;
    float multiplHitForce = 0.0f;
    float multiplHitForceUp = 0.0f;
    float multiplRotation = 0.0f;
    float addedDefence = 0.0f;
    float multiplyAttackSpeed = 0.0f;
    float addedVamp = 0.0f;
    float addedCrit = 0.0f;
    ParticleSystem* _effect = nullptr;  // played on the hero when the level is taken
    std::string _takeAudio;             // sound of taking the level

    // No enemy hit is ever healed: defence bonuses stop here.
    static constexpr float kMostDefence = 0.9f;

    void Init() override;
    void Shoot() override {}
    void OnTriggerEnter(Collider& /*other*/) override {}
    void OnCollisionEnter(Collider& /*other*/) override {}
    // The level is taken: the bonuses go on, once. A revival enables the level
    // object again and adds nothing.
    void OnEnabled() override;
    void OnDisabled() override {}
    void OnFirstActive() override;

    bool applied() const { return _applied; }

private:
    void InitChars(int level);
    void ChangeParams();

    bool _applied = false;
};

}  // namespace wg
