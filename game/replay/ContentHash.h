#pragma once

#include <cstdint>
#include <filesystem>

namespace wg {

// One number for the content a match runs on: every .json file under the content root,
// by its path from the root and its bytes, in path order. A replay made on other content
// would not play the same, so it carries this and is refused where it differs.
class ContentHash {
public:
    static std::uint64_t Of(const std::filesystem::path& root);
};

}  // namespace wg
