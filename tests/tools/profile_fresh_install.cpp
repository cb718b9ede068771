// Does what the game does with the profile on its first start in an empty
// data folder, for readers of the files in other languages.
//
//   profile_fresh_install <data folder>

#include <cstdio>

#include "engine/storage/DataFolder.h"
#include "game/profile/ProfileStartup.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: profile_fresh_install <data folder>\n");
        return 2;
    }
    wg::DataFolder::SetOverride(argv[1]);
    wg::ProfileStartup::Run();
    return 0;
}
