/*
 * Drives the gem spawner through a hero field built fresh for each test. Gems leave the pool in
 * the order they wait there, stand in the list of gems on the ground, and go back to the end of
 * the pool when returned or merged away. The fixture keeps a snapshot of the pool from before the
 * first drop, which tells a reused gem from a new one. The tests past the cap add up the worth of
 * the gems on the ground, so experience lost in a merge shows as a wrong sum. The last test stands
 * apart and checks which tags make a prop vanish on contact.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/hero/PropDestroy.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

using test::HeroField;

struct GemPool : ::testing::Test {
    HeroField field;
    // Copied before any drop, because the pool itself empties as gems are handed out. The order is
    // that of the pool, so premade[0] is the gem the first drop must use.
    std::vector<GameObject*> premade;

    void SetUp() override {
        field.Make();
        premade = field.spawner->poolXP.ToVector();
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
    // Each drop gets its own x, 0 to 20, so the position check on the last gem can't pass with a
    // position left over from another.
    for (int i = 0; i < 21; ++i) spawned.push_back(field.DropGem({static_cast<float>(i), 0, 7}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(spawned[i], premade[i]) << i;
    EXPECT_FALSE(IsPremade(spawned[20]));
    EXPECT_EQ(spawned[20]->parent(), field.holder);
    EXPECT_TRUE(spawned[20]->activeSelf());
    EXPECT_EQ(spawned[20]->transform().position(), glm::vec3(20, 0, 7));
    // Compares whole lists, so the gems on the ground must also stand in the order they were
    // dropped.
    EXPECT_EQ(field.spawner->listXP, spawned);
    EXPECT_EQ(field.spawner->_tempXP, spawned[20]);
    EXPECT_TRUE(field.spawner->poolXP.empty());
}

TEST_F(GemPool, ReturnedGemsComeBackFirstInFirstOut) {
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 20; ++i) spawned.push_back(field.DropGem({0, 0, 3}));
    // All twenty gems are on the ground, so the pool holds just these two, 5 ahead of 2. The three
    // drops below must give 5, then 2, then a gem made anew. Returning the higher index first
    // tells return order from index order.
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
    // Taken out of the pool by hand, the gem is in neither list. The return must still switch it
    // off, move it to the holder and queue it.
    field.spawner->poolXP.Remove(stray);
    field.spawner->DespawnXP(stray);
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_EQ(stray->transform().position(), field.holder->transform().position());
    EXPECT_EQ(field.spawner->poolXP.back(), stray);
    EXPECT_TRUE(field.spawner->listXP.empty());
}

TEST_F(GemPool, AGemReturnedTwiceWaitsOnce) {
    GameObject* gem = field.DropGem({0, 0, 0});
    field.spawner->DespawnXP(gem);
    // A gem queued twice would be handed out for two drops and stand in two places at once. The
    // pool ends at 19 untouched gems plus this one, 20.
    field.spawner->DespawnXP(gem);
    EXPECT_EQ(std::count(field.spawner->poolXP.begin(), field.spawner->poolXP.end(), gem), 1);
    EXPECT_EQ(field.spawner->poolXP.size(), 20u);
}

// A long match must not pile gems up without end; past the cap, the gem
// farthest from the hero merges into its nearest neighbour.
TEST_F(GemPool, PastTheCapTheFarthestGemMergesIntoItsNeighbourAndKeepsItsWorth) {
    constexpr int kCap = static_cast<int>(XPSpawner::kMaxOnGround);
    std::vector<GameObject*> row;  // x = 10, 11, ..., cap + 9: the last is the farthest
    for (int i = 0; i < kCap; ++i) row.push_back(field.DropGem({10.0f + static_cast<float>(i), 0, 0}));
    EXPECT_EQ(field.spawner->listXP.size(), XPSpawner::kMaxOnGround);

    // The new gem is itself the farthest, at x = cap + 10. Its nearest neighbour is the end of the
    // row at cap + 9, one unit away, whose worth goes from 1 to 2.
    GameObject* beyond = field.DropGem({10.0f + kCap, 0, 0});
    EXPECT_EQ(field.spawner->listXP.size(), XPSpawner::kMaxOnGround);
    EXPECT_FALSE(field.spawner->listXP.Contains(beyond)) << "the farthest merged";
    EXPECT_FALSE(beyond->activeSelf());
    EXPECT_EQ(field.spawner->WorthOf(*row.back()), 2) << "into its nearest neighbour";

    field.DropGem({1, 0, 0});  // near the hero: the farthest, now worth 2, merges again
    EXPECT_FALSE(field.spawner->listXP.Contains(row.back()));
    // The merged worth moves on whole: 1 of its own plus the 2 carried by the end of the row.
    EXPECT_EQ(field.spawner->WorthOf(*row[kCap - 2]), 3);
    EXPECT_EQ(field.spawner->WorthOf(*row.front()), 1);
    int worth = 0;
    for (GameObject* gem : field.spawner->listXP) worth += field.spawner->WorthOf(*gem);
    // Drops so far are the row, the one beyond it and the one near the hero, so cap + 2, though
    // only cap gems lie on the ground.
    EXPECT_EQ(worth, kCap + 2);
}

TEST_F(GemPool, ManyKillsMakeNoMoreGemsThanTheCapAndLoseNoExperience) {
    constexpr int kKills = 2000;
    // The fixed seed gives the same positions on each run, so a failure can be repeated.
    RandomSource random(7);
    for (int i = 0; i < kKills; ++i)
        field.DropGem({random.Range(-80.0f, 80.0f), 0, random.Range(4.0f, 80.0f)});
    int worth = 0;
    for (GameObject* gem : field.spawner->listXP) worth += field.spawner->WorthOf(*gem);
    EXPECT_EQ(worth, kKills);
    EXPECT_EQ(field.spawner->listXP.size(), XPSpawner::kMaxOnGround);
    // Counts gems on the ground and parked ones alike, as both hang under the holder. The one
    // above the cap leaves room for a gem dropped before the merge frees another.
    EXPECT_LE(field.holder->childCount(), static_cast<int>(XPSpawner::kMaxOnGround) + 1) << "gems ever made";

    // Pulled in, they count as the kills' gems would have one by one.
    field.hero->MagnitAllXP();
    field.runner.GameSeconds(0.6f);
    EXPECT_TRUE(field.spawner->listXP.empty());
    // A second hero starts from nothing and gets all 2000 points in one call. Level and leftover
    // experience must match those of the hero who collected merged gems.
    HeroField alone;
    PlayerMoveController& other = alone.Make();
    PlayerMoveControllerAccess::GetXP(other, kKills);
    EXPECT_EQ(field.hero->_level, other._level);
    EXPECT_FLOAT_EQ(field.hero->_curXP, other._curXP);
}

TEST(PropDestroyTest, OnlyADespawnVolumeRemovesTheProp) {
    HeroField field;
    Runtime& rt = field.runner.runtime();
    for (auto [tag, stays] : {std::pair{"Despawn", false}, {"Player", true}, {"Enemy", true}, {"", true}}) {
        GameObject* prop = rt.CreateObject("Tree");
        // A new prop for each tag, since one switched off by the first case would spoil the later
        // ones.
        auto* destroy = prop->AddComponent<PropDestroy>();
        GameObject* other = rt.CreateObject("Other");
        other->tag = tag;
        destroy->OnContact(*other);
        EXPECT_EQ(prop->activeSelf(), stays) << tag;
    }
}

}  // namespace
}  // namespace wg
