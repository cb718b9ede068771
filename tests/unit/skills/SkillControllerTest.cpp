/*
 * Plays the skill button in a whole battle, from the press to the reload that follows. The fixture
 * writes the reload settings into the content before Start() builds the battle, then sends taps,
 * keys and pad buttons through the input router, and reads the outcome from the controller's use
 * count, its loader fill and its ready state. Loader fill runs from 1, just used, down to 0,
 * ready. Settings and profile values must therefore be in place before Start().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/InputRouter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/skills/SkillAssasin.h"
#include "game/skills/SkillBarb.h"
#include "game/skills/SkillController.h"
#include "game/skills/SkillSkeleton.h"
#include "game/skills/SkillWizard.h"
#include "game/ui/Screen.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The skill button in a real battle. Reloads are short unless a test says
// otherwise, so the skill comes round quickly.
class SkillControllerTest : public test::MatchScene {
protected:
    // A test that needs another reload calls SetSkill again before Start(), which overwrites these
    // values.
    SkillControllerTest() { SetSkill(2.0f, true); }

    // Hero 0's skill: its reload and whether its loader starts empty.
    void SetSkill(float reload, bool readyAtStart) {
        files.Edit("skills.json", [&](nlohmann::json& d) {
            // The edit reaches every record in the list, so whichever hero is stored gets the same
            // reload.
            for (auto& skill : d["skills"]) {
                skill["reloadTime"] = reload;
                skill["readyAtStart"] = readyAtStart;
            }
        });
    }

    SkillController& skill() { return *runner.Find<SkillController>(true); }
    Button* button() { return skill()._skillButton; }
    // Each call makes a new router over the same runtime, so the press and the release of one tap
    // go through two routers.
    InputRouter input() { return InputRouter(runner.runtime()); }

    // A tap on the button through the interface: only the topmost widget there gets it.
    void Tap() {
        const glm::vec2 at = PixelOf(button()->gameObject());
        input().PointerDown(0, at);
        input().PointerUp(0, at);
        runner.Frames(1);
    }
    void Space() {
        input().Key(Key::Space, true);
        input().Key(Key::Space, false);
        runner.Frames(1);
    }
    void PadSouth() {
        input().PadButton(PadButton::South, true);
        input().PadButton(PadButton::South, false);
        runner.Frames(1);
    }
    // The seconds of game time until the skill is ready again, at most `limit`.
    float SecondsUntilReady(float limit) {
        const double from = runner.runtime().clock().gameTime;
        // The limit becomes a count of 0.02 s steps with two to spare: 5 s gives 250 + 2 = 252.
        // The result of Until is not looked at, so a skill that never gets ready shows up as too
        // long a time in the caller's comparison.
        runner.Until([&] { return skill().ready(); }, static_cast<int>(limit / 0.02f) + 2);
        return static_cast<float>(runner.runtime().clock().gameTime - from);
    }
};

TEST_F(SkillControllerTest, TheLoaderEmptiesOverTheReloadTimeAndTheSkillIsReadyAtItsEnd) {
    SetSkill(10.0f, true);
    Start();
    runner.Frames(1);
    ASSERT_TRUE(skill().ready());
    EXPECT_EQ(skill().loaderFill(), 0.0f);

    Tap();
    EXPECT_FALSE(skill().ready());
    // The tap runs one frame, which takes 0.02 of 10 s, or 0.002, off the full loader; the
    // tolerance leaves room for that.
    EXPECT_NEAR(skill().loaderFill(), 1.0f, 0.01f);
    runner.GameSeconds(5.0f);
    EXPECT_NEAR(skill().loaderFill(), 0.5f, 0.01f);
    EXPECT_FALSE(skill().ready());
    // The 5 s already played are added to the rest of the wait, so the sum is the whole reload as
    // the player sees it.
    EXPECT_NEAR(5.0f + SecondsUntilReady(6.0f), 10.0f, 0.05f);
    EXPECT_EQ(skill().loaderFill(), 0.0f);
}

// Each case is a battle of its own: a scene list keeps the content it was first given.
class SkillLoaderStart : public SkillControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkillLoaderStart, ALoaderThatStartsFullNeedsAWholeReloadFirst) {
    const bool ready = GetParam();
    SetSkill(4.0f, ready);
    Start();
    runner.Frames(1);
    EXPECT_EQ(skill().ready(), ready);
    EXPECT_EQ(skill().loaderFill(), ready ? 0.0f : 1.0f);
    // An empty loader is ready without any wait, while a full one takes the whole 4 s although
    // nobody has used the skill.
    EXPECT_NEAR(SecondsUntilReady(5.0f), ready ? 0.0f : 4.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(EmptyOrFull, SkillLoaderStart, ::testing::Bool());

TEST_F(SkillControllerTest, SwitchedOffMidReloadItReloadsInFullWhenBackOn) {
    SetSkill(4.0f, true);
    Start();
    runner.Frames(1);
    Tap();
    runner.GameSeconds(3.0f);
    // 3 of the 4 s are gone, so a quarter of the loader is left.
    ASSERT_NEAR(skill().loaderFill(), 0.25f, 0.01f);
    skill().gameObject().SetActive(false);
    runner.GameSeconds(2.0f);  // no reload runs while it is off
    skill().gameObject().SetActive(true);
    // No frame runs between switching on and this check, so the loader has to be full again as
    // soon as the object is active.
    EXPECT_NEAR(skill().loaderFill(), 1.0f, 0.01f);
    EXPECT_NEAR(SecondsUntilReady(5.0f), 4.0f, 0.05f);
}

TEST_F(SkillControllerTest, TheButtonTheSpaceKeyAndThePadsSouthButtonEachUseTheSkill) {
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"tap", [this] { Tap(); }}, {"space", [this] { Space(); }}, {"pad", [this] { PadSouth(); }}};
    Start();
    OpenTimedStage();
    auto* assassin = dynamic_cast<SkillAssasin*>(skill()._skillAction);
    ASSERT_NE(assassin, nullptr);
    int uses = 0;
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(runner.Until([&] { return skill().ready(); }, 200));
        // The effect of the previous use may still be playing. Stopping it first means that only
        // this press can make isPlaying true below.
        skill()._skillSystem->Stop(true);
        press();
        // The count is raised inside the check and carried from one kind of press to the next, so
        // the three presses expect 1, 2 and 3.
        EXPECT_EQ(skill().uses, ++uses);
        EXPECT_TRUE(assassin->inEffect());
        EXPECT_TRUE(skill()._skillSystem->isPlaying()) << "the skill's effect plays with each use";
        EXPECT_EQ(skill()._skillSystem, assassin->Effect());
        EXPECT_FALSE(skill().ready());
        press();  // while it reloads a press does nothing
        EXPECT_EQ(skill().uses, uses);
    }
}

TEST_F(SkillControllerTest, NothingFiresUnderAScreenThatTakesTheInputNorForAHeroWhoIsDown) {
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"tap",
         [this] {
             const glm::vec2 at = PixelOf(button()->gameObject());
             input().PointerDown(0, at);
             input().PointerUp(0, at);
         }},
        {"space", [this] { input().Key(Key::Space, true); }},
        {"pad", [this] { input().PadButton(PadButton::South, true); }},
        {"the button's own click", [this] { button()->Click(); }},
    };
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        // A new battle for each kind of press brings back a living hero, a ready skill and a use
        // count of zero.
        Start();
        OpenTimedStage();
        ASSERT_TRUE(skill().ready());

        ui().MakePause();
        ASSERT_TRUE(ui()._pauseScreen->activeSelf());
        press();
        // Lets go of the key the space case holds down, so its second press, with the hero down,
        // starts from a key that is up.
        input().Key(Key::Space, false);
        EXPECT_EQ(skill().uses, 0) << "under the pause menu";
        ui().UnmakePause();

        KillHero();
        press();
        input().Key(Key::Space, false);
        EXPECT_EQ(skill().uses, 0) << "a hero who is down";
        runner.GameSeconds(0.5f);
        // Half a second of play after the press leaves his health at zero or below, so no healing
        // came from it.
        EXPECT_LE(hero()._curHealth, 0.0f);
    }
}

TEST_F(SkillControllerTest, OnAFirstPlayTheTutorialFreezesTheGameUntilThePressThatUsesTheSkill) {
    SetProfile("firstPlay", 2);
    Start();
    OpenTimedStage();
    // The kill panel comes with the timed stage; the skill panel waits until it is gone.
    ASSERT_TRUE(ui()._tutorKillScreen->activeSelf());
    runner.Frames(3);
    EXPECT_FALSE(ui()._tutorSkillScreen->activeSelf());
    ui()._disactTutorKill->Click();
    runner.Frames(2);

    GameObject* panel = ui()._tutorSkillScreen;
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(ui()._screenStack->top(), panel->GetComponent<Screen>());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const double frozen = runner.runtime().clock().gameTime;
    // At time scale 0 frames still run but game time must not move at all, hence the exact
    // comparison below.
    runner.Frames(50);
    EXPECT_EQ(runner.runtime().clock().gameTime, frozen);
    ASSERT_TRUE(TakesPresses(button()->gameObject())) << "the panel leaves the button to the player";

    // One tap has to do three things at once: close the panel, use the skill and set the time
    // scale back to 1.
    Tap();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(skill().tutorShown);
    EXPECT_EQ(skill().uses, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Ready again, and again: the panel never comes back in this match.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(runner.Until(
            [&] {
                // The second kill panel comes 3 s into the wave; it is not the one under test.
                if (ui()._tutorKillScreen2->activeSelf())
                    ui()._tutorKillScreen2->GetComponent<Screen>()->Close();
                return skill().ready();
            },
            400));
        runner.Frames(5);
        EXPECT_FALSE(panel->activeSelf());
        Space();
        // The tap under the tutorial was use 1, so these two rounds expect 2 and 3.
        EXPECT_EQ(skill().uses, round + 2);
    }
}

TEST_F(SkillControllerTest, TheStoredHeroPicksTheSkillAndAnIdWithoutOneGetsHeroZerosSkill) {
    struct Case {
        int hero;
        std::function<bool(SkillParent*)> is;
        const char* image;
    };
    // Ids 4 and -1 lie just outside the range 0 to 3 on either side, and both must fall back to
    // the assassin and his "boot" picture.
    const Case cases[] = {
        {0, [](SkillParent* s) { return dynamic_cast<SkillAssasin*>(s) != nullptr; }, "boot"},
        {1, [](SkillParent* s) { return dynamic_cast<SkillBarb*>(s) != nullptr; }, "axe"},
        {2, [](SkillParent* s) { return dynamic_cast<SkillSkeleton*>(s) != nullptr; }, "skull"},
        {3, [](SkillParent* s) { return dynamic_cast<SkillWizard*>(s) != nullptr; }, "magic"},
        {4, [](SkillParent* s) { return dynamic_cast<SkillAssasin*>(s) != nullptr; }, "boot"},
        {-1, [](SkillParent* s) { return dynamic_cast<SkillAssasin*>(s) != nullptr; }, "boot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        // The profile is set before Start(), so each round builds a battle with its own stored
        // hero.
        SetProfile("hero", c.hero);
        Start();
        runner.Frames(1);
        EXPECT_TRUE(c.is(skill()._skillAction));
        EXPECT_EQ(skill()._icon->picture.icon, Icon::Find(c.image));
        EXPECT_EQ(skill()._reloadTime, skill()._skillAction->reloadTime);
    }
}

}  // namespace
}  // namespace wg
