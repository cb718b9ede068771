#include "game/ui/Screen.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiOpacity.h"

namespace wg {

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
    return std::clamp(_shownFor / kEntrance, 0.0f, 1.0f);
}

void Screen::ShowEntrance() {
    const float t = entered();
    // Eased out: quick at first, settling into place.
    const float k = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    if (auto* fade = GetComponent<UiOpacity>()) fade->alpha = k;
    const float scale = kEntranceScale + (1.0f - kEntranceScale) * k;
    transform().SetLocalScale({scale, scale, 1.0f});
}

void Screen::OnFrame() {
    if (entered() >= 1.0f) return;
    _shownFor += Time::unscaledDeltaTime();
    ShowEntrance();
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
    Screen* below = stack && !isOpen() ? stack->top() : nullptr;
    _partOf = Ref<Screen>(below);
    Open();
}

void Screen::Close() {
    gameObject().SetActive(false);
}

void Screen::OnEnabled() {
    _shownFor = 0.0f;
    ShowEntrance();
    if (ScreenStack* stack = _stack.get()) stack->Push(*this);
}

void Screen::OnDisabled() {
    _partOf = Ref<Screen>();
    if (ScreenStack* stack = _stack.get()) stack->Remove(*this);
}

}  // namespace wg
