/*
 * Decides whether the daily reward screen opens, marks its cells and pays the claimed one.
 * OnEnabled works out the days since the last showing and may call Offer, which picks today's cell
 * from the stored streak and sets _offered; Claim then pays that cell and stores the next streak.
 * The date is stored at the offer and the streak at the claim, so the two keys move separately.
 */
#include "game/profile/RewardsManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PriceType.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/RewardCell.h"

namespace wg {

namespace {

using Keys = PrefsManager::Keys;

}  // namespace

void RewardsManager::OnEnabled() {
    const std::string stored = Settings::GetString(Keys::rewardDate, PrefsManager::kNoRewardDate);
    if (stored != PrefsManager::kNoRewardDate) {
        if (const std::optional<DateTime> read = DateTime::Parse(stored, DateTimeKind::Local)) {
            lastReward = *read;
        } else {
            // Unreadable (a hand edit, a file from another form of the date): as if the
            // screen had never been shown, so the day's reward is offered.
            Log::Warning("The reward date \"" + stored + "\" is not a date; offering the reward");
            lastReward = DateTime();
        }
    }
    // Full 24-hour spans count, not calendar dates: a screen shown at 20:00 and a menu opened at
    // 09:00 the next morning give 0. With a streak of 0 the screen opens anyway.
    const int daysSince = (DateTime::Now() - lastReward).Days();
    if (daysSince <= 0 && Settings::GetInt(Keys::streak, 0) > 0) return;
    Offer();
}

void RewardsManager::Offer() {
    days = Settings::GetInt(Keys::streak, 0);
    if (rewardScreen) rewardScreen->SetActive(true);
    // After the sixth claim the stored streak is 6, past the last index 5, so the cycle starts
    // again at cell 0.
    if (days > kDays - 1 || days < 0) days = 0;
    Clear();
    for (int i = 0; i < days && i < static_cast<int>(rewardCell.size()); ++i)
        if (rewardCell[static_cast<std::size_t>(i)]) rewardCell[static_cast<std::size_t>(i)]->Choosed();
    if (days < static_cast<int>(rewardCell.size()) && rewardCell[static_cast<std::size_t>(days)])
        rewardCell[static_cast<std::size_t>(days)]->ActiveCell();
    _offered = true;
    Settings::SetString(Keys::rewardDate, DateTime::Now().ToString());
}

void RewardsManager::Clear() {
    for (RewardCell* cell : rewardCell) {
        if (!cell) continue;
        cell->UnChoosed();
        cell->DisActiveCell();
    }
}

void RewardsManager::Claim() {
    if (!_offered) return;
    _offered = false;
    // Without a cell for this day nothing is paid, yet the screen still closes and the streak
    // still moves on.
    if (days < static_cast<int>(rewardCell.size()) && rewardCell[static_cast<std::size_t>(days)]) {
        const RewardCell& cell = *rewardCell[static_cast<std::size_t>(days)];
        // Through the mirrored changes: the file is the master copy of the balances.
        if (cell.priceType == static_cast<int>(PriceType::Gems))
            PrefsManager::ChangeGems(cell.rewardNum);
        else
            PrefsManager::ChangeCoins(cell.rewardNum);
    }
    if (rewardScreen) rewardScreen->SetActive(false);
    if (auto* menu = GetComponent<MenuManager>()) menu->UpdateBalances();
    ++days;
    Settings::SetInt(Keys::streak, days);
}

}  // namespace wg
