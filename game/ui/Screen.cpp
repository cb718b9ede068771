#include "game/ui/Screen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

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
    if (ScreenStack* stack = _stack.get()) stack->Push(*this);
}

void Screen::OnDisabled() {
    _partOf = Ref<Screen>();
    if (ScreenStack* stack = _stack.get()) stack->Remove(*this);
}

}  // namespace wg
