#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiResources.h"
#include "game/enemies/DamageText.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/HudReport.h"
#include "game/ui/HudWidget.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The screens the interface is laid out for: phones held upright (a small one, the
// usual one, a tall one with a notch and a home bar) and on their side, and a desktop.
struct ScreenSize {
    glm::vec2 pixels;
    glm::vec4 safe{0.0f};  // left, top, right, bottom
};
const ScreenSize kSizes[] = {
    {{360, 640}}, {{540, 960}}, {{360, 780}}, {{1080, 2400}, {0, 100, 0, 70}}, {{1280, 720}}, {{1920, 1080}},
};

struct Box {
    std::string name;
    UiRect rect;
};

bool Overlap(const UiRect& a, const UiRect& b) {
    // A pixel's worth of touching is not an overlap.
    return a.min.x < b.max.x - 1.0f && b.min.x < a.max.x - 1.0f && a.min.y < b.max.y - 1.0f &&
           b.min.y < a.max.y - 1.0f;
}

std::string Describe(const Box& b) {
    return b.name + " [" + std::to_string(b.rect.min.x) + ", " + std::to_string(b.rect.min.y) + " .. " +
           std::to_string(b.rect.max.x) + ", " + std::to_string(b.rect.max.y) + "]";
}

// No two boxes overlap and each lies on the screen, inside the safe area.
void ExpectApart(const std::vector<Box>& boxes, const ScreenSize& size) {
    const UiRect safe{{size.safe.x, size.safe.y}, size.pixels - glm::vec2(size.safe.z, size.safe.w)};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const UiRect& r = boxes[i].rect;
        EXPECT_TRUE(r.min.x >= safe.min.x - 0.5f && r.min.y >= safe.min.y - 0.5f &&
                    r.max.x <= safe.max.x + 0.5f && r.max.y <= safe.max.y + 0.5f)
            << Describe(boxes[i]) << " leaves the screen";
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(r, boxes[j].rect))
                << Describe(boxes[i]) << " overlaps " << Describe(boxes[j]);
    }
}

class HudLayoutTest : public test::MatchScene {
protected:
    void LayOut(const ScreenSize& size) {
        UiSystem& ui = runner.runtime().system<UiSystem>();
        ui.SetScreenSize(size.pixels);
        ui.SetSafeInsets(size.safe);
        ui.Layout();
        ui.Layout();  // what a layout hook moved settles in the second
    }
    std::vector<Box> Widgets() {
        std::vector<Box> boxes;
        for (const HudWidget* w : runner.runtime().FindObjectsOfType<HudWidget>())
            if (w->gameObject().activeInHierarchy())
                boxes.push_back({w->gameObject().name, w->GetComponent<RectTransform>()->pixelBounds()});
        return boxes;
    }
    std::vector<Box> Named(GameObject& root, std::initializer_list<const char*> names) {
        std::vector<Box> boxes;
        for (const char* name : names) {
            GameObject* o = root.FindChild(name);
            EXPECT_NE(o, nullptr) << name;
            if (o) boxes.push_back({name, o->GetComponent<RectTransform>()->pixelBounds()});
        }
        return boxes;
    }
};

// In play, with the boss's bar up too: the bars, counters, buttons and the stick at rest
// stand apart on every screen, inside its safe area.
TEST_F(HudLayoutTest, NoTwoWidgetsOfThePlayInterfaceOverlapOnAnyScreen) {
    StartAtBossWave();
    spawner().SpawnBoss();
    runner.Frames(2);
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.pixels.x)) + "x" +
                     std::to_string(static_cast<int>(size.pixels.y)));
        LayOut(size);
        const std::vector<Box> widgets = Widgets();
        std::vector<std::string> names;
        for (const Box& b : widgets) names.push_back(b.name);
        for (const char* expected : {"XPSlider", "LevelBadge", "WaveSlider", "TimerPanel", "Coins", "Gems",
                                     "Kills", "PauseButton", "Health", "SkillButton", "Base", "Body"})
            EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end())
                << expected << " is not shown";
        ExpectApart(widgets, size);
    }
}

// The level badge holds "MAX" on one line, inside its round face, at a size that reads.
TEST_F(HudLayoutTest, TheLevelBadgeFitsMax) {
    Start();
    OpenTimedStage();
    hero().MaxLevel();
    runner.Frames(1);
    for (const ScreenSize& size : kSizes) {
        LayOut(size);
        GameObject* badge = runner.runtime().Find("LevelBadge");
        ASSERT_NE(badge, nullptr);
        auto* label = badge->GetComponentInChildren<Label>();
        ASSERT_EQ(label->text, "MAX");
        const UiRect box = label->GetComponent<RectTransform>()->rect();
        const TextLayout layout = label->Layout(runner.runtime().system<UiSystem>().resources().font(), box);
        EXPECT_EQ(layout.lineCount, 1) << "no MA / X";
        EXPECT_LE(layout.width, box.Width() + 0.5f);
        ASSERT_FALSE(layout.glyphs.empty());
        EXPECT_GT(layout.glyphs.front().quad.Height(), 24.0f) << "still readable";
    }
}

// The level-up choice fits every screen: title, cards, the owned-items row and the
// reroll button apart and whole, and every card's text inside its card.
TEST_F(HudLayoutTest, TheLevelUpCardsFitEveryScreen) {
    Start();
    OpenTimedStage();
    WeaponsManager* weapons = WeaponsManager::Instance;
    ASSERT_NE(weapons, nullptr);
    weapons->chooseScreen->SetActive(true);
    runner.Frames(1);
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.pixels.x)) + "x" +
                     std::to_string(static_cast<int>(size.pixels.y)));
        LayOut(size);
        ExpectApart(
            Named(*weapons->chooseScreen, {"Title", "Card 1", "Card 2", "Card 3", "OwnedRow", "RerollGems"}),
            size);
        for (const char* card : {"Card 1", "Card 2", "Card 3"}) {
            GameObject* c = weapons->chooseScreen->FindChild(card);
            const UiRect outer = c->GetComponent<RectTransform>()->pixelBounds();
            for (const char* part : {"Name", "Descr", "Well"}) {
                const UiRect inner = c->FindChild(part)->GetComponent<RectTransform>()->pixelBounds();
                EXPECT_TRUE(inner.min.x > outer.min.x + 4.0f && inner.max.x < outer.max.x - 4.0f &&
                            inner.min.y > outer.min.y + 4.0f && inner.max.y < outer.max.y - 4.0f)
                    << card << " " << part << " touches its border";
            }
        }
    }
}

// The report the screenshot checks read: the window, the open screens, the widgets and
// every shown text with its colour, all in window pixels.
TEST_F(HudLayoutTest, TheReportListsWidgetsAndTextsInWindowPixels) {
    Start();
    OpenTimedStage();
    LayOut({{540, 960}});
    const auto report = nlohmann::json::parse(HudReport::Json(runner.runtime()));
    EXPECT_EQ(report["window"], nlohmann::json::array({540.0, 960.0}));
    EXPECT_TRUE(report["screens"].empty());
    ASSERT_FALSE(report["widgets"].empty());
    const UiRect pause = ui()._pauseBut->GetComponent<RectTransform>()->pixelBounds();
    bool found = false;
    for (const auto& w : report["widgets"])
        if (w["name"] == "PauseButton") {
            found = true;
            EXPECT_NEAR(w["rect"][0].get<float>(), pause.min.x, 0.01f);
            EXPECT_NEAR(w["rect"][3].get<float>(), pause.max.y, 0.01f);
            EXPECT_LT(w["rect"][3].get<float>(), 960.0f * 0.2f) << "at the top: y runs down";
        }
    EXPECT_TRUE(found);
    bool timer = false;
    for (const auto& t : report["texts"]) {
        EXPECT_TRUE(t["outline"].get<bool>()) << t["name"] << " has no outline";
        if (t["name"] == "TimeText") timer = true;
    }
    EXPECT_TRUE(timer);

    // A hit enemy's number is reported where it stands over the field, while fully opaque.
    EnemyController* enemy = nullptr;
    ASSERT_TRUE(runner.Until(
        [&] {
            for (EnemyController* e : runner.runtime().FindObjectsOfType<EnemyController>())
                if (e->gameObject().activeInHierarchy() && !e->_dead) enemy = e;
            return enemy != nullptr;
        },
        600));
    enemy->transform().SetPosition(hero().transform().position() + glm::vec3(0.0f, 0.0f, 2.0f));
    runner.Frames(1);
    enemy->GetHit(10.0f);
    runner.Frames(1);
    LayOut({{540, 960}});
    auto numbers = [&] {
        // A frame drawn as the window would: the interface learns the camera's view.
        RenderFrame frame;
        runner.runtime().system<SceneRenderer>().BuildFrame(540, 960, frame);
        runner.runtime().system<UiSystem>().AddToFrame(frame);
        std::vector<nlohmann::json> numbersShown;
        const auto hud = nlohmann::json::parse(HudReport::Json(runner.runtime()));
        for (const auto& t : hud["texts"])
            if (t["name"] == "DamageNumber") numbersShown.push_back(t);
        return numbersShown;
    };
    const auto shown = numbers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["text"], "10");
    EXPECT_TRUE(shown[0]["screen"].is_null());
    const float x = (shown[0]["rect"][0].get<float>() + shown[0]["rect"][2].get<float>()) * 0.5f;
    const float y = (shown[0]["rect"][1].get<float>() + shown[0]["rect"][3].get<float>()) * 0.5f;
    EXPECT_NEAR(x, 270.0f, 60.0f) << "over the enemy by the hero, in the middle of the screen";
    EXPECT_GT(y, 150.0f);
    EXPECT_LT(y, 810.0f);
    runner.GameSeconds(DamageText::kShowTime * 0.8f);
    EXPECT_TRUE(numbers().empty()) << "fading, it is left out";

    ui().MakePause();
    runner.Frames(1);
    LayOut({{540, 960}});
    const auto paused = nlohmann::json::parse(HudReport::Json(runner.runtime()))["screens"];
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0]["name"], "PauseScreen");
    EXPECT_EQ(paused[0]["dims"], true);
}

}  // namespace
}  // namespace wg
