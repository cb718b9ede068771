#include <gtest/gtest.h>

#include <algorithm>

#include "game/hero/PropDestroy.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

using test::HeroField;

struct GemPool : ::testing::Test {
    HeroField field;
    std::vector<GameObject*> premade;

    void SetUp() override {
        field.Make();
        premade = field.spawner->poolXP;
    }
    bool IsPremade(GameObject* gem) const {
        return std::find(premade.begin(), premade.end(), gem) != premade.end();
    }
};

TEST_F(GemPool, TwentyGemsWaitActiveUnderTheHolder) {
    ASSERT_EQ(premade.size(), 20u);
    for (GameObject* gem : premade) {
        EXPECT_TRUE(gem->activeSelf());
        EXPECT_EQ(gem->parent(), field.holder);
        EXPECT_TRUE(gem->CompareTag("XP"));
    }
    EXPECT_TRUE(field.spawner->listXP.empty());
    EXPECT_EQ(XPSpawner::Instance, field.spawner);
}

TEST_F(GemPool, FirstTwentyKillsReuseThePremadeGemsInOrderAndTheTwentyFirstIsNew) {
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 21; ++i) spawned.push_back(field.DropGem({static_cast<float>(i), 0, 7}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(spawned[i], premade[i]) << i;
    EXPECT_FALSE(IsPremade(spawned[20]));
    EXPECT_EQ(spawned[20]->parent(), field.holder);
    EXPECT_TRUE(spawned[20]->activeSelf());
    EXPECT_EQ(spawned[20]->transform().position(), glm::vec3(20, 0, 7));
    EXPECT_EQ(field.spawner->listXP, spawned);
    EXPECT_EQ(field.spawner->_tempXP, spawned[20]);
    EXPECT_TRUE(field.spawner->poolXP.empty());
}

TEST_F(GemPool, ReturnedGemsComeBackFirstInFirstOut) {
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 20; ++i) spawned.push_back(field.DropGem({0, 0, 3}));
    field.spawner->DespawnXP(spawned[5]);
    field.spawner->DespawnXP(spawned[2]);
    EXPECT_FALSE(spawned[5]->activeSelf());
    EXPECT_EQ(spawned[5]->transform().position(), field.holder->transform().position());
    EXPECT_EQ(field.spawner->listXP.size(), 18u);

    EXPECT_EQ(field.DropGem({1, 0, 1}), spawned[5]);
    EXPECT_TRUE(spawned[5]->activeSelf());
    EXPECT_EQ(spawned[5]->transform().position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(field.DropGem({1, 0, 1}), spawned[2]);
    EXPECT_FALSE(IsPremade(field.DropGem({1, 0, 1})));
}

TEST_F(GemPool, ReturningAGemThatIsNotOnTheGroundStillParksIt) {
    GameObject* stray = premade[3];
    stray->transform().SetPosition({9, 9, 9});
    field.spawner->poolXP.erase(field.spawner->poolXP.begin() + 3);
    field.spawner->DespawnXP(stray);
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_EQ(stray->transform().position(), field.holder->transform().position());
    EXPECT_EQ(field.spawner->poolXP.back(), stray);
    EXPECT_TRUE(field.spawner->listXP.empty());
}

TEST_F(GemPool, AGemReturnedTwiceWaitsOnce) {
    GameObject* gem = field.DropGem({0, 0, 0});
    field.spawner->DespawnXP(gem);
    field.spawner->DespawnXP(gem);
    EXPECT_EQ(std::count(field.spawner->poolXP.begin(), field.spawner->poolXP.end(), gem), 1);
    EXPECT_EQ(field.spawner->poolXP.size(), 20u);
}

TEST(PropDestroyTest, OnlyADespawnVolumeRemovesTheProp) {
    HeroField field;
    Runtime& rt = field.runner.runtime();
    for (auto [tag, stays] : {std::pair{"Despawn", false}, {"Player", true}, {"Enemy", true}, {"", true}}) {
        GameObject* prop = rt.CreateObject("Tree");
        auto* destroy = prop->AddComponent<PropDestroy>();
        GameObject* other = rt.CreateObject("Other");
        other->tag = tag;
        destroy->OnContact(*other);
        EXPECT_EQ(prop->activeSelf(), stays) << tag;
    }
}

}  // namespace
}  // namespace wg
