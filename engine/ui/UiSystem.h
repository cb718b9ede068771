#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace wg {

class Button;
class Canvas;
class Component;
class GameObject;
class Runtime;
class UiGraphic;
class UiResources;

// The interface of one runtime: lays out every canvas, routes pointer presses to the
// widgets under them and builds the interface's triangles for the frame.
class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);

    // Screen size in pixels; canvases scale to it.
    void SetScreenSize(const glm::vec2& pixels) { _screen = pixels; }
    glm::vec2 screenSize() const { return _screen; }
    // Pixels at each edge of the screen that a notch, rounded corners or a home bar take
    // (left, top, right, bottom); rectangles marked safeArea keep clear of them.
    void SetSafeInsets(const glm::vec4& pixels) { _safeInsets = pixels; }
    const glm::vec4& safeInsets() const { return _safeInsets; }
    // The view world canvases are projected with.
    void SetCamera(const CameraView& camera) {
        _camera = camera;
        _hasCamera = true;
    }
    // The view of the frame being built, for graphics that place themselves over the
    // world; null before any camera was set.
    const CameraView* camera() const { return _hasCamera ? &_camera : nullptr; }

    const UiResources& resources() const;

    void Layout();
    // Lays out and appends this frame's interface to out.
    void Build(UiGeometry& out);
    // Puts the interface into a frame whose scene part is built: lays the canvases out for
    // the frame's size, projects world canvases with its camera, and points it at the atlas.
    void AddToFrame(RenderFrame& frame);

    // Pointer input in window pixels with y down, as windows report it. Returns whether
    // the press landed on a widget (otherwise it is free for the scene).
    bool PointerDown(int pointerId, const glm::vec2& pixels);
    void PointerMove(int pointerId, const glm::vec2& pixels);
    void PointerUp(int pointerId, const glm::vec2& pixels);
    // Lets go of every press without clicking (focus lost).
    void CancelPointers();
    bool IsPointerCaptured(int pointerId) const;

    // The topmost object whose graphic takes presses at this point (y down), or null.
    GameObject* Raycast(const glm::vec2& pixels);

    // Raised by every button of this runtime as it clicks, before its own listeners, however
    // the click came (a tap, a key, a call): a replay notes what was pressed.
    Event<Button&> onButtonClicked;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    struct Entry {
        GameObject* object = nullptr;
        Canvas* canvas = nullptr;
        UiRect rect;
        glm::mat3 toPixels{1.0f};
        glm::mat3 toCanvas{1.0f};
        glm::vec4 tint{1.0f};
        // Draw order: world canvases first, then screen layers by sorting order.
        bool screenLayer = false;
        int order = 0;
    };
    struct Press {
        int pointerId = 0;
        Ref<Component> handler;
        Ref<GameObject> target;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 last{0.0f};
    };

    std::vector<Canvas*> SortedRoots() const;
    void LayoutCanvas(Canvas& canvas);
    void LayoutNode(GameObject& object, Canvas& canvas, const UiRect& parentRect,
                    const glm::mat3& parentToPixels, glm::vec4 tint, int order);
    PointerEventData MakeEvent(const Press& press, const glm::vec2& pixels) const;
    const Entry* Hit(const glm::vec2& pixels) const;
    Press* FindPress(int pointerId);

    Runtime& _runtime;
    glm::vec2 _screen{1080.0f, 1920.0f};
    glm::vec4 _safeInsets{0.0f};
    CameraView _camera;
    bool _hasCamera = false;
    std::vector<Canvas*> _canvases;
    std::vector<Entry> _entries;  // draw order
    bool _overridden = false;     // a nested canvas sorted itself in the last layout
    std::vector<Press> _presses;
};

}  // namespace wg
