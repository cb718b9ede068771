/*
 * Bakes each registered icon and then the text font into one atlas on the first call to Shared(),
 * which hands out that single instance for the rest of the process.
 */
#include "engine/ui/UiResources.h"

#include "engine/core/Log.h"
#include "engine/ui/IconRegistry.h"

namespace wg {

const UiResources& UiResources::Shared() {
    static const UiResources resources;
    return resources;
}

// Ids index _icons directly, hence MaxId() + 1 slots; an id whose picture was not baked keeps the
// all-zero rectangle.
UiResources::UiResources() : _atlas(1024, 2048), _icons(IconRegistry::MaxId() + 1u, glm::vec4(0.0f)) {
    // In name order, so the atlas is laid out the same whatever order the files registered in.
    for (Icon icon : IconRegistry::All()) {
        IconPainter painter(kIconSize);
        IconRegistry::Paint(icon, painter);
        glm::ivec2 at;
        if (!_atlas.Allocate(kIconSize, kIconSize, at)) {
            Log::Warning("The interface atlas is full; the picture \"" + std::string(icon.name()) +
                         "\" and those after it are not drawn");
            // Only the loop ends here; the font still loads into the same atlas.
            break;
        }
        _atlas.Blit(at, kIconSize, kIconSize, painter.ToRgba().data());
        _icons[icon.id()] = _atlas.UvOf(at, kIconSize, kIconSize);
    }
    std::string error;
    if (!_font.Load(Font::DefaultPath(), _atlas, &error))
        Log::Warning("Interface text is not drawn: " + error + " (install fonts-dejavu-core)");
}

}  // namespace wg
