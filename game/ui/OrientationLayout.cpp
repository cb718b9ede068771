/*
 * Keeps two anchorings for each registered object and, at every layout, writes the one that fits
 * this component's own shape.
 */
#include "game/ui/OrientationLayout.h"

#include "engine/core/GameObject.h"

namespace wg {

void OrientationLayout::Add(GameObject& object, const RectAnchoring& portrait,
                            const RectAnchoring& landscape) {
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) rt = object.AddComponent<RectTransform>();
    rt->anchoring = portrait;
    _places.push_back({Ref<RectTransform>(rt), portrait, landscape});
}

// Overwrites the targets' anchoring each time, so a change made elsewhere does not last. A square
// counts as portrait, and targets that are gone are skipped.
void OrientationLayout::OnLayout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const glm::vec2 size = own->rect().Size();
    _landscape = size.x > size.y;
    for (Place& place : _places)
        if (RectTransform* rt = place.target.get())
            rt->anchoring = _landscape ? place.landscape : place.portrait;
}

}  // namespace wg
