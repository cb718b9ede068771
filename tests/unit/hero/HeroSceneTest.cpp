/*
 * Builds the real hero scene from the loaded content and checks that its parts are joined up:
 * keyboard to movement stick to hero, footfall to dust and sound, HUD bars to the hero, gems and
 * bonuses to their spawners. The fixture puts the whole scene together before each test, in an
 * order the builders need: content, then hero, then HUD, with the enemy spawner in place before
 * the bonuses are handed to it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UiFactory.h"
#include "game/content/ContentLoader.h"
#include "game/core/Ticker.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/HPSlider.h"
#include "game/hero/HeroSceneBuilder.h"
#include "game/hero/HeroSounds.h"
#include "game/hero/MoveStick.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/StepScript.h"
#include "game/hero/XPSlider.h"
#include "game/hero/XPSpawner.h"

namespace wg {
namespace {

struct BuiltHero : ::testing::Test {
    HeadlessRunner runner{3, 1.0f / 64.0f};
    PlayerMoveController* hero = nullptr;
    EnemySpawner* spawner = nullptr;

    void SetUp() override {
        // The tick event is static and outlives a scene, so it is emptied before and after each
        // test; a listener left over would otherwise be called in the next one.
        Ticker::OnTick.Clear();
        Runtime& rt = runner.runtime();
        rt.clock().fixedDeltaTime = 1.0f / 64.0f;
        const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
        rt.CreateObject("Ticker")->AddComponent<Ticker>();
        hero = HeroSceneBuilder::Build(rt, *content);
        GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");
        HeroSceneBuilder::BuildHud(*canvas, *hero);
        spawner = rt.CreateObject("EnemySpawner")->AddComponent<EnemySpawner>();
        // Switched off before the first frame; here the spawner only holds the bonuses.
        spawner->gameObject().SetActive(false);
        HeroSceneBuilder::BuildBonuses(rt, *spawner);
        runner.Frames(1);
    }
    void TearDown() override { Ticker::OnTick.Clear(); }
};

TEST_F(BuiltHero, WalksWithTheKeyboardThroughTheMovementStick) {
    ASSERT_NE(dynamic_cast<MoveStick*>(hero->_joystick), nullptr);
    ASSERT_NE(hero->_animatorController, nullptr);
    // Comparing addresses shows that the hero works on the camera's own noise and not on a copy.
    ASSERT_EQ(hero->_noise, &hero->_camera->noise);
    InputSystem& input = runner.runtime().system<InputSystem>();
    input.SetKey(Key::D, true);
    runner.GameSeconds(1.0f);
    // One second at _moveSpeed covers _moveSpeed units; the tolerance leaves room for a late first
    // step.
    EXPECT_NEAR(hero->transform().position().x, hero->_moveSpeed, 0.05f);
    EXPECT_TRUE(hero->_animatorController->GetBool("Move"));
    input.SetKey(Key::D, false);
    runner.Frames(2);
    EXPECT_FALSE(hero->_animatorController->GetBool("Move"));
}

TEST_F(BuiltHero, FootfallsRaiseDustAndAskForTheStepSound) {
    auto* step = hero->GetComponentInChildren<StepScript>();
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->_effect, nullptr);
    struct Heard : Object {
        std::vector<HeroSound> sounds;
    } heard;
    HeroSounds::played.AddListener(heard, [&](HeroSound s) { heard.sounds.push_back(s); });
    step->Step();
    EXPECT_TRUE(step->_effect->isPlaying());
    // The whole list is compared, so a second sound from the same step would fail.
    EXPECT_EQ(heard.sounds, std::vector<HeroSound>{HeroSound::Step});
}

TEST_F(BuiltHero, BarsGemsAndBonusesAreInPlace) {
    EXPECT_FLOAT_EQ(hero->hpSlider->_maxHealth, hero->_maxHealth);
    XPSlider* xp = runner.runtime().FindObjectOfType<XPSlider>();
    ASSERT_NE(xp, nullptr);
    ASSERT_NE(xp->_level, nullptr);
    EXPECT_EQ(xp->_level->text, "1");

    ASSERT_EQ(XPSpawner::Instance->poolXP.size(), 20u);
    for (GameObject* gem : XPSpawner::Instance->poolXP) {
        EXPECT_TRUE(gem->CompareTag("XP"));
        EXPECT_LT(gem->transform().position().y, -100.0f);  // out of reach
    }
    const std::pair<GameObject*, const char*> bonuses[] = {
        {spawner->_coin, "Coin"}, {spawner->_gem, "Gem"}, {spawner->_potion, "Potion"}};
    for (auto [bonus, tag] : bonuses) {
        ASSERT_NE(bonus, nullptr);
        EXPECT_TRUE(bonus->CompareTag(tag));
        EXPECT_FALSE(bonus->activeSelf());
    }
}

}  // namespace
}  // namespace wg
