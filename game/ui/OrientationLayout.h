#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace wg {

// Places objects below it by the shape of its own rectangle: one anchoring while it is
// taller than wide (a phone held upright), another while it is wider (a landscape
// window), so one screen can stack its parts or set them side by side.
class OrientationLayout : public Component, public UiLayoutHook {
public:
    void Add(GameObject& object, const RectAnchoring& portrait, const RectAnchoring& landscape);
    // As the last layout found it.
    bool landscape() const { return _landscape; }

    void OnLayout() override;

private:
    struct Place {
        Ref<RectTransform> target;
        RectAnchoring portrait;
        RectAnchoring landscape;
    };
    std::vector<Place> _places;
    bool _landscape = false;
};

}  // namespace wg
