#include "engine/ui/UiResources.h"

#include "engine/core/Log.h"
#include "engine/ui/IconArt.h"

namespace wg {

const UiResources& UiResources::Shared() {
    static const UiResources resources;
    return resources;
}

UiResources::UiResources() : _atlas(1024, 2048) {
    for (std::size_t i = 1; i < _icons.size(); ++i) {
        IconPainter painter(kIconSize);
        PaintIcon(static_cast<Icon>(i), painter);
        glm::ivec2 at;
        if (!_atlas.Allocate(kIconSize, kIconSize, at)) break;
        _atlas.Blit(at, kIconSize, kIconSize, painter.ToRgba().data());
        _icons[i] = _atlas.UvOf(at, kIconSize, kIconSize);
    }
    std::string error;
    if (!_font.Load(Font::DefaultPath(), _atlas, &error))
        Log::Warning("Interface text is not drawn: " + error + " (install fonts-dejavu-core)");
}

}  // namespace wg
