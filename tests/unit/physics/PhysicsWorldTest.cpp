/*
 * Builds small scenes in a headless runtime, advances them one fixed step per frame, and checks
 * the positions, velocities, contact callbacks and query results that come out. Contact tests
 * attach a logging component to the objects of interest, and all the logs of a test write to one
 * shared journal, so the order of entries shows the order of callbacks across objects. The
 * expected numbers follow from a step of 0.02 s and gravity of 9.81. The determinism tests make
 * runtimes of their own and compare state hashes instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace wg {
namespace {

using Journal = std::vector<std::string>;

// Writes every contact callback it gets as "<label>:<kind> <other's object>".
class ContactLog : public Component {
public:
    // Must be set before the first contact, since Note() writes through it unchecked; the
    // fixture's Log() does so when it adds the component.
    Journal* journal = nullptr;
    std::string label;

    void OnTriggerEnter(Collider& o) override { Note("trigger-enter", o); }
    void OnTriggerStay(Collider& o) override { Note("trigger-stay", o); }
    void OnTriggerExit(Collider& o) override { Note("trigger-exit", o); }
    void OnCollisionEnter(Collider& o) override { Note("collision-enter", o); }
    void OnCollisionStay(Collider& o) override { Note("collision-stay", o); }
    void OnCollisionExit(Collider& o) override { Note("collision-exit", o); }

private:
    // The name written is that of the object holding the other collider, not of the body above it:
    // a collider on the child "part" of "mover" is logged as "part".
    void Note(const char* what, Collider& other) {
        journal->push_back(label + ":" + what + " " + other.gameObject().name);
    }
};

// Members are built in the order declared and destroyed in reverse. The runner must come before
// the reference taken from it, and the journal before the runner, so that it outlives the
// components that point to it.
struct PhysicsWorldTest : ::testing::Test {
    Journal journal;
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();

    // One frame of exactly one fixed step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.clock().fixedDeltaTime);
    }
    // A ground tile whose top face is at y = 0.
    GameObject* Ground() {
        GameObject* g = rt.CreateObject("ground");
        g->tag = "LevelCollider";
        // The box is 1 high and centred on its object, so a centre at -0.5 puts the top at 0, and
        // a Walker standing on it has its own centre at y = 1.
        g->transform().SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>(glm::vec3(400, 1, 400));
        return g;
    }
    // An upright capsule 2 high with radius 0.5 on a body; its feet are at y - 1.
    Rigidbody* Walker(const std::string& name, const glm::vec3& at) {
        GameObject* o = rt.CreateObject(name);
        o->transform().SetPosition(at);
        auto* rb = o->AddComponent<Rigidbody>();
        o->AddComponent<CapsuleCollider>(0.5f, 2.0f);
        return rb;
    }
    ContactLog* Log(GameObject& o, std::string label) {
        auto* log = o.AddComponent<ContactLog>();
        log->journal = &journal;
        log->label = std::move(label);
        return log;
    }
    // Compares whole entries, so a different kind of callback or another object's name is not
    // counted.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : journal) n += e == entry;
        return n;
    }
};

// --- Bodies ---

TEST_F(PhysicsWorldTest, BodyFallsAndComesToRestOnTheGround) {
    Ground();
    Rigidbody* rb = Walker("walker", {3, 5, -2});
    // A drop of 4 units takes about 0.9 s, or some 45 steps; 150 steps leave it two seconds to
    // settle.
    Steps(150);
    EXPECT_NEAR(rb->transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);
    // It fell straight down, so the contact with the ground must not have pushed it sideways.
    EXPECT_NEAR(rb->transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->transform().position().z, -2.0f, 1e-4f);
    Steps(100);  // and stays: no creeping into the ground or jitter out of it
    EXPECT_NEAR(rb->transform().position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsWorldTest, ImpulseInOwnAxesThrowsBackAndUpThenTheBodyLands) {
    Ground();
    Rigidbody* rb = Walker("enemy", {0, 1, 0});
    rb->SetMass(2.0f);
    // Lets the body settle on the ground, so that it starts from rest at its resting height.
    Steps(10);
    // Facing +x: its own backward is world -x.
    rb->transform().SetEulerAngles({0, 90, 0});
    ASSERT_NEAR(rb->transform().forward().x, 1.0f, 1e-5f);
    rb->AddImpulse({0, 10, -10}, Space::Self);
    // Local (0, 10, -10) turned to face +x is world (-10, 10, 0); divided by the mass of 2 it
    // gives (-5, 5, 0). The velocity changes at once, without a step.
    EXPECT_NEAR(rb->velocity().x, -5.0f, 1e-4f) << "impulse / mass, turned into world axes";
    EXPECT_NEAR(rb->velocity().y, 5.0f, 1e-4f);

    float highest = 0.0f;
    // Stepping singly catches the peak, 25 / 19.62 = 1.27 above the start. The flight lasts about
    // 1.02 s of the 2 s run, so the body has landed by the end.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        highest = std::max(highest, rb->transform().position().y);
    }
    // v^2 / 2g above the resting height, give or take the step.
    EXPECT_NEAR(highest, 1.0f + 25.0f / (2 * 9.81f), 0.1f);
    EXPECT_NEAR(rb->transform().position().y, 1.0f, 0.03f) << "landed again";
    // At 5 units a second it covers about 5 units in the air, so -3 leaves a wide margin.
    EXPECT_LT(rb->transform().position().x, -3.0f) << "thrown backwards";
    EXPECT_NEAR(rb->transform().position().z, 0.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, WorldImpulseIgnoresTheObjectsRotation) {
    Rigidbody* rb = Walker("floater", {0, 10, 0});
    rb->SetUseGravity(false);
    rb->transform().SetEulerAngles({0, 90, 0});
    // With no space named the impulse is in world axes: the body faces +x, yet the push stays
    // along +z. A body whose mass was not set weighs 1, so an impulse of 3 gives a speed of 3.
    rb->AddImpulse({0, 0, 3});
    EXPECT_NEAR(glm::length(rb->velocity() - glm::vec3(0, 0, 3)), 0.0f, 1e-5f);
}

TEST_F(PhysicsWorldTest, DampingSlowsABodyByTheSameFactorEachStep) {
    struct Case {
        float damping;
        float expectedSpeed;  // after 50 steps of 0.02 s from 10 units/s
    };
    // Each step divides the speed by 1 + damping * 0.02. For damping 1 that is 1.02, leaving about
    // 3.7 of 10 after 50 steps; for 100 it is 3, leaving almost nothing. Multiplying by 1 -
    // damping * 0.02 instead would give -1 for 100 and flip the body back and forth.
    const Case cases[] = {{0.0f, 10.0f},
                          {1.0f, 10.0f * std::pow(1.0f / 1.02f, 50.0f)},
                          {100.0f, 10.0f * std::pow(1.0f / 3.0f, 50.0f)}};
    std::vector<Rigidbody*> bodies;
    float z = 0.0f;
    for (const Case& c : cases) {
        // Every body gets its own z, 10 units from the next, so none of them touch and damping
        // alone changes their speed.
        Rigidbody* rb = Walker("b", {0, 10, z += 10.0f});
        rb->SetUseGravity(false);
        rb->SetLinearDamping(c.damping);
        rb->SetVelocity({10, 0, 0});
        bodies.push_back(rb);
    }
    Steps(50);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(cases[i].damping);
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expectedSpeed, 1e-3f);
        EXPECT_GE(bodies[i]->transform().position().x, 0.0f) << "damping never reverses a body";
    }
    // Without damping, 10 units a second for 50 steps of 0.02 s is 10 units.
    EXPECT_NEAR(bodies[0]->transform().position().x, 10.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, GravityOffFloatsAndOnAgainFalls) {
    Rigidbody* rb = Walker("floater", {0, 10, 0});
    rb->SetUseGravity(false);
    Steps(50);
    // Compared exactly: with no gravity, velocity or contact, not even rounding may move the body.
    EXPECT_EQ(rb->transform().position().y, 10.0f);
    rb->SetUseGravity(true);
    Steps(50);
    // One second of falling from rest covers about 5 units, to roughly y = 5.
    EXPECT_LT(rb->transform().position().y, 6.0f);
}

TEST_F(PhysicsWorldTest, SleepingBodyIgnoresTimeUntilWoken) {
    Rigidbody* rb = Walker("sleeper", {0, 10, 0});
    // Given a velocity first, so that the check after the sleep can tell a dropped velocity from
    // one that was never there.
    rb->SetVelocity({1, 0, 0});
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Steps(50);
    EXPECT_EQ(rb->transform().position(), glm::vec3(0, 10, 0));
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f)) << "sleep drops the velocity";
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    Steps(10);
    EXPECT_LT(rb->transform().position().y, 10.0f);

    // An impulse wakes a sleeping body too.
    rb->Sleep();
    const glm::vec3 before = rb->transform().position();
    Steps(5);
    EXPECT_EQ(rb->transform().position(), before);
    // The impulse wakes the body as it is added, before any step runs; the step after it then
    // moves the body.
    rb->AddImpulse({0, 1, 0});
    EXPECT_FALSE(rb->IsSleeping());
    Steps(1);
    EXPECT_NE(rb->transform().position(), before);
}

TEST_F(PhysicsWorldTest, SettingsMadeBeforeEnablingTakeEffect) {
    // A pooled enemy is set up on an inactive object and put to sleep in its
    // own enabling, possibly before its body is enabled.
    GameObject* o = rt.CreateObject("pooled");
    o->SetActive(false);
    o->transform().SetPosition({0, 10, 0});
    auto* rb = o->AddComponent<Rigidbody>();
    o->AddComponent<SphereCollider>(0.5f);
    rb->SetUseGravity(false);
    rb->SetMass(4.0f);
    // Given while the object is inactive, so the body has to keep it until it is enabled. The mass
    // is already 4, which makes the velocity 8 / 4 = 2, and one second of steps carries the body
    // to x = 2.
    rb->AddImpulse({8, 0, 0});
    o->SetActive(true);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);
    Steps(50);
    EXPECT_NEAR(rb->transform().position().x, 2.0f, 1e-3f);
    EXPECT_EQ(rb->transform().position().y, 10.0f);

    // Deactivating loses the velocity.
    o->SetActive(false);
    // No step runs between the two calls, so it is the switching itself that clears the velocity.
    o->SetActive(true);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsWorldTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    Ground();
    Rigidbody* ball = Walker("ball", {0, 1, 0});
    GameObject* pusher = rt.CreateObject("pusher");
    pusher->transform().SetPosition({-3, 1, 0});
    auto* k = pusher->AddComponent<Rigidbody>();
    k->SetKinematic(true);
    pusher->AddComponent<BoxCollider>(glm::vec3(1, 2, 2));
    Steps(5);
    for (int i = 0; i < 60; ++i) {
        // Moved before the step, so the step sees the pusher in its new place. Its front starts at
        // -2.5 and the ball's near side is at -0.5, so they meet after about 40 of the 60 moves.
        pusher->transform().SetPosition(pusher->transform().position() + glm::vec3(0.05f, 0, 0));
        Steps(1);
        // The kinematic side goes exactly where the code puts it.
        EXPECT_NEAR(pusher->transform().position().x, -3.0f + 0.05f * (i + 1), 1e-4f);
    }
    // The pusher ends at x = 0 with its front at 0.5, so a ball of radius 0.5 should be at about x
    // = 1 or beyond.
    const float front = pusher->transform().position().x + 0.5f;
    EXPECT_GT(ball->transform().position().x, 0.0f);
    EXPECT_GE(ball->transform().position().x - 0.5f, front - 0.05f) << "pushed out, not passed through";
    k->AddImpulse({100, 0, 0});
    EXPECT_EQ(k->velocity(), glm::vec3(0.0f)) << "kinematic bodies ignore impulses";
}

TEST_F(PhysicsWorldTest, BodyTeleportedIntoAnotherIsResolvedByTheNextStep) {
    Ground();
    Rigidbody* a = Walker("a", {0, 1, 0});
    Rigidbody* b = Walker("b", {5, 1, 0});
    Steps(5);
    // Two radii of 0.5 touch at a distance of 1, so at 0.4 they overlap by 0.6. A gap above 0.85
    // after one step means at least 0.45 of that is resolved.
    b->transform().SetPosition({0.4f, 1, 0});
    Steps(1);
    const float gap = b->transform().position().x - a->transform().position().x;
    EXPECT_GT(gap, 0.85f) << "most of the overlap is gone after one step";
    Steps(10);
    EXPECT_NEAR(b->transform().position().x - a->transform().position().x, 1.0f, 0.02f);
}

TEST_F(PhysicsWorldTest, BodiesPushEachOtherApartByMass) {
    // The two start 0.6 apart and so overlap by 0.4. Shared in inverse proportion to masses 1 and
    // 3, the light body moves 0.3 and the heavy one 0.1.
    Rigidbody* light = Walker("light", {0, 10, 0});
    Rigidbody* heavy = Walker("heavy", {0.6f, 10, 0});
    light->SetUseGravity(false);
    heavy->SetUseGravity(false);
    heavy->SetMass(3.0f);
    Steps(20);
    // The light body is pushed toward -x, so its sign is turned to make both distances positive.
    const float lightMoved = -light->transform().position().x;
    const float heavyMoved = heavy->transform().position().x - 0.6f;
    EXPECT_NEAR(lightMoved + heavyMoved, 0.4f, 0.02f) << "separated to touching";
    EXPECT_NEAR(lightMoved / heavyMoved, 3.0f, 0.1f) << "the lighter one gives way in proportion";
}

TEST_F(PhysicsWorldTest, StaticColliderFollowsItsObjectWhenCodeMovesIt) {
    Ground();
    Rigidbody* rb = Walker("w", {0, 1, 0});
    GameObject* wall = rt.CreateObject("wall");
    wall->transform().SetPosition({-5, 1, 0});
    wall->AddComponent<BoxCollider>(glm::vec3(1, 2, 4));
    // The wall is stepped at its old place first, so the test covers a static collider moved after
    // the world has taken it in.
    Steps(2);
    wall->transform().SetPosition({0, 1, 0});
    Steps(10);
    // Half the wall's thickness plus the radius is 1. The wall lands exactly on the body, so
    // either side is a valid way out and only the distance counts.
    EXPECT_GT(std::fabs(rb->transform().position().x), 0.95f) << "pushed out of the wall's new place";
}

TEST_F(PhysicsWorldTest, ColliderSizeFollowsTheObjectsScale) {
    Ground();
    Rigidbody* rb = Walker("w", {0, 3, 0});
    // Doubled, the capsule is 4 high and rests with its centre at 2. Scaled back it is 2 high, so
    // it hangs above the ground and has to fall to 1.
    rb->transform().SetLocalScale({2, 2, 2});
    Steps(100);
    EXPECT_NEAR(rb->transform().position().y, 2.0f, 0.03f) << "a capsule twice as tall rests twice as high";
    rb->transform().SetLocalScale({1, 1, 1});
    Steps(100);
    EXPECT_NEAR(rb->transform().position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsWorldTest, CollidersMoveWithTheBodyAboveThemWhicheverWasEnabledFirst) {
    GameObject* o = rt.CreateObject("carrier");
    o->transform().SetPosition({0, 20, 0});
    auto* own = o->AddComponent<SphereCollider>(0.5f);  // enabled before the body exists
    GameObject* arm = rt.CreateObject("arm", o);
    arm->transform().SetLocalPosition({0, 0, 2});
    auto* armCol = arm->AddComponent<BoxCollider>(glm::vec3(0.5f));
    auto* rb = o->AddComponent<Rigidbody>();
    EXPECT_EQ(own->attachedRigidbody(), rb);
    EXPECT_EQ(armCol->attachedRigidbody(), rb);
    // Half a second of falling is about 1.3 units, enough for the small query spheres to tell the
    // new place from the old one.
    Steps(25);
    const glm::vec3 p = o->transform().position();
    ASSERT_LT(p.y, 19.0f);
    PhysicsWorld& w = rt.system<PhysicsWorld>();
    EXPECT_EQ(w.OverlapSphere(p, 0.1f), (std::vector<Collider*>{own}));
    EXPECT_EQ(w.OverlapSphere(p + glm::vec3(0, 0, 2), 0.1f), (std::vector<Collider*>{armCol}));
    EXPECT_TRUE(w.OverlapSphere({0, 20, 0}, 0.6f).empty()) << "nothing left behind at the start";

    // Without its body the object stays where it is and its colliders are static.
    rb->SetEnabled(false);
    EXPECT_EQ(own->attachedRigidbody(), nullptr);
    Steps(10);
    EXPECT_EQ(o->transform().position(), p);
    EXPECT_EQ(w.OverlapSphere(p + glm::vec3(0, 0, 2), 0.1f), (std::vector<Collider*>{armCol}));
    rb->SetEnabled(true);
    EXPECT_EQ(armCol->attachedRigidbody(), rb);
    Steps(5);
    EXPECT_LT(o->transform().position().y, p.y);
}

TEST_F(PhysicsWorldTest, ColliderMovedUnderABodyJoinsIt) {
    Rigidbody* rb = Walker("carrier", {0, 10, 0});
    GameObject* blade = rt.CreateObject("blade");
    blade->transform().SetPosition({3, 10, 0});
    auto* col = blade->AddComponent<SphereCollider>(0.3f);
    col->SetTrigger(true);
    // One step with no parent shows that the blade starts as a static collider, so the later
    // attachment comes from the change of parent.
    Steps(1);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    blade->SetParent(&rb->gameObject());
    Steps(20);
    EXPECT_EQ(col->attachedRigidbody(), rb);
    const glm::vec3 at = blade->transform().position();
    // The change of parent keeps the blade's place in the world, at y = 10, and 20 steps of
    // falling take off about 0.8.
    EXPECT_LT(at.y, 9.5f) << "falls with its new body";
    EXPECT_EQ(rt.system<PhysicsWorld>().OverlapSphere(at, 0.05f), (std::vector<Collider*>{col}));
    blade->SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
}

// --- Contact events ---

TEST_F(PhysicsWorldTest, BodyPassingThroughATriggerGetsOneEnterAStayEachStepAndOneExit) {
    GameObject* zone = rt.CreateObject("zone");
    zone->tag = "Spawner";
    zone->transform().SetPosition({0, 0, 0});
    // The box reaches 1 from its centre, so the mover's sphere of radius 0.25 touches it up to
    // 1.25 away.
    zone->AddComponent<BoxCollider>(glm::vec3(2, 2, 2))->SetTrigger(true);
    Log(*zone, "zone");

    // The collider sits on a child: callbacks reach both the child and the body's object.
    GameObject* mover = rt.CreateObject("mover");
    mover->transform().SetPosition({-3, 0, 0});
    auto* rb = mover->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({5, 0, 0});  // 0.1 a step
    GameObject* part = rt.CreateObject("part", mover);
    part->AddComponent<SphereCollider>(0.25f);
    Log(*mover, "body");
    Log(*part, "part");

    // From x = -3 at 0.1 a step, the sphere is inside from step 18 to step 42: one enter and 24
    // stays. The exit follows at step 43, well before the run ends.
    Steps(60);
    // Overlapping while |x| <= 1.25 (plus the contact skin): x = -1.2 .. 1.2 by steps of 0.1.
    const int expectedStays = 24;
    for (const char* side : {"body", "part"}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(Count(std::string(side) + ":trigger-enter zone"), 1);
        EXPECT_EQ(Count(std::string(side) + ":trigger-stay zone"), expectedStays);
        EXPECT_EQ(Count(std::string(side) + ":trigger-exit zone"), 1);
    }
    // Both the part and its body hear of the zone, but the zone hears of the contact once and
    // under the name of the collider's object.
    EXPECT_EQ(Count("zone:trigger-enter part"), 1);
    EXPECT_EQ(Count("zone:trigger-stay part"), expectedStays);
    EXPECT_EQ(Count("zone:trigger-exit part"), 1);
    EXPECT_EQ(journal.size(), 3u * (expectedStays + 2)) << "nothing else, no collision callbacks";
    // The body's side hears first, its collider's object before the body's.
    EXPECT_EQ((Journal{journal.begin(), journal.begin() + 3}),
              (Journal{"part:trigger-enter zone", "body:trigger-enter zone", "zone:trigger-enter part"}));
    EXPECT_EQ(journal.back(), "zone:trigger-exit part");
}

TEST_F(PhysicsWorldTest, CollisionStaysEveryStepWhileTouchingAndExitsWhenLifted) {
    Ground();
    Rigidbody* rb = Walker("walker", {0, 1, 0});
    Log(rb->gameObject(), "w");
    Steps(30);
    EXPECT_EQ(Count("w:collision-enter ground"), 1);
    // The walker is placed already touching, so the first step gives the enter and each of the
    // other 29 a stay.
    EXPECT_EQ(Count("w:collision-stay ground"), 29);
    journal.clear();
    // At 5 units a second upward the first step lifts it by nearly 0.1, which ends the contact.
    // The journal then holds the exit alone, with no stay in the same step and nothing in the two
    // after it.
    rb->AddImpulse({0, 5, 0});
    Steps(3);
    EXPECT_EQ(journal, (Journal{"w:collision-exit ground"}));
}

TEST_F(PhysicsWorldTest, TriggerSwitchedToSolidAndBackMidContactChangesTheKindOfContact) {
    Ground();
    Rigidbody* rb = Walker("enemy", {0, 1, 0});
    auto* col = rb->GetComponent<CapsuleCollider>();
    Log(rb->gameObject(), "e");
    Steps(3);
    col->SetTrigger(true);
    rb->SetUseGravity(false);  // a trigger is not held up by the ground
    Steps(2);
    col->SetTrigger(false);
    Steps(2);
    // Three solid steps give enter, stay, stay. After each switch the next step ends the old kind
    // of contact and begins the new one, exit before enter, and the step after that is a stay.
    EXPECT_EQ(journal,
              (Journal{"e:collision-enter ground", "e:collision-stay ground", "e:collision-stay ground",
                       "e:collision-exit ground", "e:trigger-enter ground", "e:trigger-stay ground",
                       "e:trigger-exit ground", "e:collision-enter ground", "e:collision-stay ground"}));
}

TEST_F(PhysicsWorldTest, DisabledColliderForgetsItsPairsSilentlyAndReentersWhenEnabled) {
    GameObject* zone = rt.CreateObject("zone");
    zone->AddComponent<SphereCollider>(2.0f)->SetTrigger(true);
    Log(*zone, "zone");
    Rigidbody* rb = Walker("enemy", {0, 0, 0});
    rb->SetUseGravity(false);
    auto* col = rb->GetComponent<CapsuleCollider>();
    Log(rb->gameObject(), "e");
    // Opens the contact before anything is switched off, so there is a pair to forget.
    Steps(2);
    ASSERT_EQ(Count("e:trigger-enter zone"), 1);

    // Three ways of ending the same contact: the body's collider, its whole object, and the
    // collider on the other side. Each case leaves the pair touching again, as the next one needs.
    struct Case {
        const char* how;
        std::function<void(bool on)> toggle;
    };
    const Case cases[] = {
        {"collider", [&](bool on) { col->SetEnabled(on); }},
        {"object", [&](bool on) { rb->gameObject().SetActive(on); }},
        {"zone", [&](bool on) { zone->GetComponent<SphereCollider>()->SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        journal.clear();
        c.toggle(false);
        Steps(3);
        EXPECT_TRUE(journal.empty()) << "no exit, no stay while off";
        c.toggle(true);
        // Two steps give a fresh enter and then one stay. No exit may turn up late for the contact
        // that was dropped.
        Steps(2);
        EXPECT_EQ(Count("e:trigger-enter zone"), 1);
        EXPECT_EQ(Count("zone:trigger-enter enemy"), 1);
        EXPECT_EQ(Count("e:trigger-stay zone"), 1);
        EXPECT_EQ(Count("e:trigger-exit zone"), 0);
    }

    // Off and on again before a step still counts as a fresh contact.
    journal.clear();
    // With no step between the calls, the pair has to be forgotten at the moment of disabling; a
    // comparison made only at the next step would see an unbroken contact and report a stay.
    col->SetEnabled(false);
    col->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Count("e:trigger-enter zone"), 1);
    EXPECT_EQ(Count("e:trigger-stay zone"), 0);
}

// A component that turns its own collider off on the first contact.
class DisableOnContact : public Component {
public:
    // Must be set before the first contact, as the callback uses it unchecked.
    Collider* target = nullptr;
    void OnTriggerEnter(Collider&) override { target->SetEnabled(false); }
};

TEST_F(PhysicsWorldTest, ColliderDisabledByACallbackGetsNoMoreCallbacksThatStep) {
    GameObject* zone = rt.CreateObject("zone");
    zone->AddComponent<SphereCollider>(3.0f)->SetTrigger(true);
    GameObject* other = rt.CreateObject("other");
    other->AddComponent<SphereCollider>(3.0f)->SetTrigger(true);
    Log(*other, "other");
    Rigidbody* rb = Walker("e", {0, 0, 0});
    rb->SetUseGravity(false);
    // Added before the log on the same object, so it hears the contact first and the log after it
    // must hear nothing. Added the other way round, the log would record an enter.
    auto* guard = rb->gameObject().AddComponent<DisableOnContact>();
    guard->target = rb->GetComponent<Collider>();
    Log(rb->gameObject(), "e");
    Steps(3);
    // Whichever zone it met first, the body's collider went off at once; the
    // components after the one that switched it off, and the other zone, hear nothing.
    EXPECT_FALSE(guard->target->enabled());
    EXPECT_TRUE(journal.empty()) << journal.size();
}

TEST_F(PhysicsWorldTest, StaticPairsAreNeverTested) {
    // The two spheres share one centre, so they do overlap; there is no contact because neither
    // has a body.
    GameObject* a = rt.CreateObject("a");
    a->AddComponent<SphereCollider>(1.0f);
    Log(*a, "a");
    GameObject* b = rt.CreateObject("b");
    b->AddComponent<SphereCollider>(1.0f)->SetTrigger(true);
    Log(*b, "b");
    Steps(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsWorldTest, ContactsAreFoundHoweverFarApartTheGroupsAre) {
    // Bodies spread over a huge area take the grid's sparse path; a crowd in
    // one place the dense one. Both must find every touching pair once.
    const glm::vec3 places[] = {{0, 0, 0}, {5000, 0, -5000}, {-90000, 3, 40}, {1.5f, 0, 0}};
    int index = 0;
    for (const glm::vec3& at : places) {
        for (int k = 0; k < 2; ++k) {
            GameObject* o =
                rt.CreateObject(std::string("p").append(std::to_string(index)).append(k ? "b" : "a"));
            // Two spheres of radius 0.5 set 0.9 apart overlap by 0.1. Even at x = -90000, where
            // neighbouring floats are 1/128 apart, rounding is too small to separate them.
            o->transform().SetPosition(at + glm::vec3(0.9f * static_cast<float>(k), 0, 0));
            o->AddComponent<Rigidbody>()->SetUseGravity(false);
            o->AddComponent<SphereCollider>(0.5f);
            Log(*o, o->name);
        }
        ++index;
    }
    Steps(1);
    for (int i = 0; i < index; ++i) {
        const std::string a = std::string("p").append(std::to_string(i)).append("a");
        const std::string b = std::string("p").append(std::to_string(i)).append("b");
        EXPECT_EQ(Count(a + ":collision-enter " + b), 1) << a;
        EXPECT_EQ(Count(b + ":collision-enter " + a), 1) << b;
    }
    // p0b (x 0.9) and p3a (x 1.5) touch too; nothing else does.
    EXPECT_EQ(Count("p0b:collision-enter p3a"), 1);
    // Four places give one pair each, and p0b with p3a is a fifth; both sides of each pair log one
    // enter.
    EXPECT_EQ(journal.size(), 10u);
}

TEST_F(PhysicsWorldTest, ABodyThrownToNowhereLeavesTheOthersWorking) {
    Ground();
    Rigidbody* lost = Walker("lost", {0, 1, 0});
    // NaN compares false with everything, and the 1e30 below is more than a 64-bit integer can
    // hold, so neither position has a usable place among the others. Both are set before the first
    // step.
    lost->transform().SetPosition({std::nanf(""), 1, 0});
    Rigidbody* far = Walker("far", {10, 1, 0});
    far->transform().SetPosition({1e30f, 1, 0});
    Rigidbody* a = Walker("a", {5, 1, 5});
    Rigidbody* b = Walker("b", {5.5f, 1, 5});
    Log(a->gameObject(), "a");
    Steps(20);
    EXPECT_EQ(Count("a:collision-enter b"), 1);
    // The two started 0.5 apart, half overlapping, and must still be pushed to touching and held
    // up by the ground.
    EXPECT_NEAR(b->transform().position().x - a->transform().position().x, 1.0f, 0.02f);
    EXPECT_NEAR(a->transform().position().y, 1.0f, 0.03f);
}

// --- Frame order ---

// The world steps from the runtime's fixed-step hook: after every component's OnFixedStep, even
// one made after the bodies (so a move made there is this step's), and before the frame's OnFrame.
TEST_F(PhysicsWorldTest, AStepsContactsComeAfterEveryFixedStepAndBeforeTheFrame) {
    struct Mover : Component {
        Journal* journal = nullptr;
        Rigidbody* body = nullptr;
        void OnFixedStep() override {
            journal->push_back("move");
            // The walker starts at x = 10, outside the zone. An enter in this very step is
            // possible only if contacts are worked out after this move.
            body->transform().SetPosition({0, 0, 0});
        }
        void OnFrame() override { journal->push_back("frame"); }
    };
    GameObject* zone = rt.CreateObject("zone");
    zone->AddComponent<SphereCollider>(1.0f)->SetTrigger(true);
    Rigidbody* walker = Walker("walker", {10, 0, 0});
    walker->SetUseGravity(false);
    Log(walker->gameObject(), "walker");
    // Made last, after the body and its collider, so the order of creation cannot be what puts its
    // move before the contacts.
    auto* mover = rt.CreateObject("mover")->AddComponent<Mover>();
    mover->journal = &journal;
    mover->body = walker;
    Steps(1);
    EXPECT_EQ(journal, (Journal{"move", "walker:trigger-enter zone", "frame"}));
}

// --- Crowds and repeatability ---

// Every body is driven toward the origin each step, as the enemies chase the hero.
class Chaser : public Component {
public:
    // Set by BuildCrowd() before the first step; OnFixedStep() uses it unchecked.
    Rigidbody* rb = nullptr;
    void OnFixedStep() override {
        const glm::vec3 p = transform().position();
        glm::vec3 to(-p.x, 0, -p.z);
        const float d = glm::length(to);
        // Starts from the current velocity and replaces only x and z, so gravity and the ground's
        // hold on the body still act through y.
        glm::vec3 v = rb->velocity();
        // At the origin there is no direction to take and the division would be by zero, so the
        // velocity is left as it was.
        if (d > 1e-4f) {
            v.x = to.x / d * 5.0f;
            v.z = to.z / d * 5.0f;
        }
        rb->SetVelocity(v);
    }
};

// Lays a ground and n chasers named e0, e1 and so on; the tests find them again by those names.
// Nothing here is random, so the same n builds the same scene.
void BuildCrowd(Runtime& rt, int n) {
    GameObject* g = rt.CreateObject("ground");
    g->transform().SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>(glm::vec3(400, 1, 400));
    for (int i = 0; i < n; ++i) {
        GameObject* o = rt.CreateObject(std::string("e").append(std::to_string(i)));
        const float angle = static_cast<float>(i) * 2.399963f;  // golden angle: an even disc
        const float r = 2.0f + 0.6f * std::sqrt(static_cast<float>(i));
        o->transform().SetPosition({r * std::cos(angle), 1.0f, r * std::sin(angle)});
        auto* rb = o->AddComponent<Rigidbody>();
        // Masses run 1, 2, 3, 1, 2, 3 and so on, so the crowd presses unequal bodies against each
        // other.
        rb->SetMass(1.0f + static_cast<float>(i % 3));
        o->AddComponent<CapsuleCollider>(0.5f, 2.0f);
        o->AddComponent<Chaser>()->rb = rb;
    }
}

TEST_F(PhysicsWorldTest, CrowdPressedOnOnePointKeepsEveryOverlapSmall) {
    constexpr int kCrowd = 500;
    BuildCrowd(rt, kCrowd);
    // The outermost body starts about 15.4 from the origin; 6 s at 5 units a second is twice the
    // way it has to go.
    Steps(300);
    std::vector<glm::vec3> p;
    for (int i = 0; i < kCrowd; ++i)
        p.push_back(rt.Find(std::string("e").append(std::to_string(i)))->transform().position());
    float worst = 0.0f;
    for (int i = 0; i < kCrowd; ++i) {
        EXPECT_NEAR(p[i].y, 1.0f, 0.1f) << "nobody is squeezed into the ground or up onto the others";
        for (int j = i + 1; j < kCrowd; ++j) {
            const float d = glm::length(glm::vec2(p[i].x - p[j].x, p[i].z - p[j].z));
            // The capsules stand upright at about one height, so their overlap is the sum of the
            // radii, 1, less the horizontal distance. It is negative for a pair that is apart,
            // which leaves the worst at 0 or above.
            worst = std::max(worst, 1.0f - d);
        }
    }
    EXPECT_LT(worst, 0.15f) << "deepest overlap between two capsules of radius 0.5";
    // They did gather: the crowd is packed around the point.
    float farthest = 0.0f;
    for (const auto& q : p) farthest = std::max(farthest, glm::length(glm::vec2(q.x, q.z)));
    // 500 circles of radius 0.5 packed as tightly as possible fill a disc of radius about 11.7, so
    // 14 allows for a loose edge but not for a crowd still at its starting 15.4.
    EXPECT_LT(farthest, 14.0f);
}

TEST(PhysicsDeterminism, SameSceneTwiceGivesTheSameStateAfterAThousandSteps) {
    // Each run makes its own runtime, so nothing is carried over from one to the next.
    auto run = [](int steps) {
        HeadlessRunner runner;
        Runtime& rt = runner.runtime();
        BuildCrowd(rt, 120);
        for (int i = 0; i < steps; ++i) rt.Frame(rt.clock().fixedDeltaTime);
        return rt.HashState();
    };
    const uint64_t first = run(1000);
    EXPECT_EQ(first, run(1000));
    // Guards against a hash that ignores the bodies: equal results above would then prove nothing.
    EXPECT_NE(first, run(999)) << "the hash does see the bodies move";
}

// A scene plays the same whatever scenes came before it in the runtime: a world its last
// scene left empty starts over, so a match replays the same as the session's first or its
// tenth.
TEST(PhysicsDeterminism, ASceneAfterAnotherGivesTheStateOfAFreshRuntime) {
    auto run = [](bool sceneBefore) {
        HeadlessRunner runner;
        Runtime& rt = runner.runtime();
        // Both runs register both scenes, so the only difference between them is whether the first
        // one is played.
        rt.AddScene("before", [](Runtime& r) { BuildCrowd(r, 60); });
        rt.AddScene("crowd", [](Runtime& r) { BuildCrowd(r, 120); });
        if (sceneBefore) {
            rt.LoadScene("before");
            for (int i = 0; i < 50; ++i) rt.Frame(rt.clock().fixedDeltaTime);
            // Some go before the scene does, in an order of their own.
            for (int i : {7, 3, 41, 12, 58, 0})
                rt.Destroy(rt.Find(std::string("e").append(std::to_string(i))));
            rt.Frame(rt.clock().fixedDeltaTime);
        }
        rt.LoadScene("crowd");
        for (int i = 0; i < 300; ++i) rt.Frame(rt.clock().fixedDeltaTime);
        return rt.HashState();
    };
    // Both runs play the second scene for the same 300 steps, so equal hashes mean the first scene
    // left no trace in the state that is hashed.
    EXPECT_EQ(run(true), run(false));
}

// --- Queries ---

TEST_F(PhysicsWorldTest, OverlapQueriesFindTheCollidersInTheVolume) {
    GameObject* near = rt.CreateObject("near");
    near->transform().SetPosition({1, 0, 0});
    auto* nearCol = near->AddComponent<SphereCollider>(0.5f);
    GameObject* trig = rt.CreateObject("trigger");
    trig->transform().SetPosition({-1, 0, 0});
    auto* trigCol = trig->AddComponent<SphereCollider>(0.5f);
    trigCol->SetTrigger(true);
    GameObject* far = rt.CreateObject("far");
    far->transform().SetPosition({10, 0, 0});
    auto* farCol = far->AddComponent<BoxCollider>(glm::vec3(1));
    Steps(1);
    PhysicsWorld& w = rt.system<PhysicsWorld>();

    // Both spheres come within 0.5 of the origin, so a radius of 0.6 reaches them and 0.4 does
    // not. The result lists them in the order they were made.
    EXPECT_EQ(w.OverlapSphere({0, 0, 0}, 0.6f), (std::vector<Collider*>{nearCol, trigCol}));
    // The last argument leaves triggers out.
    EXPECT_EQ(w.OverlapSphere({0, 0, 0}, 0.6f, false), (std::vector<Collider*>{nearCol}));
    EXPECT_TRUE(w.OverlapSphere({0, 0, 0}, 0.4f).empty());
    EXPECT_EQ(w.OverlapSphere({9, 0, 0}, 0.55f), (std::vector<Collider*>{farCol}));
    // A long thin box along z misses the sphere at x = 1 until turned to lie along x.
    EXPECT_TRUE(w.OverlapBox({0, 0, 0}, {0.1f, 0.1f, 3}).empty());
    // Turned, the box reaches both spheres; the trigger at x = -1 is missing from the result only
    // because triggers are left out.
    EXPECT_EQ(w.OverlapBox({0, 0, 0}, {0.1f, 0.1f, 3}, QuatFromEuler({0, 90, 0}), false),
              (std::vector<Collider*>{nearCol}));
    near->SetActive(false);
    // No step has run since the object was switched off, so queries must drop its collider at
    // once.
    EXPECT_EQ(w.OverlapSphere({0, 0, 0}, 0.6f), (std::vector<Collider*>{trigCol}));
}

TEST_F(PhysicsWorldTest, RaycastReportsTheNearestSolidHit) {
    Ground();
    GameObject* ball = rt.CreateObject("ball");
    ball->transform().SetPosition({0, 1, 5});
    auto* ballCol = ball->AddComponent<SphereCollider>(0.5f);
    GameObject* pole = rt.CreateObject("pole");
    pole->transform().SetPosition({0, 1, 10});
    auto* poleCol = pole->AddComponent<CapsuleCollider>(0.5f, 4.0f);
    GameObject* veil = rt.CreateObject("veil");
    veil->transform().SetPosition({0, 1, 2});
    veil->AddComponent<BoxCollider>(glm::vec3(4, 4, 0.2f))->SetTrigger(true);
    GameObject* crate = rt.CreateObject("crate");
    crate->transform().SetPosition({5, 1, -20});
    crate->transform().SetEulerAngles({0, 30, 0});
    auto* crateCol = crate->AddComponent<BoxCollider>(glm::vec3(2));
    // The ray travels along +x and meets the side of the crate that faces -x, so the normal is the
    // crate's own right axis turned round.
    const glm::vec3 crateFace = -(crate->transform().rotation() * axis::right);
    Steps(1);
    PhysicsWorld& w = rt.system<PhysicsWorld>();

    struct Case {
        glm::vec3 origin, direction;
        float maxDistance;
        Collider* expected;
        float distance;
        glm::vec3 normal;
    };
    // The second ray has a direction of length 2 and a limit of 4. Distances are in world units,
    // so it stops short of the ball at 4.5; a limit counted in lengths of the direction would
    // reach 8 and hit it.
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 1}, 100, ballCol, 4.5f, {0, 0, -1}},     // trigger veil skipped
        {{0, 1, 0}, {0, 0, 2}, 4.0f, nullptr, 0, {}},               // short of the ball
        {{0, 2.5f, 0}, {0, 0, 1}, 100, poleCol, 9.5f, {0, 0, -1}},  // over the ball, into the pole's side
        {{0, 5, 10}, {0, -1, 0}, 100, poleCol, 2.0f, {0, 1, 0}},    // onto the pole's top cap
        {{3, 5, 3}, {0, -1, 0}, 100, nullptr, 5.0f, {0, 1, 0}},     // the ground (checked by distance)
        {{0, 1, 5}, {1, 0, 0}, 100, ballCol, 0.0f, {-1, 0, 0}},     // starts inside
        // Onto the turned box's face: its plane lies one unit from the centre, met at a slant.
        {{0, 1, -20}, {1, 0, 0}, 100, crateCol, 5.0f - 1.0f / std::cos(glm::radians(30.0f)), crateFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << "," << c.origin.z);
        RaycastHit hit;
        const bool found = w.Raycast(c.origin, c.direction, c.maxDistance, hit);
        // A null collider stands for two things: with distance 0 the ray must miss, and with any
        // other distance it must hit the ground, which is then recognised by its name.
        if (!c.expected && c.distance == 0) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        if (c.expected)
            EXPECT_EQ(hit.collider, c.expected);
        else
            EXPECT_EQ(hit.collider->gameObject().name, "ground");
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f);
        // The direction has to be normalised here because the hit distance is in world units,
        // whatever the length of the direction passed in.
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * hit.distance)), 0.0f,
                    1e-4f);
    }
    RaycastHit hit;
    // With triggers included the veil is hit first: its centre is at z = 2 and it is 0.2 thick, so
    // its near face is at 1.9, ahead of the ball at 4.5.
    ASSERT_TRUE(w.Raycast({0, 1, 0}, {0, 0, 1}, 100, hit, true));
    EXPECT_EQ(hit.collider->gameObject().name, "veil");
    EXPECT_NEAR(hit.distance, 1.9f, 1e-4f);
}

}  // namespace
}  // namespace wg
