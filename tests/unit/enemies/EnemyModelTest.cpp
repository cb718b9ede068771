#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SceneRenderer.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;

// What tells one look from another at a glance: its size, its fixed colours and how
// many vertices carry each (tinted parts change with the type, so only their share counts).
using Signature = std::tuple<std::vector<long>, std::vector<std::tuple<long, long, long, long, size_t>>>;

Signature SignatureOf(const EnemyLook& look) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : look.mesh->vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    std::vector<long> extent;
    for (int i = 0; i < 3; ++i) extent.push_back(std::lround((hi[i] - lo[i]) * 100.0f));
    std::vector<std::tuple<long, long, long, long, size_t>> colours;
    for (const glm::vec4& p : look.mesh->paint) {
        const auto key = std::make_tuple(std::lround(p.x * 255), std::lround(p.y * 255),
                                         std::lround(p.z * 255), std::lround(p.w), size_t{0});
        auto it = std::find_if(colours.begin(), colours.end(), [&](const auto& c) {
            return std::get<0>(c) == std::get<0>(key) && std::get<1>(c) == std::get<1>(key) &&
                   std::get<2>(c) == std::get<2>(key) && std::get<3>(c) == std::get<3>(key);
        });
        if (it == colours.end()) it = colours.insert(colours.end(), key);
        ++std::get<4>(*it);
    }
    std::sort(colours.begin(), colours.end());
    return {extent, colours};
}

void ExpectWellFormed(const EnemyLook& look, const char* name, float barHeight) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(look.mesh);
    const MeshData& m = *look.mesh;
    ASSERT_FALSE(m.vertices.empty());
    ASSERT_EQ(m.paint.size(), m.vertices.size());
    ASSERT_EQ(m.rig.size(), m.vertices.size());
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    // The body leads and takes the type's tint; some detail keeps its own colour.
    EXPECT_EQ(m.paint.front().w, 1.0f);
    EXPECT_TRUE(std::any_of(m.paint.begin(), m.paint.end(), [](const glm::vec4& p) { return p.w == 0.0f; }));
    EXPECT_GT(look.shadowDiameter, 0.0f);
    // Nothing sinks into the ground, and the health bar clears the top.
    float lowest = 1e9f, highest = -1e9f;
    for (const MeshVertex& v : m.vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    EXPECT_GT(lowest, -0.1f) << "a tilted club may touch the ground";
    EXPECT_LT(highest, barHeight);
}

TEST(EnemyModels, EveryLookIsItsOwnAndLeadsWithATintedBody) {
    std::set<Signature> looks;
    for (int i = 0; i < EnemyModels::kVariantCount; ++i) {
        const EnemyLook* look = EnemyModels::Variant(i);
        ASSERT_NE(look, nullptr) << i;
        ExpectWellFormed(*look, EnemyModels::VariantName(i), EnemyTemplates::kEnemyBarHeight);
        looks.insert(SignatureOf(*look));
    }
    EXPECT_EQ(looks.size(), static_cast<size_t>(EnemyModels::kVariantCount));
    EXPECT_EQ(EnemyModels::Variant(-1), nullptr);
    EXPECT_EQ(EnemyModels::Variant(EnemyModels::kVariantCount), nullptr);

    std::set<Signature> bosses;
    for (int i = 0; i < EnemyModels::kBossCount; ++i) {
        ExpectWellFormed(EnemyModels::Boss(i), EnemyModels::BossName(i), EnemyTemplates::kBossBarHeight);
        bosses.insert(SignatureOf(EnemyModels::Boss(i)));
    }
    EXPECT_EQ(bosses.size(), static_cast<size_t>(EnemyModels::kBossCount));
}

// The walk swings the limbs a look names; a look without them only bobs and sways.
TEST(EnemyModels, LimbsAreRiggedToTheirParts) {
    const struct {
        int variant;
        std::vector<RigPart> parts;
    } cases[] = {
        {0, {RigPart::Root, RigPart::Body}},                                               // slime
        {2, {RigPart::Root, RigPart::Body, RigPart::Head, RigPart::LegL, RigPart::LegR}},  // wolf
        {4, {RigPart::Root, RigPart::Body, RigPart::ArmL, RigPart::ArmR}},                 // troll
        {8, {RigPart::Root, RigPart::Body, RigPart::Head, RigPart::LegL, RigPart::LegR}},  // golem
        {9, {RigPart::Root, RigPart::Body, RigPart::ArmL, RigPart::ArmR}},                 // yeti
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnemyModels::VariantName(c.variant));
        const MeshData& m = *EnemyModels::Variant(c.variant)->mesh;
        std::set<int> found;
        for (const glm::vec4& r : m.rig) found.insert(static_cast<int>(r.w));
        std::set<int> wanted;
        for (RigPart p : c.parts) wanted.insert(static_cast<int>(p));
        EXPECT_EQ(found, wanted);
    }
    // A limb turns about its own middle, not the model's origin.
    const MeshData& golem = *EnemyModels::Variant(8)->mesh;
    for (std::size_t i = 0; i < golem.rig.size(); ++i)
        if (golem.rig[i].w == static_cast<float>(RigPart::LegL)) {
            EXPECT_NEAR(golem.rig[i].x, -0.3f, 1e-5f);
            EXPECT_NEAR(golem.rig[i].y, 0.2f, 1e-5f);
        }
}

TEST(EnemyModels, AnEnemyIsOneObjectWithItsControllerBodyColliderAndModel) {
    HeadlessRunner runner;
    GameObject* enemy = runner.runtime().Instantiate(EnemyTemplates::Enemy());
    EXPECT_EQ(enemy->childCount(), 0);
    EXPECT_EQ(enemy->components().size(), 4u);
    EXPECT_NE(enemy->GetComponent<EnemyController>(), nullptr);
    EXPECT_NE(enemy->GetComponent<Rigidbody>(), nullptr);
    EXPECT_NE(enemy->GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_NE(enemy->GetComponent<EnemyModel>(), nullptr);
}

// The lit instances the scene would draw now (enemies are outlined), seen from high above the field.
std::vector<InstanceData> OpaqueNow(Runtime& rt, const MeshData** meshOf = nullptr,
                                    const glm::vec4* colour = nullptr) {
    RenderFrame frame;
    rt.system<SceneRenderer>().fallbackEye = {0.0f, 80.0f, -1.0f};
    rt.system<SceneRenderer>().BuildFrame(540, 960, frame);
    std::vector<InstanceData> found;
    for (const DrawBatch& b : frame.batches) {
        if (b.pass != RenderPass::Opaque && b.pass != RenderPass::Outlined) continue;
        for (const InstanceData& i : b.instances)
            if (!colour || i.color == *colour) {
                found.push_back(i);
                if (meshOf) *meshOf = b.mesh;
            }
    }
    return found;
}

TEST(EnemyModels, EachEnemyDrawsItsOwnLookInItsTypesColourUntilItDies) {
    const glm::vec4 red{0.9f, 0.1f, 0.1f, 1.0f}, blue{0.1f, 0.2f, 0.9f, 1.0f};
    auto material = [](const char* id, glm::vec4 c) {
        return std::make_shared<const MaterialData>(MaterialData{id, c});
    };
    auto redType =
        std::make_shared<const EnemySO>("red", 1, 4.0f, 25.0f, 4.0f, nullptr, material("red", red));
    auto blueType =
        std::make_shared<const EnemySO>("blue", 8, 4.0f, 25.0f, 4.0f, nullptr, material("blue", blue));

    EnemyField field;
    field.Open();
    field.spawner->StopSpawn();
    field.player->_critChance = 0.0f;
    EnemyController* a = field.Place(redType, {9, 0, 9});
    EnemyController* b = field.Place(blueType, {-9, 0, 9});
    field.Steps(1);
    Runtime& rt = field.runner.runtime();

    // One instance each, of its own look, at its place.
    const MeshData* mesh = nullptr;
    const std::size_t others = OpaqueNow(rt).size() - 2;
    ASSERT_EQ(OpaqueNow(rt, &mesh, &red).size(), 1u);
    EXPECT_EQ(mesh, EnemyModels::Variant(1)->mesh.get());
    EXPECT_EQ(OpaqueNow(rt, &mesh, &blue).size(), 1u);
    EXPECT_EQ(mesh, EnemyModels::Variant(8)->mesh.get());
    EXPECT_EQ(glm::vec3(OpaqueNow(rt, nullptr, &red)[0].model[3]), a->transform().position());

    // Reused as another type, the same object wears the other look in the other colour.
    field.spawner->DespawnEnemy(&b->gameObject());
    ASSERT_EQ(field.Place(redType, {-9, 0, 9}), b);
    field.Steps(1);
    EXPECT_EQ(OpaqueNow(rt, &mesh, &red).size(), 2u);
    EXPECT_EQ(mesh, EnemyModels::Variant(1)->mesh.get());
    EXPECT_TRUE(OpaqueNow(rt, nullptr, &blue).empty());
    // A type without a material wears the look's own white, not the last type's colour.
    field.spawner->DespawnEnemy(&b->gameObject());
    ASSERT_EQ(field.Place(field.strong, {-9, 0, 9}), b);
    field.Steps(1);
    EXPECT_EQ(b->_model->tint(), glm::vec4(1.0f));
    EXPECT_EQ(OpaqueNow(rt, nullptr, &red).size(), 1u);
    field.spawner->DespawnEnemy(&b->gameObject());
    ASSERT_EQ(field.Place(redType, {-9, 0, 9}), b);
    field.Steps(1);

    a->GetHit(1.0f, 0.0f, 100.0f);
    field.Steps(1);
    EXPECT_EQ(OpaqueNow(rt, nullptr, &red).size(), 1u);
    EXPECT_EQ(OpaqueNow(rt).size(), others + 1);
}

// The pose the shader is given: a walk from each enemy's own start, a flinch per
// counted hit that a flurry queues rather than restarts, and a frozen pose in a pause.
TEST(EnemyModels, ThePoseFollowsGameTimeAndFlinchesOneAfterAnother) {
    constexpr float kStep = 0.02f;
    HeadlessRunner runner(1, kStep);
    Runtime& rt = runner.runtime();
    auto* first = rt.CreateObject("First")->AddComponent<EnemyModel>();
    runner.GameSeconds(0.2f);
    auto* second = rt.CreateObject("Second")->AddComponent<EnemyModel>();
    auto pose = [](const EnemyModel* m) { return m->Instance().pose; };
    EXPECT_NEAR(pose(first).x, 0.2f / InstancePose::kWalkCycle, 1e-3f);
    EXPECT_NEAR(pose(second).x, 0.0f, 1e-3f) << "a later arrival steps from its own start";
    EXPECT_EQ(pose(first).y, 1.0f);
    EXPECT_FALSE(first->flinching());
    EXPECT_GT(pose(first).z, InstancePose::kFlinchLength + InstancePose::kFlinchBlendOut);

    first->Flinch();
    runner.GameSeconds(0.1f);
    EXPECT_NEAR(pose(first).z, 0.1f, 1e-3f);
    first->Flinch();  // mid-flinch: it waits its turn
    EXPECT_NEAR(pose(first).z, 0.1f, 1e-3f);
    runner.GameSeconds(0.3f);  // the first has ended 0.1 s ago, the second began then
    EXPECT_TRUE(first->flinching());
    EXPECT_NEAR(pose(first).z, 0.1f, 1e-3f);
    runner.GameSeconds(0.3f);
    EXPECT_FALSE(first->flinching());

    const glm::vec4 before = pose(second);
    Time::SetTimeScale(0.0f);
    runner.Frames(20);
    EXPECT_EQ(pose(second), before) << "a paused game holds every pose";
    Time::SetTimeScale(1.0f);

    second->posed = false;
    EXPECT_EQ(pose(second), glm::vec4(0.0f)) << "a model moved by an animator stands as built";
}

// The discs the model lays on the ground this frame (shadow, glows), by colour.
std::vector<glm::vec4> GroundDiscs(Runtime& rt) {
    RenderFrame frame;
    rt.system<SceneRenderer>().BuildFrame(540, 960, frame);
    std::vector<glm::vec4> colours;
    for (const DrawBatch& b : frame.batches)
        if (b.pass == RenderPass::Shadow)
            for (const InstanceData& i : b.instances) colours.push_back(i.color);
    return colours;
}

// A newcomer rises out of the ground in a pale puff and settles at its full size; a
// counted hit flashes it white for a moment; a boss stands in a red glow, the crowd not.
TEST(EnemyModels, ANewcomerRisesAHitFlashesAndABossGlowsRed) {
    HeadlessRunner runner(1, 0.02f);
    Runtime& rt = runner.runtime();
    auto* model = rt.CreateObject("Slime")->AddComponent<EnemyModel>();
    model->SetLook(EnemyModels::Variant(0));
    auto size = [&] { return glm::length(glm::vec3(model->Instance().model[0])); };
    auto pale = [&] {
        const auto discs = GroundDiscs(rt);
        return std::count_if(discs.begin(), discs.end(),
                             [](const glm::vec4& c) { return c.x > 0.7f && c.z > 0.7f; });
    };
    auto red = [&] {
        const auto discs = GroundDiscs(rt);
        return std::count_if(discs.begin(), discs.end(),
                             [](const glm::vec4& c) { return c.x > 0.7f && c.y < 0.3f; });
    };
    EXPECT_LT(size(), 0.5f);
    EXPECT_EQ(pale(), 1);
    runner.GameSeconds(EnemyModel::kSpawnRise + 0.05f);
    EXPECT_FLOAT_EQ(size(), 1.0f);
    EXPECT_EQ(pale(), 0);
    EXPECT_EQ(red(), 0);
    EXPECT_EQ(glm::vec3(model->Instance().emissive), glm::vec3(0.0f));

    model->Flinch();
    EXPECT_GT(model->Instance().emissive.x, 0.5f) << "the hit flashes";
    runner.GameSeconds(EnemyModel::kHitFlash + 0.02f);
    EXPECT_EQ(glm::vec3(model->Instance().emissive), glm::vec3(0.0f));

    model->SetLook(&EnemyModels::Boss(0));
    EXPECT_EQ(red(), 1);
}

// One batch draws every enemy: the frame holds those the camera sees, and the
// crowd far off screen costs no instance, no pose and no shadow.
TEST(EnemyModels, OnlyTheEnemiesInViewAreDrawn) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    SceneRenderer& scene = rt.system<SceneRenderer>();
    scene.fallbackEye = {0.0f, 20.0f, -15.0f};
    const std::size_t contributors = scene.contributorCount();
    std::vector<EnemyModel*> models;
    for (int i = 0; i < 400; ++i) {
        auto* model = rt.CreateObject("Enemy")->AddComponent<EnemyModel>();
        model->SetLook(EnemyModels::Variant(i % EnemyModels::kVariantCount));
        // Ten by the origin, the rest a long way off to the side.
        const float x = i < 10 ? static_cast<float>(i) - 5.0f : 200.0f + static_cast<float>(i);
        model->transform().SetPosition({x, 0.0f, 0.0f});
        models.push_back(model);
    }
    runner.GameSeconds(EnemyModel::kSpawnRise + 0.05f);  // risen: no spawn glows
    EXPECT_LE(scene.contributorCount(), contributors + 1) << "the crowd is one contributor";

    auto drawn = [&] {
        RenderFrame frame;
        scene.BuildFrame(540, 960, frame);
        std::size_t lit = 0, shadows = 0;
        for (const DrawBatch& b : frame.batches) {
            if (b.pass == RenderPass::Outlined) lit += b.instances.size();
            if (b.pass == RenderPass::Shadow) shadows += b.instances.size();
        }
        return std::make_pair(lit, shadows);
    };
    EXPECT_EQ(drawn(), std::make_pair(std::size_t{10}, std::size_t{10}));
    // Walking into view, an enemy is drawn again.
    models[200]->transform().SetPosition({0.0f, 0.0f, 3.0f});
    models[0]->SetShown(false);
    EXPECT_EQ(drawn(), std::make_pair(std::size_t{10}, std::size_t{10}));
    models[1]->gameObject().SetActive(false);
    EXPECT_EQ(drawn().first, 9u);
}

TEST(EnemyModels, ABossTintsItsDeathBurstWithTheTypesDeathMaterial) {
    const glm::vec4 ash{0.4f, 0.4f, 0.45f, 1.0f};
    auto type = std::make_shared<const EnemySO>(
        "boss", 0, 3.0f, 900.0f, 20.0f, std::make_shared<const MaterialData>(MaterialData{"ash", ash}),
        nullptr);
    EnemyField field;
    field.spawner->_bosses = {EnemyTemplates::Boss(0, type)};
    field.Open();
    field.spawner->SpawnBoss();
    field.Steps(1);
    auto* boss = field.spawner->_enemies.back()->GetComponent<BossController>();
    auto* shards = boss->_deathPS->GetChild(2)->GetComponent<EnemyModel>();
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->tint(), ash);
    EXPECT_EQ(shards->look(), &EnemyModels::Shards());
}

}  // namespace
}  // namespace wg
