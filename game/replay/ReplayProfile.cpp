/*
 * Moves a player's profile into a replay header and, for a playback, out of it again. Take copies
 * the live settings, upgrade levels and weapons into the header. The constructor saves the current
 * global state, points the data folder at a temporary one and fills settings, profile file, shop
 * and loadout from the header; the destructor puts the saved state back. As this state is shared
 * by the whole program, objects whose lives overlap must go in the reverse order of their making.
 */
#include "game/replay/ReplayProfile.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "game/profile/JSONSaver.h"
#include "game/replay/ReplayFile.h"
#include "game/weapons/WeaponLoadout.h"

namespace wg {

namespace {

// The owned upgrade levels in the order a replay stores them.
constexpr std::array<std::int32_t ShopData::*, 10> kLevels = {
    &ShopData::heroMaxHealthLevel,
    &ShopData::heroRegenerateLevel,
    &ShopData::heroSpeedLevel,
    &ShopData::heroDefenceLevel,
    &ShopData::heroMultiplyCoinCollectLevel,
    &ShopData::heroMultiplyXpReceivedLevel,
    &ShopData::weapHitForceLevel,
    &ShopData::weapMultiplRotationLevel,
    &ShopData::weapAttackSpeedLevel,
    &ShopData::weapDamageLevel,
};
// The same levels in the profile file.
constexpr std::array<std::int32_t GameData::*, 10> kFileLevels = {
    &GameData::heroMaxHealthLevel,
    &GameData::heroRegenerateLevel,
    &GameData::heroSpeedLevel,
    &GameData::heroDefenceLevel,
    &GameData::heroMultiplyCoinCollectLevel,
    &GameData::heroMultiplyXpReceivedLevel,
    &GameData::weapHitForceLevel,
    &GameData::weapMultiplRotationLevel,
    &GameData::weapAttackSpeedLevel,
    &GameData::weapDamageLevel,
};

// Returns an empty path and sets error on failure. mkdtemp replaces the X's in the string itself,
// so pattern holds the real folder name afterwards.
std::filesystem::path MakeFolder(std::string& error) {
    std::error_code code;
    std::filesystem::path base = std::filesystem::temp_directory_path(code);
    if (code) base = "/tmp";
    std::string pattern = (base / "waveguard-replay-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a folder for the replay's profile in " + base.string();
        return {};
    }
    return pattern;
}

// The profile file as the replay's settings describe it: what the match would find there.
GameData FileOf(const ReplayHeader& header) {
    GameData record;
    for (const ReplaySetting& setting : header.settings) {
        if (setting.isText) {
            if (setting.key == "regDate") record.regDate = setting.text;
            continue;
        }
        // A setting whose name is no field of the profile file is passed over here; it still
        // reaches the stored settings through the constructor.
        for (const GameData::IntField& field : GameData::IntFields())
            if (field.name == setting.key) record.*field.member = setting.number;
    }
    // Levels are matched by position alone. A shorter list leaves the remaining fields as GameData
    // starts them, and extra entries are ignored.
    for (std::size_t i = 0; i < kFileLevels.size() && i < header.upgradeLevels.size(); ++i)
        record.*kFileLevels[i] = header.upgradeLevels[i];
    return record;
}

}  // namespace

// Each list is cleared first, so a header used before ends up with no leftovers. The levels follow
// kLevels, and reordering that table would give old recordings the wrong upgrades.
void ReplayProfile::Take(ReplayHeader& header) {
    header.settings.clear();
    for (const Settings::Entry& entry : Settings::Entries())
        header.settings.push_back({entry.key, entry.isText, entry.number, entry.text});
    header.upgradeLevels.clear();
    for (auto level : kLevels) header.upgradeLevels.push_back(ShopData::Shared().*level);
    header.weapons.clear();
    for (const WeaponLoadout::Entry& entry : WeaponLoadout::entries())
        header.weapons.push_back({entry.id, entry.level});
}

ReplayProfile::ReplayProfile(const ReplayHeader& header)
    : _override(DataFolder::Override()),
      _profileFile(JSONSaver::filePath),
      _gameData(JSONSaver::gameData),
      _shop(ShopData::Shared()),
      _weapons(WeaponLoadout::entries()) {
    _folder = MakeFolder(_error);
    // Nothing global has changed yet, so the destructor only puts back values that are still in
    // place.
    if (_folder.empty()) return;
    // Has to come before the settings are replaced, or they would be stored in the player's own
    // folder.
    DataFolder::SetOverride(_folder);

    std::vector<Settings::Entry> entries;
    for (const ReplaySetting& s : header.settings) entries.push_back({s.key, s.isText, s.number, s.text});
    if (!Settings::ReplaceAll(entries))
        _error = "cannot store the replay's profile: " + Settings::LastError();

    JSONSaver::filePath = _folder / JSONSaver::fileName;
    JSONSaver::gameData = FileOf(header);
    // The file is written even if the settings failed, but the first error is the one kept.
    if (const StorageResult written = AtomicFile::Write(*JSONSaver::filePath, JSONSaver::gameData.ToJson());
        !written && _error.empty())
        _error = "cannot store the replay's profile: " + written.error;

    ShopData& shop = ShopData::Shared();
    // Levels the header lacks are set to 0, so that none of the player's own shows through.
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        shop.*kLevels[i] = i < header.upgradeLevels.size() ? header.upgradeLevels[i] : 0;
    std::vector<WeaponLoadout::Entry> weapons;
    for (const ReplayWeapon& weapon : header.weapons) weapons.push_back({weapon.id, weapon.level});
    WeaponLoadout::Set(std::move(weapons));
}

ReplayProfile::~ReplayProfile() {
    ShopData::Shared() = _shop;
    WeaponLoadout::Set(_weapons);
    JSONSaver::filePath = _profileFile;
    JSONSaver::gameData = _gameData;
    // Having had no override is restored as such, not as an override with some path.
    if (_override) {
        DataFolder::SetOverride(*_override);
    } else {
        DataFolder::ClearOverride();
    }
    // The folder is deleted only after the data folder has left it. The error code overload keeps
    // a failed removal from throwing out of the destructor.
    if (!_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
}

}  // namespace wg
