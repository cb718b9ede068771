/*
 * Grants energy from the clock: a check repeated while the component is enabled compares the
 * present with one stored moment, and a step or a spend moves that moment to now. The countdown is
 * worked out from the same moment.
 */
#include "game/profile/EnergyManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DateTime.h"
#include "game/menu/MenuManager.h"
#include "game/profile/PrefsManager.h"

namespace wg {

namespace {

std::int64_t Now() {
    return DateTime::UtcNow().Ticks();
}

}  // namespace

// Must run before the first check: with energySpentTime still 0 the time would count from the year
// 1.
void EnergyManager::OnCreated() {
    _energyRecoverData = EnergyRecoverData::Load();
}

void EnergyManager::OnEnabled() {
    _menuManager = GetComponent<MenuManager>();
    RepeatEvery(0.0f, kCheckPeriod, [this] { CheckEnergy(); });
}

void EnergyManager::CheckEnergy() {
    const std::int64_t now = Now();
    const auto elapsed =
        static_cast<float>(TimeSpan(now - _energyRecoverData.energySpentTime).TotalSeconds());
    if (elapsed < 0.0f) {
        _energyRecoverData.energySpentTime = now;
        _energyRecoverData.Save();
        return;
    }
    if (elapsed <= kStepSeconds) return;
    // Years away would overflow an int; the store caps the balance anyway.
    const float minutes = std::min(std::nearbyint(elapsed / kStepSeconds), 1.0e6f);
    // 90 seconds give 1.5, rounded to 2 units; 150 give 2.5, also rounded to 2.
    PrefsManager::ChangeEnergy(static_cast<int>(minutes));
    _energyRecoverData.energySpentTime = now;
    _energyRecoverData.Save();
    if (_menuManager) _menuManager->UpdateBalances();
}

void EnergyManager::SpendEnergy() {
    _energyRecoverData.energySpentTime = Now();
    _energyRecoverData.Save();
    PrefsManager::ChangeEnergy(-kMatchCost);
}

int EnergyManager::SecondsToNextUnit() const {
    if (PrefsManager::GetEnergy() >= PrefsManager::kMaxEnergy) return 0;
    const double elapsed = TimeSpan(Now() - _energyRecoverData.energySpentTime).TotalSeconds();
    // The unit comes at the first check after more than a minute: never "0" while it waits.
    const int step = static_cast<int>(kStepSeconds);
    // After 20.3 seconds 39.7 are left, returned as 40; a stored moment in the future would give
    // more than 60 and is held to 60.
    return std::clamp(static_cast<int>(std::ceil(kStepSeconds - elapsed)), 1, step);
}

}  // namespace wg
