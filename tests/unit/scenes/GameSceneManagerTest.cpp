#include <string>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PreloadingScene.h"

namespace wg {
namespace {

// A build list of empty scenes named as the game's are, each carrying a marker object
// so a test can see which scene is in; the menu carries its own scene switcher, as the
// game's does.
class GameSceneManagerTest : public ::testing::Test {
protected:
    GameSceneManagerTest() {
        Runtime& rt = runner.runtime();
        rt.AddScene(GameSceneManager::kMenuScene, [](Runtime& r) {
            r.CreateObject("InMenu");
            GameSceneManager::Create(r);
        });
        rt.AddScene("BattleSceneForest 1", [](Runtime& r) { r.CreateObject("InForest"); });
        rt.AddScene("BattleSceneIce 1", [](Runtime& r) { r.CreateObject("InIce"); });
        rt.AddScene("Loading", [](Runtime& r) { r.CreateObject("Loader")->AddComponent<PreloadingScene>(); });
    }
    int Managers() {
        return static_cast<int>(runner.runtime().FindObjectsOfType<GameSceneManager>(true).size());
    }
    bool In(const char* marker) { return runner.runtime().Find(marker) != nullptr; }

    HeadlessRunner runner;
};

TEST_F(GameSceneManagerTest, GameLoadsTheChaptersBattleAndMenuComesBack) {
    runner.Load(GameSceneManager::kMenuScene);
    runner.Frames(1);
    ASSERT_NE(GameSceneManager::Instance, nullptr);
    // Marked by name, not compared by address: a newer switcher may be made where the old one was.
    GameSceneManager::Instance->gameObject().name = "the first switcher";
    for (const int id : {0, 1}) {
        SCOPED_TRACE("chapter id " + std::to_string(id));
        GameSceneManager::Instance->Game(id);
        runner.Frames(1);
        EXPECT_EQ(runner.runtime().activeSceneIndex(), id + 1);
        EXPECT_TRUE(In(id == 0 ? "InForest" : "InIce"));
        EXPECT_EQ(Managers(), 1) << "the switcher outlives the battle's load";
        ASSERT_NE(GameSceneManager::Instance, nullptr);
        GameSceneManager::Instance->Menu();
        runner.Frames(1);
        EXPECT_TRUE(In("InMenu"));
        EXPECT_EQ(Managers(), 1) << "the menu's own switcher replaces the one that came back";
    }
    EXPECT_NE(GameSceneManager::Instance->gameObject().name, "the first switcher")
        << "the newest is the instance";
}

TEST_F(GameSceneManagerTest, TheInstanceGoesWithItsObject) {
    runner.Load(GameSceneManager::kMenuScene);
    runner.Frames(1);
    ASSERT_NE(GameSceneManager::Instance, nullptr);
    runner.runtime().Destroy(&GameSceneManager::Instance->gameObject());
    runner.Frames(1);
    EXPECT_EQ(GameSceneManager::Instance, nullptr);
}

// The loading scene loads the first chapter's battle in the background and is gone
// once that is in.
TEST_F(GameSceneManagerTest, ThePreloadingSceneLoadsTheFirstBattle) {
    runner.Load("Loading");
    EXPECT_TRUE(In("Loader"));
    ASSERT_TRUE(runner.Until([&] { return runner.runtime().activeSceneIndex() == 1; }, 10));
    EXPECT_TRUE(In("InForest"));
    EXPECT_FALSE(In("Loader"));
}

}  // namespace
}  // namespace wg
