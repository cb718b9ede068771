/*
 * Checks the damage number an enemy shows when hit: its text and colour, where it stands, how long
 * it lasts and when it is refused. The fixture places two weak enemies on an EnemyField, and its
 * tests drive the first one's DamageText through GetHit or straight through Show. The result is
 * read both from the DamageText and from the feedback's numberCount, which has to follow it up and
 * down.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/enemies/DamageText.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;

TEST(DamageText, RoundsHalvesToEvenAndMarksCriticals) {
    // 7.5 and 13.5 go up to 8 and 14 while 12.5 and 2.5 go down to 12 and 2; rounding halves up
    // would give 13 and 3. Format does not double a critical, it only adds the line above the
    // amount.
    const struct {
        float dam;
        bool crit;
        const char* text;
    } cases[] = {
        {7.5f, false, "8"},         {12.5f, false, "12"},     {13.5f, false, "14"},
        {0.4f, false, "0"},         {10.0f, false, "10"},     {15.0f, true, "Crit!\n15"},
        {20.0f, true, "Crit!\n20"}, {2.5f, true, "Crit!\n2"},
    };
    for (const auto& c : cases) EXPECT_EQ(DamageText::Format(c.dam, c.crit), c.text) << c.dam;
    EXPECT_EQ(DamageText::Colour(true), glm::vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_EQ(DamageText::Colour(false), glm::vec4(1.0f));
}

struct DamageTextOnEnemy : ::testing::Test {
    EnemyField field;
    EnemyController* enemy = nullptr;
    DamageText* number = nullptr;

    void SetUp() override {
        field.Open();
        field.spawner->StopSpawn();
        enemy = field.Place(field.weak, {8, 0, 8});
        field.Place(field.weak, {-8, 0, 8});  // not alone, so hits count
        field.Steps(1);
        number = &enemy->damageText;
    }
};

TEST_F(DamageTextOnEnemy, AHitShowsItsRoundedNumberAboveTheEnemy) {
    EXPECT_FALSE(number->showing());
    EXPECT_EQ(field.feedback->numberCount(), 0u);
    glm::vec3 at = enemy->transform().position();
    enemy->GetHit(7.5f);
    EXPECT_TRUE(number->showing());
    EXPECT_EQ(number->shownText, "8");
    EXPECT_EQ(number->shownColor, glm::vec4(1.0f));
    EXPECT_EQ(field.feedback->numberCount(), 1u) << "the scene draws it";
    // The enemy has to move first, or a number that followed it would pass the position check
    // below as well.
    field.Steps(2);
    ASSERT_NE(enemy->transform().position(), at) << "the enemy walks on";
    // It stays where the hit landed, 6 units up, whatever the enemy does.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(number->initPos[i], at[i] + (i == 1 ? 6.0f : 0.0f), 1e-4f) << i;
}

TEST_F(DamageTextOnEnemy, OnlyOneNumberAtATime) {
    number->Show(15.0f, true);
    EXPECT_EQ(number->shownText, "Crit!\n15");
    EXPECT_EQ(number->shownColor, DamageText::Colour(true));
    field.runner.GameSeconds(0.5f);
    // Refused outright while the first is up: it neither replaces that number nor waits its turn,
    // as the check at 1 s shows.
    number->Show(3.0f, false);
    EXPECT_EQ(number->shownText, "Crit!\n15");
    EXPECT_EQ(field.feedback->numberCount(), 1u);
    field.runner.GameSeconds(0.5f);  // 1 s after the first: it is gone
    EXPECT_FALSE(number->showing());
    EXPECT_EQ(field.feedback->numberCount(), 0u);
    number->Show(3.0f, false);
    EXPECT_TRUE(number->showing());
    EXPECT_EQ(number->shownText, "3");
    EXPECT_EQ(field.feedback->numberCount(), 1u);
}

TEST_F(DamageTextOnEnemy, StaysForNineTenthsOfASecond) {
    number->Show(4.0f, false);
    // 0.86 s falls just short of 0.9, and 0.86 + 0.08 = 0.94 just past it.
    field.runner.GameSeconds(0.86f);
    EXPECT_TRUE(number->showing());
    field.runner.GameSeconds(0.08f);
    EXPECT_FALSE(number->showing());
}

TEST_F(DamageTextOnEnemy, StopHidesAtOnceAndAHiddenEnemyShowsNothing) {
    number->Show(4.0f, false);
    number->Stop();
    EXPECT_FALSE(number->showing());
    EXPECT_EQ(field.feedback->numberCount(), 0u);
    number->Show(4.0f, false);
    field.spawner->DespawnEnemy(&enemy->gameObject());
    EXPECT_FALSE(number->showing()) << "it goes with its enemy";
    EXPECT_EQ(field.feedback->numberCount(), 0u);
    // The object is inactive in the pool now, so Show has to leave the number hidden.
    number->Show(4.0f, false);
    EXPECT_FALSE(number->showing());
}

TEST(DamageTextOnBoss, StandsTenUnitsUp) {
    EnemyField field;
    field.Open();
    field.spawner->StopSpawn();
    field.spawner->SpawnBoss();
    field.Steps(1);
    auto* boss = field.spawner->_enemies.back()->GetComponent<BossController>();
    EXPECT_EQ(boss->damageText.goTop, 10);
    glm::vec3 at = boss->transform().position();
    // This call settles where the number stands: the boss's position is read before it, and a step
    // passes before the comparison.
    boss->damageText.Show(50.0f, false);
    field.Steps(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(boss->damageText.initPos[i], at[i] + (i == 1 ? 10.0f : 0.0f), 1e-4f) << i;
}

}  // namespace
}  // namespace wg
