#pragma once

#include <array>

#include "engine/ui/Font.h"
#include "engine/ui/Icon.h"
#include "engine/ui/UiAtlas.h"

namespace wg {

// The interface's shared pictures: the font and the icons baked into one atlas. Baking
// takes a moment, so it happens once per process and every runtime shares the result.
class UiResources {
public:
    static const UiResources& Shared();

    const UiAtlas& atlas() const { return _atlas; }
    const Font& font() const { return _font; }
    // (u0, v0, u1, v1) of an icon, v0 at its top.
    glm::vec4 IconUv(Icon icon) const { return _icons[static_cast<std::size_t>(icon)]; }
    static constexpr int kIconSize = 96;

private:
    UiResources();

    UiAtlas _atlas;
    Font _font;
    std::array<glm::vec4, static_cast<std::size_t>(Icon::Count)> _icons{};
};

}  // namespace wg
