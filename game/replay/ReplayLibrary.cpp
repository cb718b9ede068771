/*
 * Names, writes and prunes replay files in the data folder. Keep picks a free name, writes the
 * file and then trims the folder by the sorted list from Kept, while KeepBesideTheLog only writes.
 * Both go through the same Write helper, which hands back either a path or an error.
 */
#include "game/replay/ReplayLibrary.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/core/DateTime.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace wg {

namespace {

// Pruning sees only what passes here, so other files in the folder are neither counted nor
// removed.
bool IsKeptMatch(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with("match-") && name.ends_with(ReplayLibrary::kExtension);
}

ReplayLibrary::Saved Write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return {{}, "cannot make " + path.parent_path().string() + ": " + error.message()};
    const StorageResult written = AtomicFile::Write(path, bytes);
    if (!written) return {{}, written.error};
    return {path, {}};
}

}  // namespace

std::filesystem::path ReplayLibrary::Folder() {
    return DataFolder::Path() / kFolderName;
}

std::string ReplayLibrary::Stamp(const DateTime& utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

// A folder that does not exist yet sets the error at once and gives an empty list.
std::vector<std::filesystem::path> ReplayLibrary::Kept() {
    std::vector<std::filesystem::path> kept;
    std::error_code error;
    for (std::filesystem::directory_iterator it(Folder(), error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error) && IsKeptMatch(it->path())) kept.push_back(it->path());
    // The names begin with the time, so their order is the order of the matches.
    std::sort(kept.begin(), kept.end());
    return kept;
}

ReplayLibrary::Saved ReplayLibrary::Keep(std::string_view bytes, const std::string& stamp) {
    std::filesystem::path path;
    std::error_code error;
    // Matches with the same stamp get 01, 02 and so on; the two digits keep their names in order
    // when sorted.
    for (int n = 1; n < 100; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "match-%s-%02d%s", stamp.c_str(), n, kExtension);
        path = Folder() / name;
        if (!std::filesystem::exists(path, error)) break;
    }
    Saved saved = Write(path, bytes);
    // A failed write returns before the pruning, so it costs no older match.
    if (saved.path.empty()) return saved;
    std::vector<std::filesystem::path> kept = Kept();
    // With 12 matches and kKept at 10, only indexes 0 and 1 pass the test, and those are the two
    // oldest.
    for (std::size_t i = 0; i + kKept < kept.size(); ++i) AtomicFile::Remove(kept[i]);
    return saved;
}

std::filesystem::path ReplayLibrary::BesideTheLog(std::string_view kind, const std::string& stamp) {
    return DataFolder::Path() / (std::string(kind) + "-" + stamp + kExtension);
}

ReplayLibrary::Saved ReplayLibrary::KeepBesideTheLog(std::string_view bytes, std::string_view kind,
                                                     const std::string& stamp) {
    return Write(BesideTheLog(kind, stamp), bytes);
}

}  // namespace wg
