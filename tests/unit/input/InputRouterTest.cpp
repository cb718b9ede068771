/*
 * Sends raw key, pad, pointer and focus events into the router and watches what comes out: pause
 * and action requests from the input system, and the deflection of an on-screen joystick. The
 * joystick reads keys, pad and thumb alike, so it shows whether losing focus has let go of each of
 * them. The fixture counts pauses through a listener.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/InputRouter.h"
#include "engine/input/Joystick.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace wg {
namespace {

// Members are built in the order written and depend on it: the runtime comes from the runner, the
// input system and router from the runtime, and the stick from the canvas.
struct RouterFixture : ::testing::Test {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    InputSystem& input = rt.system<InputSystem>();
    InputRouter router{rt};
    GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");
    Joystick* stick = Joystick::Make(*canvas);
    int pauses = 0;
    void SetUp() override {
        rt.system<UiSystem>().SetScreenSize({1080, 1920});
        input.onPauseRequested.AddListener([this] { ++pauses; });
    }
};

TEST_F(RouterFixture, PauseComesFromEscapeStartAndFocusButNotFromKeyRepeat) {
    router.Key(Key::Escape, true);
    // A held key keeps sending presses, and without the repeat flag being honoured one long press
    // would ask for several pauses.
    router.Key(Key::Escape, true, /*repeat=*/true);
    router.Key(Key::Escape, false);
    EXPECT_EQ(pauses, 1);
    router.PadButton(PadButton::South, true);
    router.PadButton(PadButton::Start, false);
    EXPECT_EQ(pauses, 1) << "only pressing Start pauses";
    router.PadButton(PadButton::Start, true);
    EXPECT_EQ(pauses, 2);
    router.FocusLost();
    EXPECT_EQ(pauses, 3);
    // The system's own count must agree with the listener's: Escape, Start and lost focus.
    EXPECT_EQ(input.pauseRequests(), 3);
}

TEST_F(RouterFixture, TheActionButtonIsSpaceOrThePadsSouthButtonPressedNotHeldOrReleased) {
    int actions = 0;
    input.onActionRequested.AddListener([&] { ++actions; });
    router.Key(Key::Space, true);
    router.Key(Key::Space, true, /*repeat=*/true);
    router.Key(Key::Space, false);
    EXPECT_EQ(actions, 1);
    router.PadButton(PadButton::South, true);
    router.PadButton(PadButton::South, false);
    EXPECT_EQ(actions, 2);
    router.Key(Key::Enter, true);
    router.Key(Key::Escape, true);
    router.PadButton(PadButton::Start, true);
    router.PadButton(PadButton::East, true);
    EXPECT_EQ(actions, 2) << "no other key or button presses it";
    // Escape and Start did arrive, as one pause each, so the unchanged action count isn't due to
    // lost events.
    EXPECT_EQ(pauses, 2);
}

TEST_F(RouterFixture, LosingFocusLetsGoOfKeysPadAndThumbs) {
    router.Key(Key::Left, true);
    EXPECT_NEAR(stick->Horizontal(), -1.0f, 1e-6f);
    router.FocusLost();
    EXPECT_EQ(stick->Deflection(), glm::vec2(0.0f)) << "a key released in another window never arrives";

    router.PadConnected(true);
    router.PadStick({0.0f, 1.0f});
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-6f);
    router.FocusLost();
    EXPECT_EQ(stick->Deflection(), glm::vec2(0.0f));

    router.PointerDown(3, {500, 1000});
    // A drag of 400 pixels to the right, enough for nearly full deflection before focus goes.
    router.PointerMove(3, {900, 1000});
    EXPECT_TRUE(stick->pressed());
    EXPECT_GT(stick->Horizontal(), 0.9f);
    router.FocusLost();
    EXPECT_FALSE(stick->pressed());
    // The release that follows focus coming back must not steer or click anything.
    router.PointerUp(3, {900, 1000});
    // The finger was dropped when focus was lost, so its late release finds no press to end.
    EXPECT_EQ(stick->Deflection(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace wg
