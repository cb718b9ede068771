#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/StorageResult.h"

namespace wg {

// The player's data folder: $XDG_DATA_HOME/waveguard, else
// $HOME/.local/share/waveguard, or the folder given by --data-dir.
class DataFolder {
public:
    static std::filesystem::path Path();
    // Creates the folder (and its parents) when it is not there yet; fails,
    // saying why, when it cannot be made or used.
    static StorageResult Ensure();
    static StorageResult Ensure(const std::filesystem::path& folder);
    // Why `folder` cannot hold the player's files (it is a plain file, it may
    // not be written, a parent is missing its rights), or no value when it
    // can or when it is merely not made yet.
    static std::optional<std::string> Problem(const std::filesystem::path& folder);
    static void SetOverride(const std::filesystem::path& path);
    static void ClearOverride();
    // The folder given by SetOverride, if one is.
    static std::optional<std::filesystem::path> Override();
};

}  // namespace wg
