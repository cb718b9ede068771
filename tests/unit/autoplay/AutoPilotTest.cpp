#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/autoplay/AutoPilot.h"
#include "game/hero/StickControl.h"
#include "game/profile/PrefsManager.h"
#include "game/skills/SkillController.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsList.h"
#include "game/weapons/WeaponsManager.h"
#include "game/weapons/WeaponsSceneBuilder.h"
#include "support/MatchScene.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

using Surroundings = AutoPilot::Surroundings;

Surroundings Around(std::vector<glm::vec3> enemies, std::vector<Surroundings::Pickup> pickups = {}) {
    Surroundings around;
    around.enemies = std::move(enemies);
    around.pickups = std::move(pickups);
    return around;
}

TEST(AutoPilotSteer, KeepsOutOfCrowdsAndCollectsWhatIsWorthTheWay) {
    struct Case {
        const char* what;
        Surroundings around;
        glm::vec2 wanted;  // the direction the stick must lean (dot > 0.7)
    };
    // A ring of enemies close round him, open to the west.
    std::vector<glm::vec3> ring;
    for (int i = 0; i < 16; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 16.0f;
        if (std::cos(angle) > -0.8f) ring.push_back({3.0f * std::cos(angle), 0, 3.0f * std::sin(angle)});
    }
    Surroundings heldSouth = Around({{2, 0, 0}, {-2, 0, 0}});
    heldSouth.heading = {0, -1};
    Surroundings heldNorth = heldSouth;
    heldNorth.heading = {0, 1};
    const Case cases[] = {
        {"enemy on the right", Around({{2, 0, 0}}), {-1, 0}},
        {"enemies right and ahead", Around({{2, 0, 0}, {0, 0, 2}}), glm::normalize(glm::vec2(-1, -1))},
        {"the open side of a ring", Around(ring), {-1, 0}},
        {"gem ahead, nobody about", Around({}, {{{0, 0, 5}, 1.0f}}), {0, 1}},
        {"far enemy does not stop the gem run", Around({{30, 0, 0}}, {{{-4, 0, 0}, 1.0f}}), {-1, 0}},
        {"nearest gem first", Around({}, {{{0, 0, 9}, 1.0f}, {{3, 0, 0}, 1.0f}}), {1, 0}},
        {"a potion worth more than a nearer gem", Around({}, {{{3, 0, 0}, 1.0f}, {{0, 0, 9}, 6.0f}}), {0, 1}},
        {"a pickup beside a lone enemy leans the escape", Around({{0, 0, 2}}, {{{6, 0, 0}, 2.0f}}),
         glm::normalize(glm::vec2(1, -1))},
        {"between two enemies the course held", heldSouth, {0, -1}},
        {"and the other way held", heldNorth, {0, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec2 stick = AutoPilot::Steer(c.around);
        EXPECT_LE(glm::length(stick), 1.0f + 1e-5f) << c.what;
        ASSERT_GT(glm::length(stick), 0.1f) << c.what;  // past the stick's dead zone
        EXPECT_GT(glm::dot(glm::normalize(stick), c.wanted), 0.7f) << c.what;
        if (!c.around.enemies.empty()) {
            EXPECT_NEAR(glm::length(stick), 1.0f, 1e-4f) << c.what << ": never slow among enemies";
        }
    }
    // An enemy in the way of a gem is walked round, not through.
    const glm::vec2 round = AutoPilot::Steer(Around({{0, 0, 1.5f}}, {{{0, 0, 5}, 1.0f}}));
    EXPECT_LT(glm::dot(round, glm::vec2(0, 1)), 0.5f);
    // Alone on the field it keeps walking.
    Surroundings alone;
    alone.clock = 3.0f;
    EXPECT_GT(glm::length(AutoPilot::Steer(alone)), 0.1f);
}

TEST(AutoPilotSteer, ClosesInOnItsPreyAndCirclesItInReach) {
    Surroundings far = Around({{6, 0, 0}, {0, 0, -6}});
    far.prey = glm::vec3(0, 0, -6);
    EXPECT_GT(glm::dot(AutoPilot::Steer(far), glm::vec2(0, -1)), 0.99f) << "through the crowd's pull";
    Surroundings inReach = Around({{1.6f, 0, 0}});
    inReach.prey = glm::vec3(1.6f, 0, 0);
    const glm::vec2 circling = AutoPilot::Steer(inReach);
    EXPECT_NEAR(glm::length(circling), 1.0f, 1e-4f) << "never standing still beside it";
    EXPECT_LT(std::abs(glm::dot(circling, glm::vec2(1, 0))), 0.5f) << "round it, neither into nor away";
    // A boss is met farther out: from 3.6 away he closes in, from 1.2 he backs off as he circles.
    Surroundings boss = inReach;
    boss.preyRange = 3.0f;
    boss.hero = glm::vec3(-2.0f, 0, 0);
    EXPECT_GT(glm::dot(AutoPilot::Steer(boss), glm::vec2(1, 0)), 0.99f);
    boss.hero = glm::vec3(0.4f, 0, 0);
    EXPECT_LT(AutoPilot::Steer(boss).x, 0.0f);
    // A boss winding up its blow is left, prey or not, until he is out of its reach; a
    // stride beyond it he goes at it again.
    Surroundings windUp = inReach;
    windUp.keepOut.push_back({glm::vec3(1, 0, 0), 5.0f});
    EXPECT_GT(glm::dot(AutoPilot::Steer(windUp), glm::vec2(-1, 0)), 0.9f);
    windUp.hero = glm::vec3(-7.5f, 0, 0);
    EXPECT_GT(glm::dot(AutoPilot::Steer(windUp), glm::vec2(1, 0)), 0.99f);
}

struct AutoPilotCards : ::testing::Test, test::WeaponFixture {};

TEST_F(AutoPilotCards, NewWeaponKindsEarlyThenLevelsOfTheBest) {
    WeaponsList list;
    for (auto [id, active] : {std::pair{"ring", false}, {"sword", true}, {"axe", true}})
        list.availableWeapons.push_back(Prototype(Kind(id, "melee", active)));
    WeaponsManager* manager = WeaponsSceneBuilder::Build(runner.runtime(), nullptr, &list);
    runner.Frames(1);
    EXPECT_EQ(AutoPilot::PickCard(*manager), -1);  // nothing offered yet

    auto type = [&](const char* id) {
        for (WeaponTypeParent* t : manager->_copiesWeapons)
            if (t->id == id) return t;
        return static_cast<WeaponTypeParent*>(nullptr);
    };
    auto picked = [&] {
        Button* buttons[3] = {manager->but1, manager->but2, manager->but3};
        const int card = AutoPilot::PickCard(*manager);
        return card < 0 ? std::string("none") : manager->OfferedBy(buttons[card])->id;
    };
    manager->CreateScreenArray(2);
    runner.GameSeconds(1.0f);
    runner.Frames(1);
    ASSERT_TRUE(manager->isChoiceOpen());

    struct Case {
        int ring, sword, axe;  // levels owned before the deal (they only grow)
        const char* expected;
    };
    // The axe is the first owned: among equals the first taken grows. None reaches its last level,
    // which would take it out of the deal.
    for (const Case c : {Case{0, 0, 1, "sword"}, Case{0, 1, 1, "axe"}, Case{0, 2, 1, "sword"},
                         Case{1, 2, 2, "axe"}, Case{2, 2, 2, "axe"}}) {
        for (auto [id, level] : {std::pair{"ring", c.ring}, {"sword", c.sword}, {"axe", c.axe}})
            while (type(id)->_level < level) type(id)->Upgrade();
        for (int deal = 0; deal < 10; ++deal) {
            manager->Reroll();
            EXPECT_EQ(picked(), c.expected) << c.ring << c.sword << c.axe;  // wherever its card lies
        }
    }
}

TEST_F(AutoPilotCards, TakesNoNewItemOfASortWhoseCellsAreFull) {
    WeaponsList list;
    const char* owned[] = {"sword", "axe", "bow", "shield", "magic", "meteor"};
    ASSERT_EQ(std::size(owned), static_cast<std::size_t>(LevelUpScreen::kActiveCells));
    for (const char* id : owned) list.availableWeapons.push_back(Prototype(Kind(id, "melee")));
    list.availableWeapons.push_back(Prototype(Kind("new", "melee")));
    WeaponsManager* manager = WeaponsSceneBuilder::Build(runner.runtime(), nullptr, &list);
    runner.Frames(1);
    for (WeaponTypeParent* t : manager->_copiesWeapons)
        if (t->id != "new") t->Upgrade();  // every weapon cell taken
    manager->CreateScreenArray(2);
    runner.GameSeconds(1.0f);
    runner.Frames(1);
    ASSERT_TRUE(manager->isChoiceOpen());
    Button* buttons[3] = {manager->but1, manager->but2, manager->but3};
    int dealsWithTheNewOne = 0;
    for (int deal = 0; deal < 40; ++deal) {
        manager->Reroll();
        bool offered = false;
        for (Button* b : buttons) offered = offered || manager->OfferedBy(b)->id == "new";
        dealsWithTheNewOne += offered ? 1 : 0;
        EXPECT_NE(manager->OfferedBy(buttons[AutoPilot::PickCard(*manager)])->id, "new");
    }
    EXPECT_GT(dealsWithTheNewOne, 0);
}

// The pilot knows no screen by name: it answers whatever is on top of the
// stack with that screen's default action, one screen a frame.
struct AutoPilotScreens : test::MatchScene {
    AutoPilot* pilot = nullptr;
    ScreenStack* stack = nullptr;

    void Fly() {
        pilot = runner.runtime().CreateObject("AutoPilot")->AddComponent<AutoPilot>();
        stack = ui()._screenStack;
        runner.Frames(1);
    }
    Screen& ScreenOn(GameObject* root) { return *root->GetComponent<Screen>(); }
    WeaponsManager& weapons() { return *WeaponsManager::Instance; }
    void DealCards() {
        weapons().levelUpsToShow.push_back(hero()._level);
        weapons().CreateScreen();
    }
    // Frames of a screen's input grace, during which no press takes.
    static int GraceFrames() { return static_cast<int>(std::ceil(Screen::kResultGrace / 0.02f)) + 1; }
};

TEST_F(AutoPilotScreens, AnswersTheTopScreenWithItsDefaultAction) {
    struct Case {
        const char* name;
        std::function<void()> open;
        int frames;  // one answer a frame
        std::function<void()> check;
    };
    WeaponTypeParent* pick = nullptr;
    int pickLevel = 0;
    auto dealAndNote = [&] {
        DealCards();
        Button* cards[3] = {weapons().but1, weapons().but2, weapons().but3};
        pick = weapons().OfferedBy(cards[AutoPilot::PickCard(weapons())]);
        pickLevel = pick->_level;
    };
    const Case cases[] = {
        {"pause", [&] { ui().MakePause(); }, 1,
         [&] {
             EXPECT_FALSE(ui()._pauseScreen->activeSelf());
             EXPECT_EQ(Time::timeScale(), 1.0f);
         }},
        {"the level-up tutorial over the choice",
         [&] {
             dealAndNote();
             ui().ShowTutor(ui()._tutorLevelUpScreen);
         },
         2 + GraceFrames(),
         [&] {
             EXPECT_FALSE(ui()._tutorLevelUpScreen->activeSelf());
             EXPECT_FALSE(weapons().isChoiceOpen());
             EXPECT_EQ(pick->_level, pickLevel + 1) << "the card of its own policy";
             EXPECT_EQ(pilot->cardsChosen, 1);
         }},
        {"the get-gems screen over the choice",
         [&] {
             dealAndNote();
             PrefsManager::ChangeGems(-PrefsManager::GetGems());
             weapons()._rerollGems->Click();
             ASSERT_NE(stack->top(), &ScreenOn(ui()._updateScreen));
         },
         2 + GraceFrames(),
         [&] {
             EXPECT_TRUE(stack->screens().empty());
             EXPECT_EQ(pick->_level, pickLevel + 1);
             EXPECT_EQ(pilot->cardsChosen, 2);
         }},
        {"the skill tutorial, which has no button", [&] { ui().ShowTutor(ui()._tutorSkillScreen); }, 1,
         [&] { EXPECT_FALSE(ui()._tutorSkillScreen->activeSelf()); }},
    };
    Start();
    OpenTimedStage();
    Fly();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_NE(stack->top(), nullptr);
        runner.Frames(c.frames);
        c.check();
        EXPECT_EQ(stack->top(), nullptr);
        EXPECT_FALSE(pilot->finished());
    }
}

// With no screen up the pilot uses the skill the frame it is ready, through its button.
TEST_F(AutoPilotScreens, UsesTheSkillWheneverItIsReady) {
    Start();
    OpenTimedStage();
    Fly();
    auto* skill = runner.Find<SkillController>(true);
    ASSERT_NE(skill, nullptr);
    std::vector<double> usedAt;
    for (int frame = 0, uses = 0; frame < 1250; ++frame) {  // 25 s of play
        runner.Frames(1);
        if (skill->uses > uses) usedAt.push_back(runner.runtime().clock().gameTime);
        uses = skill->uses;
    }
    ASSERT_EQ(usedAt.size(), 2u) << "a reload of " << skill->_reloadTime << " s in 28 s of match";
    for (std::size_t i = 0; i < usedAt.size(); ++i)
        EXPECT_NEAR(usedAt[i], 10.0 * static_cast<double>(i + 1), 0.1) << "use " << i;
    EXPECT_FALSE(pilot->finished());
}

// A way on that leaves the match is not taken: the match is over, won or lost
// as the match says, and the pilot stays on its last screen. A won level goes
// through the win screen to the level-finished screen, whose way on leaves.
TEST_F(AutoPilotScreens, StopsAtAScreenThatWouldLeaveTheMatch) {
    struct Case {
        const char* name;
        bool won;
    };
    for (const Case c : {Case{"lose screen", false}, Case{"finished level", true}}) {
        SCOPED_TRACE(c.name);
        Start();
        OpenTimedStage();
        Fly();
        if (c.won) {
            WinWave();  // the first level has one wave
            ReachWinScreen();
        } else {
            KillHero();
            ASSERT_TRUE(runner.Until([&] { return ui()._loseScreen->activeSelf(); }, 2000));
        }
        EXPECT_TRUE(runner.Until([&] { return pilot->finished(); }, 4 * GraceFrames()));
        runner.Frames(3);
        EXPECT_TRUE(pilot->finished());
        EXPECT_EQ(pilot->won(), c.won);
        EXPECT_EQ(pilot->lost(), !c.won);
        EXPECT_EQ(pilot->wavesWon, c.won ? 1 : 0);
        EXPECT_EQ(runner.runtime().activeSceneName(), MatchManager::kForestScene);
        ASSERT_NE(stack->top(), nullptr);
        EXPECT_EQ(stack->top()->gameObject().name, c.won ? "FinLevelScreen" : "LoseScreen");
    }
}

// A hero stronger and faster than the boss who keeps away from everything
// never ends its fight: in a boss fight the pilot goes at the boss, through
// whatever stands in the way.
TEST_F(AutoPilotScreens, GoesAtTheBossInABossFight) {
    StartAtBossWave();
    RunOutTimer();
    ASSERT_EQ(match()._stage, Stage::BossFight);
    Fly();
    GameObject* boss = spawner()._enemies.back();
    ASSERT_NE(boss->GetComponent<BossController>(), nullptr);
    const glm::vec3 at = hero().transform().position();
    boss->transform().SetPosition(at + glm::vec3(8, 0, 0));
    GameObject* inTheWay = runner.runtime().CreateObject("Enemy");
    inTheWay->transform().SetPosition(at + glm::vec3(3, 0, 0));
    spawner()._enemies.push_back(inTheWay);
    runner.Frames(1);
    const StickControl* stick = hero()._joystick;
    ASSERT_NE(stick, nullptr);
    EXPECT_GT(stick->Horizontal(), 0.9f) << "east, towards the boss";
}

}  // namespace
}  // namespace wg
