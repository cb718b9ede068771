#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

class DateTime;

// Where replays live in the player's data folder: the last kKept matches in replays/
// (the oldest removed first), and the replay of a match that crashed or hit an uncaught
// error beside the log, in the data folder itself, so that a bug report can carry it.
// Every file is written atomically.
class ReplayLibrary {
public:
    static constexpr int kKept = 10;
    static constexpr const char* kFolderName = "replays";
    static constexpr const char* kExtension = ".wgr";

    struct Saved {
        std::filesystem::path path;  // empty when the file could not be written
        std::string error;
    };

    static std::filesystem::path Folder();
    // The moment as file names carry it: "20250301-142233".
    static std::string Stamp(const DateTime& utc);

    // Writes replays/match-<stamp>-<nn>.wgr (the first free nn) and removes the oldest
    // matches past kKept.
    static Saved Keep(std::string_view bytes, const std::string& stamp);
    // The kept matches, oldest first.
    static std::vector<std::filesystem::path> Kept();

    // <data>/<kind>-<stamp>.wgr, for "crash" and "error".
    static std::filesystem::path BesideTheLog(std::string_view kind, const std::string& stamp);
    static Saved KeepBesideTheLog(std::string_view bytes, std::string_view kind, const std::string& stamp);
};

}  // namespace wg
