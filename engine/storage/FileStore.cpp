/*
 * Maps plain names to files in the data folder and hands the work to AtomicFile. The operations on
 * a file first go through PathOf, which checks the name, so a refused name returns before the disk
 * is touched.
 */
#include "engine/storage/FileStore.h"

#include <sys/stat.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace wg {
namespace {

std::string Refused(std::string_view name) {
    return "refused file name \"" + std::string(name) + "\"";
}

}  // namespace

bool FileStore::IsValidName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // A zero byte would cut the path short when passed as a C string. Names that merely
        // contain dots, such as "a..b", are accepted.
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

std::optional<std::filesystem::path> FileStore::PathOf(std::string_view name) {
    if (!IsValidName(name)) return std::nullopt;
    return DataFolder::Path() / std::string(name);
}

bool FileStore::Exists(std::string_view name) {
    const std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) return false;
    struct stat info {};
    // False also covers a refused name, a folder of that name and a failed stat, so it does not
    // prove that the name is free.
    return ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

ReadResult FileStore::ReadAllText(std::string_view name) {
    const std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) {
        ReadResult refused;
        refused.error = Refused(name);
        return refused;
    }
    return AtomicFile::Read(*path);
}

StorageResult FileStore::WriteAllText(std::string_view name, std::string_view text) {
    const std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) return StorageResult::Failure(Refused(name));
    // The folder must exist first, because AtomicFile creates its temporary file inside it.
    if (StorageResult folder = DataFolder::Ensure(); !folder) return folder;
    return AtomicFile::Write(*path, text);
}

StorageResult FileStore::Delete(std::string_view name) {
    const std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) return StorageResult::Failure(Refused(name));
    return AtomicFile::Remove(*path);
}

}  // namespace wg
