/*
 * Drives buttons and sliders through the interface system and checks clicks, the pressed look,
 * drawn geometry and value ranges. The fixture sets up a 1080 x 1920 screen with one centred
 * button whose listener counts clicks; its tests send pointer events by pointer id, or call Click
 * directly, and read the counter and the button's state. The slider tests build their own runtime.
 * Pointer positions grow downwards in y, while anchored positions grow upwards.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace wg {
namespace {

// Members are initialised in the order they are declared, and rt, ui and canvas each depend on one
// above them, so runner must stay first. GoogleTest makes a new fixture for each test, which
// starts the click count at 0.
struct WidgetFixture : ::testing::Test {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    UiSystem& ui = rt.system<UiSystem>();
    GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");
    int clicks = 0;
    GameObject* button = nullptr;

    void SetUp() override {
        // With this size the button's centre lies at 540, 960, the point most tests press.
        ui.SetScreenSize({1080, 1920});
        RectAnchoring a;
        a.sizeDelta = {400, 200};  // centred: x 340..740, y (down) 860..1060
        button = UiFactory::MakeButton(*canvas, "Play", a, "PLAY");
        button->GetComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    Button& b() { return *button->GetComponent<Button>(); }
};

TEST_F(WidgetFixture, ClickNeedsPressAndReleaseOverTheButton) {
    struct Case {
        const char* what;
        glm::vec2 down, up;
        int clicks;
    };
    // The button ends at y 1060, so 1500 is well below it. A click needs both ends of the gesture
    // inside; either one alone gives 0.
    const Case cases[] = {
        {"tap in the middle", {540, 960}, {540, 960}, 1},
        {"tap on the label child", {540, 955}, {545, 960}, 1},
        {"press inside, release outside", {540, 960}, {540, 1500}, 0},
        {"press outside, release inside", {540, 1500}, {540, 960}, 0},
    };
    for (const Case& c : cases) {
        // The same button serves every case, so the count starts over here, and the pressed check
        // at the end shows that no press is carried into the next case.
        clicks = 0;
        ui.PointerDown(0, c.down);
        ui.PointerUp(0, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(b().pressed()) << c.what;
    }
}

TEST_F(WidgetFixture, PressedLookFollowsThePointerAndDragBackClicks) {
    // The press belongs to pointer 3, so the moves and the release must carry the same id.
    ui.PointerDown(3, {540, 960});
    EXPECT_TRUE(b().pressed());
    ui.PointerMove(3, {540, 1500});
    EXPECT_FALSE(b().pressed()) << "dragged off, the button lets go of its pressed look";
    ui.PointerMove(3, {550, 970});
    EXPECT_TRUE(b().pressed());
    // Leaving the button did not end the press: the pointer came back before the release, so this
    // still counts as one click.
    ui.PointerUp(3, {550, 970});
    EXPECT_EQ(clicks, 1);
}

// While held, the whole button (plate and caption) is drawn smaller about its centre and
// darker, and it comes back as it was when let go.
TEST_F(WidgetFixture, AHeldButtonIsDrawnSmallerAndDarker) {
    // Each call builds into a new geometry, so the results are separate snapshots that can be
    // compared with each other.
    auto drawn = [&] {
        UiGeometry geometry;
        ui.Build(geometry);
        return geometry.vertices;
    };
    auto extent = [](const std::vector<UiVertex>& vertices) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return std::make_pair(lo, hi);
    };
    const std::vector<UiVertex> up = drawn();
    ui.PointerDown(1, {540, 960});
    const std::vector<UiVertex> held = drawn();
    // The loops below pair vertices by index, which only makes sense while both snapshots have the
    // same number.
    ASSERT_EQ(held.size(), up.size());
    const auto [upLo, upHi] = extent(up);
    const auto [heldLo, heldHi] = extent(held);
    // The extent covers all that is drawn, so plate and caption must shrink together for the ratio
    // of widths to equal pressedScale.
    EXPECT_NEAR((heldHi.x - heldLo.x) / (upHi.x - upLo.x), b().pressedScale, 0.01f);
    EXPECT_NEAR((heldHi.y - heldLo.y) / (upHi.y - upLo.y), b().pressedScale, 0.01f);
    EXPECT_NEAR((heldLo.x + heldHi.x) * 0.5f, (upLo.x + upHi.x) * 0.5f, 0.5f)
        << "it shrinks about its centre";
    // The plate and caption darken; the caption's dark rim may stay as it is.
    float upLight = 0.0f, heldLight = 0.0f;
    // No vertex may get a stronger red and alpha must not change. Since some vertices may keep
    // their colour, the darkening itself is asked of the sum, which has to fall below 0.9 of the
    // resting one.
    for (std::size_t i = 0; i < up.size(); ++i) {
        EXPECT_LE(held[i].color.x, up[i].color.x + 1e-6f);
        EXPECT_FLOAT_EQ(held[i].color.w, up[i].color.w);
        upLight += up[i].color.x + up[i].color.y + up[i].color.z;
        heldLight += held[i].color.x + held[i].color.y + held[i].color.z;
    }
    EXPECT_LT(heldLight, 0.9f * upLight);
    ui.PointerUp(1, {540, 960});
    const std::vector<UiVertex> again = drawn();
    ASSERT_EQ(again.size(), up.size());
    // The comparison is exact: no trace of the scale or the tint may remain after the release.
    for (std::size_t i = 0; i < up.size(); ++i) {
        EXPECT_EQ(again[i].position, up[i].position);
        EXPECT_EQ(again[i].color, up[i].color);
    }
}

TEST_F(WidgetFixture, DisabledHiddenOrCancelledButtonsDoNotClick) {
    b().interactable = false;
    ui.PointerDown(0, {540, 960});
    EXPECT_FALSE(b().pressed());
    ui.PointerUp(0, {540, 960});
    // Click called directly obeys interactable too, without any pointer involved.
    b().Click();
    EXPECT_EQ(clicks, 0);

    b().interactable = true;
    ui.PointerDown(0, {540, 960});
    ui.CancelPointers();  // focus lost mid-press
    // The cancel has already dropped the press, so this release has nothing to complete.
    ui.PointerUp(0, {540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b().pressed());

    ui.PointerDown(0, {540, 960});
    button->SetActive(false);  // hidden while held
    ui.PointerUp(0, {540, 960});
    EXPECT_EQ(clicks, 0);
    button->SetActive(true);
    // A full tap after the button is shown again counts exactly once, so the interrupted press
    // left nothing behind.
    ui.PointerDown(0, {540, 960});
    ui.PointerUp(0, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetFixture, TwoPointersPressIndependently) {
    RectAnchoring a;
    a.sizeDelta = {300, 150};
    // Anchored y grows upwards, so -500 puts this button's centre at 960 + 500 = 1460 in pointer
    // coordinates.
    a.anchoredPosition = {0, -500};
    GameObject* other = UiFactory::MakeButton(*canvas, "Other", a, "OTHER");
    int otherClicks = 0;
    other->GetComponent<Button>()->onClick.AddListener([&] { ++otherClicks; });
    ui.PointerDown(0, {540, 960});
    ui.PointerDown(1, {540, 1460});
    ui.PointerUp(1, {540, 1460});
    EXPECT_EQ(otherClicks, 1);
    EXPECT_TRUE(b().pressed()) << "the first finger is still down";
    ui.PointerUp(0, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST(SliderWidget, ValueStaysInRangeAsTheRangeChanges) {
    HeadlessRunner runner;
    GameObject* o = runner.runtime().CreateObject("Bar");
    auto* s = o->AddComponent<Slider>();
    std::vector<float> changes;
    s->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    s->SetMaxValue(50);
    s->SetValue(20);
    EXPECT_FLOAT_EQ(s->value(), 20);
    // The share is the value over the maximum: 20 / 50 = 0.4.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.4f);
    s->SetValue(80);  // beyond the maximum: held at it
    EXPECT_FLOAT_EQ(s->value(), 50);
    s->SetMaxValue(30);  // shrinking the range pulls the value in
    EXPECT_FLOAT_EQ(s->value(), 30);
    s->SetValue(-5);
    EXPECT_FLOAT_EQ(s->value(), 0);
    s->SetMaxValue(0);  // an empty range shows an empty bar
    // Value and maximum are both 0 here, so a plain division would give NaN.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.0f);
    // Listeners get the value after clamping, and only when it changes: raising the maximum to 50
    // at the start and setting it to 0 at the end, when the value is already 0, add no entry.
    EXPECT_EQ(changes, (std::vector<float>{20, 50, 30, 0}));
}

TEST(SliderWidget, FillSpansTheValuesShareOfTheBar) {
    HeadlessRunner runner;
    UiSystem& ui = runner.runtime().system<UiSystem>();
    ui.SetScreenSize({1080, 1920});
    GameObject* canvas = UiFactory::MakeCanvas(runner.runtime(), "Canvas");
    RectAnchoring a;
    a.sizeDelta = {800, 40};
    GameObject* bar = UiFactory::MakeSlider(*canvas, "Health", a, UiStyle::kRed, 200);
    auto* slider = bar->GetComponent<Slider>();
    slider->SetValue(50);
    // The rectangle is read after a layout pass, so that it reflects the value set just before.
    ui.Layout();
    const UiRect fill = slider->fillRect->rect();
    // The bar is 800 wide and centred on x 540, so it starts at 540 - 400 = 140. The value 50 of
    // 200 is a quarter, which makes the fill 200 wide at the full height of 40.
    EXPECT_NEAR(fill.min.x, 140, 1e-3f);
    EXPECT_NEAR(fill.Width(), 200, 1e-3f);
    EXPECT_NEAR(fill.Height(), 40, 1e-3f);
}

// Every click of the runtime is heard before the button's own listeners, however it came;
// a click that does nothing (a hidden or disabled button) is not.
TEST_F(WidgetFixture, TheInterfaceHearsEveryClickFirst) {
    // Each entry holds the click count at the moment the interface hears the click. The button's
    // own listener raises it afterwards, so the first entry says 0 and the second 1.
    std::vector<std::string> heard;
    ui.onButtonClicked.AddListener([&](Button& clicked) {
        heard.push_back(clicked.gameObject().name + " after " + std::to_string(clicks));
    });
    ui.PointerDown(0, {540, 960});
    ui.PointerUp(0, {540, 960});
    b().Click();
    b().interactable = false;
    b().Click();
    EXPECT_EQ(heard, (std::vector<std::string>{"Play after 0", "Play after 1"}));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace wg
