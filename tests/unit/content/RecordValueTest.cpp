/*
 * Pins down how content records behave as values: equality, hash, clone and text form, for
 * WaveData and LevelData. Numbers compare by value, while the lists and the boss reference compare
 * by identity, so two MakeWave results differ until they share a boss as well as a list. Copies
 * and clones carry the same list pointer, so elements added through one show in the other.
 * Equality also depends on the record's runtime kind, which TimedBossWave exercises.
 */
#include <cmath>
#include <limits>
#include <unordered_set>

#include <gtest/gtest.h>

#include "game/core/LevelData.h"
#include "game/core/WaveData.h"

namespace wg {
namespace {

// A kind derived from WaveData: never equal to a plain WaveData.
class TimedBossWave : public WaveData {
public:
    // With no fields added, this type is the one thing that tells the record from a default
    // WaveData in the test of kinds.
    std::type_index EqualityContract() const override { return typeid(TimedBossWave); }
    const char* KindName() const override { return "TimedBossWave"; }
};

// Allocates a new object per call, so two enemies with the same id are still different references.
EnemyRef MakeEnemy(const std::string& id) {
    return std::make_shared<const EnemySO>(id, 0, 5.0f, 10.0f, 2.0f, nullptr, nullptr);
}

// The boss is made afresh on each call: callers that want two equal waves must copy bossData
// across as well as pass the same list.
WaveData MakeWave(std::shared_ptr<EnemyList> enemies) {
    WaveData wave;
    wave.duration = 60;
    wave.maxEnemies = 30;
    wave.enemiesHealthMultiplier = 1.2f;
    wave.enemiesDamageMultiplier = 1.0f;
    wave.enemiesSpeedMultiplier = 0.5f;
    wave.bossWave = true;
    wave.bossData = MakeEnemy("treant");
    wave.enemyData = std::move(enemies);
    return wave;
}

TEST(WaveDataTest, DefaultRecordHasZeroNumbersAndNoReferences) {
    WaveData wave;
    EXPECT_EQ(wave.duration, 0);
    EXPECT_EQ(wave.maxEnemies, 0);
    EXPECT_EQ(wave.enemiesHealthMultiplier, 0.0f);
    EXPECT_FALSE(wave.bossWave);
    EXPECT_EQ(wave.bossData, nullptr);
    EXPECT_EQ(wave.enemyData, nullptr);
    EXPECT_EQ(wave, WaveData());
}

TEST(WaveDataTest, CloneEqualsOriginalAndSharesItsList) {
    WaveData original = MakeWave(std::make_shared<EnemyList>(EnemyList{MakeEnemy("slime")}));
    std::unique_ptr<ContentRecord> clone = original.Clone();
    // The static_cast further down relies on this check, so it must stop the test on failure.
    ASSERT_NE(dynamic_cast<WaveData*>(clone.get()), nullptr);
    EXPECT_TRUE(clone->Equals(&original));
    EXPECT_TRUE(original.Equals(clone.get()));
    EXPECT_EQ(clone->GetHashCode(), original.GetHashCode());

    // One enemy plus this one makes two, seen from the original although the push went through the
    // clone.
    static_cast<WaveData*>(clone.get())->enemyData->push_back(MakeEnemy("wolf"));
    ASSERT_EQ(original.enemyData->size(), 2u);
    EXPECT_EQ(original.enemyData->back()->id(), "wolf");

    WaveData copy = original;  // a plain copy shares just as a clone does
    EXPECT_EQ(copy.enemyData, original.enemyData);
}

TEST(WaveDataTest, ListsAndReferencesCompareByIdentity) {
    auto list = std::make_shared<EnemyList>(EnemyList{MakeEnemy("slime")});
    WaveData a = MakeWave(list);
    WaveData b = MakeWave(list);
    // Without this line a and b would differ by their separately made bosses.
    b.bossData = a.bossData;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    WaveData c = MakeWave(std::make_shared<EnemyList>(*list));  // same elements, another list
    c.bossData = a.bossData;
    EXPECT_FALSE(a == c);

    // Here the list is shared, so the boss is the sole difference.
    WaveData d = MakeWave(list);  // another boss object with the same values
    EXPECT_FALSE(a == d);
}

TEST(WaveDataTest, EveryFieldTakesPartInEquality) {
    auto list = std::make_shared<EnemyList>();
    const WaveData base = MakeWave(list);
    // One change per field, each away from MakeWave's value, such as duration 60 to 61. The last
    // swaps an empty list for another empty list, which differs by identity alone. A field added
    // to WaveData needs an entry here to be covered.
    std::vector<std::function<void(WaveData&)>> changes = {
        [](WaveData& w) { w.duration = 61; },
        [](WaveData& w) { w.maxEnemies = 31; },
        [](WaveData& w) { w.enemiesHealthMultiplier = 1.3f; },
        [](WaveData& w) { w.enemiesDamageMultiplier = 2.0f; },
        [](WaveData& w) { w.enemiesSpeedMultiplier = 0.6f; },
        [](WaveData& w) { w.bossWave = false; },
        [](WaveData& w) { w.bossData = nullptr; },
        [](WaveData& w) { w.enemyData = std::make_shared<EnemyList>(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy each round keeps changes from piling up, and it shares base's boss and
        // list, so one field differs at a time.
        WaveData changed = base;
        changes[i](changed);
        EXPECT_FALSE(changed == base) << "change " << i;
        EXPECT_FALSE(base.Equals(&changed)) << "change " << i;
    }
}

TEST(WaveDataTest, NaNEqualsNaNAndSignedZerosAgreeInHash) {
    auto list = std::make_shared<EnemyList>();
    WaveData a = MakeWave(list);
    WaveData b = a;
    a.enemiesHealthMultiplier = std::numeric_limits<float>::quiet_NaN();
    // The negated NaN has another sign bit, so comparing raw bits would fail here just as the
    // plain == operator would.
    b.enemiesHealthMultiplier = -std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    a.enemiesHealthMultiplier = 0.0f;
    // The two zeros compare equal under == but differ in their bits; a hash taken from the raw
    // bits would break the rule that equal records hash alike.
    b.enemiesHealthMultiplier = -0.0f;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    // The lookup needs both halves: the hash to reach the right bucket, then equality to accept
    // the -0.0f record as the 0.0f one.
    std::unordered_set<WaveData> set{a};
    EXPECT_EQ(set.count(b), 1u);
}

TEST(WaveDataTest, KindsNeverEqualAcrossOrDownTheHierarchy) {
    WaveData wave;
    LevelData level;
    EXPECT_FALSE(wave.Equals(&level));
    EXPECT_FALSE(level.Equals(&wave));
    EXPECT_NE(wave.GetHashCode(), level.GetHashCode());

    TimedBossWave derived;  // same (default) field values as `wave`
    EXPECT_FALSE(wave.Equals(&derived));
    EXPECT_FALSE(derived.Equals(&wave));
    EXPECT_TRUE(derived.Equals(&derived));
}

TEST(WaveDataTest, AbsentRecordsCompareLikeTheOperators) {
    WaveData wave;
    EXPECT_TRUE(ContentRecord::Equals(nullptr, nullptr));
    EXPECT_FALSE(ContentRecord::Equals(&wave, nullptr));
    EXPECT_FALSE(ContentRecord::Equals(nullptr, &wave));
    EXPECT_FALSE(wave.Equals(static_cast<const WaveData*>(nullptr)));
    EXPECT_TRUE(ContentRecord::Equals(&wave, &wave));
}

TEST(WaveDataTest, TextFormListsEveryFieldInOrder) {
    WaveData wave = MakeWave(std::make_shared<EnemyList>());
    EXPECT_EQ(wave.ToString(),
              "WaveData { duration = 60, maxEnemies = 30, enemiesHealthMultiplier = 1.2, "
              "enemiesDamageMultiplier = 1, enemiesSpeedMultiplier = 0.5, bossWave = True, "
              "bossData = treant (EnemySO), enemyData = List<EnemySO> }");

    wave.bossData = nullptr;
    wave.bossWave = false;
    // A third prints with seven digits. The comma in the text searched for below proves that no
    // further digit follows.
    wave.enemiesHealthMultiplier = 1.0f / 3.0f;
    std::string text = wave.ToString();
    EXPECT_NE(text.find(", bossData = , enemyData = "), std::string::npos) << text;
    EXPECT_NE(text.find("bossWave = False"), std::string::npos) << text;
    EXPECT_NE(text.find("enemiesHealthMultiplier = 0.3333333,"), std::string::npos) << text;
}

TEST(LevelDataTest, TextFormEqualityAndClone) {
    LevelData level;
    // An empty reference prints as nothing, so the two spaces before the brace are the one after
    // the equals sign and the one before the brace.
    EXPECT_EQ(level.ToString(), "LevelData { maxReward = 0, waveData = , weapUnlocked =  }");

    level.maxReward = 300;
    level.waveData = std::make_shared<WaveList>(1);
    level.weapUnlocked = RecordRef("weapon", "axe");
    EXPECT_EQ(level.ToString(),
              "LevelData { maxReward = 300, waveData = List<WaveData>, weapUnlocked = axe (weapon) }");

    auto clone = level.Clone();
    EXPECT_TRUE(clone->Equals(&level));
    EXPECT_EQ(clone->GetHashCode(), level.GetHashCode());
    // The list began with one wave; adding through the clone gives the level two.
    static_cast<LevelData*>(clone.get())->waveData->emplace_back();
    EXPECT_EQ(level.WaveCount(), 2);

    LevelData other = level;
    other.weapUnlocked = RecordRef("weapon", "shield");
    EXPECT_FALSE(other == level);
    other = level;
    // The waves are copied into a new list, so equal contents still count as different.
    other.waveData = std::make_shared<WaveList>(*level.waveData);
    EXPECT_FALSE(other == level);
    other = level;
    other.maxReward = 301;
    EXPECT_FALSE(other == level);
}

}  // namespace
}  // namespace wg
