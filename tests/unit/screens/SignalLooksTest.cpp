/*
 * Checks the looks of the game's signals twice: first as plain data, then as a running battle
 * shows them. The data tests work on the SignalLooks table alone, passing its colours through the
 * colour vision simulation and comparing luminance, with a separate test of that simulation. The
 * battle tests build on MatchScene and need a started match, at a timed stage or a boss fight,
 * before they look up any object. They compare material colours for exact equality with the table,
 * so a colour changed on one side only makes them fail.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ShakeNoise.h"
#include "engine/render/VirtualCamera.h"
#include "game/enemies/AttackWarning.h"
#include "game/enemies/BossController.h"
#include "game/hero/HeroSceneBuilder.h"
#include "game/hero/LowHealthWarning.h"
#include "game/profile/GameSettings.h"
#include "game/ui/SignalLooks.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

constexpr ColorVision kVisions[] = {ColorVision::Typical, ColorVision::Protanopia, ColorVision::Deuteranopia,
                                    ColorVision::Tritanopia};
// Luminance apart enough to read at a glance on the field.
constexpr float kBrightnessApart = 0.15f;

// What must be read apart is apart in shape and in brightness for every colour
// vision, not only in hue.
TEST(SignalLooks, KindsDifferInShapeAndBrightnessForEveryColourVision) {
    const auto all = SignalLooks::All();
    // Starting j at i + 1 compares each pair once and never a look with itself.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const SignalLook& a = all[i];
            const SignalLook& b = all[j];
            SCOPED_TRACE(std::string(a.name) + " and " + b.name);
            EXPECT_NE(a.shape, b.shape);
            // Two looks of one kind need only differ in shape; the brightness gap is asked between
            // kinds, where a mix-up would change what the signal means.
            if (a.kind == b.kind) continue;
            for (ColorVision vision : kVisions) {
                const float la = SignalLooks::Luminance(SignalLooks::Seen(glm::vec3(a.color), vision));
                const float lb = SignalLooks::Luminance(SignalLooks::Seen(glm::vec3(b.color), vision));
                EXPECT_GE(std::abs(la - lb), kBrightnessApart) << "vision " << static_cast<int>(vision);
            }
        }
    // A warning beats; a pickup holds still.
    for (const SignalLook& look : all) EXPECT_EQ(look.pulses, look.kind != SignalKind::Pickup) << look.name;
}

// The simulation itself: greys stay greys, and a red and a green of equal
// brightness, plain to a typical eye, become alike without red or green cones.
TEST(SignalLooks, TheColourVisionSimulationKeepsGreysAndMergesRedWithGreen) {
    for (ColorVision vision : kVisions)
        for (float grey : {0.0f, 0.5f, 1.0f}) {
            const glm::vec3 seen = SignalLooks::Seen(glm::vec3(grey), vision);
            EXPECT_NEAR(seen.x, grey, 0.01f);
            EXPECT_NEAR(seen.z, grey, 0.01f);
        }
    // These two differ by 0.35 in red and 0.2 in green, so their distance is sqrt(0.1225 + 0.04),
    // about 0.40, just over the 0.35 asked. Simulated, they must come closer than 0.2, about half
    // of that.
    const glm::vec3 red{0.8f, 0.35f, 0.2f};
    const glm::vec3 green{0.45f, 0.55f, 0.2f};
    auto apart = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b); };
    EXPECT_GT(apart(red, green), 0.35f);
    for (ColorVision vision : {ColorVision::Protanopia, ColorVision::Deuteranopia})
        EXPECT_LT(apart(SignalLooks::Seen(red, vision), SignalLooks::Seen(green, vision)), 0.2f);
}

class SignalsInBattle : public test::MatchScene {
protected:
    static glm::vec4 ColourOf(GameObject* part) { return part->GetComponent<MeshRenderer>()->material.color; }
    // Starts a new match on each call, so a reference from an earlier call must not be used after
    // it. The boss is looked up only once the timer has run out, as that is what brings on the
    // boss fight.
    BossController& SpawnedBoss() {
        StartAtBossWave();
        RunOutTimer();
        EXPECT_EQ(match()._stage, Stage::BossFight);
        return *runner.Find<BossController>();
    }
    float Shake() { return hero()._camera->noise.amplitudeGain; }
};

TEST_F(SignalsInBattle, TheFieldShowsTheLooksOfTheTable) {
    Start();
    OpenTimedStage();
    EXPECT_EQ(ColourOf(spawner()._coin->FindChild("Coin")), SignalLooks::kCoin.color);
    EXPECT_EQ(ColourOf(spawner()._gem->FindChild("Gem")), SignalLooks::kGem.color);
    EXPECT_EQ(ColourOf(spawner()._gem->FindChild("GemPoint")), SignalLooks::kGem.color)
        << "a diamond of two points";
    EXPECT_EQ(ColourOf(spawner()._potion->FindChild("Flask")), SignalLooks::kPotion.color);
    // The experience crystal is not read from the spawner like the pickups above, so a copy is
    // made from its own builder.
    GameObject* crystal = runner.runtime().Instantiate(HeroSceneBuilder::Gem());
    EXPECT_EQ(ColourOf(crystal->FindChild("Crystal")), SignalLooks::kExperience.color);
    EXPECT_EQ(runner.Find<LowHealthWarning>(true)->color, SignalLooks::kLowHealth.color);
}

TEST_F(SignalsInBattle, LowHealthShowsBelowAThirdAndNeverForAHeroWhoIsDown) {
    struct Case {
        float health;
        bool shows;
    };
    Start();
    OpenTimedStage();
    auto* warning = runner.Find<LowHealthWarning>(true);
    // With a maximum of 100 the case values read as percentages, and with regeneration off the
    // health set here is not raised during the frame that follows.
    hero()._maxHealth = 100.0f;
    hero().allowRegen = false;
    // 31 and 29.5 bracket the point where the warning switches on; 0 checks that the lowest health
    // of all shows nothing.
    for (Case c :
         {Case{100.0f, false}, Case{31.0f, false}, Case{29.5f, true}, Case{4.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.health);
        hero()._curHealth = c.health;
        runner.Frames(1);
        EXPECT_EQ(warning->showing(), c.shows);
        EXPECT_EQ(warning->heart->activeSelf(), c.shows);
        EXPECT_EQ(warning->strength() > 0.0f, c.shows);
    }
    // It beats: over a second its strength rises and falls.
    hero()._curHealth = 20.0f;
    // Each starts at the opposite end of the range, so the first sample between 0 and 1 replaces
    // both.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 50; ++i) {
        runner.Frames(1);
        low = std::min(low, warning->strength());
        high = std::max(high, warning->strength());
    }
    EXPECT_GT(high - low, 0.25f);
}

// The boss's skill: the warning stands on the ground from the wind-up, the floor
// inside it shows while the skill strikes, and the slam shakes the camera when the
// settings allow it.
TEST_F(SignalsInBattle, TheBossSkillIsWarnedOfAndItsSlamShakesTheCamera) {
    for (bool shake : {true, false}) {
        SCOPED_TRACE(shake ? "shake on" : "shake off");
        GameSettings::SetScreenShake(shake);
        BossController& boss = SpawnedBoss();
        ASSERT_NE(boss._warning, nullptr);
        EXPECT_FALSE(boss._warning->gameObject().activeInHierarchy());
        // Set up so that a single direct call of UpdateLogic begins the wind-up, with no waiting
        // for the skill to come round.
        boss.canBeShoot = true;
        boss.skillTime = 10.0f;
        boss.UpdateLogic();
        ASSERT_TRUE(boss._doSkill);
        EXPECT_TRUE(boss._warning->gameObject().activeInHierarchy());
        EXPECT_FALSE(boss._warning->_armed->activeSelf()) << "it warns before it strikes";
        EXPECT_EQ(ColourOf(boss._warning->_ring->GetChild(0)), SignalLooks::kAttackWarning.color);

        boss.StartSkill();
        EXPECT_TRUE(boss._warning->_armed->activeSelf());
        runner.Frames(2);
        if (shake)
            EXPECT_GT(Shake(), 0.0f);
        else
            EXPECT_EQ(Shake(), 0.0f);
        // StopSkill has not been called yet, so the shake has to end by itself.
        runner.GameSeconds(0.6f);
        EXPECT_EQ(Shake(), 0.0f) << "the shake dies out";

        boss.StopSkill();
        EXPECT_FALSE(boss._warning->gameObject().activeInHierarchy());
    }
}

}  // namespace
}  // namespace wg
