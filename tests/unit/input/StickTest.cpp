/*
 * Covers steering from the bare arithmetic up to the joystick on screen. The first tests check the
 * pure functions for keys and dead zone, the next a floating stick whose base follows the thumb.
 * The joystick tests then feed the input and UI systems directly and read one deflection that
 * combines thumb, keys and pad, the thumb having precedence. They also cover where the stick
 * rests, how faint it is, and how it shares the screen with buttons.
 */
#include <vector>

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/StickMath.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace wg {
namespace {

TEST(StickMath, KeyboardDirectionsAllHaveUnitLengthAndOppositesCancel) {
    // Each mask is one of the 16 ways to hold four keys, a bit for each. Mask 9 is up and right,
    // which must give about (0.707, 0.707); mask 12 is left and right, which cancel to nothing.
    for (int mask = 0; mask < 16; ++mask) {
        const bool up = mask & 1, down = mask & 2, left = mask & 4, right = mask & 8;
        const glm::vec2 v = StickMath::KeyboardDeflection(up, down, left, right);
        const float expectedX = static_cast<float>(right) - static_cast<float>(left);
        const float expectedY = static_cast<float>(up) - static_cast<float>(down);
        if (expectedX == 0 && expectedY == 0) {
            EXPECT_EQ(v, glm::vec2(0.0f)) << mask;
            continue;
        }
        // Without normalising, a diagonal would have length 1.414 and move the hero faster than a
        // straight key.
        EXPECT_NEAR(glm::length(v), 1.0f, 1e-6f) << mask;
        // signbit is also true for negative zero, so with up or down alone x must come back as
        // plain zero. The equality below would accept either zero.
        EXPECT_EQ(std::signbit(v.x), expectedX < 0) << mask;
        if (expectedX == 0) {
            EXPECT_EQ(v.x, 0.0f) << mask;
        }
        if (expectedY == 0) {
            EXPECT_EQ(v.y, 0.0f) << mask;
        }
    }
    const glm::vec2 diagonal = StickMath::KeyboardDeflection(true, false, false, true);
    EXPECT_NEAR(diagonal.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(diagonal.y, std::sqrt(0.5f), 1e-6f);
}

TEST(StickMath, RadialDeadZoneIgnoresTheCentreAndRescalesTheRest) {
    struct Case {
        glm::vec2 raw;
        float expectedLength;
    };
    const float dz = 0.2f;
    // The length past the dead zone is stretched back over 0 to 1, as (length - 0.2) / 0.8. A raw
    // 0.6 gives 0.4 / 0.8 = 0.5, and (0.3, 0.4) has length 0.5 and gives 0.375. The corner's 1.414
    // is held to 1, exactly 0.2 still counts as rest, and a NaN reads as rest instead of
    // spreading.
    const Case cases[] = {
        {{0.0f, 0.0f}, 0.0f},   {{0.15f, 0.1f}, 0.0f}, {{0.2f, 0.0f}, 0.0f},
        {{0.6f, 0.0f}, 0.5f},   {{0.0f, -1.0f}, 1.0f}, {{1.0f, 1.0f}, 1.0f},  // a square pad's corner
        {{0.3f, 0.4f}, 0.375f}, {{NAN, 0.5f}, 0.0f},
    };
    for (const Case& c : cases) {
        const glm::vec2 v = StickMath::ApplyRadialDeadZone(c.raw, dz);
        EXPECT_NEAR(glm::length(v), c.expectedLength, 1e-5f) << c.raw.x << "," << c.raw.y;
        // Normalising a zero vector would give NaN, so direction is compared only where there is
        // one.
        if (c.expectedLength > 0) {
            EXPECT_NEAR(glm::dot(glm::normalize(v), glm::normalize(c.raw)), 1.0f, 1e-5f) << "direction kept";
        }
    }
}

TEST(FloatingStick, NeverLeavesTheUnitCircleAndAnswersAtOnceWhenTurned) {
    FloatingStick s;
    s.radius = 100;
    s.deadZone = 0.1f;
    EXPECT_EQ(s.deflection(), glm::vec2(0.0f));
    s.Press({500, 500});
    EXPECT_EQ(s.deflection(), glm::vec2(0.0f)) << "a press alone does not steer";
    // The offset (5, 3) has length 5.8, or 0.058 of the radius, below the dead zone of 0.1.
    s.Drag({505, 503});
    EXPECT_EQ(s.deflection(), glm::vec2(0.0f)) << "inside the dead zone";
    for (int i = 0; i < 360; i += 7) {
        const float a = glm::radians(static_cast<float>(i));
        for (float distance : {30.0f, 99.0f, 100.0f, 250.0f, 4000.0f}) {
            // The base is read anew for each drag because a drag past the radius moves it. The
            // distances lie inside, on and far outside the radius of 100.
            s.Drag(s.basePosition() + glm::vec2(std::cos(a), std::sin(a)) * distance);
            EXPECT_LE(glm::length(s.deflection()), 1.0f + 1e-5f) << i << " " << distance;
            EXPECT_LE(glm::length(s.knobPosition() - s.basePosition()), 100.0f * (1.0f + 1e-4f));
        }
    }
    // Thumb far to the right, then just left of where it is: the base followed it, so
    // the stick now points left instead of still reading right.
    s.Release();
    s.Press({0, 0});
    // With a radius of 100 the base is pulled along to x = 500. At 450 the thumb is then 50 to its
    // left, a raw -0.5, which the dead zone turns into -0.4 / 0.9 = -0.44. A base left at 0 would
    // still read full right.
    s.Drag({600, 0});
    EXPECT_NEAR(s.deflection().x, 1.0f, 1e-5f);
    s.Drag({450, 0});
    EXPECT_LT(s.deflection().x, -0.4f);
    s.Release();
    EXPECT_EQ(s.deflection(), glm::vec2(0.0f));
}

struct JoystickFixture : ::testing::Test {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    UiSystem& ui = rt.system<UiSystem>();
    InputSystem& input = rt.system<InputSystem>();
    GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");
    Joystick* joystick = Joystick::Make(*canvas);
    void SetUp() override { ui.SetScreenSize({1080, 1920}); }
};

TEST_F(JoystickFixture, ThumbSteersAnywhereKeysAndPadWhenNoThumb) {
    input.SetKey(Key::D, true);
    input.SetKey(Key::W, true);
    EXPECT_NEAR(joystick->Horizontal(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(joystick->Vertical(), std::sqrt(0.5f), 1e-5f);

    // Screen y runs down; the stick's y runs up.
    ui.PointerDown(0, {300, 1200});
    // W is still held and points up, so a full downward reading can only come from the thumb.
    ui.PointerMove(0, {300, 1200 + 400});
    EXPECT_NEAR(joystick->Horizontal(), 0.0f, 1e-5f) << "the thumb wins over the keys";
    EXPECT_NEAR(joystick->Vertical(), -1.0f, 1e-5f);
    ui.PointerUp(0, {300, 1600});

    // The keys are still down after the thumb lifts and would take over the steering again.
    input.ReleaseAll();
    EXPECT_EQ(joystick->Deflection(), glm::vec2(0.0f));
    input.SetGamepadConnected(true);
    input.SetGamepadStick({0.1f, 0.1f});
    EXPECT_EQ(joystick->Deflection(), glm::vec2(0.0f)) << "a resting pad drifts inside its dead zone";
    input.SetGamepadStick({-1.0f, 0.0f});
    EXPECT_NEAR(joystick->Horizontal(), -1.0f, 1e-5f);
    // The last stick value was full left, so unplugging has to discard it or the hero would run
    // on.
    input.SetGamepadConnected(false);
    EXPECT_EQ(joystick->Deflection(), glm::vec2(0.0f));
}

// At rest the stick is a faint hint, by the thumb's usual place: low in the middle of an
// upright screen, low at the left of a wide one; under a thumb it shows in full.
TEST_F(JoystickFixture, AtRestItIsFaintAndWaitsWhereTheThumbIs) {
    auto baseCentre = [&] { return joystick->base->pixelBounds().Center(); };
    // Gathers the opacity of each image on the base and the knob. The order is the same on each
    // call, so the idle and held lists can be compared index by index.
    auto opacities = [&] {
        std::vector<float> a;
        for (GameObject* o : {&joystick->base->gameObject(), &joystick->knob->gameObject()})
            for (const auto& c : o->components())
                if (auto* image = dynamic_cast<Image*>(c.get())) a.push_back(image->color.w);
        return a;
    };
    ui.Layout();
    ui.Layout();
    EXPECT_NEAR(baseCentre().x, 540.0f, 1.0f);
    EXPECT_GT(baseCentre().y, 1920.0f * 0.5f);
    const std::vector<float> idle = opacities();
    ui.PointerDown(0, {300, 600});
    ui.Layout();
    const std::vector<float> held = opacities();
    ASSERT_EQ(idle.size(), held.size());
    // Each image is dimmed by the same factor from its own full opacity, not set to a common
    // value.
    for (std::size_t i = 0; i < idle.size(); ++i)
        EXPECT_NEAR(idle[i], held[i] * joystick->idleOpacity, 1e-5f);
    EXPECT_NEAR(baseCentre().x, 300.0f, 1.0f) << "it comes under the thumb";
    ui.PointerUp(0, {300, 600});

    ui.SetScreenSize({1920, 1080});
    ui.Layout();
    ui.Layout();
    EXPECT_LT(baseCentre().x, 1920.0f * 0.25f) << "by the left thumb";
    EXPECT_GT(baseCentre().y, 1080.0f * 0.5f);
}

TEST_F(JoystickFixture, ButtonsOverTheStickAreaKeepTheirPresses) {
    RectAnchoring a;
    a.sizeDelta = {300, 300};
    GameObject* skill = UiFactory::MakeButton(*canvas, "Skill", a, "");
    int clicks = 0;
    skill->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    ui.PointerDown(0, {540, 960});
    // Moves 260 pixels from the press, which would deflect the stick had it taken the finger. The
    // release is back at the start, on the button, and so counts as a click.
    ui.PointerMove(0, {800, 960});
    EXPECT_FALSE(joystick->pressed());
    EXPECT_EQ(joystick->Deflection(), glm::vec2(0.0f));
    ui.PointerUp(0, {540, 960});
    EXPECT_EQ(clicks, 1);
    // A second finger steers while the first holds the button.
    ui.PointerDown(0, {540, 960});
    // Fingers are told apart by id, so the stick can take finger 1 while finger 0 belongs to the
    // button.
    ui.PointerDown(1, {200, 1700});
    ui.PointerMove(1, {600, 1700});
    EXPECT_NEAR(joystick->Horizontal(), 1.0f, 1e-5f);
    // Losing focus lets go of everything.
    ui.CancelPointers();
    EXPECT_FALSE(joystick->pressed());
    EXPECT_EQ(joystick->Deflection(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace wg
