#pragma once

#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiGraphic.h"
#include "game/ui/ScreenStack.h"

namespace wg {

class Button;

// What a player would press to go on from a screen.
struct ScreenAction {
    std::function<void()> press;  // does what that press does
    // The press leaves the scene (a finished or lost match goes back to the menu).
    bool leavesScene = false;

    explicit operator bool() const { return static_cast<bool>(press); }
    // Clicking `button`, as a tap would (nothing when it is missing or hidden).
    static ScreenAction Pressing(Button* button, bool leavesScene = false);
};

// The component on a screen's root object. A screen is on its stack exactly while
// its root is shown: Open shows it on top (a screen already open keeps its place),
// Close hides it wherever it lies in the stack; hiding the root, or a parent of it,
// any other way takes it off too. Each kind of screen declares what it does to game time and input while it
// is the top, and what a player would press to go on.
//
// It is also the screen's input trap: as the root's graphic it draws nothing and,
// when the screen traps input, takes every press that none of its widgets takes,
// wherever it lands, so nothing below reacts.
//
// A screen with an input grace ignores presses for that long (real time) after it
// appears: a veil over its widgets greys them and takes the presses, so a finger still
// steering when a choice or a result comes up picks nothing by accident.
class Screen : public UiGraphic {
public:
    // Declares no time scale: the screen leaves game time as the screens below it set it.
    static constexpr float kLeavesTime = -1.0f;
    // The grace of the level-up choice and of every result screen, in real seconds.
    static constexpr float kResultGrace = 0.6f;

    float timeScale = kLeavesTime;  // 0 freezes game time, 0.1 slows it, kLeavesTime leaves it
    bool trapsInput = true;         // the stick, the HUD and the screens below stop reacting
    // Darkens everything beneath it, the match's interface too. Unset, a screen dims when
    // it traps input and holds game time (a result, the pause menu, a choice, a lesson):
    // what lies beneath is stopped and out of reach, and looks it.
    std::optional<bool> dims;
    // A dimming screen comes in over this many seconds of real time, fading up from a
    // little smaller; others show at once.
    static constexpr float kEntrance = 0.22f;
    static constexpr float kEntranceScale = 0.94f;
    float inputGrace = 0.0f;  // seconds after it appears during which presses do nothing

    // Adds a screen of kind T to `root` (with the canvas that lets the stack raise it
    // over the others), on `stack`; `root` stays as it is, shown or hidden.
    template <class T>
    static T* Make(GameObject& root, ScreenStack& stack);

    bool isOpen() const;
    void Open();
    // Opens on top as a part of the screen that is on top now (a notice about it):
    // it closes when that screen closes, wherever it lies in the stack by then.
    void OpenOverTop();
    void Close();
    // The screen this one was opened over as a part of, while it is open.
    const Screen* partOf() const { return _partOf.get(); }

    virtual ScreenAction DefaultAction() { return {}; }
    // What a player who pays for the screen's offer presses (the lose screen's revive);
    // nothing when the screen makes none, or none the player can pay for now.
    virtual ScreenAction PaidOffer() { return {}; }
    // Real seconds the screen takes to show everything it shows once it is up (an
    // animation), for someone who waits to read it.
    virtual float showingSeconds() const { return 0.0f; }
    bool holdsTime() const { return timeScale >= 0.0f; }
    bool dimsBelow() const { return dims.value_or(trapsInput && holdsTime()); }
    // How far in it has come, 0 to 1 (1 for one that shows at once).
    float entered() const;

    // Whether presses reach its widgets now: the input grace is over.
    bool acceptsPresses() const { return _shownFor >= inputGrace; }
    // Starts the grace again, as if the screen had just appeared (new cards dealt).
    void RestartGrace();
    // How many times it has been opened, so one showing can be told from the next.
    int openings() const { return _openings; }

    void Draw(UiDrawContext&, const UiRect&) const override {}
    bool Hit(const UiRect&, const glm::vec2&) const override { return trapsInput; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    static void Prepare(GameObject& root);
    void ShowEntrance();
    void ShowVeil(bool shown);

    Ref<ScreenStack> _stack;
    float _shownFor = 0.0f;
    int _openings = 0;
    GameObject* _veil = nullptr;
    Ref<Screen> _partOf;
    float _sinceOpened = 0.0f;  // real seconds since it opened, for its entrance
};

template <class T>
T* Screen::Make(GameObject& root, ScreenStack& stack) {
    Prepare(root);
    T* screen = root.AddComponent<T>();
    screen->_stack = Ref<ScreenStack>(&stack);
    return screen;
}

}  // namespace wg
