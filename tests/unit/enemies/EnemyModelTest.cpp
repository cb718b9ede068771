#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"
#include "tests/unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;

// What tells one look from another at a glance: its parts' shapes, sizes and
// fixed colours (tinted parts change with the type, so only their place counts).
using Signature = std::vector<std::tuple<int, int, int, int, int>>;

Signature SignatureOf(const EnemyModel& model) {
    Signature sig;
    for (const EnemyModel::Part& p : model.parts()) {
        glm::vec3 s = p.object->transform().localScale();
        const glm::vec4& c = p.color;
        int colour = p.tinted ? -1 : std::lround(c[0] * 255) << 16 | std::lround(c[1] * 255) << 8 | std::lround(c[2] * 255);
        sig.emplace_back(static_cast<int>(p.shape), std::lround(s.x * 100), std::lround(s.y * 100),
                         std::lround(s.z * 100), colour);
    }
    return sig;
}

int CountColour(const DrawList& list, const glm::vec4& colour) {
    int n = 0;
    for (const DrawBatch& b : list.Batches())
        for (const InstanceData& i : b.instances) n += i.color == colour ? 1 : 0;
    return n;
}

TEST(EnemyModels, EveryLookIsItsOwnAndLeadsWithATintedBody) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    GameObject* enemy = rt.Instantiate(EnemyTemplates::Enemy());
    GameObject* variants = enemy->GetChild(0);
    ASSERT_EQ(variants->childCount(), EnemyModels::kVariantCount);
    std::set<Signature> looks;
    for (int i = 0; i < variants->childCount(); ++i) {
        auto* model = variants->GetChild(i)->GetChild(0)->GetComponent<EnemyModel>();
        ASSERT_NE(model, nullptr) << i;
        ASSERT_GE(model->parts().size(), 2u) << i;
        EXPECT_TRUE(model->parts().front().tinted) << i;
        EXPECT_TRUE(std::any_of(model->parts().begin(), model->parts().end(),
                                [](const EnemyModel::Part& p) { return !p.tinted; }))
            << i;
        looks.insert(SignatureOf(*model));
    }
    EXPECT_EQ(looks.size(), static_cast<size_t>(EnemyModels::kVariantCount));

    std::set<Signature> bosses;
    for (int i = 0; i < EnemyModels::kBossCount; ++i) {
        GameObject* boss = rt.Instantiate(EnemyTemplates::Boss(i, nullptr));
        auto* model = boss->GetComponent<BossController>()->_meshObj->GetComponent<EnemyModel>();
        ASSERT_NE(model, nullptr) << i;
        bosses.insert(SignatureOf(*model));
    }
    EXPECT_EQ(bosses.size(), static_cast<size_t>(EnemyModels::kBossCount));
}

TEST(EnemyModels, EachEnemyDrawsItsOwnLookInItsTypesColourUntilItDies) {
    const glm::vec4 red{0.9f, 0.1f, 0.1f, 1.0f}, blue{0.1f, 0.2f, 0.9f, 1.0f};
    auto material = [](const char* id, glm::vec4 c) { return std::make_shared<const MaterialData>(MaterialData{id, c}); };
    auto redType = std::make_shared<const EnemySO>("red", 1, 4.0f, 25.0f, 4.0f, nullptr, material("red", red));
    auto blueType = std::make_shared<const EnemySO>("blue", 8, 4.0f, 25.0f, 4.0f, nullptr, material("blue", blue));

    EnemyField field;
    field.Open();
    field.spawner->StopSpawn();
    field.player->_critChance = 0.0f;
    EnemyController* a = field.Place(redType, {9, 0, 9});
    EnemyController* b = field.Place(blueType, {-9, 0, 9});
    field.Steps(1);

    auto* modelA = a->_meshObj->GetComponent<EnemyModel>();
    auto* modelB = b->_meshObj->GetComponent<EnemyModel>();
    auto tinted = [](const EnemyModel& m) {
        return static_cast<int>(std::count_if(m.parts().begin(), m.parts().end(),
                                              [](const EnemyModel::Part& p) { return p.tinted; }));
    };
    DrawList list;
    EnemyModel::DrawAll(field.runner.runtime(), list);
    // Only the shown variants draw: the nine hidden looks of each enemy add nothing.
    EXPECT_EQ(list.InstanceCount(), modelA->parts().size() + modelB->parts().size());
    EXPECT_EQ(CountColour(list, red), tinted(*modelA));
    EXPECT_EQ(CountColour(list, blue), tinted(*modelB));

    a->GetHit(1.0f, 0.0f, 100.0f);
    field.Steps(1);
    list.Clear();
    EnemyModel::DrawAll(field.runner.runtime(), list);
    EXPECT_EQ(list.InstanceCount(), modelB->parts().size());
    EXPECT_EQ(CountColour(list, red), 0);
}

TEST(EnemyModels, ABossTintsItsDeathBurstWithTheTypesDeathMaterial) {
    const glm::vec4 ash{0.4f, 0.4f, 0.45f, 1.0f};
    auto type = std::make_shared<const EnemySO>("boss", 0, 3.0f, 900.0f, 20.0f,
                                                std::make_shared<const MaterialData>(MaterialData{"ash", ash}), nullptr);
    EnemyField field;
    field.spawner->_bosses = {EnemyTemplates::Boss(0, type)};
    field.Open();
    field.spawner->SpawnBoss();
    field.Steps(1);
    auto* boss = field.spawner->_enemies.back()->GetComponent<BossController>();
    auto* shards = boss->_deathPS->GetChild(2)->GetComponent<EnemyModel>();
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->tint(), ash);
}

}  // namespace
}  // namespace wg
