/*
 * Lists the .json files below a root, sorts their relative paths and feeds the count, then each
 * path and its contents, into one StateHash.
 */
#include "game/replay/ContentHash.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/StateHash.h"
#include "engine/storage/AtomicFile.h"

namespace wg {

std::uint64_t ContentHash::Of(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
    std::vector<std::string> names;
    // generic_string writes forward slashes on every platform, so the same tree gives the same
    // names.
    for (const auto& file : files) names.push_back(file.lexically_relative(root).generic_string());
    // Directory iteration has no specified order; without the sort, equal content could hash
    // differently.
    std::sort(names.begin(), names.end());

    StateHash hash;
    hash.Add(static_cast<std::uint64_t>(names.size()));
    for (const std::string& name : names) {
        hash.Add(std::string_view(name));
        const ReadResult read = AtomicFile::Read(root / name);
        // An unreadable file still counts, as such: the content is not what it was.
        hash.Add(read ? std::string_view(*read.text) : std::string_view("\x01unreadable"));
    }
    return hash.value();
}

}  // namespace wg
