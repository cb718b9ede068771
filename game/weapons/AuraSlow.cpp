#include "game/weapons/AuraSlow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyController.h"

namespace wg {

AuraSlow* AuraSlow::Of(const EnemyController& enemy) {
    return enemy.GetComponent<AuraSlow>();
}

void AuraSlow::Apply(EnemyController& enemy, const void* aura, float divisor) {
    AuraSlow* record = Of(enemy);
    if (!record) record = enemy.gameObject().AddComponent<AuraSlow>();
    if (record->SlowedBy(aura)) return;
    record->_slows.push_back({aura, divisor});
    enemy._moveSpeed /= divisor;
}

void AuraSlow::Release(EnemyController& enemy, const void* aura) {
    AuraSlow* record = Of(enemy);
    if (!record) return;
    auto it = std::find_if(record->_slows.begin(), record->_slows.end(),
                           [aura](const Slow& s) { return s.aura == aura; });
    if (it == record->_slows.end()) return;
    record->Undo(*it);
    record->_slows.erase(it);
}

bool AuraSlow::SlowedBy(const void* aura) const {
    return std::any_of(_slows.begin(), _slows.end(), [aura](const Slow& s) { return s.aura == aura; });
}

void AuraSlow::Undo(const Slow& slow) {
    // Multiplied back rather than restored to a remembered value, so a change
    // that something else made meanwhile survives.
    if (auto* enemy = GetComponent<EnemyController>()) enemy->_moveSpeed *= slow.divisor;
}

void AuraSlow::OnEnabled() {
    ++_life;
}

void AuraSlow::OnDisabled() {
    // Leaving the field: the next life starts at full speed, whatever slowed this one.
    for (const Slow& slow : _slows) Undo(slow);
    _slows.clear();
}

}  // namespace wg
