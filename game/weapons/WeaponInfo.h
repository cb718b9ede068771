#pragma once

#include <cstdint>
#include <string>

namespace wg {

// What a card or an owned-items cell shows for one level of a weapon type.
struct WeaponInfo {
    std::string Name;
    std::string Descr;  // each "___" stands for a line break when shown
    std::string Image;  // the name of a registered picture (game/ui/icons/)
    std::int32_t Level = 0;

    // Descr as shown: every "___" replaced by a line break.
    static std::string ShownText(const std::string& descr);
};

}  // namespace wg
