/*
 * Checks how loading a battle scene settles the match: which level and chapter it plays, what the
 * spawner receives, where the hero stands and how many coins a kill pays. Profile values or
 * content files are set first and the scene is loaded after them, since the load reads them; the
 * tests then compare the live match with the content records. The remaining tests cover the time
 * text, the way back to the menu and the order of the scene list.
 */
#include <gtest/gtest.h>

#include "support/MatchScene.h"

namespace wg {
namespace {

using nlohmann::json;

class MatchSetupTest : public test::MatchScene {};

// A third scene that is neither battle scene by name: it plays the level and
// chapter its scene values give.
void AddTrainingScene(const test::ContentCopy& files) {
    json scene = files.Read("scenes/battle_ice.json");
    scene["name"] = "TrainingGround";
    // The registered scenes hold indices 0 to 2, so 3 puts this one after them.
    scene["buildIndex"] = 3;
    scene["level"] = 2;
    scene["charter"] = 1;
    files.Write("scenes/training.json", scene);
}

TEST_F(MatchSetupTest, SceneNameSelectsChapterAndProfileLevel) {
    struct Case {
        std::string scene;
        int chosen1, chosen2;
        int level, charter;
        std::string charterId;
    };
    const Case cases[] = {
        {MatchManager::kForestScene, 2, 0, 2, 0, "forest"},
        {MatchManager::kIceScene, 0, 1, 1, 1, "ice"},
        {"TrainingGround", 0, 3, 2, 1, "ice"},               // keeps the scene's values
        {MatchManager::kForestScene, 7, 0, 3, 0, "forest"},  // beyond the list: the last level
    };
    AddTrainingScene(files);
    // The content is read again after the new file is written, and registered, so that the runner
    // can load the scene by name.
    content = ContentLoader::Load(files.root());
    SceneList::Register(runner.runtime(), content);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " chosen " + std::to_string(c.chosen1) + "/" + std::to_string(c.chosen2));
        // Both chapters' choices are written for every case, so none carries over from the case
        // before.
        SetProfile("charter1ChosenLevel", c.chosen1);
        SetProfile("charter2ChosenLevel", c.chosen2);
        runner.Load(c.scene);
        EXPECT_EQ(match().level, c.level);
        EXPECT_EQ(match().charter, c.charter);
        const CharterData& charter = *content->Charter(c.charterId);
        EXPECT_EQ(match()._levelData, charter.levelData[static_cast<std::size_t>(c.level)]);
        EXPECT_EQ(match()._waveData, charter.levelData[static_cast<std::size_t>(c.level)].waveData->front());
        EXPECT_EQ(match()._maxTime, static_cast<float>(match()._waveData.duration));
        EXPECT_EQ(match()._maxEnemies, match()._waveData.maxEnemies);
        EXPECT_EQ(match()._stage, MatchManager::Stage::Start);
    }
}

// The lower end of the clamp: -3 becomes level 0, as 7 becomes the last level, 3, in the cases
// above.
TEST_F(MatchSetupTest, NegativeChosenLevelPlaysTheFirstLevel) {
    SetProfile("charter1ChosenLevel", -3);
    Start();
    EXPECT_EQ(match().level, 0);
    EXPECT_EQ(match()._levelData, content->Charter("forest")->levelData[0]);
}

TEST_F(MatchSetupTest, FirstActiveConfiguresSpawnerAndPlacesHero) {
    SetProfile("charter1ChosenLevel", 3);
    SetProfile("charter1UnlockedLevel", 3);
    SetProfile("firstPlay", 2);
    Start();
    const WaveData& first = content->Charter("forest")->levelData[3].waveData->front();
    EXPECT_EQ(spawner().maxEnemy, static_cast<float>(first.maxEnemies));
    EXPECT_EQ(spawner().enemiesHealthMultiplier, first.enemiesHealthMultiplier);
    EXPECT_EQ(spawner().enemiesDamageMultiplier, first.enemiesDamageMultiplier);
    EXPECT_EQ(spawner().enemiesSpeedMultiplier, first.enemiesSpeedMultiplier);
    EXPECT_EQ(spawner().enemyTypes, *first.enemyData);
    EXPECT_TRUE(match().needTutor);
    EXPECT_FALSE(match().finalWave);

    glm::vec3 at = hero().transform().position();
    EXPECT_EQ(at.y, 6.0f);
    // Any spawn point will do, as the test does not fix which one is picked. Only x and z are
    // compared, because the height is checked separately as 6.
    bool onAPoint = false;
    for (const auto& point : match().heroSpawnPoints) {
        glm::vec3 p = point->transform().position();
        onAPoint = onAPoint || (p.x == at.x && p.z == at.z);
    }
    EXPECT_TRUE(onAPoint);
}

TEST_F(MatchSetupTest, CoinsPerKillSpreadTheRewardOverTheLevel) {
    struct Case {
        int reward;
        float pause;
        float perKill;
    };
    // The waves last 60 + 90 = 150 s; at a pause of 1.5 s that makes 100 spawns, so a reward of
    // 300 pays 3 each. A reward of 0 gives 0 per kill, and a pause of 0 divides by infinity and
    // also gives 0; both fall back to 1.
    for (const Case c : {Case{300, 1.5f, 3.0f}, Case{0, 1.5f, 1.0f}, Case{300, 0.0f, 1.0f}}) {
        SCOPED_TRACE("reward " + std::to_string(c.reward) + ", pause " + std::to_string(c.pause));
        test::ContentCopy copy;
        copy.Edit("chapters/chapter1_forest.json", [&](json& d) {
            // A reference, so the edits reach the document, while the wave below is a copy that
            // can be put into the new array twice.
            json& level = d["levelData"][0];
            level["maxReward"] = c.reward;
            json wave = level["waveData"][0];
            wave["duration"] = 60;
            level["waveData"] = json::array({wave, wave});
            level["waveData"][1]["duration"] = 90;
        });
        copy.Edit("scenes/battle_forest.json", [&](json& d) { d["spawner"]["pause"] = c.pause; });
        HeadlessRunner local{1, 0.02f};
        SceneList::Register(local.runtime(), ContentLoader::Load(copy.root()));
        local.Load(MatchManager::kForestScene);
        EXPECT_EQ(EnemySpawner::Instance->goldPerEnemy, c.perKill);
    }
    EXPECT_EQ(MatchManager::RewardPerKill(0, 0, 0.0f), 1.0f);  // 0 / NaN
    EXPECT_EQ(MatchManager::RewardPerKill(-50, 100, 1.0f), 1.0f);
}

// Records made in code are not checked like the content files: the sum of
// their durations may pass 32 bits and must not wrap round.
TEST_F(MatchSetupTest, CoinsPerKillOfDurationsAddingUpPast32Bits) {
    Start();
    WaveData wave = match()._levelData.waveData->front();
    // Each duration fits a signed 32-bit integer, but their sum, 4e9, would wrap to -294967296.
    // The reward would then be negative and fall back to 1 instead of 0.5.
    wave.duration = 2'000'000'000;
    match()._levelData.waveData = std::make_shared<WaveList>(WaveList{wave, wave});
    match()._levelData.maxReward = 2'000'000'000;
    spawner().pause = 1.0f;
    // Loading already worked out the reward from the old durations, so it has to be calculated
    // again. The result also shows that 1 is a fallback and not a minimum.
    match().CalculateReward();
    EXPECT_EQ(spawner().goldPerEnemy, 0.5f);  // 2e9 / (4e9 / 1)
}

// The span is rounded to the millisecond and then cut to whole seconds: 59.9996 becomes 60.000 and
// shows 01:00, 59.9994 becomes 59.999 and shows 00:59, and 0.7 stays 00:00.
TEST(ConvertTimeTest, MinutesAndSecondsOfTheRoundedSpan) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c :
         {Case{59.4f, "00:59"}, Case{60.0f, "01:00"}, Case{59.9996f, "01:00"}, Case{59.9994f, "00:59"},
          Case{187.0f, "03:07"}, Case{0.0f, "00:00"}, Case{0.7f, "00:00"}, Case{3599.0f, "59:59"}})
        EXPECT_EQ(MatchManager::ConvertTime(c.seconds), c.text) << c.seconds;
}

TEST_F(MatchSetupTest, GoHomeLoadsTheMenu) {
    Start();
    match().GoHome();
    // No frame runs in between, so the menu must already be active when GoHome returns.
    EXPECT_EQ(runner.runtime().activeSceneName(), "MenuScene");
    EXPECT_EQ(runner.runtime().activeSceneIndex(), 0);
}

TEST_F(MatchSetupTest, BuildListPutsMenuThenTheChaptersBattleScenes) {
    Start();
    Runtime& rt = runner.runtime();
    // Stops the test on a wrong count, before the indices below are used.
    ASSERT_EQ(rt.sceneCount(), 3);
    EXPECT_EQ(rt.sceneName(0), "MenuScene");
    EXPECT_EQ(rt.sceneName(1), "BattleSceneForest 1");
    EXPECT_EQ(rt.sceneName(2), "BattleSceneIce 1");
}

}  // namespace
}  // namespace wg
