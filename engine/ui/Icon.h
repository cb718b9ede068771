#pragma once

#include <cstdint>
#include <string_view>

namespace wg {

// A picture drawn in code and baked into the interface atlas, known by the name
// it was registered under (IconRegistry). The engine draws none of the game's
// pictures; the game registers each of its own. The default value is no picture.
class Icon {
public:
    constexpr Icon() = default;

    // The picture registered under that name; no picture, with a warning in the
    // log, when there is none: code names only pictures that exist.
    static Icon Named(std::string_view name);
    // The same without the warning, for names that come from content.
    static Icon Find(std::string_view name);

    explicit operator bool() const { return _id != 0; }
    // 0 for no picture, then 1, 2, ... in the order the pictures were registered.
    std::uint16_t id() const { return _id; }
    // "" for no picture.
    std::string_view name() const;

    friend bool operator==(Icon, Icon) = default;

private:
    friend class IconRegistry;
    constexpr explicit Icon(std::uint16_t id) : _id(id) {}

    std::uint16_t _id = 0;
};

}  // namespace wg
