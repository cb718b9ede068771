#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StorageResult.h"

namespace wg {

// Whether what the player owns reached the disk. The writers of the player's
// files report the outcome of every write here: the first failure of a file
// is said on standard error whatever the log's setting, the game shows a
// notice while any failure stands, and a headless run reports it.
class SaveHealth {
public:
    struct Failure {
        std::filesystem::path file;
        std::string reason;
    };

    // The outcome of a write of `file`. A failure logs `message`: as an alert
    // (on standard error even when the log is quiet) when the file was saved
    // before, as an error while it keeps failing.
    static void Report(const std::filesystem::path& file, const StorageResult& result,
                       std::string_view message);
    static bool AllSaved();
    // The failures standing now, one per file, oldest first.
    static std::vector<Failure> Failures();
    // Changes whenever the standing failures change, so a notice redraws only then.
    static std::uint64_t Version();

    static void ResetForTesting();
};

}  // namespace wg
