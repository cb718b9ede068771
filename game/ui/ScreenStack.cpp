/*
 * Screens add and remove themselves as they are shown and hidden, and each change ends in Apply.
 * Apply saves no earlier state: it works out the time scale, the drawing order, the veil and the
 * hold on the controls afresh from the whole list, which is why screens may leave in any order.
 * The list holds Refs, so every walk over it passes by entries whose screen is gone.
 */
#include "game/ui/ScreenStack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Screen.h"

namespace wg {

ScreenStack& ScreenStack::Of(GameObject& canvas) {
    if (auto* stack = canvas.GetComponent<ScreenStack>()) return *stack;
    return *canvas.AddComponent<ScreenStack>();
}

std::vector<Screen*> ScreenStack::screens() const {
    std::vector<Screen*> shown;
    for (const Ref<Screen>& screen : _screens)
        if (Screen* s = screen.get()) shown.push_back(s);
    return shown;
}

Screen* ScreenStack::top() const {
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it)
        if (Screen* s = it->get()) return s;
    return nullptr;
}

bool ScreenStack::Contains(const Screen& screen) const {
    return std::any_of(_screens.begin(), _screens.end(),
                       [&](const Ref<Screen>& s) { return s.get() == &screen; });
}

// A notice that leaves time alone, opened over a pause screen asking for 0, still yields 0.
float ScreenStack::timeScale() const {
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it)
        if (const Screen* s = it->get(); s && s->holdsTime()) return s->timeScale;
    return 1.0f;
}

bool ScreenStack::holdsTime() const {
    return std::any_of(_screens.begin(), _screens.end(),
                       [](const Ref<Screen>& s) { return s && s->holdsTime(); });
}

// One trap anywhere in the list is enough, even under a top screen that does not trap.
bool ScreenStack::trapsInput() const {
    return std::any_of(_screens.begin(), _screens.end(),
                       [](const Ref<Screen>& s) { return s && s->trapsInput; });
}

void ScreenStack::Push(Screen& screen) {
    if (Contains(screen)) return;
    _screens.emplace_back(&screen);
    Apply();
}

void ScreenStack::Remove(Screen& screen) {
    // Entries of destroyed screens are swept out here as well.
    std::erase_if(_screens, [&](const Ref<Screen>& s) { return !s || s.get() == &screen; });
    // Screens opened as a part of it (a notice about it) go with it.
    std::vector<Screen*> parts;
    for (Screen* s : screens())
        if (s->partOf() == &screen) parts.push_back(s);
    // Closing a part can come back into Remove and change the list, so the parts are gathered
    // first and closed afterwards.
    for (Screen* part : parts) part->Close();
    Apply();
}

const Screen* ScreenStack::dimmed() const {
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it)
        if (const Screen* s = it->get(); s && s->dimsBelow()) return s;
    return nullptr;
}

void ScreenStack::Apply() {
    // A disabled stack must not touch the clock or the controls; the list still changes, and
    // OnEnabled applies it later.
    if (!isActiveAndEnabled()) return;
    runtime().clock().timeScale = timeScale();
    int order = kFirstSortingOrder;
    for (Screen* screen : screens()) {
        // Steps of two leave a gap for the veil: the first screen gets 101 and the second 103, so
        // a veil serving the second sits at 102 and covers the first.
        if (auto* canvas = screen->GetComponent<Canvas>()) canvas->sortingOrder = order + 1;
        order += 2;
    }
    if (GameObject* veil = _veil.get()) {
        const Screen* under = dimmed();
        if (under)
            if (const auto* canvas = under->GetComponent<Canvas>())
                veil->GetComponent<Canvas>()->sortingOrder = canvas->sortingOrder - 1;
        if (veil->activeSelf() != (under != nullptr)) veil->SetActive(under != nullptr);
        // Sets the veil's alpha at once, as it may now serve a screen at another stage of its
        // entrance.
        OnFrame();
    }

    InputSystem& input = runtime().system<InputSystem>();
    const bool trap = trapsInput();
    // A thumb already on the stick (or a button held) when a trap opens lets go, as
    // if lifted: nothing under the screen may go on reacting to it.
    if (trap && !input.controlsHeld()) runtime().system<UiSystem>().CancelPointers();
    // Must follow the check above, which compares with the old state so that pointers are
    // cancelled only when trapping begins, not at each change during it.
    input.SetControlsHeld(trap);
}

void ScreenStack::OnEnabled() {
    if (!_veil) {
        GameObject* veil = UiFactory::MakeRect(gameObject(), "ScreenVeil", FillParent());
        veil->AddComponent<Canvas>()->overrideSorting = true;
        veil->AddComponent<Image>(kVeil)->raycastTarget = false;
        veil->SetActive(false);
        _veil = Ref<GameObject>(veil);
    }
    Apply();
}

void ScreenStack::OnFrame() {
    GameObject* veil = _veil.get();
    const Screen* under = dimmed();
    if (!veil || !under) return;
    // Halfway through the entrance the alpha is 0.62 * 0.5 = 0.31.
    if (auto* image = veil->GetComponent<Image>()) image->color.w = kVeil.w * under->entered();
}

void ScreenStack::OnDisabled() {
    runtime().clock().timeScale = 1.0f;
    runtime().system<InputSystem>().SetControlsHeld(false);
}

}  // namespace wg
