#pragma once

#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Icon.h"
#include "engine/ui/UiAtlas.h"

namespace wg {

// The interface's shared pictures: the font and every registered picture baked into
// one atlas. Baking takes a moment, so it happens once per process and every runtime
// shares the result.
class UiResources {
public:
    static const UiResources& Shared();

    const UiAtlas& atlas() const { return _atlas; }
    const Font& font() const { return _font; }
    // (u0, v0, u1, v1) of a picture, v0 at its top; all zero for no picture.
    glm::vec4 IconUv(Icon icon) const {
        return icon.id() < _icons.size() ? _icons[icon.id()] : glm::vec4(0.0f);
    }
    static constexpr int kIconSize = 96;

private:
    UiResources();

    UiAtlas _atlas;
    Font _font;
    std::vector<glm::vec4> _icons;  // by icon id
};

}  // namespace wg
