/*
 * Checks what changes the hero's health: hits, death, regeneration, life steal and revival. A hit
 * takes the damage less the share held off by defence, then either announces the new health or
 * starts the death sequence; both set damagePause and clear allowRegen. The pause blocks further
 * hits and ends after 0.4 s of game time, but after death it lasts until Revive. Many tests write
 * health, defence or timers straight into the hero to reach an edge, and then act and run steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/weapons/WeaponsManager.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

using test::EventCount;
using test::HeroField;

// Prefixes of the lines GetHit logs, with the health right behind them; the closing space is part
// of the text compared.
constexpr const char* kBars = "|||||||||||||||||||||||||||||||||| ";
constexpr const char* kBarsAfter = "||||||||||||||||||||||||||||||||||after ";

// An enemy's touch, with the push.
void Touch(PlayerMoveController& hero, float damage) {
    // The fifth argument is the body to push back, none here; the call with four arguments is the
    // hit of a skill area.
    hero.GetHit(hero.transform().position(), glm::vec3(1, 0, 0), 3.0f, damage, nullptr);
}

// The expected health is health - damage × (1 - defence).
struct HitCase {
    float defence, health, damage, after;
    bool dies;
};

TEST(HeroVitals, DefenceRemovesItsFractionOfTheDamageWithoutLimits) {
    // With a defence of 1.5 the factor is -0.5, so 20 damage gives 100 + 10 = 110; with 0.5, 40
    // damage takes 20 from 10 and leaves -10.
    const HitCase cases[] = {
        {0.1f, 100, 20, 82, false},   // 18 removed
        {1.0f, 100, 30, 100, false},  // harmless
        {1.5f, 100, 20, 110, false},  // heals past the maximum
        {0.0f, 50, 50, 0, true},      // exactly 0 kills
        {0.5f, 10, 40, -10, true},    // no lower bound
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "defence " << c.defence << ", damage " << c.damage);
        HeroField field;
        PlayerMoveController& hero = field.Make();
        hero._defence = c.defence;
        hero._curHealth = c.health;
        EventCount health(PlayerMoveController::healthChange);
        Touch(hero, c.damage);
        EXPECT_FLOAT_EQ(hero._curHealth, c.after);
        EXPECT_EQ(hero.GetComponent<Animator>()->GetBool("Death"), c.dies);
        // A survived hit is announced and shown; the fatal one goes to the bar directly.
        EXPECT_EQ(health.count, c.dies ? 0 : 1);
        EXPECT_FLOAT_EQ(field.hpSlider->_curHealth, c.after);
        EXPECT_TRUE(hero.damagePause);
        EXPECT_FALSE(hero.allowRegen);
    }
}

TEST(HeroVitals, SecondHitInTheSameStepFindsThePauseAndOnlyLogsItsClosingLine) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    // Started after Make, so the capture holds only the lines of the two touches: three from the
    // first and one from the second.
    LogCapture log;
    Touch(hero, 20);
    Touch(hero, 20);
    EXPECT_FLOAT_EQ(hero._curHealth, 82.0f);

    std::vector<std::string> lines;
    for (const auto& line : log.lines()) lines.push_back(line.text);
    EXPECT_EQ(lines,
              (std::vector<std::string>{std::string(kBars) + "100", "100 20 0.1",
                                        std::string(kBarsAfter) + "82", std::string(kBarsAfter) + "82"}));
}

TEST(HeroVitals, SkillAreaHitSwapsTheLogPrefixes) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    LogCapture log;
    hero.GetHit(hero.transform().position(), glm::vec3(0), 5.0f, 10.0f);
    EXPECT_FLOAT_EQ(hero._curHealth, 91.0f);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, std::string(kBarsAfter) + "100");
    EXPECT_EQ(log.lines()[1].text, "100 10 0.1");
    EXPECT_EQ(log.lines()[2].text, std::string(kBars) + "91");
}

TEST(HeroVitals, HitPauseLastsFourTenthsOfGameTimeAndStopsTheShake) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    field.camera->noise.amplitudeGain = 1.0f;
    Touch(hero, 20);
    EXPECT_EQ(field.camera->noise.amplitudeGain, 0.0f);

    field.runner.GameSeconds(0.35f);
    // Inside the pause this touch takes nothing, and it does not extend the pause either: at 0.45
    // s, counted from the first touch, it is over.
    Touch(hero, 20);
    EXPECT_FLOAT_EQ(hero._curHealth, 82.0f);
    EXPECT_FALSE(hero.allowRegen);

    field.runner.GameSeconds(0.1f);
    EXPECT_FALSE(hero.damagePause);
    EXPECT_TRUE(hero.allowRegen);
    Touch(hero, 20);
    EXPECT_FLOAT_EQ(hero._curHealth, 64.0f);
}

TEST(HeroVitals, HitPauseDoesNotRunOutWhileTheGameIsFrozen) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    Touch(hero, 20);
    Time::SetTimeScale(0.0f);
    // At a time scale of 0 no game time passes, so even 200 steps do not use up the 0.4 s.
    field.Steps(200);
    EXPECT_TRUE(hero.damagePause);
    Time::SetTimeScale(1.0f);
    field.runner.GameSeconds(0.5f);
    EXPECT_FALSE(hero.damagePause);
}

TEST(HeroVitals, DeathHidesWeaponsAndStickAndIgnoresFurtherHits) {
    HeroField field;
    GameObject* weapons = field.runner.runtime().CreateObject("WeaponsManager");
    weapons->AddComponent<WeaponsManager>();
    PlayerMoveController& hero = field.Make();
    hero._curHealth = 10.0f;
    // Takes 45 from his 10 health, so he dies at -35.
    Touch(hero, 50);

    EXPECT_FALSE(weapons->activeSelf());
    EXPECT_FALSE(field.stickObject->activeSelf());
    EXPECT_TRUE(hero.GetComponent<Animator>()->GetBool("Death"));
    EXPECT_EQ(hero._moveVector, glm::vec3(0.0f));
    const float dead = hero._curHealth;

    field.runner.GameSeconds(2.0f);  // long after any pause would have ended
    EXPECT_TRUE(hero.damagePause);
    Touch(hero, 50);
    EXPECT_FLOAT_EQ(hero._curHealth, dead);
    // The model lies down; the body is heavy and enemies pass through it.
    EXPECT_EQ(hero.GetComponent<Animator>()->currentState(), "Death");
    EXPECT_FLOAT_EQ(hero._rb->mass(), 100.0f);
    EXPECT_FLOAT_EQ(hero._rb->linearDamping(), 100.0f);
    EXPECT_TRUE(hero._collider->isTrigger());

    // Revive has to undo what death did to the body: without it he would stay heavy, damped and a
    // trigger that enemies pass through.
    hero.Revive();
    EXPECT_FLOAT_EQ(hero._rb->mass(), 5.0f);
    EXPECT_FLOAT_EQ(hero._rb->linearDamping(), 1.0f);
    EXPECT_FALSE(hero._collider->isTrigger());
}

TEST(HeroVitals, AnEnemysTouchThrowsItBackAndASkillAreaPushesNothing) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    GameObject* enemy = field.runner.runtime().CreateObject("Enemy");
    enemy->tag = "Enemy";
    enemy->transform().SetPosition({3, 0, 0});
    // Facing the hero along -x, so being thrown back means +x.
    enemy->transform().LookAt(hero.transform().position());
    auto* body = enemy->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    enemy->AddComponent<SphereCollider>(0.5f);

    hero.GetHit(hero.transform().position(), enemy->transform().position(), 3, 10, body);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);  // away from the hero, impulse 2 on mass 1
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);

    body->SetVelocity(glm::vec3(0.0f));
    // The wait lets the hit pause run out. Otherwise the second hit would be ignored, and a body
    // at rest would prove nothing; 82 = 100 - 9 - 9 shows that it landed.
    field.runner.GameSeconds(0.5f);
    hero.GetHit(hero.transform().position(), enemy->transform().position(), 3, 10);
    EXPECT_FLOAT_EQ(hero._curHealth, 82.0f);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
}

TEST(HeroVitals, RegenerationBeatAddsStatPlusBaseOncePastEachSecond) {
    // Steps of a quarter second add up without rounding, so four of them are exactly 1 and the
    // test can tell reaching a second from passing it.
    HeroField field(0.25f);
    field.heroData.heroRegenerate = 0.3f;
    PlayerMoveController& hero = field.Make();
    hero._regeneration = 1.7f;  // 2 with the base
    hero._curHealth = 99.5f;
    hero._regenTime = 0.0f;
    EventCount health(PlayerMoveController::healthChange);

    field.Steps(4);  // exactly 1 s: not past it
    EXPECT_FLOAT_EQ(hero._curHealth, 99.5f);
    field.Steps(1);
    EXPECT_FLOAT_EQ(hero._curHealth, 101.5f);  // not capped at the maximum
    EXPECT_EQ(health.count, 1);
    EXPECT_FLOAT_EQ(hero._regenTime, 0.0f);  // the excess is dropped

    hero._curHealth = 50.0f;
    // Had the 0.25 s left from the first beat been kept, the timer would pass 1 s within these
    // four steps and the beat would come early.
    field.Steps(4);
    EXPECT_FLOAT_EQ(hero._curHealth, 50.0f);
    field.Steps(1);
    EXPECT_FLOAT_EQ(hero._curHealth, 52.0f);

    hero._curHealth = 101.5f;  // above the maximum: no beat
    field.Steps(5);
    EXPECT_FLOAT_EQ(hero._curHealth, 101.5f);
}

TEST(HeroVitals, NoRegenerationOrLifeStealForTheDeadOrWhenRegenerationIsOff) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    hero._regeneration = 5.0f;
    hero._vamp = 0.5f;

    hero._curHealth = 0.0f;
    PlayerMoveControllerAccess::Regenerate(hero);
    hero.Vamp(40);
    EXPECT_FLOAT_EQ(hero._curHealth, 0.0f);

    hero._curHealth = 50.0f;
    hero.allowRegen = false;
    PlayerMoveControllerAccess::Regenerate(hero);
    EXPECT_FLOAT_EQ(hero._curHealth, 50.0f);
    hero.Vamp(40);  // life steal does not ask allowRegen
    EXPECT_FLOAT_EQ(hero._curHealth, 70.0f);
}

TEST(HeroVitals, LifeStealHealsItsShareOfTheDamageBelowTheMaximum) {
    struct Case {
        float vamp, health, damage, after;
        int raises;
    };
    // The limit is asked before healing, not after: at 99 the full 10 is added and gives 109, at
    // 100 nothing is added or announced.
    const Case cases[] = {
        {0.25f, 50, 20, 55, 1},
        {0.0f, 50, 20, 50, 1},    // announced even when nothing is gained
        {1.0f, 99, 10, 109, 1},   // not capped
        {0.5f, 100, 20, 100, 0},  // at full health nothing happens
    };
    for (const Case& c : cases) {
        HeroField field;
        PlayerMoveController& hero = field.Make();
        hero._vamp = c.vamp;
        hero._curHealth = c.health;
        EventCount health(PlayerMoveController::healthChange);
        hero.Vamp(c.damage);
        EXPECT_FLOAT_EQ(hero._curHealth, c.after) << c.vamp << " " << c.health;
        EXPECT_EQ(health.count, c.raises);
    }
}

TEST(HeroVitals, ReviveRestoresFullHealthStickAndImmunityForFourTenths) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    Animator& animator = *hero.GetComponent<Animator>();
    hero._curHealth = 5.0f;
    // Set by hand, to see that Revive clears it.
    hero.deadFromFall = true;
    Touch(hero, 50);
    field.runner.GameSeconds(1.0f);
    ASSERT_TRUE(animator.GetBool("Death"));

    EventCount health(PlayerMoveController::healthChange);
    hero.Revive();
    EXPECT_FLOAT_EQ(hero._curHealth, 100.0f);
    EXPECT_TRUE(field.stickObject->activeSelf());
    EXPECT_FALSE(animator.GetBool("Death"));
    // No step has run since Revive, so the trigger is still waiting to be used.
    EXPECT_TRUE(animator.IsTriggerSet("Revive"));
    EXPECT_EQ(health.count, 1);
    EXPECT_FALSE(hero.deadFromFall);
    // Regeneration is allowed at once, although hits are still held off for 0.4 s.
    EXPECT_TRUE(hero.allowRegen);

    field.runner.GameSeconds(0.3f);
    Touch(hero, 20);
    EXPECT_FLOAT_EQ(hero._curHealth, 100.0f);
    // 0.45 s after the revival the immunity is over and 20 damage takes 18 again.
    field.runner.GameSeconds(0.15f);
    Touch(hero, 20);
    EXPECT_FLOAT_EQ(hero._curHealth, 82.0f);

    // He walks again.
    field.runner.GameSeconds(0.5f);
    field.stick->Set(1.0f, 0.0f);
    const float x = hero.transform().position().x;
    field.Steps(5);
    EXPECT_GT(hero.transform().position().x, x);
}

TEST(HeroVitals, HealthBarFollowsEveryChange) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    // The bar's Slider sits on the same object; its values are read to see what is drawn, not just
    // what HPSlider stores.
    Slider* slider = field.hpSlider->GetComponent<Slider>();
    Touch(hero, 20);
    EXPECT_FLOAT_EQ(slider->value(), 82.0f);
    hero.ChangeMaxHealth(50);
    EXPECT_FLOAT_EQ(slider->maxValue(), 150.0f);
    hero._vamp = 1.0f;
    hero.Vamp(8);
    EXPECT_FLOAT_EQ(slider->value(), 90.0f);
}

}  // namespace
}  // namespace wg
