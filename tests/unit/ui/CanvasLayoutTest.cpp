#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiOpacity.h"
#include "engine/ui/UiSystem.h"

namespace wg {
namespace {

TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    const glm::vec2 reference(1080, 1920);
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},
        {{540, 960}, 0.5f, 0.5f},  // same shape, half size
        {{540, 960}, 0.0f, 0.5f},
        {{1920, 1080}, 0.0f, 1920.0f / 1080.0f},  // landscape following the width
        {{1920, 1080}, 1.0f, 1080.0f / 1920.0f},  // landscape following the height
        {{1920, 1080}, 0.5f, 1.0f},               // geometric mean of 16/9 and 9/16
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaleFactor(c.screen, reference, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    EXPECT_FLOAT_EQ(CanvasScaleFactor({0, 0}, reference, 0.5f), 1.0f)
        << "a minimised window keeps a sane scale";
}

TEST(RectAnchoring, ResolvesPointAndStretchAnchors) {
    const UiRect parent{{0, 0}, {1000, 2000}};
    RectAnchoring corner;  // 200 x 100 box 40 units in from the bottom-right corner
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 0};
    corner.sizeDelta = {200, 100};
    corner.anchoredPosition = {-40, 40};
    UiRect r = ResolveRect(parent, corner);
    EXPECT_EQ(r.min, glm::vec2(760, 40));
    EXPECT_EQ(r.max, glm::vec2(960, 140));

    RectAnchoring stretch;  // a top bar spanning the width, 150 high, 20 inset at both sides
    stretch.anchorMin = {0, 1};
    stretch.anchorMax = {1, 1};
    stretch.pivot = {0.5f, 1};
    stretch.sizeDelta = {-40, 150};
    r = ResolveRect(parent, stretch);
    EXPECT_EQ(r.min, glm::vec2(20, 1850));
    EXPECT_EQ(r.max, glm::vec2(980, 2000));

    RectAnchoring centred;  // pivot off-centre moves the box, not the anchor
    centred.pivot = {0, 0};
    centred.sizeDelta = {100, 100};
    r = ResolveRect(parent, centred);
    EXPECT_EQ(r.min, glm::vec2(500, 1000));
}

struct CanvasFixture : ::testing::Test {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    UiSystem& ui = rt.system<UiSystem>();
    GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");

    static RectAnchoring Corner(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
        RectAnchoring a;
        a.anchorMin = a.anchorMax = a.pivot = anchor;
        a.sizeDelta = size;
        a.anchoredPosition = offset;
        return a;
    }
};

// A button anchored to a corner keeps its place and its share of the screen in portrait
// and in landscape, and a press at its centre reaches it in both.
TEST_F(CanvasFixture, CornerWidgetFollowsOrientationAndTakesPresses) {
    GameObject* pause = UiFactory::MakeButton(*canvas, "Pause", Corner({1, 1}, {160, 160}, {-30, -30}), "");
    int clicks = 0;
    pause->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    struct Case {
        glm::vec2 screen;
        glm::vec2 expectedCentrePixels;  // y down
        float expectedSide;
    };
    const Case cases[] = {
        {{540, 960}, {540 - (30 + 80) * 0.5f, (30 + 80) * 0.5f}, 80},
        {{1920, 1080}, {1920 - 110, 110}, 160},
    };
    for (const Case& c : cases) {
        ui.SetScreenSize(c.screen);
        ui.Layout();
        auto* rect = pause->GetComponent<RectTransform>();
        const float scale = canvas->GetComponent<Canvas>()->scaleFactor();
        EXPECT_NEAR(rect->size().x * scale, c.expectedSide, 1e-3f);
        const glm::vec2 pivot = rect->screenPosition();  // the top-right corner, y up
        EXPECT_NEAR(pivot.x, c.screen.x - 30 * scale, 1e-3f);
        EXPECT_NEAR(pivot.y, c.screen.y - 30 * scale, 1e-3f);
        const int before = clicks;
        EXPECT_TRUE(ui.PointerDown(0, c.expectedCentrePixels));
        ui.PointerUp(0, c.expectedCentrePixels);
        EXPECT_EQ(clicks, before + 1) << c.screen.x << "x" << c.screen.y;
        // The opposite corner is empty screen: the press is free for the scene.
        EXPECT_FALSE(ui.PointerDown(1, {5, c.screen.y - 5}));
        ui.PointerUp(1, {5, c.screen.y - 5});
    }
}

TEST_F(CanvasFixture, StretchedPanelCoversTheScreenAndScaledParentsScaleChildren) {
    ui.SetScreenSize({1080, 1920});
    RectAnchoring full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    GameObject* panel = UiFactory::MakePanel(*canvas, "Panel", full);
    GameObject* box =
        UiFactory::MakePanel(*panel, "Box", Corner({0.5f, 0.5f}, {200, 200}, {0, 0}), Rgb(0xFF0000));
    ui.Layout();
    EXPECT_EQ(panel->GetComponent<RectTransform>()->rect().max, glm::vec2(1080, 1920));
    EXPECT_EQ(ui.Raycast({540, 960}), box);
    EXPECT_EQ(ui.Raycast({540 + 150, 960}), panel) << "outside the box the panel is hit";
    // Halving the panel's scale about its centre halves the box on screen.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(ui.Raycast({540 + 60, 960}), panel);
    EXPECT_EQ(ui.Raycast({540 + 40, 960}), box);
    // Hidden objects neither draw nor take presses.
    box->SetActive(false);
    EXPECT_EQ(ui.Raycast({540, 960}), panel);
    panel->SetActive(false);
    EXPECT_EQ(ui.Raycast({540, 960}), nullptr);
    UiGeometry geometry;
    ui.Build(geometry);
    EXPECT_TRUE(geometry.indices.empty());
}

// A safe-area rectangle keeps clear of the screen's insets (given in pixels), whatever its
// anchoring; its children anchor inside it. The drawn bounds are in window pixels, y down.
TEST_F(CanvasFixture, TheSafeAreaKeepsItsChildrenClearOfTheInsets) {
    ui.SetScreenSize({1080, 2400});
    ui.SetSafeInsets({10, 100, 20, 70});
    GameObject* safe = UiFactory::MakeRect(*canvas, "Safe", Corner({0.5f, 0.5f}, {10, 10}, {0, 0}));
    safe->GetComponent<RectTransform>()->safeArea = true;
    GameObject* top = UiFactory::MakePanel(*safe, "Top", Corner({0, 1}, {100, 50}, {0, 0}));
    GameObject* bottom = UiFactory::MakePanel(*safe, "Bottom", Corner({1, 0}, {100, 50}, {0, 0}));
    ui.Layout();
    const UiRect t = top->GetComponent<RectTransform>()->pixelBounds();
    const UiRect b = bottom->GetComponent<RectTransform>()->pixelBounds();
    EXPECT_NEAR(t.min.x, 10.0f, 1e-3f);
    EXPECT_NEAR(t.min.y, 100.0f, 1e-3f);
    EXPECT_NEAR(b.max.x, 1080.0f - 20.0f, 1e-3f);
    EXPECT_NEAR(b.max.y, 2400.0f - 70.0f, 1e-3f);
    ui.SetSafeInsets(glm::vec4(0.0f));
    ui.Layout();
    EXPECT_NEAR(top->GetComponent<RectTransform>()->pixelBounds().min.y, 0.0f, 1e-3f);
}

// A row wider than its parent shrinks to fit it (less its margin), about its pivot, and a
// press on its shrunk child still lands; one that fits is never enlarged.
TEST_F(CanvasFixture, AShrinkToFitRowShowsWholeOnANarrowScreen) {
    GameObject* row = UiFactory::MakeRect(*canvas, "Row", Corner({0.5f, 0.5f}, {1000, 100}, {0, 0}));
    auto* rt = row->GetComponent<RectTransform>();
    rt->shrinkToFit = true;
    rt->fitMargin = 20.0f;
    GameObject* cell = UiFactory::MakeButton(*row, "Cell", Corner({0, 0.5f}, {100, 100}, {0, 0}), "");
    struct Case {
        glm::vec2 screen;
        float width;  // of the row on screen, canvas units
    };
    // 966 units wide (a tall phone) leaves 926 for the row; 1080 leaves 1040, room enough.
    for (const Case& c : {Case{{1080, 2400}, 0.0f}, Case{{1080, 1920}, 1000.0f}}) {
        ui.SetScreenSize(c.screen);
        ui.Layout();
        const float scale = canvas->GetComponent<Canvas>()->scaleFactor();
        const float canvasWidth = c.screen.x / scale;
        const float expected = c.width > 0.0f ? c.width : canvasWidth - 40.0f;
        EXPECT_NEAR(rt->pixelBounds().Width() / scale, expected, 0.5f) << c.screen.y;
        EXPECT_NEAR(rt->pixelBounds().Center().x, c.screen.x * 0.5f, 0.5f);
        const UiRect shrunk = cell->GetComponent<RectTransform>()->pixelBounds();
        EXPECT_GE(shrunk.min.x, 0.0f) << "the first cell stays on the screen";
        EXPECT_EQ(ui.Raycast(shrunk.Center()), cell);
    }
}

// A bar stretched across the screen grows no wider than its bound on a wide screen, and
// keeps its pivot where the anchors put it.
TEST_F(CanvasFixture, AStretchedBarStopsAtItsMaximumWidth) {
    RectAnchoring across;
    across.anchorMin = {0, 1};
    across.anchorMax = {1, 1};
    across.pivot = {0.5f, 1};
    across.sizeDelta = {-200, 40};
    GameObject* bar = UiFactory::MakeRect(*canvas, "Bar", across);
    bar->GetComponent<RectTransform>()->maxSize.x = 900.0f;
    for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(1920, 1080)}) {
        ui.SetScreenSize(screen);
        ui.Layout();
        const UiRect r = bar->GetComponent<RectTransform>()->rect();
        const float canvasWidth = canvas->GetComponent<Canvas>()->size().x;
        EXPECT_NEAR(r.Width(), std::min(900.0f, canvasWidth - 200.0f), 1e-3f) << screen.x;
        EXPECT_NEAR(r.Center().x, canvasWidth * 0.5f, 1e-3f);
        EXPECT_NEAR(r.Height(), 40.0f, 1e-3f);
    }
}

// An opacity fades its object and everything below: the alpha of what they draw.
TEST_F(CanvasFixture, AnOpacityFadesTheWholeSubtree) {
    ui.SetScreenSize({1080, 1920});
    GameObject* panel =
        UiFactory::MakePanel(*canvas, "Panel", Corner({0.5f, 0.5f}, {400, 400}, {0, 0}), Rgb(0xFF0000));
    UiFactory::MakePanel(*panel, "Inner", Corner({0.5f, 0.5f}, {100, 100}, {0, 0}), Rgb(0x00FF00));
    panel->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    panel->GetChild(0)->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    auto* fade = panel->AddComponent<UiOpacity>();
    fade->alpha = 0.25f;
    UiGeometry geometry;
    ui.Build(geometry);
    ASSERT_FALSE(geometry.vertices.empty());
    for (const UiVertex& v : geometry.vertices) EXPECT_FLOAT_EQ(v.color.w, 0.25f);
}

TEST_F(CanvasFixture, LaterSiblingsAndHigherSortingOrdersAreOnTop) {
    ui.SetScreenSize({1080, 1920});
    const RectAnchoring middle = Corner({0.5f, 0.5f}, {400, 400}, {0, 0});
    GameObject* under = UiFactory::MakePanel(*canvas, "Under", middle);
    GameObject* over = UiFactory::MakePanel(*canvas, "Over", middle);
    EXPECT_EQ(ui.Raycast({540, 960}), over);
    GameObject* popup = UiFactory::MakeCanvas(rt, "Popup");
    popup->GetComponent<Canvas>()->sortingOrder = 5;
    GameObject* dialog = UiFactory::MakePanel(*popup, "Dialog", middle);
    EXPECT_EQ(ui.Raycast({540, 960}), dialog);
    popup->GetComponent<Canvas>()->sortingOrder = -5;
    EXPECT_EQ(ui.Raycast({540, 960}), over);
    over->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(ui.Raycast({540, 960}), under) << "a graphic that ignores presses lets them through";
}

// A nested canvas that sorts itself is laid out inside its parent but drawn and hit at its
// own order among the screen canvases; without the flag it stays part of its parent.
TEST_F(CanvasFixture, ANestedCanvasThatSortsItselfRisesAboveOtherCanvases) {
    ui.SetScreenSize({1080, 1920});
    const RectAnchoring middle = Corner({0.5f, 0.5f}, {400, 400}, {0, 0});
    GameObject* raised = UiFactory::MakePanel(*canvas, "Raised", middle);
    GameObject* inner = UiFactory::MakePanel(*raised, "Inner", Corner({0, 0}, {100, 100}, {0, 0}));
    GameObject* after = UiFactory::MakePanel(*canvas, "After", middle);
    GameObject* popup = UiFactory::MakeCanvas(rt, "Popup");
    popup->GetComponent<Canvas>()->sortingOrder = 10;
    GameObject* dialog = UiFactory::MakePanel(*popup, "Dialog", middle);
    auto* own = raised->AddComponent<Canvas>();
    struct Case {
        bool sortsItself;
        int order;
        bool popupShown;
        GameObject* top;
    };
    const Case cases[] = {
        {false, 20, true, dialog}, {true, 20, true, raised}, {true, 5, true, dialog},
        {false, 20, false, after}, {true, 1, false, raised}, {true, -1, false, after},
    };
    for (const Case& c : cases) {
        own->overrideSorting = c.sortsItself;
        own->sortingOrder = c.order;
        popup->SetActive(c.popupShown);
        EXPECT_EQ(ui.Raycast({540 + 150, 960}), c.top)
            << c.sortsItself << " " << c.order << " " << c.popupShown;
    }
    // Laid out in place: the inner panel sits in the raised panel's lower left corner.
    own->overrideSorting = true;
    own->sortingOrder = 20;
    EXPECT_EQ(ui.Raycast({540 - 150, 960 + 150}), inner);
    UiGeometry geometry;
    ui.Build(geometry);
    EXPECT_EQ(geometry.indices.size() % 6, 0u);
    EXPECT_GT(geometry.indices.size(), 0u);
}

TEST_F(CanvasFixture, LayoutGroupRowSkipsHiddenChildren) {
    ui.SetScreenSize({1080, 1920});
    RectAnchoring rowArea = Corner({0.5f, 0.5f}, {1000, 200}, {0, 0});
    GameObject* row = UiFactory::MakeRect(*canvas, "Row", rowArea);
    auto* group = row->AddComponent<LayoutGroup>(LayoutDirection::Horizontal, 20.0f);
    group->childAlignment = TextAlign::MiddleLeft;
    group->padding = {10, 0, 0, 0};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(UiFactory::MakePanel(*row, "Cell", Corner({0.5f, 0.5f}, {100, 100}, {0, 0})));
    ui.Layout();
    const float left = 40 + 10;  // row's left edge plus padding
    for (int i = 0; i < 3; ++i) {
        const UiRect r = cells[static_cast<std::size_t>(i)]->GetComponent<RectTransform>()->rect();
        EXPECT_NEAR(r.min.x, left + 120.0f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(r.Center().y, 960.0f, 1e-3f) << i;
    }
    cells[1]->SetActive(false);
    ui.Layout();
    EXPECT_NEAR(cells[2]->GetComponent<RectTransform>()->rect().min.x, left + 120.0f, 1e-3f);
    group->childAlignment = TextAlign::MiddleRight;
    ui.Layout();
    EXPECT_NEAR(cells[2]->GetComponent<RectTransform>()->rect().max.x, 1040.0f, 1e-3f);
}

}  // namespace
}  // namespace wg
