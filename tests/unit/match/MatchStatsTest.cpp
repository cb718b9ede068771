#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/enemies/EnemyController.h"
#include "game/match/MatchStats.h"
#include "game/weapons/WeaponMelee.h"
#include "game/weapons/WeaponParent.h"
#include "game/weapons/WeaponTypeParent.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

// An enemy that loses the damage it is dealt, and dies at 0.
class Target : public EnemyController {
public:
    void GetHit(float, float, float damage) override {
        if (_dead) return;
        _curHealth -= damage;
        _dead = _curHealth <= 0.0f;
    }
};

struct MatchStatsTest : ::testing::Test, test::WeaponFixture {
    MatchStatsTest() { stats = runner.runtime().CreateObject("Match")->AddComponent<MatchStats>(); }

    WeaponParent& Weapon(const char* id, float damage) {
        auto data = Kind(id, "melee");
        for (auto& level : data->levels) level.damage = damage;
        WeaponTypeParent* type = Copy(Prototype(data));
        type->Upgrade();
        return *type->level1->GetComponent<WeaponParent>();
    }
    Target& Enemy(float health) {
        auto* enemy = runner.runtime().CreateObject("Enemy")->AddComponent<Target>();
        enemy->_maxHealth = enemy->_curHealth = health;
        return *enemy;
    }

    MatchStats* stats = nullptr;
};

// A weapon is credited with what its hits took off: the last hit on an enemy only
// what was left, a hit on a dead one nothing; each weapon keeps its own.
TEST_F(MatchStatsTest, EachWeaponIsCreditedWithTheHealthItsHitsTookOff) {
    WeaponParent& sword = Weapon("sword", 5.0f);
    WeaponParent& axe = Weapon("axe", 40.0f);
    Target& slime = Enemy(12.0f);
    Target& troll = Enemy(100.0f);
    for (int i = 0; i < 4; ++i) sword.HitEnemyOn(slime.gameObject());  // 5 + 5 + 2, then nothing
    sword.HitEnemyOn(troll.gameObject());
    axe.HitEnemyOn(troll.gameObject());
    axe.HitEnemyOn(troll.gameObject());
    axe.HitEnemyOn(troll.gameObject());  // 15 left of the troll's 100

    EXPECT_FLOAT_EQ(stats->DamageOf("sword"), 17.0f);
    EXPECT_FLOAT_EQ(stats->DamageOf("axe"), 95.0f);
    const MatchSummary summary = stats->Summary();
    ASSERT_EQ(summary.weapons.size(), 2u);
    EXPECT_EQ(summary.weapons[0].id, "axe") << "highest first";
    EXPECT_EQ(summary.weapons[0].name, "axe 1");
    EXPECT_FLOAT_EQ(summary.TotalDamage(), 12.0f + 100.0f);
}

TEST_F(MatchStatsTest, TheChartRunsFromTheHighestDamageWithTiesByName) {
    std::vector<WeaponDamage> weapons = {
        {"bow", "", "", 3.0f}, {"axe", "", "", 9.0f}, {"sword", "", "", 3.0f}, {"orb", "", "", 0.0f}};
    MatchStats::SortForChart(weapons);
    std::vector<std::string> order;
    for (const WeaponDamage& w : weapons) order.push_back(w.id);
    EXPECT_EQ(order, (std::vector<std::string>{"axe", "bow", "sword", "orb"}));
}

}  // namespace
}  // namespace wg
