#include <string>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/autoplay/DevShortcuts.h"
#include "game/hero/LevelUpBeam.h"
#include "game/ui/BossHealthBar.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

class BattleMomentsTest : public test::MatchScene {
protected:
    BossHealthBar& bar() { return *runner.Find<BossHealthBar>(true); }
    bool BarShown() { return bar().gameObject().FindChild("Body")->activeSelf(); }
    const Screen* Top() { return ui()._screenStack->top(); }
};

// The boss's bar comes with the boss, under its own name in each chapter; a blow shows
// at once, the part it took lingers a moment and drains; the bar goes with the boss.
TEST_F(BattleMomentsTest, TheBossBarFollowsTheBossAndShowsEachBlow) {
    struct Case {
        const char* scene;
        const char* profileLevel;
        const char* name;
    };
    for (const Case& c : {Case{MatchManager::kForestScene, "charter1", "ELDER TREANT"},
                          Case{MatchManager::kIceScene, "charter2", "FROST WYRM"}}) {
        SCOPED_TRACE(c.scene);
        SetProfile((std::string(c.profileLevel) + "ChosenLevel").c_str(), 1);
        SetProfile((std::string(c.profileLevel) + "UnlockedLevel").c_str(), 1);
        Start(c.scene);
        match()._curWave = 2;
        match()._bossLevel = true;
        OpenTimedStage();
        runner.Frames(1);
        EXPECT_FALSE(BarShown()) << "no boss, no bar";
        spawner().SpawnBoss();
        runner.Frames(2);
        ASSERT_TRUE(BarShown());
        BossController* boss = BossController::Live().front();
        EXPECT_EQ(bar().boss(), boss);
        EXPECT_EQ(bar().gameObject().FindChild("Name")->GetComponent<Label>()->text, c.name);
        EXPECT_FLOAT_EQ(bar().shownHealth(), 1.0f);

        boss->GetHit(boss->_maxHealth * 0.3f);
        runner.Frames(1);
        EXPECT_NEAR(bar().shownHealth(), 0.7f, 1e-3f);
        EXPECT_GT(bar().lingering(), bar().shownHealth() + 0.2f) << "the lost part lingers";
        runner.GameSeconds(0.3f / BossHealthBar::kDrainRate + 0.1f);
        EXPECT_NEAR(bar().lingering(), bar().shownHealth(), 1e-3f) << "then drains";

        boss->GetHit(boss->_maxHealth * 2.0f);
        runner.Frames(1);
        EXPECT_FALSE(BarShown()) << "a fallen boss's bar goes";
    }
}

// Each moment a developer asks for comes the way play brings it: the pause menu, the
// cards after a gem fills the bar (under a translucent beam that swells in while the
// game is frozen), the results of a won wave, the lose screen after the hero falls.
TEST_F(BattleMomentsTest, EachShortcutReachesItsScreenTheWayPlayWould) {
    SetProfile("charter1ChosenLevel", 2);  // three waves: a won one has a next
    SetProfile("charter1UnlockedLevel", 2);
    Start();
    OpenTimedStage();
    std::string why;
    EXPECT_TRUE(DevShortcuts::Open(runner.runtime(), "pause", &why)) << why;
    EXPECT_EQ(Top(), ui()._pauseScreen->GetComponent<Screen>());
    ui().UnmakePause();

    const float level = hero()._level;
    EXPECT_TRUE(DevShortcuts::Open(runner.runtime(), "levelup", &why)) << why;
    ASSERT_TRUE(runner.Until([&] { return ui()._updateScreen->activeSelf(); }, 200));
    EXPECT_EQ(hero()._level, level + 1.0f);
    auto* beam = hero().levelUpEffect->GetComponent<LevelUpBeam>();
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(hero().levelUpEffect->activeSelf());
    const float early = beam->beamAlpha();
    runner.RealSeconds(LevelUpBeam::kRise + 0.1f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_GT(beam->beamAlpha(), early) << "it swells in under the frozen cards";
    EXPECT_LE(beam->beamAlpha(), LevelUpBeam::kBeamAlpha);
    for (const MeshRenderer* r : hero().levelUpEffect->GetComponentsInChildren<MeshRenderer>())
        EXPECT_TRUE(r->material.transparent && r->material.color.w < 1.0f)
            << "the hero shows through the beam";
    WeaponsManager::Instance->but1->Click();
    runner.Frames(1);

    EXPECT_TRUE(DevShortcuts::Open(runner.runtime(), "win", &why)) << why;
    ASSERT_TRUE(runner.Until([&] { return ui()._winScreen->activeSelf(); }, 1000));
    ASSERT_TRUE(ui()._nextWaveObj->activeInHierarchy());
    ui()._nextWaveButton->Click();
    OpenTimedStage();
    ASSERT_EQ(match()._curWave, 1);

    EXPECT_TRUE(DevShortcuts::Open(runner.runtime(), "lose", &why)) << why;
    EXPECT_TRUE(hero().IsDown());
    ASSERT_TRUE(runner.Until([&] { return ui()._loseScreen->activeSelf(); }, 1000));
    EXPECT_FALSE(DevShortcuts::Open(runner.runtime(), "shop", &why));
    EXPECT_NE(why.find("shop"), std::string::npos);
}

}  // namespace
}  // namespace wg
