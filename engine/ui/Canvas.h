#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wg {

enum class CanvasMode {
    Screen,  // covers the screen, scaled from the reference resolution
    World,   // floats over a point of the world (health bars, damage numbers)
};

// The root of an interface tree. A screen canvas's size in canvas units is the screen
// divided by the scale factor, so layouts made for the reference resolution fit any
// screen and either orientation.
class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::Screen;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    // A canvas nested in another is part of it, unless it sorts itself: then its tree is laid
    // out in place but drawn and hit at its own sortingOrder among the screen canvases, so a
    // panel can rise above widgets of other canvases without leaving its parent.
    bool overrideSorting = false;
    // World canvases: world units per canvas unit (a 100-unit-wide bar with 0.02 is two
    // world units wide).
    float worldUnitsPerUnit = 0.02f;

    void OnEnabled() override;
    void OnDisabled() override;

    // From the last layout.
    float scaleFactor() const { return _scale; }
    glm::vec2 size() const { return _size; }

private:
    friend class UiSystem;
    float _scale = 1.0f;
    glm::vec2 _size{0.0f};
};

}  // namespace wg
