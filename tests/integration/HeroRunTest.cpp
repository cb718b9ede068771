/*
 * Drives one hero through a whole run on a bare test field: he walks over gems and a coin, gains a
 * level, is hit twice, dies, is revived and walks on. The steps share one clock and one hero, so
 * each check rests on those before it: a longer or shorter wait shifts where he stands, what he
 * has picked up and whether a hit lands.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/weapons/WeaponsManager.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

using test::HeroField;

TEST(HeroRun, WalksOverGemsLevelsUpIsHitDiesAndIsRevivedWithAMomentOfImmunity) {
    HeroField field;
    field.heroData.heroSpeed = 4.0f;
    Runtime& rt = field.runner.runtime();
    GameObject* weapons = rt.CreateObject("WeaponsManager");
    weapons->AddComponent<WeaponsManager>();
    PlayerMoveController& hero = field.Make();
    Animator& animator = *hero.GetComponent<Animator>();

    // Four enemies fell along the road to the east, a coin lies beyond them.
    for (float x : {2.0f, 3.5f, 5.0f, 6.5f}) field.DropGem({x, 0, 0});
    field.Pickup("Coin", {8, 0, 0});
    // Pushed east from 0 s and let go at 2.5 s, so the waits of 1 s and 2 s end half a second
    // after he stops.
    field.stick->script = {{0.0f, 1.0f, 0.0f}, {2.5f, 0.0f, 0.0f}};

    field.runner.GameSeconds(1.0f);
    EXPECT_EQ(animator.currentState(), "Walk");
    EXPECT_GT(hero._curXP, 0.0f);
    EXPECT_FLOAT_EQ(hero._level, 1.0f);

    field.runner.GameSeconds(2.0f);
    EXPECT_NEAR(hero.transform().position().x, 10.0f, 0.1f);  // 2.5 s at 4 units a second
    EXPECT_NEAR(glm::dot(hero.transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hero._level, 2.0f);
    EXPECT_FLOAT_EQ(hero._maxXP, 100.0f);
    EXPECT_EQ(field.xpLabel->text, "2");
    EXPECT_FLOAT_EQ(hero.coins, 10.0f);
    EXPECT_TRUE(field.spawner->listXP.empty());
    EXPECT_EQ(field.spawner->poolXP.size(), 20u);
    EXPECT_EQ(animator.currentState(), "Idle");

    // Two enemies catch him.
    hero.GetHit(hero.transform().position(), hero.transform().position() + glm::vec3(1, 0, 0), 3, 30,
                nullptr);
    // 30 of damage takes 27 off 100. At that rate the 90 below would take 81, more than the 73
    // left.
    EXPECT_FLOAT_EQ(hero._curHealth, 73.0f);
    EXPECT_FLOAT_EQ(field.hpSlider->GetComponent<Slider>()->value(), 73.0f);
    field.runner.GameSeconds(0.5f);
    hero.GetHit(hero.transform().position(), hero.transform().position() + glm::vec3(-1, 0, 0), 3, 90,
                nullptr);
    EXPECT_LE(hero._curHealth, 0.0f);
    EXPECT_FALSE(weapons->activeSelf());
    EXPECT_FALSE(field.stickObject->activeSelf());

    // Dead, he lies still whatever the stick said last.
    field.stick->script.clear();
    // Held north through death and revival: he must not move now, and the same reading makes him
    // walk north at the end.
    field.stick->Set(0.0f, 1.0f);
    const glm::vec3 fallen = hero.transform().position();
    field.runner.GameSeconds(2.0f);
    EXPECT_EQ(hero.transform().position(), fallen);
    EXPECT_EQ(animator.currentState(), "Death");
    EXPECT_FLOAT_EQ(field.hpSlider->_curHealth, hero._curHealth);

    // The match revives him.
    hero.Revive();
    EXPECT_FLOAT_EQ(hero._curHealth, 100.0f);
    EXPECT_TRUE(field.stickObject->activeSelf());
    // Immunity still holds 0.2 s after the revival and is over at 0.5 s, when the same hit takes
    // its 27 again.
    field.runner.GameSeconds(0.2f);
    hero.GetHit(hero.transform().position(), hero.transform().position(), 3, 30, nullptr);
    EXPECT_FLOAT_EQ(hero._curHealth, 100.0f);
    field.runner.GameSeconds(0.3f);
    hero.GetHit(hero.transform().position(), hero.transform().position(), 3, 30, nullptr);
    EXPECT_FLOAT_EQ(hero._curHealth, 73.0f);

    // And he walks north again.
    field.runner.GameSeconds(1.0f);
    EXPECT_GT(hero.transform().position().z, fallen.z + 1.0f);
    EXPECT_EQ(animator.currentState(), "Walk");
}

}  // namespace
}  // namespace wg
