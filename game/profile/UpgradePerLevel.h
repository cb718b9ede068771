#pragma once

namespace wg {

// What one upgrade level adds to each stat, and the factor of the first
// level shared by all of them (content record, content/upgrades.json).
struct UpgradePerLevel {
    float MaxHealth = 0.0f;
    float Regenerate = 0.0f;
    float Speed = 0.0f;
    float Defence = 0.0f;
    float MultiplyCoinCollect = 0.0f;
    float MultiplyXpReceived = 0.0f;
    float HitForce = 0.0f;
    float MultiplRotation = 0.0f;
    float AttackSpeed = 0.0f;
    float Damage = 0.0f;
    float basicModifier = 0.0f;

    bool operator==(const UpgradePerLevel&) const = default;
};

}  // namespace wg
