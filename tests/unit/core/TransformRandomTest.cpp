/*
 * Checks the transform hierarchy, the rotation helpers and the random source. Transform tests
 * create objects in a headless runtime, change positions, rotations, scales or parents, and
 * compare the results with values worked out by hand or with a matrix product rebuilt from the
 * local values. The random tests use fixed seeds, so each run sees the same draws. They check the
 * bounds of ranges, repeatability, and carrying a sequence on in another generator.
 */
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>

#include "engine/core/HeadlessRunner.h"

namespace wg {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct TransformTest : ::testing::Test {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
};

TEST_F(TransformTest, ChildWorldValuesFollowTheParent) {
    GameObject* parent = rt.CreateObject("parent");
    GameObject* child = rt.CreateObject("child", parent);
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    child->transform().SetLocalPosition({0, 0, 1});
    // The local offset of 1 along Z is doubled by the parent's scale and turned onto X, which
    // gives 10 + 2 = 12.
    ExpectNear(child->transform().position(), {12, 0, 0});  // forward of a 90° yaw is +X
    child->transform().SetPosition({10, 0, -4});
    // The inverse way: the world offset from the parent is (0, 0, -4), which the yaw undone turns
    // into 4 along X, and the scale halves it to 2.
    ExpectNear(child->transform().localPosition(), {2, 0, 0});
    ExpectNear(child->transform().eulerAngles(), {0, 90, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlace) {
    GameObject* a = rt.CreateObject("a");
    GameObject* b = rt.CreateObject("b");
    a->transform().SetPosition({5, 1, 5});
    b->transform().SetPosition({1, 0, 0});
    b->transform().SetEulerAngles({0, 45, 0});
    a->SetParent(b);
    ExpectNear(a->transform().position(), {5, 1, 5});
    EXPECT_EQ(b->GetChild(0), a);
    // With false the local values are kept rather than the world place. With no parent left, the
    // two must then agree.
    a->SetParent(nullptr, false);
    ExpectNear(a->transform().position(), a->transform().localPosition());
}

// The world matrix is kept between calls; every change above a transform must
// reach it. Checked against the product of the local matrices up the chain.
TEST_F(TransformTest, KeptWorldMatrixFollowsEveryChangeAbove) {
    GameObject* root = rt.CreateObject("root");
    GameObject* mid = rt.CreateObject("mid", root);
    GameObject* leaf = rt.CreateObject("leaf", mid);
    GameObject* other = rt.CreateObject("other");
    other->transform().SetPosition({-3, 0, 7});
    leaf->transform().SetLocalPosition({0, 0, 1});
    // Scale is applied first, then rotation, then translation, since the rightmost matrix acts
    // first.
    auto local = [](const Transform& t) {
        return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
               glm::scale(glm::mat4(1.0f), t.localScale());
    };
    auto expected = [&] {
        glm::mat4 m = local(leaf->transform());
        // Each ancestor multiplies from the left, so the result is root * mid * leaf for as many
        // levels as there are at that moment.
        for (Transform* t = leaf->transform().parent(); t; t = t->parent()) m = local(*t) * m;
        return m;
    };
    auto expectCurrent = [&](const char* after) {
        const glm::mat4 want = expected();
        const glm::mat4& got = leaf->transform().localToWorldMatrix();
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(got[c][r], want[c][r], 1e-4f) << after;
    };
    // The changes build on one another and run in this order. The last two steps depend on the
    // reparenting done before them.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"first read", [] {}},
        {"root moved",
         [&] {
             root->transform().SetPosition({4, 0, 0});
         }},
        {"mid turned",
         [&] {
             mid->transform().SetEulerAngles({0, 90, 0});
         }},
        {"root scaled", [&] { root->transform().SetLocalScale(glm::vec3(2.0f)); }},
        {"leaf translated",
         [&] {
             leaf->transform().Translate({1, 0, 0});
         }},
        {"mid moved under another parent", [&] { mid->SetParent(other, false); }},
        {"the new parent moved",
         [&] {
             other->transform().SetPosition({0, 5, 0});
         }},
        {"leaf made a root", [&] { leaf->SetParent(nullptr, true); }},
    };
    // Reading after each change leaves a freshly kept matrix behind, so the next change has
    // something stale to invalidate.
    for (const auto& [after, change] : changes) {
        change();
        expectCurrent(after);
        expectCurrent(after);  // a second read gives the kept matrix
    }
}

TEST_F(TransformTest, EulerDegreesRoundTrip) {
    const std::array<glm::vec3, 4> cases{glm::vec3{0, 0, 0}, {10, 20, 30}, {350, 180, 5}, {45, 270, 0}};
    for (const glm::vec3& e : cases) {
        glm::vec3 back = EulerFromQuat(QuatFromEuler(e));
        // The comparison is between rotations, not angles, because several triples describe one
        // rotation: (350, 180, 5) equals (-10, 180, 5).
        glm::quat a = QuatFromEuler(e), b = QuatFromEuler(back);
        EXPECT_LT(AngleBetween(a, b), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, LookAtTranslateAndRotateTowards) {
    Transform& t = rt.CreateObject("t")->transform();
    t.SetPosition({0, 0, 0});
    t.LookAt({-3, 0, 0});
    ExpectNear(t.forward(), {-1, 0, 0});
    ExpectNear(t.right(), {0, 0, 1});
    t.Translate({0, 0, 2});  // along its own forward
    // The transform now faces -X, so 2 along its own Z moves it to x = -2. The next call, in world
    // space, adds 2 to z instead.
    ExpectNear(t.position(), {-2, 0, 0});
    t.Translate({0, 0, 2}, Space::World);
    ExpectNear(t.position(), {-2, 0, 2});

    glm::quat from = QuatFromEuler({0, 0, 0}), to = QuatFromEuler({0, 90, 0});
    // The two rotations are 90 degrees apart, so a limit of 30 stops a third of the way, while 120
    // exceeds the gap and must land on the target.
    EXPECT_NEAR(AngleBetween(RotateTowards(from, to, 30.0f), from), 30.0f, 0.01f);
    EXPECT_LT(AngleBetween(RotateTowards(from, to, 120.0f), to), 0.01f) << "never overshoots";
}

TEST(RandomTest, IntegersExcludeTheUpperBoundRealsReachBoth) {
    RandomSource random(42);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        int v = random.Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        ++seen[static_cast<size_t>(v - 2)];
    }
    // Three values share 3000 draws, about 1000 each. The floor of 800 leaves room for chance but
    // catches a value that is rarely drawn.
    for (int count : seen) EXPECT_GT(count, 800);
    // An empty range gives back its bound.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(0.5f, 0.5f), 0.5f);
    for (int i = 0; i < 1000; ++i) {
        float r = random.Range(-1.0f, 1.0f);
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 1.0f);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    RandomSource a(9), b(9), c(10);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        // The third generator is drawn on every pass, as the right side of |= is always evaluated.
        // One difference in 100 draws is enough.
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

// A generator put back where another stood draws what that one draws next.
TEST(RandomTest, RestoreContinuesAnotherGeneratorsSequence) {
    RandomSource original(42);
    // Moves the generator on from its starting state, so that copying the seed alone would not be
    // enough to pass.
    for (int i = 0; i < 17; ++i) original.NextU32();
    RandomSource copy(1);
    // The seed given to the copy at construction no longer matters: seed, state and increment are
    // all replaced.
    copy.Restore(original.seed(), original.state(), original.increment());
    EXPECT_EQ(copy.seed(), 42u);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(copy.NextU32(), original.NextU32()) << i;
}

}  // namespace
}  // namespace wg
