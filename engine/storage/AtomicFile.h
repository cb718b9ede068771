#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/storage/StorageResult.h"

namespace wg {

// Whole-file reads and crash-safe writes. A write goes to a temporary file in
// the same folder, is flushed to disk, and is renamed over the old file, so
// the file always holds either the old or the new contents. The previous
// contents are kept as "<name>.bak".
class AtomicFile {
public:
    enum class Backup {
        KeepPrevious,  // the replaced file becomes the .bak copy
        LeaveAsIs,     // the .bak copy is not touched (the current file is not trusted)
    };

    static StorageResult Write(const std::filesystem::path& path, std::string_view contents,
                               Backup backup = Backup::KeepPrevious);
    static ReadResult Read(const std::filesystem::path& path);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    static ReadResult ReadBackup(const std::filesystem::path& path) { return Read(BackupPath(path)); }

    // Moves a damaged file out of the way under a name that did not exist
    // before ("<name>.damaged-<UTC time>[-n]"), never replacing anything.
    // Returns the new path, or no value (with the reason in *error).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string* error = nullptr);

    // Removes the file and its .bak copy; a file that is not there is no error.
    static StorageResult Remove(const std::filesystem::path& path);
};

}  // namespace wg
