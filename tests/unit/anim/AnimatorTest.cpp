/*
 * Drives the animator through a small scene of a hero, its model and one arm, and checks which
 * state plays, which events fire and where the parts end up. Most tests build states from
 * synthetic clips whose root x is either the clip's time or a constant, so a wrong blend or clock
 * shows as a wrong number. They set parameters first and then call Advance, since conditions are
 * read while time moves. The pacing test lets the headless runner advance the frames instead,
 * which brings in the global time scale. The last test samples the shipped procedural clips
 * directly, without an animator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace wg {
namespace {

// A clip whose pose is its own time, so blends and holds read off directly.
AnimationClip Ramp(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimationClip c{std::move(name), length, loop, std::move(events), nullptr};
    c.sample = [](Pose& p, float t) { p[RigPart::Root].position.x = t; };
    return c;
}

// Ignores the time it is given, so during a fade between two of these the root x depends on the
// blend weight alone.
AnimationClip Constant(std::string name, float x) {
    AnimationClip c{std::move(name), 1.0f, true, {}, nullptr};
    c.sample = [x](Pose& p, float) { p[RigPart::Root].position.x = x; };
    return c;
}

// Members are initialised in the order they stand: the runner must exist before its runtime is
// taken, and each parent before its child. Keep that order when adding one.
struct AnimatorFixture : ::testing::Test {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    GameObject* hero = rt.CreateObject("Hero");
    GameObject* model = rt.CreateObject("Model", hero);
    GameObject* arm = rt.CreateObject("ArmR", model);
    Animator* anim = hero->AddComponent<Animator>();
    std::vector<std::string> events;
    void SetUp() override {
        // The arm gets a non-zero position before Bind, so this is the rest position that posing
        // must build on. The cross-fade test relies on the 0.4 still being there afterwards.
        arm->transform().SetLocalPosition({0.4f, 1.0f, 0.0f});
        anim->Bind(*model);
        anim->onEvent.AddListener([this](const std::string& e) { events.push_back(e); });
    }
};

TEST_F(AnimatorFixture, ParametersAndTransitionsPickTheState) {
    anim->AddState("Idle", Constant("Idle", 0));
    anim->AddState("Walk", Constant("Walk", 1));
    anim->AddState("Attack", Ramp("Attack", 0.5f, false));
    anim->AddState("Dead", Constant("Dead", 9));
    anim->AddTransition("Idle", "Walk", {Animator::Condition::Above("MoveSpeed", 0.1f)}, 0.0f);
    anim->AddTransition("Walk", "Idle", {Animator::Condition::Below("MoveSpeed", 0.1f)}, 0.0f);
    // An empty source name matches whatever state is current: the steps below enter Attack from
    // Walk and also from Dead.
    anim->AddTransition("", "Attack", {Animator::Condition::Trigger("Attack")}, 0.0f);
    anim->AddTransition("Attack", "Idle", {Animator::Condition::Done()}, 0.0f);
    anim->AddTransition("", "Dead", {Animator::Condition::Bool("Death", true)}, 0.0f);
    anim->AddTransition("Dead", "Idle", {Animator::Condition::Bool("Death", false)}, 0.0f);
    anim->AddTransition("Walk", "Nowhere", {}, 0.0f);  // an unknown state is never entered

    struct Step {
        const char* action;
        float dt;
        const char* expected;
    };
    // A finished clip is left one Advance later: the step that ends Attack still reports Attack,
    // and the next reports Idle. That step also shows that one Advance takes one transition,
    // because MoveSpeed is still 1 there and Walk would otherwise follow at once.
    const Step steps[] = {
        {"", 0.1f, "Idle"},      {"MoveSpeed=1", 0.1f, "Walk"},
        {"", 0.1f, "Walk"},      {"Attack", 0.1f, "Attack"},
        {"", 0.2f, "Attack"},    {"", 0.3f, "Attack"},  // reaches its end here
        {"", 0.1f, "Idle"},      {"MoveSpeed=0", 0.1f, "Idle"},
        {"Death", 0.1f, "Dead"}, {"Attack", 0.1f, "Attack"},
        {"", 0.1f, "Dead"},  // the held flag pulls it back
        {"Alive", 0.1f, "Idle"},
    };
    for (const Step& s : steps) {
        const std::string a = s.action;
        if (a == "MoveSpeed=1") anim->SetFloat("MoveSpeed", 1.0f);
        if (a == "MoveSpeed=0") anim->SetFloat("MoveSpeed", 0.0f);
        if (a == "Attack") anim->SetTrigger("Attack");
        if (a == "Death") anim->SetBool("Death", true);
        if (a == "Alive") anim->SetBool("Death", false);
        anim->Advance(s.dt);
        EXPECT_EQ(anim->currentState(), s.expected) << "after '" << a << "'";
        EXPECT_FALSE(anim->IsTriggerSet("Attack")) << "the transition takes the trigger";
    }
}

TEST_F(AnimatorFixture, EventsFireOncePerPassIncludingAtTheStartAndAcrossLoops) {
    anim->AddState("Walk", Ramp("Walk", 1.0f, true, {{0.0f, "StepL"}, {0.5f, "StepR"}}));
    anim->AddState("Die", Ramp("Die", 0.4f, false, {{0.4f, "Dead"}}));
    anim->AddTransition("", "Die", {Animator::Condition::Trigger("Die")}, 0.0f);
    int stepsHeard = 0;
    anim->OnClipEvent("StepR", [&] { ++stepsHeard; });

    // The event at time 0 counts as passed on the first Advance, although the clock starts on it
    // rather than crossing it.
    anim->Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"StepL"}));
    anim->Advance(0.25f);  // lands exactly on 0.5
    anim->Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"StepL", "StepR"}));
    // Passes 1.0, 1.5, 2.0, 2.5 and 3.0, which adds L, R, L, R, L to the two events already heard.
    // StepR has then sounded at 0.5, 1.5 and 2.5, hence the count of three.
    anim->Advance(2.5f);  // 0.75 -> 3.25: wraps three times
    EXPECT_EQ(events,
              (std::vector<std::string>{"StepL", "StepR", "StepL", "StepR", "StepL", "StepR", "StepL"}));
    EXPECT_EQ(stepsHeard, 3);

    events.clear();
    anim->SetTrigger("Die");
    // Walk stood at 3.25, and 0.3 more would have crossed StepR at 3.5. The expected list holds
    // just Dead, so a state left with a zero-length fade must not play on during that step.
    anim->Advance(0.3f);
    anim->Advance(0.3f);
    anim->Advance(5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Dead"})) << "a held clip does not repeat its last event";
    EXPECT_NEAR(anim->pose()[RigPart::Root].position.x, 0.4f, 1e-6f) << "and holds its last pose";
}

TEST_F(AnimatorFixture, CrossFadeBlendsFromTheOldPoseAndLayersAddByWeight) {
    anim->AddState("A", Constant("A", 0.0f));
    anim->AddState("B", Constant("B", 10.0f));
    anim->AddTransition("A", "B", {Animator::Condition::Trigger("Go")}, 0.4f);
    AnimationClip swing{"Swing", 1.0f, true, {}, nullptr};
    swing.sample = [](Pose& p, float) { p[RigPart::ArmR].euler.x = 80.0f; };
    anim->AddLayer(swing, "AttackBlend");

    anim->Advance(0.1f);
    anim->SetTrigger("Go");
    anim->Advance(0.1f);
    EXPECT_TRUE(anim->inTransition());
    // The step that takes the trigger already counts towards the fade: 0.1 of 0.4 seconds gives a
    // weight of 0.25, and 0.25 of the way from 0 to 10 is 2.5.
    EXPECT_NEAR(anim->pose()[RigPart::Root].position.x, 2.5f, 1e-4f) << "a quarter through the blend";
    anim->Advance(0.1f);
    EXPECT_NEAR(anim->pose()[RigPart::Root].position.x, 5.0f, 1e-4f);
    // Brings the fade to 0.5 seconds, past its 0.4, so the weight must stop at 1 and not carry x
    // beyond 10.
    anim->Advance(0.3f);
    EXPECT_FALSE(anim->inTransition());
    EXPECT_NEAR(anim->pose()[RigPart::Root].position.x, 10.0f, 1e-4f);

    // The pose lands on the bound parts relative to their rest pose.
    EXPECT_NEAR(model->transform().localPosition().x, 10.0f, 1e-4f);
    // Neither clip moves the arm, so its offset is zero and the rest position remains.
    EXPECT_NEAR(arm->transform().localPosition().x, 0.4f, 1e-6f);
    anim->SetFloat("AttackBlend", 0.5f);
    anim->Advance(0.1f);
    // The base state leaves the arm at 0, so the layer's 80 degrees at weight 0.5 give 40.
    EXPECT_NEAR(anim->pose()[RigPart::ArmR].euler.x, 40.0f, 1e-3f);
    EXPECT_NEAR(arm->transform().localEulerAngles().x, 40.0f, 0.05f);
    anim->SetFloat("AttackBlend", 3.0f);  // clamped to a full overlay
    anim->Advance(0.1f);
    EXPECT_NEAR(anim->pose()[RigPart::ArmR].euler.x, 80.0f, 1e-3f);
}

TEST_F(AnimatorFixture, SpeedParameterPacesAndPauseFreezesAndGameObjectStaysWhereTheGamePutIt) {
    anim->AddState("Walk", ProceduralClips::Walk(0.6f), 1.0f, "MoveSpeed");
    hero->transform().SetPosition({5, 0, 5});
    anim->SetFloat("MoveSpeed", 2.0f);
    // Twice 1/3 s is 0.667 s of clip time; less one cycle of 0.6 that leaves 0.0667. Footfalls are
    // due at 0, 0.3 and 0.6.
    runner.Frames(20);  // 1/3 s at twice the pace: a cycle and a ninth
    EXPECT_NEAR(anim->stateTime(), 0.0667f, 1e-3f);
    const int stepsSoFar = static_cast<int>(events.size());
    EXPECT_EQ(stepsSoFar, 3) << "footfalls at 0, half and the wrap";
    Time::SetTimeScale(0.0f);
    runner.Frames(30);
    EXPECT_EQ(static_cast<int>(events.size()), stepsSoFar);
    // The time scale is static and outlives this test, so it has to be put back or later tests
    // would run frozen.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(hero->transform().position(), glm::vec3(5, 0, 5)) << "only the model is posed";
}

TEST(ProceduralClips, EveryClipMovesSomethingAndNamesItsEvents) {
    struct Case {
        AnimationClip clip;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {ProceduralClips::Idle(), {}},
        {ProceduralClips::Walk(), {"Step", "Step"}},
        {ProceduralClips::Attack(), {"Hit"}},
        {ProceduralClips::Hit(), {}},
        {ProceduralClips::Death(), {"Dead"}},
        {ProceduralClips::Revive(), {"Revived"}},
        {ProceduralClips::BossSkill(), {"SkillStart", "SkillEnd"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const AnimationEvent& e : c.clip.events) {
            names.push_back(e.name);
            // Both ends are allowed, as the animator fires events at time 0 and at the clip's full
            // length.
            EXPECT_GE(e.time, 0.0f);
            EXPECT_LE(e.time, c.clip.length) << c.clip.name;
        }
        EXPECT_EQ(names, c.events) << c.clip.name;
        Pose rest, mid;
        c.clip.sample(rest, 0.0f);
        // Compares two moments inside the clip. The differences are added as lengths, so parts
        // swinging in opposite directions cannot cancel out.
        c.clip.sample(mid, c.clip.length * 0.35f);
        float moved = 0.0f;
        for (std::size_t i = 0; i < kRigPartCount; ++i)
            moved += glm::length(mid.parts[i].euler - rest.parts[i].euler) +
                     glm::length(mid.parts[i].position - rest.parts[i].position) +
                     glm::length(mid.parts[i].scale - rest.parts[i].scale);
        EXPECT_GT(moved, 0.01f) << c.clip.name;
    }
    // Revive starts where death ends, so the hero gets up from the ground it fell on.
    Pose down, up;
    ProceduralClips::Death().sample(down, ProceduralClips::Death().length);
    ProceduralClips::Revive().sample(up, 0.0f);
    EXPECT_NEAR(down[RigPart::Root].euler.x, up[RigPart::Root].euler.x, 1e-3f);
}

}  // namespace
}  // namespace wg
