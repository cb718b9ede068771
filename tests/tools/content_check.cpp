// Loads a content folder the way the game's start does and exits with the
// start's status: 0 when the content is usable, 1 after the one-line reason.
#include <iostream>

#include "game/content/ContentLoader.h"

int main(int argc, char** argv) {
    std::filesystem::path root = argc > 1 ? std::filesystem::path(argv[1]) : wg::ContentLoader::DefaultRoot();
    return wg::ContentLoader::LoadOrReport(root, std::cerr) ? 0 : 1;
}
