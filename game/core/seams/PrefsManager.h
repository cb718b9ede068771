/*
 * Reads and changes the profile numbers kept in Settings under string keys. Changes read what they
 * need from the store, apply a limit or a level-up and write the result back at once; no value is
 * cached here.
 */
#pragma once

#include "engine/storage/Settings.h"

namespace wg::seam {

// Stands in for the profile store until it is on main: the operations the
// match uses, on the same stored-settings keys with the same floors and
// caps, without the profile file's mirror.
class PrefsManager {
public:
    static int GetCoins() { return Settings::GetInt("coins"); }
    static int GetGems() { return Settings::GetInt("gems"); }
    static int GetFirstPlay() { return Settings::GetInt("firstPlay"); }
    static int GetPlayerLevel() { return Settings::GetInt("playerLevel"); }
    static int GetPlayerXP() { return Settings::GetInt("playerXP"); }
    static int GetUnlockedLevelCharter1() { return Settings::GetInt("charter1UnlockedLevel"); }
    static int GetUnlockedLevelCharter2() { return Settings::GetInt("charter2UnlockedLevel"); }
    static int GetChosenLevelCharter1() { return Settings::GetInt("charter1ChosenLevel"); }
    static int GetChosenLevelCharter2() { return Settings::GetInt("charter2ChosenLevel"); }

    static void ChangeCoins(int change) { AddFloored("coins", change); }
    static void ChangeGems(int change) { AddFloored("gems", change); }
    static void ChangeUnlockedLevel1(int change) { AddCapped("charter1UnlockedLevel", change); }
    static void ChangeUnlockedLevel2(int change) { AddCapped("charter2UnlockedLevel", change); }
    static void ChangeChosenLevel1(int change) { SetChosen("charter1ChosenLevel", "charter1UnlockedLevel", change); }
    static void ChangeChosenLevel2(int change) { SetChosen("charter2ChosenLevel", "charter2UnlockedLevel", change); }
    // Levelling up takes more than level * 100 XP: at level 2 with 150, a gain of 80 makes 230,
    // which passes 200 and stores level 3 with 30 left over. Exactly 200 stays at level 2, and one
    // call raises the level by one at most.
    static void ChangePlayerXP(int increase) {
        int level = GetPlayerLevel();
        int total = GetPlayerXP() + increase;
        int threshold = level * 100;
        if (total > threshold) {
            Settings::SetInt("playerLevel", level + 1);
            Settings::SetInt("playerXP", total - threshold);
        } else {
            Settings::SetInt("playerXP", total);
        }
    }

private:
    // Spending more than is stored ends at zero: 30 with a change of -50 stores 0.
    static void AddFloored(const char* key, int change) {
        int sum = Settings::GetInt(key) + change;
        Settings::SetInt(key, sum < 0 ? 0 : sum);
    }
    // The sum stops at 4, so 3 plus 2 stores 4; there is no lower limit.
    static void AddCapped(const char* key, int change) {
        int sum = Settings::GetInt(key) + change;
        Settings::SetInt(key, sum > 3 ? 4 : sum);
    }
    // Here `change` is the level itself, not a difference, and is held to the unlocked one: with 2
    // unlocked, 3 stores 2 and 1 stores 1. A newly opened level must be unlocked before it can be
    // chosen.
    static void SetChosen(const char* key, const char* unlockedKey, int change) {
        int unlocked = Settings::GetInt(unlockedKey);
        Settings::SetInt(key, change >= unlocked ? unlocked : change);
    }
};

}  // namespace wg::seam
