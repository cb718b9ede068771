#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/menu/PriceType.h"
#include "game/profile/GameData.h"
#include "game/profile/JSONSaver.h"

namespace wg {

// The player's profile in the stored settings. No state of its own: every
// operation reads or writes the settings when called. Changes to keys that
// the profile file also holds are written to the file at once.
class PrefsManager {
public:
    static constexpr int kMaxEnergy = 50;
    static constexpr int kAllLevelsWon = 4;

    // Every key of the stored settings that holds the profile. The last four
    // are read and written directly by the hero shop, the hero model and the
    // daily reward.
    struct Keys {
        static constexpr const char* coins = "coins";
        static constexpr const char* gems = "gems";
        static constexpr const char* energy = "energy";
        static constexpr const char* charter = "charter";
        static constexpr const char* charter1UnlockedLevel = "charter1UnlockedLevel";
        static constexpr const char* charter1ChosenLevel = "charter1ChosenLevel";
        static constexpr const char* charter2UnlockedLevel = "charter2UnlockedLevel";
        static constexpr const char* charter2ChosenLevel = "charter2ChosenLevel";
        static constexpr const char* soundOn = "soundOn";
        static constexpr const char* firstPlay = "firstPlay";
        static constexpr const char* playerLevel = "playerLevel";
        static constexpr const char* playerXP = "playerXP";
        static constexpr const char* regDate = "regDate";
        static constexpr const char* hero = "hero";              // id of the chosen hero
        static constexpr const char* rewardDate = "rewardDate";  // "0" when absent
        static constexpr const char* streak = "streak";
    };
    static constexpr const char* kNoRewardDate = "0";
    // "hero" and the id in decimal: 1 when that hero is owned.
    static std::string HeroOwnedKey(int heroId) { return Keys::hero + std::to_string(heroId); }

    // Copies the profile record into the stored settings (every field the
    // file holds but the upgrade levels, which the shop reads from the file);
    // on a first run (no "coins" key) also stores full energy and sound on.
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

    // Weapons that finished levels have unlocked, kept among the stored settings
    // as "unlockedWeapon" followed by the weapon id, 1 once unlocked.
    static std::string WeaponUnlockedKey(const std::string& weaponId) { return "unlockedWeapon" + weaponId; }
    static void UnlockWeapon(const std::string& weaponId);
    static bool IsWeaponUnlocked(const std::string& weaponId);

    // Purchases. Neither lets a balance go below 0: with less than the price they
    // change nothing and say false.
    //
    // `price` coins for the upgrade level `newLevel` of `levelField`: the coins and
    // the level go to the profile file in one write, so a crash leaves both or neither.
    static bool BuyUpgrade(int price, JSONSaver::DataTypes levelField, int newLevel);
    // `price` coins or gems, mirrored to the file.
    static bool Pay(PriceType currency, int price);
};

}  // namespace wg
