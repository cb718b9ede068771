#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wg {

class GameContent;

// A developer's battle: the hero owns these weapon types from its first moment
// (the first one as his starting weapon), each at its given level, and the
// level-up cards offer nothing else. Empty, a battle is what the content and the
// profile make it. Set for the whole run (the --weapons option, tests).
class WeaponLoadout {
public:
    struct Entry {
        std::string id;
        int level = 1;  // 1 to 3
    };

    static void Set(std::vector<Entry> entries);
    static void Clear() { Set({}); }
    static const std::vector<Entry>& entries();
    static bool active() { return !entries().empty(); }

    // "id" or "id:level", separated by commas, such as "meteor:2,aura". An empty
    // `error` means it was read.
    static std::vector<Entry> Parse(std::string_view text, std::string& error);
    // Why the content cannot give this loadout ("" when it can): an id without
    // a weapon record.
    static std::string Check(const std::vector<Entry>& entries, const GameContent& content);
};

}  // namespace wg
