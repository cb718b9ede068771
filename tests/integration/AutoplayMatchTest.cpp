#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataFolder.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/match/MatchManager.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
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

    // Every weapon's damage, by id in alphabetical order; the starting sword struck.
    ASSERT_FALSE(first.damageByWeapon.empty());
    for (std::size_t i = 1; i < first.damageByWeapon.size(); ++i)
        EXPECT_LT(first.damageByWeapon[i - 1].first, first.damageByWeapon[i].first);
    EXPECT_NE(first.ToJson().find("\"damage_by_weapon\": {\""), std::string::npos);
    EXPECT_EQ(first.revives, 0) << "the pilot declines the revive unless told otherwise";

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

// The revive offer: declined by default, so a match's line does not hang on the
// gems in the profile; taken when asked, once, with the price in the file at once;
// left to a player, who never comes headless, until the time limit.
TEST(AutoplayMatch, ThePilotDeclinesTheReviveUnlessToldOtherwise) {
    struct Case {
        const char* name;
        AutoPilot::Offers offers;
        int revives;
        int gemsSpent;
        const char* result;  // empty: either way
    };
    const Case cases[] = {{"declined", AutoPilot::Offers::Decline, 0, 0, "lose"},
                          {"accepted", AutoPilot::Offers::Accept, 1, 10, ""},
                          {"left to the player", AutoPilot::Offers::Player, 0, 0, "timeout"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::DataFolderScope data;
        JSONSaver::CheckFile();
        PrefsManager::ChangeGems(30);
        AutoplaySettings settings;
        settings.seed = 11;  // the hero falls in the first level of chapter 2
        settings.chapter = 2;
        settings.level = 1;
        settings.maxSeconds = 100.0f;
        settings.offers = c.offers;
        const AutoplayReport report =
            AutoplayMatch::Run(ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
        SCOPED_TRACE(report.ToJson());
        EXPECT_EQ(report.revives, c.revives);
        if (*c.result) EXPECT_EQ(report.result, c.result);
        std::ifstream file(DataFolder::Path() / "data.json");
        EXPECT_EQ(nlohmann::json::parse(file).at("gems").get<int>(), 30 + report.gems - c.gemsSpent);
        JSONSaver::ResetForTesting();
    }
}

}  // namespace
}  // namespace wg
