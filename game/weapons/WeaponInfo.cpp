/*
 * Turns the line break marks of card texts into real line breaks.
 */
#include "game/weapons/WeaponInfo.h"

namespace wg {

std::string WeaponInfo::ShownText(const std::string& descr) {
    static constexpr std::string_view kBreak = "___";
    std::string shown;
    shown.reserve(descr.size());
    for (std::size_t i = 0; i < descr.size();) {
        // Marks are taken from the left: "a____b" gives "a", a break, then "_b".
        if (descr.compare(i, kBreak.size(), kBreak) == 0) {
            shown += '\n';
            i += kBreak.size();
        } else {
            shown += descr[i++];
        }
    }
    return shown;
}

}  // namespace wg
