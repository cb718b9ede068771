#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/GameData.h"
#include "game/profile/ShopData.h"
#include "game/weapons/WeaponLoadout.h"

namespace wg {

struct ReplayHeader;

// The profile a replay carries. A recording takes it from the live profile as its match
// starts: every stored setting, the owned upgrade levels and the weapons a developer's
// battle is given (--weapons). A playback puts it in place for as long as this object
// lives: a temporary data folder of its own holds those settings and a matching profile
// file, the shared upgrade levels and the given weapons are the replay's, and every
// profile read and write of the match goes there. The player's own folder is not
// touched; it, the upgrade levels and the given weapons come back when the object goes.
class ReplayProfile {
public:
    static void Take(ReplayHeader& header);

    explicit ReplayProfile(const ReplayHeader& header);
    ~ReplayProfile();
    ReplayProfile(const ReplayProfile&) = delete;
    ReplayProfile& operator=(const ReplayProfile&) = delete;

    // Empty when the profile is in place.
    const std::string& error() const { return _error; }
    const std::filesystem::path& folder() const { return _folder; }

private:
    std::optional<std::filesystem::path> _override;
    std::optional<std::filesystem::path> _profileFile;
    GameData _gameData;
    ShopData _shop;
    std::vector<WeaponLoadout::Entry> _weapons;
    std::filesystem::path _folder;
    std::string _error;
};

}  // namespace wg
