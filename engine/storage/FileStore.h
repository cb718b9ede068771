#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/StorageResult.h"

namespace wg {

// Whole text files by name in the player's data folder. A name is a plain
// file name: no folders, no "." or "..", nothing absolute; other names are
// refused so that no file outside the folder is ever touched.
class FileStore {
public:
    static bool IsValidName(std::string_view name);
    // The full path of a valid name, no value otherwise.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);

    static bool Exists(std::string_view name);
    static ReadResult ReadAllText(std::string_view name);
    // Atomic; creates the data folder if needed and keeps the previous copy.
    static StorageResult WriteAllText(std::string_view name, std::string_view text);
    // Deletes the file and its kept copy; a missing file is not an error.
    static StorageResult Delete(std::string_view name);
};

}  // namespace wg
