/*
 * Runs the melee, axe and shield weapons through simulated frames and checks on which steps their
 * colliders and visuals switch on and off. A weapon goes from kind data to prototype to copy, and
 * Upgrade() then makes its first level active, so the tests edit the data before Prototype() and a
 * component after Upgrade(). Watch() turns a flag into lists of step numbers, which times 0.02
 * give seconds. Tolerances are a step or two wide, because a float sum of 0.02 steps can cross a
 * limit one step early or late.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/weapons/WeaponAxe.h"
#include "game/weapons/WeaponMelee.h"
#include "game/weapons/WeaponShield.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

using test::WeaponFixture;

struct CloseRangeWeaponsTest : ::testing::Test, WeaponFixture {
    // Steps (0.02 s each) at which a watched flag switched on and off.
    struct Edges {
        // Steps count from 1, so an entry of 50 means the change was first seen after fifty
        // frames, at 1.0 s.
        std::vector<int> on, off;
    };
    // Samples the flag once before the first frame and once after each frame, so `flag` runs steps
    // + 1 times and may keep notes of its own. A flag that is on from the start gives no entry in
    // `on`, and one that goes off and on again within a single step leaves no trace.
    template <class Flag>
    Edges Watch(int steps, Flag flag) {
        Edges edges;
        bool last = flag();
        for (int step = 1; step <= steps; ++step) {
            runner.Frames(1);
            const bool now = flag();
            if (now && !last) edges.on.push_back(step);
            if (!now && last) edges.off.push_back(step);
            last = now;
        }
        return edges;
    }
};

TEST_F(CloseRangeWeaponsTest, SwingOpensAfterThePeriodForTwoTenthsAndComesBackAboutOnePointTwoLater) {
    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->Upgrade();
    auto* melee = type->level1->GetComponent<WeaponMelee>();
    ASSERT_NE(melee->_mainCollider, nullptr);
    EXPECT_FALSE(melee->_mainCollider->enabled());
    ASSERT_FLOAT_EQ(melee->EffectivePeriod(), 1.0f);

    float openedAt = -1.0f;
    std::vector<float> openTimes;
    // Besides reporting the flag, the lambda notes the weapon's timer at the first sample of each
    // opening. Setting openedAt back to -1 on a closed sample is what lets the next opening be
    // noted too.
    const Edges zone = Watch(200, [&] {
        const bool on = melee->_mainCollider->enabled();
        if (on && openedAt < 0.0f) openTimes.push_back(openedAt = melee->elapsedTime);
        if (!on) openedAt = -1.0f;
        return on;
    });
    ASSERT_GE(zone.on.size(), 2u);
    ASSERT_GE(zone.off.size(), 2u);
    // Opens on the first step past 1.0 s.
    EXPECT_GT(openTimes[0], 1.0f);
    EXPECT_LE(openTimes[0], 1.0f + 0.02f + 1e-4f);
    // Fifty steps of 0.02 s make 1.0 s, but the opening needs the timer to be past it: step 50 if
    // the float sum lands a hair above, else step 51.
    EXPECT_TRUE(zone.on[0] == 50 || zone.on[0] == 51) << zone.on[0];
    // Closes on the first step past 1.2 s: open for ten steps.
    EXPECT_EQ(zone.off[0] - zone.on[0], 10);
    // The next swing comes one cycle (about 1.2 s) later.
    const int cycle = zone.on[1] - zone.on[0];
    // 1.2 s is 60 steps, with one more allowed for the same rounding.
    EXPECT_GE(cycle, 60);
    EXPECT_LE(cycle, 61);
}

TEST_F(CloseRangeWeaponsTest, SwingVisualShowsForFourTenths) {
    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->Upgrade();
    GameObject* visual = type->level1->GetChild(0);
    EXPECT_FALSE(visual->activeSelf());
    const Edges shown = Watch(120, [&] { return visual->activeSelf(); });
    ASSERT_FALSE(shown.on.empty());
    ASSERT_FALSE(shown.off.empty());
    // 0.021 is just over one step, so the visual may show for 19, 20 or 21 steps.
    EXPECT_NEAR((shown.off[0] - shown.on[0]) * 0.02f, 0.4f, 0.021f);
}

TEST_F(CloseRangeWeaponsTest, AxeThrowsEverySixSecondsWhateverItsTableSays) {
    auto data = Kind("axe", "axe");
    auto table = std::make_shared<ActiveItemSO>();
    table->activeItemData = {{0, 3, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 3, 0, 0, 0}};
    // The table has to be on the kind before Prototype() builds from it; set later, it would not
    // put the fixed six seconds to the test.
    data->levelTable = table;
    auto* type = Copy(Prototype(data));
    type->Upgrade();
    auto* axe = type->level1->GetComponent<WeaponAxe>();
    EXPECT_EQ(axe->frequency, 6.0f);
    ASSERT_NE(axe->son, nullptr);
    EXPECT_FALSE(axe->son->activeSelf());

    LogCapture log;
    // 700 steps are 14 s: throws fall near 6 s and 12 s, and a third would come only at 18 s,
    // hence exactly two.
    const Edges thrown = Watch(700, [&] { return axe->son->activeSelf(); });
    ASSERT_EQ(thrown.on.size(), 2u);
    EXPECT_NEAR(thrown.on[0] * 0.02f, 6.0f, 0.021f);
    // A gap between two throws can be off by a step at either end, so it gets twice the tolerance
    // of a single moment.
    EXPECT_NEAR((thrown.on[1] - thrown.on[0]) * 0.02f, 6.0f, 0.041f);
    // Each flight lasts 2 s.
    EXPECT_NEAR((thrown.off[0] - thrown.on[0]) * 0.02f, 2.0f, 0.021f);
    EXPECT_EQ(log.Count("SHOOT!"), 2);
}

TEST_F(CloseRangeWeaponsTest, AxeWithAttackSpeedOnePointFiveThrowsEveryFourSeconds) {
    auto* type = Copy(Prototype(Kind("axe", "axe")));
    type->Upgrade();
    auto* axe = type->level1->GetComponent<WeaponAxe>();
    axe->weapAttackSpeedModif = 1.5f;
    // The modifier divides the period, 6 / 1.5 = 4 s. In 18 s the throws fall near 4, 8, 12 and 16
    // s, and the 2 s flight ends well before the next one, so each throw gives its own entry in
    // `on`.
    const Edges thrown = Watch(900, [&] { return axe->son->activeSelf(); });
    ASSERT_GE(thrown.on.size(), 3u);
    EXPECT_NEAR(thrown.on[0] * 0.02f, 4.0f, 0.021f);
    EXPECT_NEAR((thrown.on[1] - thrown.on[0]) * 0.02f, 4.0f, 0.041f);
}

TEST_F(CloseRangeWeaponsTest, ThrowWhileInFlightRestartsTheFlightAtTheLevelObject) {
    auto* type = Copy(Prototype(Kind("axe", "axe")));
    type->Upgrade();
    auto* axe = type->level1->GetComponent<WeaponAxe>();
    axe->weapAttackSpeedModif = 6.0f / 1.5f;  // a 1.5 s period, shorter than the 2 s flight
    // 300 steps are 6 s, with throws near 1.5, 3 and 4.5 s. Each comes half a second before the
    // flight under way would end, so the axe stays active from the first throw on.
    const Edges thrown = Watch(300, [&] { return axe->son->activeSelf(); });
    // Never hidden between throws: each throw restarts the 2 s.
    ASSERT_EQ(thrown.on.size(), 1u);
    EXPECT_TRUE(thrown.off.empty());
}

TEST_F(CloseRangeWeaponsTest, ShieldUpForItsTimeThenUpAgainOnTheNextStepWhenLongerThanThePeriod) {
    auto data = Kind("shield", "shield");
    // For the shield, flySpeed is how long it stays up in seconds and frequency the period between
    // raises; here 3 s up outlasts the 2 s period.
    for (auto& level : data->levels) {
        level.frequency = 2.0f;
        level.flySpeed = 3.0f;
    }
    auto* type = Copy(Prototype(data));
    type->Upgrade();
    auto* shield = type->level1->GetComponent<WeaponShield>();
    ASSERT_NE(shield->_particle, nullptr);
    EXPECT_FALSE(shield->_mainCollider->enabled());
    EXPECT_FALSE(shield->_particle->activeSelf());

    bool visualAgrees = true;
    // Compares visual and collider at every sample; the &= keeps a single disagreement from being
    // overwritten by later agreement.
    const Edges up = Watch(500, [&] {
        visualAgrees &= shield->_particle->activeSelf() == shield->_mainCollider->enabled();
        return shield->_mainCollider->enabled();
    });
    EXPECT_TRUE(visualAgrees);
    ASSERT_GE(up.on.size(), 2u);
    // Up the first time once the timer before the step passes 2 s.
    EXPECT_TRUE(up.on[0] == 101 || up.on[0] == 102) << up.on[0];
    EXPECT_NEAR((up.off[0] - up.on[0]) * 0.02f, 3.0f, 0.021f);
    // The timer runs on while the shield is up, so when it drops after 3 s the 2 s period is long
    // over. It still spends one step down before rising, which is why the two entries differ by
    // exactly one.
    EXPECT_EQ(up.on[1], up.off[0] + 1);
}

TEST_F(CloseRangeWeaponsTest, ShieldNotUpAgainBeforeThePeriodWhenShorter) {
    auto data = Kind("shield", "shield");
    for (auto& level : data->levels) {
        level.frequency = 3.0f;
        level.flySpeed = 1.0f;
    }
    auto* type = Copy(Prototype(data));
    type->Upgrade();
    auto* shield = type->level1->GetComponent<WeaponShield>();
    // 400 steps are 8 s, room for raises near 3 s and 6 s. Were the period counted from the drop
    // instead, the raises would lie 4 s apart.
    const Edges up = Watch(400, [&] { return shield->_mainCollider->enabled(); });
    ASSERT_GE(up.on.size(), 2u);
    // The timer restarted at the raise and kept running while up.
    EXPECT_NEAR((up.on[1] - up.on[0]) * 0.02f, 3.0f, 0.041f);
}

TEST_F(CloseRangeWeaponsTest, TimersStandStillAtTimeScaleZero) {
    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->Upgrade();
    auto* melee = type->level1->GetComponent<WeaponMelee>();
    runner.Frames(10);
    const float before = melee->elapsedTime;
    runner.runtime().clock().timeScale = 0.0f;
    runner.Frames(100);
    // Exact equality is right here: a hundred frames at scale zero must add nothing at all, not
    // merely little.
    EXPECT_EQ(melee->elapsedTime, before);
    runner.runtime().clock().timeScale = 1.0f;
}

TEST_F(CloseRangeWeaponsTest, SwitchedOffMidShotEachKindStartsCleanWhenOnAgain) {
    GameObject* holder = runner.runtime().CreateObject("WeaponsManager");
    auto shieldData = Kind("shield", "shield");
    // With 3 s up and a 1 s period the shield is down for only a single step between raises, so it
    // is almost sure to be up whenever the other two line up.
    for (auto& level : shieldData->levels) {
        level.frequency = 1.0f;
        level.flySpeed = 3.0f;
    }
    auto* sword = Copy(Prototype(Kind("sword", "melee")), holder);
    auto* axe = Copy(Prototype(Kind("axe", "axe")), holder);
    auto* shieldType = Copy(Prototype(shieldData), holder);
    for (WeaponTypeParent* t : {sword, axe, shieldType}) t->Upgrade();
    auto* melee = sword->level1->GetComponent<WeaponMelee>();
    auto* thrower = axe->level1->GetComponent<WeaponAxe>();
    auto* shield = shieldType->level1->GetComponent<WeaponShield>();
    // A moment when the swing's window is open, the axe in flight and the shield up.
    ASSERT_TRUE(runner.Until([&] { return thrower->son->activeSelf(); }, 400));
    // The axe is awaited first because it is the rarest, once in 6 s. The next swing opens within
    // a cycle of about 1.2 s, inside the axe's 2 s flight, so both are then active together.
    ASSERT_TRUE(runner.Until([&] { return melee->_mainCollider->enabled(); }, 100));
    ASSERT_TRUE(melee->gameObject().GetChild(0)->activeSelf());
    ASSERT_TRUE(thrower->son->activeSelf());
    ASSERT_TRUE(shield->_mainCollider->enabled());

    holder->SetActive(false);  // the hero dies
    runner.GameSeconds(5.0f);
    holder->SetActive(true);  // and is revived
    // No frame runs between switching on and these checks, so the clean state has to come from the
    // switching itself and not from a later update.
    EXPECT_FALSE(melee->_mainCollider->enabled());
    EXPECT_FALSE(melee->gameObject().GetChild(0)->activeSelf());
    EXPECT_FALSE(thrower->son->activeSelf());
    EXPECT_FALSE(shield->_mainCollider->enabled());
    EXPECT_FALSE(shield->_particle->activeSelf());
    // The timers kept their values: the shield, past its period, rises at once.
    runner.Frames(1);
    EXPECT_TRUE(shield->_mainCollider->enabled());
}

}  // namespace
}  // namespace wg
