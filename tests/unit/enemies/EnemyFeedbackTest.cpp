/*
 * Checks how enemies' bars and damage numbers are placed on the screen and drawn. The tests hit
 * enemies on an EnemyField, ask EnemyFeedback::Place for the placed items under one fixed view,
 * and compare them with world points projected here on their own. Each item points back at the bar
 * or number it stands for, which is how BarOf and NumberOf find an enemy's entry. One test renders
 * through a headless platform to count draw calls, and the last destroys the feedback while an
 * enemy still has a bar up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/CameraLens.h"
#include "game/enemies/EnemyFeedback.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"
#include "game/enemies/EnemyTemplates.h"
#include "platform/headless/HeadlessPlatform.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;
using Placed = EnemyFeedback::Placed;

constexpr glm::vec2 kScreen{540.0f, 960.0f};
// Screen pixels per canvas unit, so 540 by 960 pixels make a canvas of 1080 by 1920 units.
constexpr float kCanvasScale = 0.5f;

// Looking down the field from behind the hero, as the battle camera does.
CameraView View() {
    return CameraLens{}.LookAt({0, 30, -20}, {0, 0, 10}, {0, 1, 0}, kScreen.x / kScreen.y);
}

// Where a world point lands in the feedback canvas's units (y up).
glm::vec2 OnCanvas(const glm::vec3& world) {
    const glm::vec3 p = WorldToScreen(View(), world, kScreen.x, kScreen.y);
    // The projected y runs down from the top, so it is flipped before scaling: pixel (270, 240)
    // becomes (540, 1440).
    return {p.x / kCanvasScale, (kScreen.y - p.y) / kCanvasScale};
}

struct FeedbackField : ::testing::Test {
    EnemyField field;

    void SetUp() override {
        field.Open();
        field.spawner->StopSpawn();
        // Without chance criticals, health and bar fill follow exactly from the hits.
        field.player->_critChance = 0.0f;
    }
    std::vector<Placed> Drawn() const { return field.feedback->Place(View(), kScreen, kCanvasScale); }
    // Matches by address and returns a pointer into the vector it was given, good only while that
    // vector lives; null means nothing is drawn for this enemy.
    static const Placed* BarOf(const std::vector<Placed>& all, const EnemyController& e) {
        for (const Placed& p : all)
            if (p.bar == &e._hpSlider) return &p;
        return nullptr;
    }
    static const Placed* NumberOf(const std::vector<Placed>& all, const EnemyController& e) {
        for (const Placed& p : all)
            if (p.number == &e.damageText) return &p;
        return nullptr;
    }
};

TEST_F(FeedbackField, BarsAndNumbersStandOverTheirEnemiesFarthestFirst) {
    EnemyController* far = field.Place(field.weak, {6, 0, 24});
    EnemyController* near = field.Place(field.weak, {-4, 0, 6});
    field.Steps(1);
    EXPECT_TRUE(Drawn().empty()) << "no bar before the first hit";
    far->GetHit(5.0f);
    near->GetHit(20.0f);

    const std::vector<Placed> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    // Equal depths are allowed; what must not happen is a nearer item coming before a farther one.
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_GE(drawn[i - 1].depth, drawn[i].depth) << i;
    for (EnemyController* e : {far, near}) {
        const Placed* bar = BarOf(drawn, *e);
        const Placed* number = NumberOf(drawn, *e);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(number, nullptr);
        // Just over the top of the look it wears, and straight above its body on the screen
        // (the view's perspective would lean a point that high away from the middle).
        const EnemyLook* look = e->GetComponent<EnemyModel>()->look();
        ASSERT_NE(look, nullptr);
        EXPECT_FLOAT_EQ(e->_hpSlider.height, look->height + EnemyTemplates::kBarClearance);
        const glm::vec2 head = OnCanvas(e->transform().position() + glm::vec3(0, e->_hpSlider.height, 0));
        const glm::vec2 body = OnCanvas(e->_hpSlider.bodyCentre());
        EXPECT_NEAR(bar->centre.x, body.x, 0.01f);
        EXPECT_NEAR(bar->centre.y, head.y, 0.01f);
        // Of 25 health the far enemy has 20 left, a fill of 0.8, and the near one 5, a fill of
        // 0.2.
        EXPECT_FLOAT_EQ(bar->fill, e->_curHealth / e->_maxHealth);
        const glm::vec2 spot = OnCanvas(e->damageText.initPos);
        EXPECT_NEAR(number->centre.x, spot.x, 0.01f);
        EXPECT_NEAR(number->centre.y, spot.y, 0.01f);
        EXPECT_FLOAT_EQ(number->alpha, 1.0f);
    }
    EXPECT_GT(BarOf(drawn, *near)->scale, BarOf(drawn, *far)->scale) << "nearer is bigger";

    // Hidden, gone: a killed enemy's bar goes at once.
    near->GetHit(100.0f);
    EXPECT_EQ(BarOf(Drawn(), *near), nullptr);
    // Behind the camera nothing is drawn.
    far->transform().SetPosition({0, 0, -40});
    EXPECT_EQ(BarOf(Drawn(), *far), nullptr);
}

TEST_F(FeedbackField, NumbersFloatUpAndFadeBeforeTheyGo) {
    EnemyController* e = field.Place(field.weak, {2, 0, 12});
    field.Place(field.weak, {-8, 0, 12});
    field.Steps(1);
    e->GetHit(3.0f);
    // Copied out within the statement, because the vector from Drawn() is a temporary and the
    // pointer into it dies at the semicolon.
    const Placed start = *NumberOf(Drawn(), *e);

    // The three waits add up to 0.45, 0.80 and 0.95 s: still opaque halfway, less than half
    // visible near the end, and gone once 0.9 s is past.
    field.runner.GameSeconds(0.45f);
    const Placed mid = *NumberOf(Drawn(), *e);
    EXPECT_GT(mid.centre.y, start.centre.y + 1.0f);
    EXPECT_FLOAT_EQ(mid.alpha, 1.0f);

    field.runner.GameSeconds(0.35f);
    const Placed late = *NumberOf(Drawn(), *e);
    EXPECT_GT(late.centre.y, mid.centre.y);
    EXPECT_GT(late.alpha, 0.0f);
    EXPECT_LT(late.alpha, 0.5f);

    field.runner.GameSeconds(0.15f);
    EXPECT_EQ(NumberOf(Drawn(), *e), nullptr);
    EXPECT_EQ(field.feedback->numberCount(), 0u);
    EXPECT_EQ(field.feedback->barCount(), 1u) << "the bar stays";
}

// However many bars and numbers are up, they add geometry to the interface's one draw
// call and no call of their own.
TEST_F(FeedbackField, EveryBarAndNumberGoesIntoTheInterfacesOneDrawCall) {
    auto owned = std::make_unique<HeadlessPlatform>(glm::ivec2{540, 960});
    // The runtime takes ownership below, so this bare pointer is kept to read the frames back and
    // must not be deleted.
    HeadlessPlatform* platform = owned.get();
    field.runner.runtime().SetPlatform(std::move(owned));
    field.spawner->maxEnemy = 100.0f;
    std::vector<EnemyController*> crowd;
    auto hitMore = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const int k = static_cast<int>(crowd.size());
            // Nine to a row, 1.5 apart, with rows 2 apart: k = 10 stands at x = -4.5, z = 5.
            crowd.push_back(field.Place(field.weak, {-6.0f + 1.5f * (k % 9), 0, 3.0f + 2.0f * (k / 9)}));
        }
        field.Steps(1);
        // Earlier enemies are hit again with the new ones. At 1 point out of 25 nobody dies, so
        // every bar stays up, and a number still showing goes on being counted.
        for (EnemyController* e : crowd) e->GetHit(1.0f);
        field.runner.Frames(1);
    };
    // Draw calls beyond the scene's batches: the interface's.
    auto interfaceCalls = [&] {
        int batches = 0;
        // A batch without instances is left out of the sum, as it costs no draw call.
        for (const DrawBatch& b : platform->lastFrame().batches)
            if (!b.instances.empty()) batches += b.pass == RenderPass::Outlined ? 2 : 1;  // body and rim
        return platform->lastStats().drawCalls - batches;
    };
    field.runner.Frames(1);
    EXPECT_EQ(interfaceCalls(), 0) << "nothing on the interface yet";
    hitMore(3);
    EXPECT_EQ(interfaceCalls(), 1);
    const std::size_t fewUi = platform->lastFrame().ui.indices.size();
    hitMore(33);
    EXPECT_EQ(field.feedback->barCount(), 36u);
    EXPECT_EQ(field.feedback->numberCount(), 36u);
    EXPECT_EQ(interfaceCalls(), 1);
    // 36 bars and numbers against 3 is twelve times as many, so the indices must grow well over
    // fivefold while the call count stays at one.
    EXPECT_GT(platform->lastFrame().ui.indices.size(), fewUi * 5);
}

TEST_F(FeedbackField, ANewWaveTakesEveryBarAndNumberAndTheOwnerMayGoFirst) {
    EnemyController* a = field.Place(field.weak, {3, 0, 10});
    EnemyController* b = field.Place(field.weak, {-3, 0, 10});
    field.Steps(1);
    a->GetHit(2.0f);
    b->GetHit(2.0f);
    ASSERT_EQ(field.feedback->barCount(), 2u);
    field.spawner->NewWave(10);
    field.Steps(1);
    EXPECT_EQ(field.feedback->barCount(), 0u);
    EXPECT_EQ(field.feedback->numberCount(), 0u);

    EnemyController* c = field.Place(field.weak, {3, 0, 10});
    field.Place(field.weak, {-3, 0, 10});
    field.Steps(1);
    c->GetHit(2.0f);
    ASSERT_EQ(field.feedback->barCount(), 1u);
    // The feedback goes at once, while the enemy's bar and number are still up, and Instance has
    // to read null straight after.
    field.runner.runtime().DestroyImmediate(&field.feedback->gameObject());
    EXPECT_EQ(EnemyFeedback::Instance, nullptr);
    // The enemy's bar and number go on without anyone drawing them, and the scene's
    // teardown after the owner has gone is safe.
    field.Steps(60);
    c->GetHit(2.0f);
    EXPECT_TRUE(c->_hpSlider.shown());
    EXPECT_TRUE(c->damageText.showing());
    c->GetHit(100.0f);
    EXPECT_FALSE(c->_hpSlider.shown());
    // Gives the killed enemy time to be taken back with no feedback object present.
    field.Steps(2);
}

}  // namespace
}  // namespace wg
