#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/StorageResult.h"

namespace wg {

// The player's data folder: $XDG_DATA_HOME/waveguard, else
// $HOME/.local/share/waveguard, or the folder given by --data-dir.
class DataFolder {
public:
    static std::filesystem::path Path();
    // Creates the folder (and its parents) when it is not there yet.
    static StorageResult Ensure();
    static void SetOverride(const std::filesystem::path& path);
    static void ClearOverride();
    // The folder given by SetOverride, if one is.
    static std::optional<std::filesystem::path> Override();
};

}  // namespace wg
