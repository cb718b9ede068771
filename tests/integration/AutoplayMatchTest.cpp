#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/InputSystem.h"
#include "game/autoplay/AutoPilot.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/match/MatchManager.h"
#include "game/profile/PrefsManager.h"
#include "game/scenes/SceneList.h"
#include "game/ui/UIManager.h"
#include "support/DataFolderScope.h"

namespace wg {
namespace {

// One autoplayed match with the shipped content, in a fresh profile.
AutoplayReport Play(std::uint64_t seed, float maxSeconds = 240.0f) {
    test::DataFolderScope data;
    AutoplaySettings settings;
    settings.seed = seed;
    settings.maxSeconds = maxSeconds;
    return AutoplayMatch::Run(ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
}

TEST(AutoplayMatch, PlaysAWholeMatchSanelyAndTheSameSeedRepeatsIt) {
    const AutoplayReport first = Play(7);
    SCOPED_TRACE(first.ToJson());
    ASSERT_TRUE(first.result == "win" || first.result == "lose");
    EXPECT_EQ(first.chapter, 1);
    EXPECT_EQ(first.level, 1);
    EXPECT_GT(first.kills, 0);
    EXPECT_GT(first.coins, 0);
    EXPECT_GT(first.heroLevel, 1);  // gems were collected and cards chosen
    if (first.result == "win") {
        EXPECT_GE(first.wavesWon, 1);
    }
    EXPECT_LT(first.gameSeconds, 240.0);
    // One tick per 0.02 s physics step of game time; frozen screens add neither.
    EXPECT_NEAR(static_cast<double>(first.ticks) * 0.02, first.gameSeconds, 0.03);

    const AutoplayReport again = Play(7);
    EXPECT_EQ(again.ToJson(), first.ToJson());
    const AutoplayReport other = Play(8);
    EXPECT_NE(other.stateHash, first.stateHash) << other.ToJson();
}

TEST(AutoplayMatch, StopsAtTheGameTimeLimitAsATimeout) {
    const AutoplayReport report = Play(7, 12.0f);
    EXPECT_EQ(report.result, "timeout") << report.ToJson();
    EXPECT_NEAR(report.gameSeconds, 12.0, 0.05);
}

// From the menu the pilot goes where a player would: a new profile's first match, the
// way back, and (when asked for more) the next match from the home panel's start.
TEST(AutoplayMatch, FromTheMenuItPlaysMatchAfterMatchAndRestsWhenDone) {
    test::DataFolderScope data;
    HeadlessRunner runner;
    AutoplaySettings settings;
    settings.seed = 7;
    AutoPilot* pilot = AutoplayMatch::StartFromMenu(
        runner.runtime(), ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
    pilot->matchesToPlay = 1;
    ASSERT_TRUE(runner.Until([&] { return pilot->resting(); }, 60 * 600));
    EXPECT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene);
    EXPECT_EQ(PrefsManager::GetFirstPlay(), 0);
    EXPECT_EQ(PrefsManager::GetEnergy(), 40);
    ASSERT_FALSE(pilot->lastReport.empty());
    const std::string first = pilot->lastReport;
    EXPECT_NE(first.find("\"chapter\": 1, \"level\": 1"), std::string::npos) << first;
    runner.Frames(120);
    EXPECT_EQ(PrefsManager::GetEnergy(), 40) << "resting, it starts nothing";

    pilot->matchesToPlay = 2;
    ASSERT_TRUE(runner.Until([&] { return runner.runtime().activeSceneIndex() == 1; }, 600));
    EXPECT_EQ(PrefsManager::GetEnergy(), 30);
    ASSERT_TRUE(runner.Until([&] { return pilot->resting(); }, 60 * 600));
    EXPECT_EQ(pilot->matchesPlayed, 2);
    EXPECT_NE(pilot->lastReport, first);
}

// A window that loses its focus asks for a pause; the pilot plays on by itself.
TEST(AutoplayMatch, ThePilotResumesAPauseAtOnce) {
    test::DataFolderScope data;
    HeadlessRunner runner;
    AutoplaySettings settings;
    settings.seed = 7;
    AutoplayMatch::Start(runner.runtime(), ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
    UIManager* ui = runner.Find<UIManager>(true);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(runner.Until([&] { return ui->_matchManager->_stage == MatchManager::Stage::Main; }, 600));

    runner.runtime().system<InputSystem>().RequestPause();
    ASSERT_TRUE(ui->_pauseScreen->activeSelf());
    runner.Frames(2);
    EXPECT_FALSE(ui->_pauseScreen->activeSelf());
    const double before = runner.runtime().clock().gameTime;
    runner.Frames(10);
    EXPECT_GT(runner.runtime().clock().gameTime, before);
}

}  // namespace
}  // namespace wg
