#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;

// What tells one look from another at a glance: its parts' shapes, sizes and
// fixed colours (tinted parts change with the type, so only their place counts).
using Signature = std::vector<std::tuple<int, int, int, int, int>>;

int PrimitiveIndex(const MeshRenderer& renderer) {
    const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                     PrimitiveShape::Cylinder, PrimitiveShape::Cone};
    for (int i = 0; i < 5; ++i)
        if (renderer.mesh() == PrimitiveMeshes::Shared(shapes[i])) return i;
    return -1;
}

Signature SignatureOf(const EnemyModel& model) {
    Signature sig;
    for (const EnemyModel::Part& p : model.parts()) {
        glm::vec3 s = p.renderer->transform().localScale();
        const glm::vec4& c = p.renderer->material.color;
        int colour = p.tinted ? -1 : std::lround(c[0] * 255) << 16 | std::lround(c[1] * 255) << 8 | std::lround(c[2] * 255);
        sig.emplace_back(PrimitiveIndex(*p.renderer),
                         std::lround(s.x * 100), std::lround(s.y * 100), std::lround(s.z * 100), colour);
    }
    return sig;
}

// The lit meshes the scene would draw now, and how many of them have `colour`.
struct Drawn {
    size_t total = 0;
    int withColour = 0;
};
Drawn DrawnNow(Runtime& rt, const glm::vec4& colour) {
    RenderFrame frame;
    rt.system<SceneRenderer>().BuildFrame(540, 960, frame);
    Drawn d;
    for (const DrawBatch& b : frame.batches) {
        if (b.pass != RenderPass::Opaque) continue;
        d.total += b.instances.size();
        for (const InstanceData& i : b.instances) d.withColour += i.color == colour ? 1 : 0;
    }
    return d;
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
        EXPECT_GT(model->parts().front().renderer->shadowDiameter, 0.0f) << i;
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
    // Only the shown variants draw: the nine hidden looks of each enemy add nothing.
    Drawn before = DrawnNow(field.runner.runtime(), red);
    const size_t others = before.total - modelA->parts().size() - modelB->parts().size();
    EXPECT_EQ(before.withColour, tinted(*modelA));
    EXPECT_EQ(DrawnNow(field.runner.runtime(), blue).withColour, tinted(*modelB));

    a->GetHit(1.0f, 0.0f, 100.0f);
    field.Steps(1);
    Drawn after = DrawnNow(field.runner.runtime(), red);
    EXPECT_EQ(after.total, others + modelB->parts().size());
    EXPECT_EQ(after.withColour, 0);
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
