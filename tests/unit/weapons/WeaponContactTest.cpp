/*
 * Lets the melee, axe and shield weapons touch real physics bodies and counts the knock-back hits
 * that reach the enemies. Each test places recording enemies, builds a weapon copy, raises it to
 * its first level and runs the clock past known moments of its cycle. The hit count tells whether
 * a contact was reported once, repeatedly or not at all. One test instead follows the hero's
 * bought upgrades into the weapon's modifiers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/PlayerMoveController.h"
#include "game/profile/HeroData.h"
#include "game/profile/ShopData.h"
#include "game/profile/UpgradePerLevel.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponAxe.h"
#include "game/weapons/WeaponMelee.h"
#include "game/weapons/WeaponShield.h"
#include "game/weapons/WeaponTypeParent.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

using test::WeaponFixture;

// An enemy that keeps the knock-back hits it is handed instead of acting on them.
class RecordingEnemy : public EnemyController {
public:
    struct Hit {
        float force, upForce, damage;
    };
    std::vector<Hit> hits;
    void GetHit(float force, float upForce, float damage) override {
        hits.push_back({force, upForce, damage});
    }
};

struct WeaponContactTest : ::testing::Test, WeaponFixture {
    // A body with a sphere where enemies have theirs; `enemy` false leaves the controller off.
    RecordingEnemy* Target(const glm::vec3& at, bool enemy = true) {
        GameObject* o = runner.runtime().CreateObject("Target");
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<Rigidbody>();
        // Without gravity the body stays at the height where the test put it.
        body->SetUseGravity(false);
        o->AddComponent<SphereCollider>(0.5f)->SetCenter({0.0f, 0.8f, 0.0f});
        return enemy ? o->AddComponent<RecordingEnemy>() : nullptr;
    }
    // Takes the kind first and the id second, the reverse of the fixture's Kind. The values 7, 3
    // and 2 differ from the fixture's 5, 2 and 1 and from each other, so a mixed-up field shows in
    // the hit. Upgrade then brings in level 1.
    WeaponTypeParent* Owned(const char* kind, const char* id, float period = 1.0f) {
        auto data = Kind(id, kind);
        for (auto& level : data->levels) {
            level.damage = 7.0f;
            level.hitForce = 3.0f;
            level.upForce = 2.0f;
            level.frequency = period;
            level.flySpeed = 1.5f;
            level.reach = 1.5f;
        }
        auto* type = Copy(Prototype(data));
        type->Upgrade();
        return type;
    }
};

TEST_F(WeaponContactTest, SwingHitsAnEnemyStandingInItsZoneOncePerSwingWithTheHitValues) {
    RecordingEnemy* inside = Target({1.0f, 0.0f, 0.0f});
    RecordingEnemy* outside = Target({4.0f, 0.0f, 0.0f});
    Target({-1.0f, 0.0f, 0.0f}, false);  // a body without a controller is ignored
    // Doubles the record's damage of 7 to the 14 expected below, while both forces stay as
    // written. The fixture resets it afterwards.
    Modifiers::multiplDamage = 2.0f;
    auto* melee = Owned("melee", "sword")->level1->GetComponent<WeaponMelee>();
    ASSERT_TRUE(melee->_mainCollider->isTrigger());

    runner.GameSeconds(0.9f);
    EXPECT_TRUE(inside->hits.empty());  // the zone is shut between swings
    // Three swings: at about 1.0, 2.2 and 3.4 s.
    runner.GameSeconds(3.0f);
    // The clock stands at 3.9 s, after the third swing and before a fourth at about 4.6 s. An
    // enemy that stays in the zone must be hit anew by each swing, not just on first entering it.
    ASSERT_EQ(inside->hits.size(), 3u);
    for (const auto& hit : inside->hits) {
        EXPECT_FLOAT_EQ(hit.force, 3.0f);
        EXPECT_FLOAT_EQ(hit.upForce, 2.0f);
        EXPECT_FLOAT_EQ(hit.damage, 14.0f);
    }
    EXPECT_TRUE(outside->hits.empty());
}

// A stat that was bought is scaled by its level and one that was not keeps the hero's base value.
// The hero and his data must be in place before SetAsBase, which passes them on to the weapon.
TEST_F(WeaponContactTest, HeroUpgradesScaleTheHitAndTheStartingWeaponBecomesHisWeaponParent) {
    HeroData heroData;
    heroData.weapDamage = 2.0f;
    heroData.weapHitForce = 1.5f;
    heroData.weapAttackSpeed = 1.0f;
    ShopData shop;
    shop.weapDamageLevel = 3;
    UpgradePerLevel upgrades;
    upgrades.Damage = 0.1f;
    upgrades.basicModifier = 1.1f;
    GameObject* heroObject = runner.runtime().CreateObject("Player");
    auto* hero = heroObject->AddComponent<PlayerMoveController>();
    hero->_heroData = &heroData;
    hero->_shopData = &shop;
    hero->_upgradesData = &upgrades;
    runner.Frames(1);

    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->SetAsBase();
    auto* melee = type->level1->GetComponent<WeaponMelee>();
    EXPECT_EQ(melee->player, hero);
    EXPECT_EQ(hero->weaponParent, melee);
    EXPECT_FLOAT_EQ(melee->weapDamageModif, 1.3f * 2.0f);  // bought level 3: (2 x 0.1 + 1.1) x base
    EXPECT_FLOAT_EQ(melee->hitForceModif, 1.5f);           // not bought: the base itself
    // The record's damage of 5 times 1.3 x 2 = 2.6 gives 13.
    EXPECT_FLOAT_EQ(melee->HitValues().damage, 5.0f * 2.6f);
}

// The enemy behind the hero shows that the axe flies out on one side only. The first throw is
// expected at 6 s although Owned is left at its default period of 1 s.
TEST_F(WeaponContactTest, ThrownAxeHitsWhatLiesOnItsPathOncePerThrow) {
    RecordingEnemy* ahead = Target({0.0f, 0.0f, 4.0f});
    RecordingEnemy* behind = Target({0.0f, 0.0f, -4.0f});
    WeaponTypeParent* type = Owned("axe", "axe");
    auto* axe = type->level1->GetComponent<WeaponAxe>();
    ASSERT_NE(axe->son, nullptr);

    runner.GameSeconds(5.9f);
    EXPECT_TRUE(ahead->hits.empty());
    runner.GameSeconds(2.2f);  // thrown at 6 s, back by 8 s
    EXPECT_FALSE(axe->son->activeSelf());
    ASSERT_EQ(ahead->hits.size(), 1u);  // touched once on the way out; the way back is the same contact
    EXPECT_FLOAT_EQ(ahead->hits[0].damage, 7.0f);
    EXPECT_TRUE(behind->hits.empty());
    // Brings the clock to 14.1 s, enough for one more throw. The second hit shows that a new throw
    // counts as a new contact.
    runner.GameSeconds(6.0f);
    EXPECT_EQ(ahead->hits.size(), 2u);
}

// With a period of 3 s the shield is down at 2.9 s, up at 3.1 s and down again by 4.6 s; the
// hero's protection must follow its collider at each of these moments.
TEST_F(WeaponContactTest, ShieldKeepsTheHeroSafeWhileUpAndPushesWhatTouchesIt) {
    GameObject* heroObject = runner.runtime().CreateObject("Player");
    auto* hero = heroObject->AddComponent<PlayerMoveController>();
    runner.Frames(1);
    RecordingEnemy* close = Target({1.0f, 0.0f, 0.0f});
    WeaponTypeParent* type = Owned("shield", "shield", 3.0f);
    auto* shield = type->level1->GetComponent<WeaponShield>();

    runner.GameSeconds(2.9f);
    EXPECT_FALSE(hero->IsProtected());
    runner.GameSeconds(0.2f);  // raised on the first step past 3 s
    ASSERT_TRUE(shield->_mainCollider->enabled());
    EXPECT_TRUE(hero->IsProtected());
    // Compared for exact equality below, since a blocked hit must take nothing off, not merely
    // less.
    const float before = hero->_curHealth;
    hero->GetHit({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, 30.0f);
    EXPECT_EQ(hero->_curHealth, before);
    runner.GameSeconds(1.0f);
    // The enemy has been touching the shield for about a second, yet is pushed once: the hit goes
    // with the start of the contact, not with each step of it.
    EXPECT_EQ(close->hits.size(), 1u);
    runner.GameSeconds(0.5f);  // up for 1.5 s
    EXPECT_FALSE(shield->_mainCollider->enabled());
    EXPECT_FALSE(hero->IsProtected());
}

}  // namespace
}  // namespace wg
