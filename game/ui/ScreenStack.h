#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace wg {

class GameObject;
class Screen;

// The screens of a scene, the latest on top. The stack owns game time and the play
// controls: after every change the time scale is what the topmost screen declaring
// one asks for (1 when none does), and while a screen that traps input is up the
// stick, the keys and the pad read as centred and presses reach only the widgets of
// the screens from the topmost trap upward (each screen is drawn and hit above the
// ones beneath it). A screen may leave from anywhere in the stack; what it held
// goes back to what the screens left declare. Beneath the topmost screen that dims, one
// dark veil covers the screens below it and the rest of the interface.
class ScreenStack : public Component {
public:
    // Above every canvas of a scene; screens take every other order, the veil the one
    // just beneath the screen it serves.
    static constexpr int kFirstSortingOrder = 100;
    static constexpr glm::vec4 kVeil{0.043f, 0.035f, 0.094f, 0.62f};

    // The stack of a canvas, added the first time it is asked for.
    static ScreenStack& Of(GameObject& canvas);

    // Bottom first.
    std::vector<Screen*> screens() const;
    Screen* top() const;
    bool Contains(const Screen& screen) const;

    // What the stack imposes now.
    float timeScale() const;
    bool holdsTime() const;  // a screen up declares a time scale
    bool trapsInput() const;

    // The screen the veil lies under now, or null.
    const Screen* dimmed() const;
    const GameObject* veil() const { return _veil.get(); }

    void OnEnabled() override;
    // A stack that goes (its scene unloads) lets time flow and gives the controls back.
    void OnDisabled() override;
    // The veil fades in with the screen it lies under.
    void OnFrame() override;

private:
    friend class Screen;
    void Push(Screen& screen);
    void Remove(Screen& screen);
    void Apply();

    std::vector<Ref<Screen>> _screens;
    Ref<GameObject> _veil;
};

}  // namespace wg
