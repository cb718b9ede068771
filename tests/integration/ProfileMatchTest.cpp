#include <gtest/gtest.h>

#include <fstream>

#include "game/profile/JSONSaver.h"
#include "game/profile/ProfileStartup.h"
#include "game/profile/ShopData.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The owned upgrade levels travel from the profile file, through the shared
// record filled at start-up, into a match's hero, without the upgrade shop
// ever opening.
class ProfileMatchTest : public test::MatchScene {
protected:
    ProfileMatchTest() { ShopData::Shared() = ShopData(); }  // as in a new process
    ~ProfileMatchTest() override { ShopData::Shared() = ShopData(); }
};

TEST_F(ProfileMatchTest, AMatchStartedAtOnceUsesTheLevelsInTheFile) {
    files.Edit("heroes.json", [](nlohmann::json& d) {
        d["heroData"]["heroMaxHealth"] = 80.0;
        d["heroData"]["heroSpeed"] = 2.0;
    });
    files.Edit("upgrades.json", [](nlohmann::json& d) {
        d["upgradePerLevel"]["MaxHealth"] = 30.0;
        // Every share stat adds a quarter of its base a level, the first level too.
        for (const char* share : {"Speed", "Defence", "MultiplyCoinCollect", "MultiplyXpReceived", "HitForce",
                                  "MultiplRotation", "AttackSpeed", "Damage"})
            d["upgradePerLevel"][share] = 0.25;
        d["upgradePerLevel"]["basicModifier"] = 1.25;
    });
    GameData saved = JSONSaver::gameData;
    saved.heroMaxHealthLevel = 2;
    saved.heroSpeedLevel = 1;
    saved.heroDefenceLevel = 3;
    ASSERT_TRUE(JSONSaver::filePath);
    std::ofstream(*JSONSaver::filePath, std::ios::trunc) << saved.ToJson();

    ProfileStartup::Run();
    Start();
    EXPECT_FLOAT_EQ(hero()._maxHealth, 140.0f);   // 80 + 2 × 30
    EXPECT_FLOAT_EQ(hero()._moveSpeed, 2.5f);     // 1.25 × 2
    EXPECT_FLOAT_EQ(hero()._defence, 0.175f);     // (2 × 0.25 + 1.25) × 0.1
    EXPECT_FLOAT_EQ(hero()._regeneration, 0.3f);  // level 0: the shipped base
}

}  // namespace
}  // namespace wg
