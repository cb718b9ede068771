#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/profile/GameData.h"

namespace wg {

// The player's profile in the stored settings. No state of its own: every
// operation reads or writes the settings when called. Changes to keys that
// the profile file also holds are written to the file at once.
class PrefsManager {
public:
    static constexpr int kMaxEnergy = 50;
    static constexpr int kAllLevelsWon = 4;

    // Copies the profile record into the stored settings; on a first run
    // (no "coins" key) also stores full energy and sound on.
    static void Init(const GameData& gameData);

    static int GetCoins();
    static int GetGems();
    static int GetEnergy();
    static int GetCharter();
    static int GetFirstPlay();
    static int GetPlayerLevel();
    static int GetPlayerXP();
    static int GetUnlockedLevelCharter1();
    static int GetUnlockedLevelCharter2();
    static int GetChosenLevelCharter1();
    static int GetChosenLevelCharter2();
    static int GetSound();

    // The registration time (UTC), read in the "yyyy-MM-dd HH:mm:ss" form it
    // is written in whatever the device's culture; no value when it is
    // absent or unreadable.
    static std::optional<DateTime> GetRegDate();
    // Whole days of (registration − now in UTC), truncated toward zero: 0 or
    // negative for a registration in the past; 0 without a registration date.
    static int DaysFromReg();

    static void ChangeCoins(int change);
    static void ChangeGems(int change);
    static void ChangeEnergy(int change);
    static void ChangeUnlockedLevel1(int change);
    static void ChangeUnlockedLevel2(int change);
    static void ChangeChosenLevel1(int change);
    static void ChangeChosenLevel2(int change);
    static void ChangeCharter(int change);
    static void ChangeFirstPlay(int change);
    static void ChangeSound(int change);
    static void ChangePlayerLevelIncrease();
    static void ChangePlayerXP(int increase);
};

}  // namespace wg
