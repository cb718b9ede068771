/*
 * Showing and hiding the root object drives everything here: Open and Close only switch it, and
 * the enable and disable hooks reset the clocks and join or leave the stack. That is why hiding
 * the root by other means works as well. While shown, OnFrame advances two separate real-time
 * clocks, one for the entrance and one for the input grace, so both go on while game time is
 * frozen.
 */
#include "game/ui/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiOpacity.h"

namespace wg {

namespace {

// Drawn over a screen's widgets while its grace lasts: a shade that greys them, and
// the first thing every press there meets.
class GraceVeil : public UiGraphic {
public:
    GraceVeil() { color = Rgb(0x120F24, 0.55f); }
    float radius = 0.0f;  // the screen's own corners
    void Draw(UiDrawContext& context, const UiRect& rect) const override {
        context.builder.Solid(rect, color * context.tint, radius);
    }
};

}  // namespace

// The action holds a Ref, not a bare pointer, so pressing after the button is gone does nothing. A
// null button gives an empty action, which tests false.
ScreenAction ScreenAction::Pressing(Button* button, bool leavesScene) {
    ScreenAction action;
    if (!button) return action;
    action.press = [button = Ref<Button>(button)] {
        if (Button* b = button.get()) b->Click();
    };
    action.leavesScene = leavesScene;
    return action;
}

void Screen::Prepare(GameObject& root) {
    if (!root.GetComponent<Canvas>()) root.AddComponent<Canvas>()->overrideSorting = true;
    if (!root.GetComponent<UiOpacity>()) root.AddComponent<UiOpacity>();
}

float Screen::entered() const {
    if (!dimsBelow() || kEntrance <= 0.0f) return 1.0f;
    return std::clamp(_sinceOpened / kEntrance, 0.0f, 1.0f);
}

void Screen::ShowEntrance() {
    const float t = entered();
    // Eased out: quick at first, settling into place.
    const float k = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    if (auto* fade = GetComponent<UiOpacity>()) fade->alpha = k;
    // Halfway through, t is 0.5, k is 0.875 and the scale is 0.94 + 0.06 * 0.875 = 0.9925.
    const float scale = kEntranceScale + (1.0f - kEntranceScale) * k;
    transform().SetLocalScale({scale, scale, 1.0f});
}

bool Screen::isOpen() const {
    const ScreenStack* stack = _stack.get();
    return stack && stack->Contains(*this);
}

void Screen::Open() {
    gameObject().SetActive(true);
}

void Screen::OpenOverTop() {
    const ScreenStack* stack = _stack.get();
    // The top is read before Open, since opening pushes this screen and would make it the top
    // itself. A screen already open gets no owner, and loses one it had.
    Screen* below = stack && !isOpen() ? stack->top() : nullptr;
    _partOf = Ref<Screen>(below);
    Open();
}

void Screen::Close() {
    gameObject().SetActive(false);
}

void Screen::OnEnabled() {
    ++_openings;
    _sinceOpened = 0.0f;
    ShowEntrance();
    RestartGrace();
    if (ScreenStack* stack = _stack.get()) stack->Push(*this);
}

void Screen::RestartGrace() {
    _shownFor = 0.0f;
    ShowVeil(inputGrace > 0.0f);
}

void Screen::OnFrame() {
    const float dt = Time::unscaledDeltaTime();
    if (entered() < 1.0f) {
        _sinceOpened += dt;
        ShowEntrance();
    }
    // Past the grace the clock stops, so the veil is hidden once, on the frame that crosses the
    // limit.
    if (_shownFor >= inputGrace) return;
    _shownFor += dt;
    if (_shownFor >= inputGrace) ShowVeil(false);
}

void Screen::ShowVeil(bool shown) {
    GameObject& root = gameObject();
    if (!shown) {
        if (_veil) _veil->SetActive(false);
        return;
    }
    // Built on first need and then reused; the corner radius is copied only at that moment.
    if (!_veil) {
        _veil = runtime().CreateObject("InputGrace", &root);
        _veil->AddComponent<RectTransform>()->Stretch();
        auto* veil = _veil->AddComponent<GraceVeil>();
        if (const auto* panel = root.GetComponent<Image>(); panel && panel->shape == ImageShape::Rounded)
            veil->radius = panel->cornerRadius;
    } else {
        _veil->SetAsLastSibling();  // over widgets built after it
    }
    _veil->SetActive(true);
}

void Screen::OnDisabled() {
    // Drops the owner so that a later plain Open does not tie this screen to it again.
    _partOf = Ref<Screen>();
    if (ScreenStack* stack = _stack.get()) stack->Remove(*this);
}

}  // namespace wg
