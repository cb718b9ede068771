/*
 * Drives a headless runtime through scene loads, activation, destruction, templates, fixed steps
 * and platform changes, and checks the order in which callbacks arrive. Most of the evidence is a
 * journal of "label:event" strings that components append to; tests clear it once setup is done,
 * so the comparison covers just the step under test. Work asked for outside a frame, such as a
 * scene load, can take effect at once, whereas a load requested inside a frame, like an object's
 * destruction, waits for the frame's end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/UncaughtError.h"
#include "support/Recorder.h"

namespace wg {
namespace {

using test::Recorder;
using Journal = std::vector<std::string>;

// Journal and label are set after AddComponent returns, so a callback fired inside that call would
// not see them. Tests that expect a "created" entry therefore add the recorder in a scene or
// template builder, or under an inactive parent.
Recorder* AddRecorder(GameObject& o, Journal& journal, std::string label) {
    auto* r = o.AddComponent<Recorder>();
    r->journal = &journal;
    r->label = std::move(label);
    return r;
}

struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the runner, whose teardown still writes to it
    HeadlessRunner runner;
    // Must stay below runner, because members are initialised in the order they are declared and
    // this reference is taken from it.
    Runtime& rt = runner.runtime();
};

TEST_F(LifecycleTest, SceneLoadCreatesAndEnablesAllBeforeAnyFirstActive) {
    rt.AddScene("Two", [&](Runtime& r) {
        GameObject* a = r.CreateObject("a");
        AddRecorder(*a, journal, "a");
        GameObject* child = r.CreateObject("child", a);
        AddRecorder(*child, journal, "child");
        AddRecorder(*r.CreateObject("b"), journal, "b");
        EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is being built";
    });
    // Objects wake in the order they were created, each with "created" directly followed by
    // "enabled". The "first" calls come in a second pass, so by then a component can count on the
    // whole scene being awake.
    rt.LoadScene("Two");
    EXPECT_EQ(journal, (Journal{"a:created", "a:enabled", "child:created", "child:enabled", "b:created",
                                "b:enabled", "a:first", "child:first", "b:first"}));
}

TEST_F(LifecycleTest, NextLoadDisablesThenDestroysTheOldSceneAndKeepsPersistentObjects) {
    rt.AddScene("Old", [&](Runtime& r) {
        AddRecorder(*r.CreateObject("old"), journal, "old");
        GameObject* keeper = r.CreateObject("keeper");
        AddRecorder(*keeper, journal, "keeper");
        // The keeper is neither disabled nor destroyed by the next load, which is why it is
        // missing from the journal compared below.
        r.DontDestroyOnLoad(keeper);
    });
    rt.AddScene("New", [&](Runtime& r) { AddRecorder(*r.CreateObject("new"), journal, "new"); });
    rt.LoadScene("Old");
    journal.clear();
    // Scenes can also be loaded by number, counted from 0 in the order added, so 1 is "New".
    rt.LoadScene(1);
    EXPECT_EQ(journal, (Journal{"old:disabled", "old:destroyed", "new:created", "new:enabled", "new:first"}));
    EXPECT_EQ(rt.activeSceneName(), "New");
    EXPECT_NE(rt.Find("keeper"), nullptr);
    EXPECT_EQ(rt.Find("old"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    GameObject* parent = rt.CreateObject("parent");
    // The parent is switched off before the child exists, so the child never has an active moment
    // before the check.
    parent->SetActive(false);
    GameObject* child = rt.CreateObject("child", parent);
    AddRecorder(*child, journal, "child");
    runner.Frames(1);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    runner.Frames(1);
    // The second round off and on adds just "disabled" and "enabled": "created" and "first" come
    // once in a component's life.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal,
              (Journal{"child:created", "child:enabled", "child:first", "child:disabled", "child:enabled"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    rt.AddScene("S", [&](Runtime& r) {
        Recorder* rec = AddRecorder(*r.CreateObject("o"), journal, "o");
        // Disabled while the scene is still being built, before anything wakes. The object itself
        // is active, so "created" still arrives, but "enabled" and "first" wait for the component
        // to be switched on.
        rec->SetEnabled(false);
    });
    rt.LoadScene(0);
    runner.Frames(2);
    EXPECT_EQ(journal, (Journal{"o:created"}));
    rt.Find("o")->GetComponent<Recorder>()->SetEnabled(true);
    runner.Frames(1);
    EXPECT_EQ(journal, (Journal{"o:created", "o:enabled", "o:first"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* doomed = rt.CreateObject("doomed");
    AddRecorder(*doomed, journal, "doomed");
    // The Ref turns false once its object is gone, so the test can ask about it without touching a
    // dangling pointer.
    Ref<GameObject> ref(doomed);
    // Lets the recorder wake and start first, so that after the clear the journal holds nothing
    // but the teardown.
    runner.Frames(1);
    journal.clear();
    rt.Destroy(doomed);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    runner.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"doomed:disabled", "doomed:destroyed"}));
}

TEST_F(LifecycleTest, TemplateBuildsAFreshTreeWhoseComponentsWakeAfterTheBuilder) {
    GameObject* pool = rt.CreateObject("pool");
    int made = 0;
    Template enemy{"Enemy", [&](GameObject& root) {
                       root.tag = "Enemy";
                       // The counter goes up on each run of the builder, so the labels enemy0 and
                       // enemy1 prove that the second instance was built anew and not copied from
                       // the first.
                       Recorder* rec = AddRecorder(root, journal, "enemy" + std::to_string(made++));
                       EXPECT_FALSE(rec->isActiveAndEnabled()) << "not awake inside the builder";
                       rt.CreateObject("Body", &root);
                   }};
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    GameObject* first = rt.Instantiate(enemy, glm::vec3(1, 0, 2), glm::quat(1, 0, 0, 0), pool);
    GameObject* second = rt.Instantiate(enemy, pool);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool->childCount(), 2);
    EXPECT_EQ(pool->GetChild(1), second);
    EXPECT_EQ(first->transform().position(), glm::vec3(1, 0, 2));
    EXPECT_NE(first->FindChild("Body"), nullptr);
    // Instantiate wakes the components before it returns, but "first" is still to come and appears
    // after the next frame.
    EXPECT_EQ(journal, (Journal{"enemy0:created", "enemy0:enabled", "enemy1:created", "enemy1:enabled"}));
    runner.Frames(1);
    EXPECT_EQ(journal.back(), "enemy1:first");
}

TEST_F(LifecycleTest, ComponentsAreFoundOnTheObjectItsChildrenAndItsParents) {
    GameObject* root = rt.CreateObject("root");
    GameObject* mid = rt.CreateObject("mid", root);
    GameObject* leaf = rt.CreateObject("leaf", mid);
    // Recorders sit at the two ends of the chain and none on mid, so a search from mid shows its
    // direction: down finds the leaf's, up finds the root's.
    Recorder* onRoot = root->AddComponent<Recorder>();
    Recorder* onLeaf = leaf->AddComponent<Recorder>();
    EXPECT_EQ(mid->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), onLeaf);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), onRoot);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    leaf->SetActive(false);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    // The argument true includes inactive objects, which the search skips by default.
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), onLeaf);
}

TEST_F(LifecycleTest, AsyncLoadLandsAtTheEndOfTheNextFrame) {
    rt.AddScene("A", [](Runtime& r) { r.CreateObject("a"); });
    rt.AddScene("B", [](Runtime& r) { r.CreateObject("b"); });
    rt.LoadScene("A");
    // The request is made between frames: the first frame ends with A still active, and the second
    // ends with B in place and isDone set.
    auto load = rt.LoadSceneAsync("B");
    runner.Frames(1);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(rt.activeSceneName(), "A");
    runner.Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(rt.activeSceneName(), "B");
    EXPECT_NE(rt.Find("b"), nullptr);
}

TEST_F(LifecycleTest, LoadRequestedInsideAFrameWaitsForItsEnd) {
    struct Loader : Component {
        void OnFrame() override {
            // Switching at once would destroy the component whose OnFrame is still running, so the
            // load has to wait for the end of the frame.
            runtime().LoadScene("B");
            sawSceneAfterCall = runtime().activeSceneName();
        }
        std::string sawSceneAfterCall;
    };
    rt.AddScene("A", [](Runtime& r) { r.CreateObject("loader")->AddComponent<Loader>(); });
    rt.AddScene("B", [](Runtime& r) { r.CreateObject("b"); });
    rt.LoadScene("A");
    Ref<Loader> loader(rt.FindObjectOfType<Loader>());
    runner.Frames(1);
    EXPECT_EQ(rt.activeSceneName(), "B");
    EXPECT_FALSE(loader) << "the old scene's objects are gone";
}

// Engine systems (physics) work in the fixed step through hooks: after every component's
// OnFixedStep, in the order added, once per step, before the frame's OnFrame.
TEST_F(LifecycleTest, FixedStepHooksRunAfterEveryComponentsFixedStepInTheirOrder) {
    struct Stepper : Component {
        Journal* journal = nullptr;
        std::string label;
        void OnFixedStep() override { journal->push_back(label + ":step"); }
        void OnFrame() override { journal->push_back(label + ":frame"); }
    };
    for (const char* label : {"a", "b"}) {
        auto* s = rt.CreateObject(label)->AddComponent<Stepper>();
        s->journal = &journal;
        s->label = label;
    }
    const float step = rt.clock().fixedDeltaTime;
    // Just the addresses matter: they are the keys under which hooks are added and later removed.
    const int first = 0, second = 0;
    rt.AddFixedStepHook(&first, [&](float dt) {
        EXPECT_FLOAT_EQ(dt, step);
        journal.push_back("first");
    });
    rt.AddFixedStepHook(&second, [&](float) { journal.push_back("second"); });

    // Two steps' worth of time gives two full rounds of components then hooks, each passed a
    // single step as dt, and one OnFrame at the end.
    rt.Frame(2 * step);
    EXPECT_EQ(journal, (Journal{"a:step", "b:step", "first", "second", "a:step", "b:step", "first", "second",
                                "a:frame", "b:frame"}));

    journal.clear();
    rt.RemoveFixedStepHooks(&first);
    rt.Frame(step);
    EXPECT_EQ(journal, (Journal{"a:step", "b:step", "second", "a:frame", "b:frame"})) << "a hook taken out";

    journal.clear();
    // With time scaled to zero no game time builds up for a step, yet OnFrame still runs.
    rt.clock().timeScale = 0.0f;
    rt.Frame(step);
    EXPECT_EQ(journal, (Journal{"a:frame", "b:frame"})) << "a frozen frame runs no step and no hook";
}

// The runtime's safety nets report what they catch, so a match can keep its replay; the
// frame goes on.
TEST_F(LifecycleTest, CaughtFailuresAreLoggedAndAnnounced) {
    struct Throws : Component {
        void OnFixedStep() override { throw std::runtime_error("broken step"); }
    };
    struct Counts : Component {
        int steps = 0;
        void OnFixedStep() override { ++steps; }
    };
    rt.CreateObject("thrower")->AddComponent<Throws>();
    // Created after the thrower, so its step count of 1 shows that the exception did not cut the
    // round of calls short.
    auto* after = rt.CreateObject("counter")->AddComponent<Counts>();
    std::vector<std::string> announced;
    // onReported is static and outlasts the test, while the listener refers to a local vector. The
    // owner is declared after that vector and so is destroyed before it, which ties the listener
    // to a shorter life than the data it writes to.
    const Object owner;
    UncaughtError::onReported.AddListener(owner,
                                          [&](const std::string& message) { announced.push_back(message); });
    LogCapture log;
    rt.Frame(rt.clock().fixedDeltaTime);
    ASSERT_EQ(announced.size(), 1u);
    // The message is put together from the callback, the object's name and the exception's text.
    EXPECT_EQ(announced[0], "OnFixedStep of thrower failed: broken step");
    EXPECT_TRUE(log.Contains("OnFixedStep of thrower failed: broken step"));
    EXPECT_EQ(after->steps, 1);
}

// A press can tell where in the frame it came: the platform's events, the steps, or the
// updates after them.
TEST_F(LifecycleTest, TheFrameSaysWhereItStands) {
    using Phase = Runtime::FramePhase;
    struct Events : Platform {
        std::vector<Phase>* seen;
        explicit Events(std::vector<Phase>* s) : seen(s) {}
        void PollEvents(Runtime& r) override { seen->push_back(r.framePhase()); }
    };
    struct Watcher : Component {
        std::vector<Phase>* seen = nullptr;
        void OnFixedStep() override { seen->push_back(runtime().framePhase()); }
        void OnFrame() override { seen->push_back(runtime().framePhase()); }
    };
    std::vector<Phase> seen;
    // The runtime takes ownership of the platform, so the phases are collected in a vector that
    // belongs to the test.
    rt.SetPlatform(std::make_unique<Events>(&seen));
    rt.CreateObject("watcher")->AddComponent<Watcher>()->seen = &seen;
    EXPECT_EQ(rt.framePhase(), Phase::Idle);
    // One step's worth of time, so the steps phase is seen once, between the platform's events and
    // the updates.
    rt.Frame(rt.clock().fixedDeltaTime);
    EXPECT_EQ(seen, (std::vector<Phase>{Phase::Events, Phase::Steps, Phase::Updates}));
    EXPECT_EQ(rt.framePhase(), Phase::Idle);
}

// A window handed on leaves the runtime with a platform that does nothing.
TEST_F(LifecycleTest, APlatformHandedOnLeavesANullOne) {
    struct Counting : Platform {
        int* polls;
        explicit Counting(int* p) : polls(p) {}
        void PollEvents(Runtime&) override { ++*polls; }
    };
    // The count lives outside the platform so that it can be read whoever owns the platform at the
    // time.
    int polls = 0;
    rt.SetPlatform(std::make_unique<Counting>(&polls));
    rt.Frame(0.01f);
    std::unique_ptr<Platform> handed = rt.ReleasePlatform();
    rt.Frame(0.01f);
    EXPECT_EQ(polls, 1);
    ASSERT_TRUE(handed);
    // Called directly, the released platform still counts, which shows that it was handed over
    // alive and not destroyed.
    handed->PollEvents(rt);
    EXPECT_EQ(polls, 2);
}

}  // namespace
}  // namespace wg
