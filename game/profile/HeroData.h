#pragma once

namespace wg {

// Base values of the hero's and the weapons' stats, before any upgrade
// (content record, content/heroes.json).
struct HeroData {
    float heroMaxHealth = 100.0f;
    float heroRegenerate = 0.0f;
    float heroSpeed = 1.0f;
    float heroDefence = 0.1f;
    float heroMultiplyCoinCollect = 1.0f;
    float heroMultiplyXpReceived = 1.0f;
    float weapHitForce = 1.0f;
    float weapHitForceUp = 1.0f;  // no upgrade applies to it
    float weapMultiplRotation = 1.0f;
    float weapAttackSpeed = 1.0f;
    float weapDamage = 1.0f;

    bool operator==(const HeroData&) const = default;
};

}  // namespace wg
