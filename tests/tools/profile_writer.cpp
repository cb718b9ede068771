// Makes mirrored profile changes one after another, telling its parent the
// balances after each change has returned (and so is on disk). The parent
// kills it at random moments and checks the profile file.
//
//   profile_writer <data folder> <count>
//
// Starts from the profile in the folder (CheckFile). Each change adds 1 to
// coins when coins equal gems, else 1 to gems, and then prints
// "<coins> <gems>\n".

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: profile_writer <data folder> <count>\n");
        return 2;
    }
    wg::DataFolder::SetOverride(argv[1]);
    const long count = std::strtol(argv[2], nullptr, 10);
    wg::JSONSaver::CheckFile();
    for (long i = 0; i < count; ++i) {
        if (wg::PrefsManager::GetCoins() == wg::PrefsManager::GetGems()) {
            wg::PrefsManager::ChangeCoins(1);
        } else {
            wg::PrefsManager::ChangeGems(1);
        }
        const std::string line = std::to_string(wg::PrefsManager::GetCoins()) + " " +
                                 std::to_string(wg::PrefsManager::GetGems()) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 5;
    }
    return 0;
}
