/*
 * Reads and changes the player's balances, levels and flags in the stored settings, and hands
 * changes to fields that the profile file also holds on to JSONSaver. Init overwrites the settings
 * from a loaded record, so the getters serve the file's values from then on. A method that adds to
 * a value reads the current one, sums in 64 bits, limits the result and stores it, mostly through
 * SetMirrored. Energy, sound, chosen levels and weapon unlocks go to the settings alone.
 */
#include "game/profile/PrefsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/profile/JSONSaver.h"

namespace wg {
namespace {

using DataTypes = JSONSaver::DataTypes;
using Keys = PrefsManager::Keys;

// Sums are taken in 64 bits and held to 32: a huge gain must not wrap
// round into a negative balance.
int Saturate(std::int64_t value) {
    // Clamping before the cast keeps the narrowing exact: 2147483647 + 10 comes out as 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A key that was never stored reads as 0, so the getters built on this cannot tell an absent value
// from a stored 0; Init asks HasKey for that.
int Get(const char* key) {
    return Settings::GetInt(key, 0);
}

// Each call is a file update of its own. Changes that must reach the file together go through
// UpdateJsonFields instead, as in BuyUpgrade.
void SetMirrored(const char* key, int value, DataTypes field) {
    Settings::SetInt(key, value);
    JSONSaver::UpdateJsonFile(field, value);
}

// A sum above 3 becomes kAllLevelsWon: from 3, a change of 1 gives 4, and one more still gives 4.
// A negative change simply lowers the level.
int UnlockedAfter(int current, int change) {
    const std::int64_t sum = std::int64_t{current} + change;
    return sum > 3 ? PrefsManager::kAllLevelsWon : Saturate(sum);
}

// `change` is the wanted level itself, not a step: with 2 unlocked, asking for 3 gives 2 and
// asking for 1 gives 1.
int ChosenLevel(int change, int unlocked) {
    return change < unlocked ? change : unlocked;
}

}  // namespace

void PrefsManager::Init(const GameData& gameData) {
    // This test has to come before the coins are stored below, because that write creates the very
    // key that marks a later run.
    if (!Settings::HasKey(Keys::coins)) {
        Settings::SetInt(Keys::energy, kMaxEnergy);
        Settings::SetInt(Keys::soundOn, 1);
    } else if (const int energy = GetEnergy(); energy < 0) {
        // Energy, a balance the file does not hold, never goes below 0 through the game.
        Log::Warning("Stored setting energy is " + std::to_string(energy) + ", below 0; it is read as 0");
        Settings::SetInt(Keys::energy, 0);
    }
    Settings::SetInt(Keys::coins, gameData.coins);
    Settings::SetInt(Keys::gems, gameData.gems);
    Settings::SetInt(Keys::charter, gameData.charter);
    Settings::SetInt(Keys::charter1UnlockedLevel, gameData.charter1UnlockedLevel);
    // The choice is not in the file, so Init puts it back on the highest unlocked level, whatever
    // was picked before.
    Settings::SetInt(Keys::charter1ChosenLevel, gameData.charter1UnlockedLevel);
    Settings::SetInt(Keys::charter2UnlockedLevel, gameData.charter2UnlockedLevel);
    Settings::SetInt(Keys::charter2ChosenLevel, gameData.charter2UnlockedLevel);
    Settings::SetInt(Keys::firstPlay, gameData.firstPlay);
    // The file holds the truth for the account level too: a settings file that
    // lost these keys (damaged, emptied, a hand edit) must not restart the
    // account at level 0 and write that over the file at the next gain.
    Settings::SetInt(Keys::playerLevel, gameData.playerLevel);
    Settings::SetInt(Keys::playerXP, gameData.playerXP);
    Settings::SetString(Keys::regDate, gameData.regDate.value_or(""));
}

int PrefsManager::GetCoins() {
    return Get(Keys::coins);
}
int PrefsManager::GetGems() {
    return Get(Keys::gems);
}
int PrefsManager::GetEnergy() {
    return Get(Keys::energy);
}
int PrefsManager::GetCharter() {
    return Get(Keys::charter);
}
int PrefsManager::GetFirstPlay() {
    return Get(Keys::firstPlay);
}
int PrefsManager::GetPlayerLevel() {
    return Get(Keys::playerLevel);
}
int PrefsManager::GetPlayerXP() {
    return Get(Keys::playerXP);
}
int PrefsManager::GetUnlockedLevelCharter1() {
    return Get(Keys::charter1UnlockedLevel);
}
int PrefsManager::GetUnlockedLevelCharter2() {
    return Get(Keys::charter2UnlockedLevel);
}
int PrefsManager::GetChosenLevelCharter1() {
    return Get(Keys::charter1ChosenLevel);
}
int PrefsManager::GetChosenLevelCharter2() {
    return Get(Keys::charter2ChosenLevel);
}
int PrefsManager::GetSound() {
    return Get(Keys::soundOn);
}

std::optional<DateTime> PrefsManager::GetRegDate() {
    return DateTime::Parse(Settings::GetString(Keys::regDate, ""), DateTimeKind::Utc);
}

int PrefsManager::DaysFromReg() {
    const std::optional<DateTime> registered = GetRegDate();
    if (!registered) {
        Log::Warning("The registration date \"" + Settings::GetString(Keys::regDate, "") +
                     "\" is not a date; counting 0 days since registration");
        return 0;
    }
    // The subtraction runs from now back to the registration, hence the sign: a player registered
    // 50 hours ago gets -2.
    return (*registered - DateTime::UtcNow()).Days();
}

void PrefsManager::ChangeCoins(int change) {
    // The floor at 0 takes what is there instead of refusing: 30 coins and a change of -50 leave
    // 0. Pay therefore compares the balance with the price before it calls this.
    const std::int64_t sum = std::int64_t{GetCoins()} + change;
    SetMirrored(Keys::coins, sum < 0 ? 0 : Saturate(sum), DataTypes::coins);
}

void PrefsManager::ChangeGems(int change) {
    const std::int64_t sum = std::int64_t{GetGems()} + change;
    SetMirrored(Keys::gems, sum < 0 ? 0 : Saturate(sum), DataTypes::gems);
}

void PrefsManager::ChangeEnergy(int change) {
    const std::int64_t sum = std::int64_t{GetEnergy()} + change;
    // Both limits apply before the cast, so no sum can wrap: 45 and 10 give 50, 5 and -8 give 0.
    // JSONSaver has no energy field to mirror this to.
    Settings::SetInt(Keys::energy, sum < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(sum, kMaxEnergy)));
}

void PrefsManager::ChangeUnlockedLevel1(int change) {
    SetMirrored(Keys::charter1UnlockedLevel, UnlockedAfter(GetUnlockedLevelCharter1(), change),
                DataTypes::charter1UnlockedLevel);
}

void PrefsManager::ChangeUnlockedLevel2(int change) {
    SetMirrored(Keys::charter2UnlockedLevel, UnlockedAfter(GetUnlockedLevelCharter2(), change),
                DataTypes::charter2UnlockedLevel);
}

// The limit is read at the moment of the call, so a newly won level must be unlocked first, or the
// choice falls back to the old highest.
void PrefsManager::ChangeChosenLevel1(int change) {
    Settings::SetInt(Keys::charter1ChosenLevel, ChosenLevel(change, GetUnlockedLevelCharter1()));
}

void PrefsManager::ChangeChosenLevel2(int change) {
    Settings::SetInt(Keys::charter2ChosenLevel, ChosenLevel(change, GetUnlockedLevelCharter2()));
}

void PrefsManager::ChangeCharter(int change) {
    SetMirrored(Keys::charter, Saturate(std::int64_t{GetCharter()} + change), DataTypes::charter);
}

// `change` is the new value, not an amount to add.
void PrefsManager::ChangeFirstPlay(int change) {
    SetMirrored(Keys::firstPlay, change, DataTypes::firstPlay);
}

void PrefsManager::ChangeSound(int change) {
    Settings::SetInt(Keys::soundOn, change);
}

void PrefsManager::UnlockWeapon(const std::string& weaponId) {
    Settings::SetInt(WeaponUnlockedKey(weaponId), 1);
}

// Only an exact 1 counts, so a weapon whose key was never stored reads as 0 and is locked.
bool PrefsManager::IsWeaponUnlocked(const std::string& weaponId) {
    return Settings::GetInt(WeaponUnlockedKey(weaponId), 0) == 1;
}

void PrefsManager::ChangePlayerLevelIncrease() {
    SetMirrored(Keys::playerLevel, Saturate(std::int64_t{GetPlayerLevel()} + 1), DataTypes::playerLevel);
}

void PrefsManager::ChangePlayerXP(int increase) {
    // Going up takes more than level times 100, measured before the level rises. At level 2 with
    // 180 XP, a gain of 50 makes 230, above 200: the player reaches level 3 and keeps 30. A gain
    // of 20 makes exactly 200 and stays at level 2. One call raises the level by one at most; the
    // rest is stored as XP.
    const std::int64_t threshold = std::int64_t{GetPlayerLevel()} * 100;
    const std::int64_t total = std::int64_t{GetPlayerXP()} + increase;
    if (total > threshold) {
        ChangePlayerLevelIncrease();
        Settings::SetInt(Keys::playerXP, Saturate(total - threshold));
    } else {
        Settings::SetInt(Keys::playerXP, Saturate(total));
    }
    // A raised level was already written by ChangePlayerLevelIncrease; this is a separate file
    // update for the XP.
    JSONSaver::UpdateJsonFile(DataTypes::playerXP, GetPlayerXP());
}

bool PrefsManager::BuyUpgrade(int price, DataTypes levelField, int newLevel) {
    const int coins = GetCoins();
    // A negative price would add coins through the subtraction below, so it is refused. A price
    // equal to the balance passes and leaves 0.
    if (price < 0 || coins < price) return false;
    // The file holds the truth: a crash before its write leaves the old coins and level
    // there, which the next start copies back over this stored balance.
    Settings::SetInt(Keys::coins, coins - price);
    JSONSaver::UpdateJsonFields({{DataTypes::coins, coins - price}, {levelField, newLevel}});
    return true;
}

bool PrefsManager::Pay(PriceType currency, int price) {
    const bool gems = currency == PriceType::Gems;
    // Refusing negative prices also means -price cannot overflow, since every non-negative int has
    // a negative counterpart.
    if (price < 0 || (gems ? GetGems() : GetCoins()) < price) return false;
    if (gems)
        ChangeGems(-price);
    else
        ChangeCoins(-price);
    return true;
}

}  // namespace wg
