#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/profile/GameData.h"

namespace wg {

// The profile file "data.json" in the data folder: the master copy of the
// balances, chapter progress, tutorial step and registration date, and the
// only home of the upgrade levels. Every write is atomic and keeps the
// previous copy; a damaged file is moved aside and the previous copy used.
class JSONSaver {
public:
    // Names the fields for UpdateJsonFile, numbered in file order.
    enum class DataTypes : int {
        coins = 0,
        gems,
        charter,
        charter1UnlockedLevel,
        charter2UnlockedLevel,
        firstPlay,
        playerLevel,
        playerXP,
        heroMaxHealthLevel,
        heroRegenerateLevel,
        heroSpeedLevel,
        heroDefenceLevel,
        heroMultiplyCoinCollectLevel,
        heroMultiplyXpReceivedLevel,
        weapHitForceLevel,
        weapMultiplRotationLevel,
        weapAttackSpeedLevel,
        weapDamageLevel,
        regDate,
    };

    static inline const std::string fileName = "data.json";
    // Set by CheckFile; empty until then.
    static inline std::optional<std::filesystem::path> filePath;
    // The record last loaded or created.
    static inline GameData gameData;

    // Loads the file (or makes a new one) and copies it into the stored
    // settings with PrefsManager::Init. Init always gets a record.
    static void CheckFile();
    // Reads the file into a new record, stores it in gameData and returns
    // it. A file that cannot be read or is not a JSON object is moved aside
    // and its previous copy restored if that one is good; no value if none is.
    static std::optional<GameData> LoadJsonFromFile();
    // A new profile (firstPlay 1, playerLevel 1, regDate now in UTC),
    // stored in gameData and written over whatever the file held.
    static void CreateJsonFile();
    // Read, change one field (dataType 0..17; any other value changes
    // nothing), write the whole record back.
    static void UpdateJsonFile(int dataType, int newValue);
    static void UpdateJsonFile(DataTypes dataType, int newValue) {
        UpdateJsonFile(static_cast<int>(dataType), newValue);
    }
    // The same for several fields in one write, so they reach the file together or
    // not at all (a purchase's coins and its new level).
    static void UpdateJsonFields(std::initializer_list<std::pair<DataTypes, int>> changes);

    // A decimal number in any number style, under "ru-RU" first and "en-US"
    // second; logs an error and yields no value when neither reads it.
    static std::optional<double> Parse(std::string_view strValue);

    // A new profile record as CreateJsonFile makes it.
    static GameData NewProfile();

    // Back to the state of a new process: no path, the empty record.
    static void ResetForTesting();

private:
    static bool WriteRecord(const GameData& record);
    static void UpdateFields(const std::vector<std::pair<int, int>>& changes);
};

}  // namespace wg
