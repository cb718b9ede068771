#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace wg {

class EnemyController;

// On an enemy that an aura has slowed: which auras slow it in this life and by
// how much, so that each slow is undone exactly once. It gives the speed back
// when the enemy leaves the field (returned to the pool, switched off), however
// the aura learns of it, and counts the enemy's lives so an aura can tell a
// reused enemy from the one it slowed.
class AuraSlow : public Component {
public:
    // Divides the enemy's speed by `divisor` for `aura`, once: a second slow of
    // the same aura changes nothing.
    static void Apply(EnemyController& enemy, const void* aura, float divisor);
    // Gives back what `aura` took, if it slows the enemy.
    static void Release(EnemyController& enemy, const void* aura);
    // The enemy's record, or null when no aura has slowed it yet.
    static AuraSlow* Of(const EnemyController& enemy);

    bool SlowedBy(const void* aura) const;
    // 1 in the first life an aura saw, then one more each time the enemy comes back.
    std::uint32_t life() const { return _life; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Slow {
        const void* aura;
        float divisor;
    };
    void Undo(const Slow& slow);

    std::vector<Slow> _slows;
    std::uint32_t _life = 0;
};

}  // namespace wg
