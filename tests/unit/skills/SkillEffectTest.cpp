/*
 * Runs the four skills on a bare field and checks what each use does to the hero and the enemies,
 * and that it is all gone afterwards. A test edits the skill's content, fetches the skill, notes
 * the hero's values, calls Action() and then steps game time past the moments of interest. Speed,
 * size, weapon rate, protection and the zone's collider are state the skills share with the rest
 * of the game, so the checks after a use matter as much as those during it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/skills/SkillAssasin.h"
#include "game/skills/SkillBarb.h"
#include "game/skills/SkillSkeleton.h"
#include "game/skills/SkillWizard.h"
#include "game/weapons/WeaponParent.h"
#include "unit/skills/SkillField.h"

namespace wg {
namespace {

using test::RecordingEnemy;
using test::SkillField;

// Hero ids of the shipped skills.
constexpr int kAssassin = 0;
constexpr int kBarbarian = 1;
constexpr int kSkeleton = 2;
constexpr int kWizard = 3;

// The hit lands at the hero's own position, so whether he loses health depends on the damage and
// on his protection, not on reach.
void Touch(PlayerMoveController& hero, float damage) {
    hero.GetHit(hero.transform().position(), glm::vec3(1, 0, 0), 3.0f, damage, nullptr);
}

TEST(SkillEffect, AssassinRunsSixFasterAndTakesNoDamageUntilTheEnd) {
    SkillField field;
    PlayerMoveController& hero = *field.hero;
    // The edit comes before the skill is fetched, an order kept by each test here that edits one.
    field.EditSkill(kAssassin, [](auto& s) { s["duration"] = 2; });
    auto* skill = field.Skill<SkillAssasin>(kAssassin);
    const float speed = hero._moveSpeed;

    skill->Action();
    EXPECT_FLOAT_EQ(hero.MoveSpeed(), speed + 6.0f);
    // He covers the faster ground, and hits find him untouchable.
    field.stick->Set(1.0f, 0.0f);
    const float x = hero.transform().position().x;
    field.Steps(10);
    // Ten steps of 0.02 s make 0.2 s, in which the extra 6 carries him 1.2 units further than his
    // plain speed would.
    EXPECT_NEAR(hero.transform().position().x - x, 10 * 0.02f * (speed + 6.0f), 1e-3f);
    field.stick->Set(0.0f, 0.0f);
    const float health = hero._curHealth;
    Touch(hero, 30.0f);
    EXPECT_EQ(hero._curHealth, health);

    // With the 0.2 s already walked this makes 2.2 s, just past the 2 s the use lasts.
    field.runner.GameSeconds(2.0f);
    EXPECT_FALSE(skill->inEffect());
    EXPECT_FLOAT_EQ(hero.MoveSpeed(), speed);
    EXPECT_FALSE(hero.IsProtected());
    EXPECT_FALSE(skill->Effect()->isPlaying());
    Touch(hero, 30.0f);
    // The same hit now hurts, which shows that the unchanged health above came from protection and
    // not from a hit too weak to count.
    EXPECT_LT(hero._curHealth, health);
}

TEST(SkillEffect, BarbarianGrowsAndTriplesTheBaseWeaponsRateThenGivesBackWhatItFound) {
    SkillField field;
    PlayerMoveController& hero = *field.hero;
    field.EditSkill(kBarbarian, [](auto& s) { s["duration"] = 2; });
    auto* skill = field.Skill<SkillBarb>(kBarbarian);
    field.BaseWeapon();
    WeaponParent* weapon = hero.weaponParent;
    ASSERT_NE(weapon, nullptr);
    const float period = weapon->EffectivePeriod();
    const float frequency = weapon->frequency;

    skill->Action();
    EXPECT_EQ(hero.transform().localScale(), glm::vec3(1.5f));
    // Three times the rate means a third of the period; it is the time between shots that gets
    // divided.
    EXPECT_FLOAT_EQ(weapon->EffectivePeriod(), period / 3.0f);
    field.runner.GameSeconds(2.05f);
    EXPECT_EQ(hero.transform().localScale(), glm::vec3(1.0f));
    // Compared exactly, because dividing a float by 3 and multiplying it back can miss the
    // starting value by a last bit.
    EXPECT_EQ(weapon->frequency, frequency) << "the very period it found, not a product of divisions";
}

TEST(SkillEffect, BarbarianLeavesAloneABaseWeaponThatReplacedTheOneItSpedUp) {
    SkillField field;
    PlayerMoveController& hero = *field.hero;
    field.EditSkill(kBarbarian, [](auto& s) { s["duration"] = 2; });
    auto* skill = field.Skill<SkillBarb>(kBarbarian);
    WeaponTypeParent* type = field.BaseWeapon();
    WeaponParent* first = hero.weaponParent;
    const float frequency = first->frequency;

    skill->Action();
    field.runner.GameSeconds(0.5f);
    type->Upgrade();  // the second level takes over as the base weapon
    field.Steps(1);
    WeaponParent* second = hero.weaponParent;
    ASSERT_NE(second, first);
    // Read while the use still runs, so a period multiplied by 3 at the end of the use would show
    // against it.
    const float secondFrequency = second->frequency;
    // About 2.5 s have passed since the press by the end of this, so the 2 s use is over.
    field.runner.GameSeconds(2.0f);
    EXPECT_EQ(second->frequency, secondFrequency) << "never sped up, so never slowed down";
    EXPECT_EQ(first->frequency, frequency);
}

// Every way a use can be cut short leaves nothing of it behind on the hero.
struct Cut {
    const char* name;
    // The callback gets both the field and one skill, as some cuts act on the hero or the skills'
    // root and others on the skill itself.
    std::function<void(SkillField&, SkillParent&)> cut;
};

TEST(SkillEffect, AUseCutShortUndoesEverythingItChanged) {
    const Cut cuts[] = {
        {"the hero dies", [](SkillField& f, SkillParent&) { f.hero->_curHealth = 0.0f; }},
        {"the skill object is switched off",
         [](SkillField&, SkillParent& s) { s.gameObject().SetActive(false); }},
        {"the skills follow a scene that unloads",
         [](SkillField& f, SkillParent&) { f.skillsRoot->SetActive(false); }},
        {"a new use replaces it", [](SkillField&, SkillParent& s) { s.Action(); }},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        SkillField field;
        PlayerMoveController& hero = *field.hero;
        auto* assassin = field.Skill<SkillAssasin>(kAssassin);
        auto* barbarian = field.Skill<SkillBarb>(kBarbarian);
        auto* skeleton = field.Skill<SkillSkeleton>(kSkeleton);
        field.BaseWeapon();
        const float speed = hero.MoveSpeed();
        const float frequency = hero.weaponParent->frequency;
        // Half-way health leaves room for the healing skills to work without reaching zero or the
        // maximum.
        hero._curHealth = 50.0f;

        // These three run together because each changes something else: the assassin the speed,
        // the barbarian the size and the weapon's rate, the skeleton its zone collider.
        SkillParent* started[] = {assassin, barbarian, skeleton};
        for (SkillParent* skill : started) skill->Action();
        field.Steps(5);
        // Death concerns the hero and is applied once; the other cuts are made for each started
        // skill in turn. The case is picked by its name, so renaming it in the table means
        // renaming it here too.
        if (std::string(c.name) == "the hero dies") {
            c.cut(field, *assassin);
        } else {
            for (SkillParent* skill : started) c.cut(field, *skill);
        }
        // The two steps give the skills time to notice a cut that only changed the hero's health.
        field.Steps(2);
        const bool newUse = std::string(c.name) == "a new use replaces it";
        if (!newUse) {
            EXPECT_FALSE(assassin->inEffect());
            EXPECT_FLOAT_EQ(hero.MoveSpeed(), speed);
            EXPECT_EQ(hero.transform().localScale(), glm::vec3(1.0f));
            EXPECT_EQ(hero.weaponParent->frequency, frequency);
            EXPECT_FALSE(skeleton->_collider->enabled());
            EXPECT_FALSE(assassin->Effect()->isPlaying());
        } else {
            // The second use starts from the hero as he was, not from the first use's changes.
            EXPECT_FLOAT_EQ(hero.MoveSpeed(), speed + 6.0f);
            EXPECT_EQ(hero.transform().localScale(), glm::vec3(1.5f));
            // Had the first use not been undone, the changes would pile up: a speed of +12 and a
            // ninth of the period instead of +6 and a third.
            EXPECT_FLOAT_EQ(hero.weaponParent->frequency, frequency / 3.0f);
            field.runner.GameSeconds(6.0f);
            EXPECT_FLOAT_EQ(hero.MoveSpeed(), speed);
            EXPECT_EQ(hero.transform().localScale(), glm::vec3(1.0f));
            EXPECT_EQ(hero.weaponParent->frequency, frequency);
        }
        // No protection is left behind once his own hit pause is over.
        hero._curHealth = 50.0f;
        hero.damagePause = false;
        EXPECT_FALSE(hero.IsProtected());
    }
}

TEST(SkillEffect, HealingNeverRaisesAHeroWhoIsDown) {
    for (int skillHero : {kAssassin, kSkeleton}) {
        SCOPED_TRACE(skillHero);
        SkillField field;
        PlayerMoveController& hero = *field.hero;
        SkillParent* skill = field.Skill(skillHero);
        // He is already down before the press, so this covers a use that must not take hold,
        // unlike a death in the middle of one.
        hero._curHealth = 0.0f;
        skill->Action();
        field.runner.GameSeconds(1.0f);
        EXPECT_EQ(hero._curHealth, 0.0f);
        EXPECT_FALSE(skill->inEffect());
    }
}

// The healing is a rate over game time: the same total whatever the frame rate,
// and never past the maximum.
TEST(SkillEffect, HealingGivesTheSameTotalAtThirtySixtyAndAHundredFortyFourFramesASecond) {
    struct Heal {
        int hero;
        float duration, perSecond;
    };
    // From 10 health these give 10 + 3 x 8 = 34 for the assassin and 10 + 5 x 4 = 30 for the
    // skeleton.
    for (const Heal h : {Heal{kAssassin, 3.0f, 8.0f}, Heal{kSkeleton, 5.0f, 4.0f}}) {
        for (float fps : {30.0f, 60.0f, 144.0f}) {
            SCOPED_TRACE(testing::Message() << "hero " << h.hero << " at " << fps << " frames a second");
            // The field's step is the length of one frame, so each rate splits the same duration
            // into a different number of pieces.
            SkillField field(1.0f / fps);
            PlayerMoveController& hero = *field.hero;
            field.EditSkill(h.hero, [&](auto& s) {
                s["duration"] = h.duration;
                s["healPerSecond"] = h.perSecond;
            });
            SkillParent* skill = field.Skill(h.hero);
            hero._curHealth = 10.0f;
            // Regeneration is switched off so that the gain measured is the skill's alone.
            hero.allowRegen = false;
            test::EventCount shown(PlayerMoveController::healthChange);
            skill->Action();
            // The extra half second would add 4 more health at 8 a second if the healing ran on
            // past its end.
            field.runner.GameSeconds(h.duration + 0.5f);
            // At 30 frames a second one frame of the assassin's healing is worth about 0.27, so a
            // frame too many or too few breaks this tolerance.
            EXPECT_NEAR(hero._curHealth, 10.0f + h.duration * h.perSecond, 1e-3f);
            EXPECT_GT(shown.count, 0) << "the health bar follows the healing";

            // Only 1 point is missing while 20 or more are on offer, so the result must stop
            // exactly at the maximum.
            hero._curHealth = hero._maxHealth - 1.0f;
            skill->Action();
            field.runner.GameSeconds(h.duration + 0.5f);
            EXPECT_EQ(hero._curHealth, hero._maxHealth);
        }
    }
}

TEST(SkillEffect, SkeletonZoneHitsAnEnemyStandingInItOnceASecond) {
    SkillField field;
    Modifiers::multiplDamage = 2.0f;
    field.EditSkill(kSkeleton, [](auto& s) {
        s["duration"] = 4;
        s["radius"] = 3;
        s["damage"] = 12;
    });
    auto* skill = field.Skill<SkillSkeleton>(kSkeleton);
    // With a radius of 3, the enemy 2 units away stands in the zone and the one 6 units away stays
    // clear of it.
    RecordingEnemy* inside = field.Enemy({2.0f, 0.0f, 0.0f});
    RecordingEnemy* outside = field.Enemy({6.0f, 0.0f, 0.0f});
    field.Steps(2);
    const double start = field.runner.runtime().clock().gameTime;

    skill->Action();
    // Running half a second past the 4 s duration shows that no fifth hit comes as the zone
    // closes.
    field.runner.GameSeconds(4.5f);
    ASSERT_EQ(inside->hits.size(), 4u);  // at the start, then at about 1, 2 and 3 s
    for (std::size_t i = 0; i < inside->hits.size(); ++i) {
        EXPECT_NEAR(inside->hits[i].at - start, static_cast<double>(i), 0.08) << "hit " << i;
        // The skill's 12 times the damage modifier of 2 set above.
        EXPECT_FLOAT_EQ(inside->hits[i].damage, 24.0f);
        EXPECT_FLOAT_EQ(inside->hits[i].force, Modifiers::multiplHitForce);
        EXPECT_FLOAT_EQ(inside->hits[i].upForce, Modifiers::multiplHitForceUp);
    }
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_FALSE(skill->_collider->enabled());
}

TEST(SkillEffect, WizardBlastStrikesHalfASecondAfterThePressForAboutATenth) {
    SkillField field;
    field.EditSkill(kWizard, [](auto& s) {
        s["prePause"] = 0.5;
        s["radius"] = 3;
        s["damage"] = 40;
        s["hitForce"] = 6;
        s["upForce"] = 3;
    });
    auto* skill = field.Skill<SkillWizard>(kWizard);
    RecordingEnemy* waiting = field.Enemy({2.0f, 0.0f, 0.0f});
    // Both walkers start 8 units away, well outside the radius of 3, so only their later moves can
    // bring them into the blast.
    RecordingEnemy* inTime = field.Enemy({8.0f, 0.0f, 0.0f});
    RecordingEnemy* late = field.Enemy({0.0f, 0.0f, 8.0f});
    field.Steps(2);
    const double start = field.runner.runtime().clock().gameTime;
    const glm::vec3 at = field.hero->transform().position();

    skill->Action();
    // 0.44 s is still inside the pause of 0.5 s; the next 0.1 s carries the time to 0.54 s, just
    // after the blast.
    field.runner.GameSeconds(0.44f);
    EXPECT_TRUE(waiting->hits.empty());
    EXPECT_EQ(field.Plays("skill_blast"), 0) << "the sound comes with the blast";
    field.runner.GameSeconds(0.1f);
    ASSERT_EQ(waiting->hits.size(), 1u);
    EXPECT_NEAR(waiting->hits[0].at - start, 0.5, 0.05);
    EXPECT_FLOAT_EQ(waiting->hits[0].damage, 40.0f);
    EXPECT_FLOAT_EQ(waiting->hits[0].force, 6.0f);
    EXPECT_FLOAT_EQ(waiting->hits[0].upForce, 3.0f);
    // Inside the window an enemy walking in is struck; after it, one is not.
    inTime->transform().SetPosition(at + glm::vec3(1.0f, 0.0f, 1.0f));
    // The time is now about 0.74 s, past the roughly 0.1 s the blast stays open after 0.5 s, so
    // the next enemy arrives too late.
    field.runner.GameSeconds(0.2f);
    late->transform().SetPosition(at + glm::vec3(-1.0f, 0.0f, 1.0f));
    field.runner.GameSeconds(0.5f);
    EXPECT_EQ(inTime->hits.size(), 1u);
    EXPECT_TRUE(late->hits.empty());
    // He stood in the blast for as long as it was open and must still have been struck only once.
    EXPECT_EQ(waiting->hits.size(), 1u);
    EXPECT_FALSE(skill->_collider->enabled());
}

TEST(SkillEffect, EachSkillPlaysItsOwnSoundOncePerUse) {
    const std::pair<int, const char*> sounds[] = {{kAssassin, "skill_dash"},
                                                  {kBarbarian, "skill_roar"},
                                                  {kSkeleton, "skill_bones"},
                                                  {kWizard, "skill_blast"}};
    for (const auto& [heroId, sound] : sounds) {
        SCOPED_TRACE(sound);
        SkillField field;
        SkillParent* skill = field.Skill(heroId);
        for (int use = 1; use <= 2; ++use) {
            skill->Action();
            // The sound is counted after the wait, not right after the press, because the wizard's
            // comes with his delayed blast. The second round expects 2, so a sound repeated within
            // a use would fail.
            field.runner.GameSeconds(8.0f);
            EXPECT_EQ(field.Plays(sound), use);
        }
    }
}

}  // namespace
}  // namespace wg
