#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <vector>

#include "game/content/ContentKind.h"
#include "game/content/GameContent.h"

namespace wg {

// Loads and checks every content file under a content root. Any fault stops
// the load with one ContentError naming the file, the field and what was
// expected.
class ContentLoader {
public:
    // The kinds the game reads, in load order. A new kind of record is one
    // more entry here.
    static std::vector<ContentKind> GameKinds();

    // The content folder of this build: $WAVEGUARD_CONTENT_DIR when set,
    // otherwise the source tree's content/.
    static std::filesystem::path DefaultRoot();

    static std::shared_ptr<const GameContent> Load(const std::filesystem::path& root,
                                                   const std::vector<ContentKind>& kinds = GameKinds());

    // For the start of the program: the content, or null after writing the
    // one-line reason to `err`.
    static std::shared_ptr<const GameContent> LoadOrReport(
        const std::filesystem::path& root, std::ostream& err,
        const std::vector<ContentKind>& kinds = GameKinds());

    // Reads one JSON file; a missing, unreadable or malformed file throws
    // ContentError.
    static nlohmann::json ReadDocument(const std::filesystem::path& file);
};

}  // namespace wg
