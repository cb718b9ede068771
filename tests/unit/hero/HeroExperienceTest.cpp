/*
 * Tests of how the hero earns experience, gains levels and collects what lies on the field. Each
 * test builds its own HeroField and calls Make, which also runs the first frame. Experience tests
 * then credit gems directly through GetXP, with no flight, while pickup tests start a flight by
 * contact, by StartMagnit or by the MagnitAllXP pull and run game time until it lands. The hero's
 * events are static, so the counters are created after Make and count only what the test itself
 * causes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsManager.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

using test::EventCount;
using test::HeroField;

// One GetXP call per gem and no frame run in between, so checks made right after it see only what
// the calls did at once.
void Gems(PlayerMoveController& hero, int n) {
    for (int i = 0; i < n; ++i) PlayerMoveControllerAccess::GetXP(hero);
}

// A gem is worth 15 and a level comes once the sum reaches the bar: 3 gems give 45 of 50, the
// fourth makes 60. At level 6, 36 gems give 540 of 550 and the 37th makes 555. Every level starts
// from zero, so the gem counts hold only because the excess is dropped.
TEST(HeroExperience, CurveAndGemsPerLevel) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    EventCount levels(PlayerMoveController::levelUpChange);
    // Bars of levels 1 to 6 and the 15-point gems that fill each.
    const std::pair<float, int> bars[] = {{50, 4}, {100, 7}, {175, 12}, {275, 19}, {400, 27}, {550, 37}};
    for (int level = 1; level <= 6; ++level) {
        const auto [bar, gems] = bars[level - 1];
        SCOPED_TRACE(level);
        EXPECT_FLOAT_EQ(hero._level, static_cast<float>(level));
        EXPECT_FLOAT_EQ(hero._maxXP, bar);
        EXPECT_FLOAT_EQ(field.xpSlider->_maxXP, bar);  // the bar keeps its own copy in step
        // Stopping one gem short proves that the level comes neither early nor late.
        Gems(hero, gems - 1);
        EXPECT_FLOAT_EQ(hero._level, static_cast<float>(level));
        Gems(hero, 1);
        EXPECT_FLOAT_EQ(hero._curXP, 0.0f);
    }
    EXPECT_EQ(levels.count, 6);
    EXPECT_EQ(field.xpLabel->text, "7");
}

TEST(HeroExperience, ThreeGemsLeaveFortyFiveAndTheFourthGivesLevelTwo) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    // The Slider sits on the same object as XPSlider, so reading it checks the bar's real value
    // and range as well as the number XPSlider keeps.
    Slider* bar = field.xpSlider->GetComponent<Slider>();
    Gems(hero, 3);
    EXPECT_FLOAT_EQ(hero._curXP, 45.0f);
    EXPECT_FLOAT_EQ(bar->value(), 45.0f);
    Gems(hero, 1);
    EXPECT_FLOAT_EQ(hero._level, 2.0f);
    EXPECT_FLOAT_EQ(hero._curXP, 0.0f);
    EXPECT_FLOAT_EQ(hero._maxXP, 100.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(bar->maxValue(), 100.0f);
    EXPECT_EQ(field.xpLabel->text, "2");
}

TEST(HeroExperience, ABigGemGivesOneLevelAndTheExcessIsLost) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    // The gem becomes 15 * 4 = 60, which takes 40 to 100 against a bar of 50. Had the excess been
    // carried over, _curXP would read 50 here instead of 0.
    hero._xpCollectMultiplier = 4.0f;
    hero._curXP = 40.0f;
    Gems(hero, 1);
    EXPECT_FLOAT_EQ(hero._level, 2.0f);
    EXPECT_FLOAT_EQ(hero._curXP, 0.0f);
    EXPECT_FLOAT_EQ(hero._maxXP, 100.0f);
}

TEST(HeroExperience, LevelUpOpensTheChoiceAndShowsItsEffectForTwoSeconds) {
    HeroField field;
    Runtime& rt = field.runner.runtime();
    auto* manager = rt.CreateObject("WeaponsManager")->AddComponent<WeaponsManager>();
    GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");
    LevelUpScreen* choice = LevelUpScreen::Build(*canvas, ScreenStack::Of(*canvas), *manager);
    // One weapon on offer, so the choice has a card to open with.
    manager->_copiesWeapons.push_back(rt.CreateObject("Sword")->AddComponent<WeaponTypeParent>());
    PlayerMoveController& hero = field.Make();
    Gems(hero, 4);
    EXPECT_TRUE(field.levelUpEffect->activeSelf());

    // The choice comes up a second later with the new level and stops the game.
    field.runner.GameSeconds(0.9f);
    // The effect comes on with the gem itself, but at 0.9 s nothing is queued for the choice yet.
    EXPECT_TRUE(manager->levelUpsToShow.empty());
    EXPECT_TRUE(field.runner.Until([] { return Time::timeScale() == 0.0f; }, 64));
    EXPECT_EQ(manager->levelUpsToShow, std::vector<float>{2.0f});

    // The effect's two seconds do not run while the choice is open.
    field.Steps(300);
    EXPECT_TRUE(field.levelUpEffect->activeSelf());
    choice->Close();
    // About 1 s of game time passed before the choice opened, so 0.8 s more makes 1.8 s and the
    // effect is still on; the last 0.2 s brings it to its end.
    field.runner.GameSeconds(0.8f);
    EXPECT_TRUE(field.levelUpEffect->activeSelf());
    field.runner.GameSeconds(0.2f);
    EXPECT_FALSE(field.levelUpEffect->activeSelf());
}

TEST(HeroExperience, AtTheMaximumLevelGemsStillCountButTheLevelStays) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    EventCount levels(PlayerMoveController::levelUpChange);
    EventCount xp(PlayerMoveController::xpChange);
    hero.MaxLevel();
    // Six gems make 90, past the bar of 50, and _curXP simply keeps growing: there is no reset, no
    // level event and no effect, yet each gem still raises xpChange.
    Gems(hero, 6);
    EXPECT_FLOAT_EQ(hero._curXP, 90.0f);
    EXPECT_FLOAT_EQ(hero._level, 1.0f);
    EXPECT_FLOAT_EQ(hero._maxXP, 50.0f);
    EXPECT_EQ(levels.count, 0);
    EXPECT_EQ(xp.count, 6);
    EXPECT_FALSE(field.levelUpEffect->activeSelf());
    EXPECT_EQ(field.xpLabel->text, "MAX");
}

TEST(HeroPickups, EachKindIsCreditedOnArrival) {
    struct Case {
        const char* tag;
        float coinMultiplier;
        float health;
        float coins, gems, healthAfter;
        int balanceRaises, healthRaises;
    };
    // A coin is worth 10 times the multiplier with the fraction cut off, so 0.09 gives 0.9 and
    // credits 0. A potion adds 50, so 30 becomes 80 and 70 stops at 100.
    const Case cases[] = {
        {"Coin", 1.25f, 100, 12, 0, 100, 1, 0},  // 12.5 truncated
        {"Coin", 0.09f, 100, 0, 0, 100, 1, 0},   // nothing, still announced
        {"Coin", 1.0f, 100, 10, 0, 100, 1, 0},   //
        {"Gem", 1.0f, 100, 0, 1, 100, 1, 0},     //
        {"Potion", 1.0f, 30, 0, 0, 80, 0, 1},    // half the maximum
        {"Potion", 1.0f, 70, 0, 0, 100, 0, 1},   // no more than the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.coinMultiplier << " " << c.health);
        // A fresh field for every case, so coins, gems and health never add up across the table.
        HeroField field;
        PlayerMoveController& hero = field.Make();
        hero._coinCollectMultiplier = c.coinMultiplier;
        hero._curHealth = c.health;
        EventCount balance(PlayerMoveController::balance);
        EventCount health(PlayerMoveController::healthChange);
        GameObject* pickup = field.Pickup(c.tag, {3, 0, 0});
        field.Take(pickup);
        EXPECT_FLOAT_EQ(hero.coins, c.coins);
        EXPECT_EQ(hero.gems, c.gems);
        EXPECT_FLOAT_EQ(hero._curHealth, c.healthAfter);
        EXPECT_EQ(balance.count, c.balanceRaises);
        EXPECT_EQ(health.count, c.healthRaises);
        EXPECT_FALSE(pickup->activeSelf());
        // The flight aims half a unit below the hero, but on landing the pickup is put exactly at
        // his position.
        EXPECT_EQ(pickup->transform().position(), hero.transform().position());
    }
}

TEST(HeroPickups, APotionLandingOnAFallenHeroDoesNotRaiseHim) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    GameObject* potion = field.Pickup("Potion", {3, 0, 0});
    hero.OnPickupContact(*potion);
    field.Steps(5);
    hero._curHealth = 10.0f;
    hero.GetHit({}, {}, 3, 50, nullptr);  // killed while it flies in
    ASSERT_LT(hero._curHealth, 0.0f);
    // Taken after the hit and below zero. A potion that still healed would add 50 on landing, and
    // the health bar must keep the same negative value.
    const float fallen = hero._curHealth;
    field.runner.GameSeconds(1.0f);
    EXPECT_FALSE(potion->activeSelf());
    EXPECT_FLOAT_EQ(hero._curHealth, fallen);
    EXPECT_EQ(field.hpSlider->_curHealth, fallen);
}

TEST(HeroPickups, AGemIsCountedAndGoesBackToTheFreeList) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    GameObject* gem = field.DropGem({2, 0, 2});
    field.Take(gem);
    EXPECT_FLOAT_EQ(hero._curXP, 15.0f);
    EXPECT_TRUE(field.xpEffect->isPlaying());
    EXPECT_FALSE(gem->activeSelf());
    // A taken gem does not stay with the hero: it is parked at the holder, far below the field,
    // leaves listXP and joins the end of poolXP.
    EXPECT_EQ(gem->transform().position(), field.holder->transform().position());
    EXPECT_TRUE(field.spawner->listXP.empty());
    EXPECT_EQ(field.spawner->poolXP.back(), gem);
}

TEST(HeroPickups, FlightTakesHalfASecondWhateverTheDistanceAndFollowsTheHero) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    GameObject* near = field.Pickup("Coin", {1, 0, 0});
    GameObject* far = field.Pickup("Gem", {40, 0, 0});
    hero.OnPickupContact(*near);
    hero.OnPickupContact(*far);

    // A quarter of the way at a quarter second: k = (2t)², toward half a
    // unit below the hero.
    field.runner.GameSeconds(0.25f);
    // With k = 0.25 the gem is at 40 * 0.75 = 30, and its height is 0.25 * -0.5 = -0.125. It
    // covers more than a unit per frame here, so a flight one whole frame early or late fails.
    EXPECT_NEAR(far->transform().position().x, 30.0f, 0.7f);
    EXPECT_NEAR(far->transform().position().y, -0.125f, 0.01f);

    // The hero walks off; the flight ends on him all the same.
    field.stick->Set(0.0f, 1.0f);
    field.runner.GameSeconds(0.2f);
    // 0.45 s have passed, so even the coin that started one unit away is still flying; at 0.55 s
    // both have landed.
    EXPECT_TRUE(near->activeSelf());
    EXPECT_TRUE(far->activeSelf());
    field.runner.GameSeconds(0.1f);
    EXPECT_FALSE(near->activeSelf());
    EXPECT_FALSE(far->activeSelf());
    EXPECT_FLOAT_EQ(hero.coins, 10.0f);
    EXPECT_EQ(hero.gems, 1);
    EXPECT_GT(hero.transform().position().z, 0.0f);
    EXPECT_EQ(far->transform().position(), near->transform().position());
}

TEST(HeroPickups, WalkingIntoAPickupStartsItsFlight) {
    HeroField field;
    // Set before Make, because the hero is made from the records as they stand then.
    field.heroData.heroSpeed = 4.0f;
    PlayerMoveController& hero = field.Make();
    GameObject* gem = field.DropGem({0, 0, 4});
    GameObject* potion = field.Pickup("Potion", {0, 0, 6});
    hero._curHealth = 10.0f;
    field.stick->Set(0.0f, 1.0f);
    // At 4 units a second he has walked at most about 1.2 units toward the gem at 4. No contact is
    // reported by hand in this test; walking has to cause it.
    field.runner.GameSeconds(0.3f);
    EXPECT_FALSE(hero.IsInFlight(*gem));  // still out of reach
    field.runner.GameSeconds(2.0f);
    EXPECT_FLOAT_EQ(hero._curXP, 15.0f);
    EXPECT_FLOAT_EQ(hero._curHealth, 60.0f);
    EXPECT_FALSE(potion->activeSelf());
    EXPECT_EQ(field.spawner->poolXP.back(), gem);
}

TEST(HeroPickups, OtherTagsDoNotFly) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    GameObject* enemy = field.Pickup("Enemy", {1, 0, 0});
    EXPECT_FALSE(hero.StartMagnit(*enemy));
    field.runner.GameSeconds(1.0f);
    EXPECT_EQ(enemy->transform().position(), glm::vec3(1, 0, 0));
    EXPECT_TRUE(enemy->activeSelf());
}

TEST(HeroPickups, APickupInFlightIsNotGivenASecondFlight) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    GameObject* gem = field.DropGem({3, 0, 0});
    GameObject* other = field.DropGem({-3, 0, 0});
    EXPECT_TRUE(hero.StartMagnit(*gem));
    field.Steps(5);
    // The end-of-wave pull, then the pulled gem touching the hero again.
    hero.MagnitAllXP();
    // A refused second flight is what keeps one gem from being credited and pooled twice.
    EXPECT_FALSE(hero.StartMagnit(*gem));
    EXPECT_TRUE(hero.IsInFlight(*other));
    field.runner.GameSeconds(1.0f);

    // Two gems make 30; a double credit would show 45. A gem pooled twice would later be handed to
    // two deaths at once.
    EXPECT_FLOAT_EQ(hero._curXP, 30.0f);
    EXPECT_EQ(std::count(field.spawner->poolXP.begin(), field.spawner->poolXP.end(), gem), 1);
    EXPECT_FALSE(hero.IsInFlight(*gem));
    // Two deaths now get two different gems.
    std::vector<GameObject*> handed;
    // Twenty drops, as many as the pool holds, with none taken in between, so each must be a
    // different object. Sorting puts equal pointers side by side for adjacent_find.
    for (int i = 0; i < 20; ++i) handed.push_back(field.DropGem({0, 0, 5}));
    std::sort(handed.begin(), handed.end());
    EXPECT_EQ(std::adjacent_find(handed.begin(), handed.end()), handed.end());
    // Once taken, the same gem flies again when it is dropped anew.
    EXPECT_TRUE(hero.StartMagnit(*gem));
}

TEST(HeroPickups, EndOfWavePullTakesEveryGemOnTheGround) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    for (int i = 0; i < 5; ++i) field.DropGem({10.0f * static_cast<float>(i), 0, 30});
    hero.MagnitAllXP();
    // The gems lie 30 to 50 units away, but a flight lasts half a second at any distance, so 0.6 s
    // lands them all.
    field.runner.GameSeconds(0.6f);
    EXPECT_FLOAT_EQ(hero._level, 2.0f);  // four gems level him up, the fifth starts the next bar
    EXPECT_FLOAT_EQ(hero._curXP, 15.0f);
    EXPECT_TRUE(field.spawner->listXP.empty());
    // The pool is back at its full 20, so no gem was lost or returned twice.
    EXPECT_EQ(field.spawner->poolXP.size(), 20u);
}

TEST(HeroPickups, FlightsFreezeWithGameTime) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    GameObject* coin = field.Pickup("Coin", {4, 0, 0});
    hero.OnPickupContact(*coin);
    field.Steps(4);
    Time::SetTimeScale(0.0f);
    field.Steps(1);  // the write of the clock already advanced
    const glm::vec3 at = coin->transform().position();
    // 100 frames are about 1.5 s, three times a whole flight, so a flight that ignored the time
    // scale would have landed.
    field.Steps(100);
    EXPECT_EQ(coin->transform().position(), at);
    EXPECT_TRUE(coin->activeSelf());
    Time::SetTimeScale(1.0f);
    field.runner.GameSeconds(0.6f);
    EXPECT_FALSE(coin->activeSelf());
}

}  // namespace
}  // namespace wg
