#include <gtest/gtest.h>

#include <cstdio>

#include <functional>

#include "game/skills/SkillAssasin.h"
#include "game/weapons/WeaponShield.h"
#include "support/MatchScene.h"
#include "unit/skills/SkillField.h"

namespace wg {
namespace {

using test::SkillField;

void Touch(PlayerMoveController& hero) {
    hero.GetHit(hero.transform().position(), glm::vec3(1, 0, 0), 3.0f, 10.0f, nullptr);
}

// A shield of this field, up for `upTime` seconds as soon as it is taken.
WeaponShield* Shield(SkillField& field, float upTime) {
    auto data = test::WeaponFixture::Kind("shield", "shield");
    for (auto& level : data->levels) {
        level.flySpeed = upTime;
        level.frequency = 100.0f;
    }
    field.prototypes.push_back(WeaponCatalog::MakePrototype(data));
    auto* type =
        field.runner.runtime().Instantiate(field.prototypes.back()->prefab)->GetComponent<WeaponTypeParent>();
    type->Upgrade();
    auto* shield = type->level1->GetComponent<WeaponShield>();
    shield->elapsedTime = 1000.0f;  // up on the next step
    return shield;
}

// The hit pause, a shield and the assassin's skill each protect the hero for
// themselves: whichever of two ends first, the other still keeps him safe.
TEST(Protection, WhicheverHolderEndsFirstLeavesTheOthersProtectionStanding) {
    struct Pair {
        const char* name;
        std::function<void(SkillField&)> first;   // ends after about 0.4 s
        std::function<void(SkillField&)> second;  // started 0.1 s later, ends after about 1.5 s
    };
    const auto hitPause = [](SkillField& f) { Touch(*f.hero); };
    const auto assassin = [](float seconds) {
        return [seconds](SkillField& f) {
            f.EditSkill(0, [&](auto& s) { s["duration"] = seconds; });
            f.Skill(0)->Action();
        };
    };
    const auto shield = [](float seconds) { return [seconds](SkillField& f) { Shield(f, seconds); }; };
    const Pair pairs[] = {
        {"the hit pause, then the assassin", hitPause, assassin(1.5f)},
        {"the hit pause, then a shield", hitPause, shield(1.5f)},
        {"the assassin, then a shield", assassin(0.4f), shield(1.5f)},
        {"a shield, then the assassin", shield(0.4f), assassin(1.5f)},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        SkillField field;
        PlayerMoveController& hero = *field.hero;
        p.first(field);
        field.runner.GameSeconds(0.1f);
        p.second(field);
        field.runner.GameSeconds(0.6f);  // the first has ended by now
        const float health = hero._curHealth;
        Touch(hero);
        EXPECT_EQ(hero._curHealth, health) << "the second still protects him";
        field.runner.GameSeconds(1.2f);
        EXPECT_FALSE(hero.IsProtected());
        Touch(hero);
        EXPECT_LT(hero._curHealth, health);
    }
}

TEST(Protection, AShieldSwitchedOffWhileUpLetsGoOfTheHero) {
    SkillField field;
    WeaponShield* shield = Shield(field, 5.0f);
    field.Steps(2);
    ASSERT_TRUE(field.hero->IsProtected());
    shield->gameObject().SetActive(false);  // the hero's death puts the weapons away
    field.hero->damagePause = false;
    EXPECT_FALSE(field.hero->IsProtected());
}

// A crowd in a real battle presses the hero every physics step. A hit starts his
// hit pause, and a shield goes up during it: the end of the pause must not open
// the shield.
class ShieldedHeroInACrowd : public test::MatchScene {
protected:
    int EnemiesTouching() {
        int n = 0;
        const glm::vec3 at = hero().transform().position();
        for (GameObject* enemy : spawner()._enemies)
            if (enemy->activeInHierarchy() && glm::distance(enemy->transform().position(), at) < 1.6f) ++n;
        return n;
    }
};

TEST_F(ShieldedHeroInACrowd, TakesNoDamageWhileTheShieldIsUpThoughHisHitPauseEnds) {
    files.Edit("heroes.json", [](nlohmann::json& d) { d["heroData"]["heroRegenerate"] = 0.0; });
    Start();
    OpenTimedStage();
    WeaponShield* shield = nullptr;
    for (WeaponTypeParent* type : WeaponsManager::Instance->_copiesWeapons)
        if (type->id == "shield") {
            type->Upgrade();
            shield = type->level1->GetComponent<WeaponShield>();
        }
    ASSERT_NE(shield, nullptr);
    ASSERT_TRUE(
        runner.Until([&] { return EnemiesTouching() >= 3 && !shield->_mainCollider->enabled(); }, 3000));

    // A fresh hit: his pause starts now. The shield goes up a step later.
    float before = hero()._curHealth;
    ASSERT_TRUE(runner.Until([&] { return hero()._curHealth < before; }, 500));
    shield->elapsedTime = 1000.0f;
    runner.Frames(1);
    ASSERT_TRUE(shield->_mainCollider->enabled());

    const float shielded = hero()._curHealth;
    runner.GameSeconds(1.5f);  // the pause ended at 0.4 s; the shield stays up for 2 s
    const int pressing = EnemiesTouching();
    EXPECT_GE(pressing, 1) << "the crowd kept pressing";
    EXPECT_EQ(hero()._curHealth, shielded);
    // Once the shield is down the crowd gets through again.
    const float afterShield = hero()._curHealth;
    runner.GameSeconds(1.5f);
    EXPECT_LT(hero()._curHealth, shielded);
    std::printf(
        "shielded hero in a crowd of %d pressing enemies: %.1f damage in 1.5 s with the shield up, "
        "%.1f in the next 1.5 s with it down\n",
        pressing, shielded - afterShield, afterShield - hero()._curHealth);
}

}  // namespace
}  // namespace wg
