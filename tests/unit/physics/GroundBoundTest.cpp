#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace wg {
namespace {

using Journal = std::vector<std::string>;

// Standing is at the top, to the rounding of a float.
constexpr float kTop = 1e-5f;

class GroundLog : public Component {
public:
    Journal* journal = nullptr;
    void OnLeftGround() override { journal->push_back("left"); }
    void OnLanded() override { journal->push_back("landed"); }
};

struct GroundBoundTest : ::testing::Test {
    Journal journal;
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();

    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.clock().fixedDeltaTime);
    }
    // A box whose top face is at `top`, centred on (x, z).
    GameObject* Block(glm::vec3 size, float x, float z, float top) {
        GameObject* g = rt.CreateObject("block");
        g->transform().SetPosition({x, top - size.y * 0.5f, z});
        g->AddComponent<BoxCollider>(size);
        return g;
    }
    // An upright capsule (radius 0.5, 2 high) standing on its object's origin.
    Rigidbody* Walker(const std::string& name, glm::vec3 at, bool log = true) {
        GameObject* o = rt.CreateObject(name);
        o->transform().SetPosition(at);
        auto* rb = o->AddComponent<Rigidbody>();
        rb->SetGroundBound(true);
        o->AddComponent<CapsuleCollider>(0.5f, 2.0f)->SetCenter({0, 1, 0});
        if (log) o->AddComponent<GroundLog>()->journal = &journal;
        return rb;
    }
    float Y(Rigidbody* rb) const { return rb->transform().position().y; }
};

TEST_F(GroundBoundTest, ABodyStandsOnTheTopItComesDownOnAndStaysThere) {
    Block({40, 20, 40}, 0, 0, 0.0f);
    Rigidbody* dropped = Walker("dropped", {0, 3, 0});
    Rigidbody* placed = Walker("placed", {5, 0, 0});
    Steps(1);
    EXPECT_NEAR(Y(placed), 0.0f, kTop);
    EXPECT_TRUE(placed->IsGrounded()) << "a body just enabled stands at its first step";
    EXPECT_FALSE(dropped->IsGrounded());
    Steps(100);
    EXPECT_TRUE(dropped->IsGrounded());
    EXPECT_NEAR(Y(dropped), 0.0f, kTop) << "not sunk into the ground, however long it stands";
    EXPECT_EQ(dropped->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(journal, (Journal{"landed", "landed"}));
}

// Thrown up it leaves the ground, flies and stands again; on the ground its
// slide dies away by friction.
TEST_F(GroundBoundTest, AThrownBodyFliesLandsAndSlidesToAStop) {
    Block({200, 20, 200}, 0, 0, 0.0f);
    Rigidbody* rb = Walker("thrown", {0, 0, 0});
    Steps(2);
    journal.clear();
    rb->AddImpulse({4.0f, 5.0f, 0.0f});
    float highest = 0.0f;
    int airborne = 0;
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        highest = std::max(highest, Y(rb));
        airborne += rb->IsGrounded() ? 0 : 1;
    }
    EXPECT_EQ(journal, (Journal{"left", "landed"}));
    // Up at 5 units a second: about 1.27 high and 1.02 s in the air.
    EXPECT_NEAR(highest, 5.0f * 5.0f / (2.0f * 9.81f), 0.1f);
    EXPECT_NEAR(airborne * rt.clock().fixedDeltaTime, 2.0f * 5.0f / 9.81f, 0.06f);
    EXPECT_NEAR(Y(rb), 0.0f, kTop);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f)) << "slid to a stop";
    const float x = rb->transform().position().x;
    EXPECT_GT(x, 4.0f * 1.0f) << "it flew 4 units a second for a second";
    EXPECT_LT(x, 4.0f * 1.02f + 4.0f * 4.0f / (2.0f * 0.6f * 9.81f) + 0.1f) << "and friction held its slide";
}

TEST_F(GroundBoundTest, SteppingOffTheEdgeIsFalling) {
    Block({10, 20, 10}, 0, 0, 0.0f);
    Rigidbody* rb = Walker("walker", {4, 0, 0});
    Steps(1);
    journal.clear();
    for (int i = 0; i < 20; ++i) {
        rb->transform().SetPosition(rb->transform().position() + glm::vec3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(journal, (Journal{"left"})) << "once its middle is past the edge";
    Steps(20);
    EXPECT_LT(Y(rb), -0.5f);
}

// Tiles side by side at one height are one ground: crossing the seam neither
// stops nor lifts a walker. A higher box is a wall: it stops the walker and
// never lifts it onto itself; one the walker comes down on from above it stands on.
TEST_F(GroundBoundTest, LevelNeighboursAreGroundAndHigherBoxesWallsUnlessComeDownOn) {
    Block({20, 20, 20}, -10, 0, 0.0f);
    Block({20, 20, 20}, 10, 0, 0.0f);
    Block({2, 1.5f, 20}, 6, 0, 1.5f);
    Block({4, 3, 4}, -10, 0, 3.0f);
    Rigidbody* crossing = Walker("crossing", {-3, 0, 5});
    Rigidbody* blocked = Walker("blocked", {2, 0, 0}, false);
    Rigidbody* onTop = Walker("onTop", {-10, 6, 0}, false);
    Steps(1);
    journal.clear();
    for (int i = 0; i < 60; ++i) {
        for (Rigidbody* rb : {crossing, blocked})
            rb->transform().SetPosition(rb->transform().position() + glm::vec3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(crossing->transform().position().x, 3.0f, 1e-3f) << "walked over the seam freely";
    EXPECT_NEAR(Y(crossing), 0.0f, kTop);
    EXPECT_TRUE(journal.empty()) << "never left the ground";
    EXPECT_LT(blocked->transform().position().x, 5.0f + 0.05f)
        << "the wall's face is at 5, the walker 0.5 wide";
    EXPECT_NEAR(Y(blocked), 0.0f, kTop);
    Steps(100);
    EXPECT_TRUE(onTop->IsGrounded());
    EXPECT_NEAR(Y(onTop), 3.0f, kTop);
}

// Rows of ground-bound bodies pressed on one point from every side stay on
// the ground and out of each other, while others come and go elsewhere every
// step (which must not make the crowd forget the pushes holding it up).
TEST_F(GroundBoundTest, APressedCrowdStaysOnTheGroundAndApartWhileOthersComeAndGo) {
    Block({400, 20, 400}, 0, 0, 0.0f);
    constexpr int kCrowd = 600;
    std::vector<Rigidbody*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        const float angle = static_cast<float>(i) * 2.399963f;  // golden angle: an even disc
        const float r = 2.0f + 0.55f * std::sqrt(static_cast<float>(i));
        crowd.push_back(Walker(std::string("e").append(std::to_string(i)),
                               {r * std::cos(angle), 0, r * std::sin(angle)}, false));
    }
    GameObject* visitor = nullptr;
    for (int step = 0; step < 400; ++step) {
        for (Rigidbody* rb : crowd) {
            const glm::vec3 p = rb->transform().position();
            const float d = glm::length(glm::vec2(p.x, p.z));
            if (d > 1.0f) rb->transform().SetPosition(p - glm::vec3(p.x, 0, p.z) * (0.1f / d));
        }
        if (visitor) rt.DestroyImmediate(visitor);
        visitor = Walker("visitor", {150, 0, 150}, false)->gameObject().runtime().Find("visitor");
        Steps(1);
    }
    float deepest = 0.0f, highest = 0.0f;
    for (int i = 0; i < kCrowd; ++i) {
        const glm::vec3 a = crowd[i]->transform().position();
        highest = std::max(highest, std::fabs(a.y));
        for (int j = i + 1; j < kCrowd; ++j) {
            const glm::vec3 b = crowd[j]->transform().position();
            deepest = std::max(deepest, 1.0f - glm::length(glm::vec2(a.x - b.x, a.z - b.z)));
        }
    }
    EXPECT_LT(highest, kTop) << "nobody piles up or sinks";
    EXPECT_LT(deepest, 0.15f) << "deepest overlap between two bodies of radius 0.5";
}

}  // namespace
}  // namespace wg
