/*
 * Checks how a static list of per-step handlers behaves when it is run, changed in mid-step,
 * paused or hit by an exception. Counters join the list when enabled and leave it when disabled;
 * those made by the fixture's helper write their labels to one journal, which shows who ran and in
 * what order. Tests advance the runner by whole frames and then compare ticks or journal. The list
 * outlives any one test, so the fixture empties it before and after each.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Ticker.h"

namespace wg {
namespace {

// A subscriber following the house convention: on when enabled, off when disabled.
class Counter : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    // Runs after the tick is counted and journaled, so a callback that throws still leaves its
    // call on record.
    std::function<void()> onTick;
    int ticks = 0;

    void OnEnabled() override { Ticker::OnTick += TickDelegate::Bind<Counter, &Counter::UpdateLogic>(this); }
    void OnDisabled() override { Ticker::OnTick -= TickDelegate::Bind<Counter, &Counter::UpdateLogic>(this); }
    virtual void UpdateLogic() {
        ++ticks;
        if (journal) journal->push_back(label);
        if (onTick) onTick();
    }
};

class LoudCounter : public Counter {
public:
    int loudTicks = 0;
    // Leaves the base counter alone, so ticks staying at 0 proves that the override ran instead of
    // the base method.
    void UpdateLogic() override { ++loudTicks; }
};

struct TickerTest : ::testing::Test {
    TickerTest() { Ticker::OnTick.Clear(); }
    ~TickerTest() override { Ticker::OnTick.Clear(); }

    // A runner whose frame is exactly one fixed step.
    HeadlessRunner runner{7, 0.02f};
    // Members initialise in declaration order: the runner must stay above the scene, and the scene
    // above the ticker.
    GameObject* scene = runner.runtime().CreateObject("Scene");
    Ticker* ticker = scene->AddComponent<Ticker>();
    std::vector<std::string> journal;

    Counter* AddCounter(const std::string& label) {
        GameObject* o = runner.runtime().CreateObject(label);
        auto* c = o->AddComponent<Counter>();
        c->journal = &journal;
        c->label = label;
        return c;
    }
};

TEST_F(TickerTest, EmptyListStepDoesNothing) {
    // An empty list gives a null snapshot, not an empty one, so test the pointer before using it.
    EXPECT_EQ(Ticker::OnTick.Snapshot(), nullptr);
    runner.Frames(3);
    EXPECT_EQ(runner.runtime().clock().stepCount, 3u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TickerTest, HandlerAddedTwiceRunsTwiceAndOneRemovalRemovesOne) {
    Counter* a = AddCounter("a");
    auto handler = TickDelegate::Bind<Counter, &Counter::UpdateLogic>(a);
    // Enabling already subscribed a once, so this is the second entry: 2 ticks in the first frame,
    // then 1 more after one removal makes 3.
    Ticker::OnTick += handler;
    runner.Frames(1);
    EXPECT_EQ(a->ticks, 2);
    Ticker::OnTick -= handler;
    runner.Frames(1);
    EXPECT_EQ(a->ticks, 3);
}

TEST_F(TickerTest, RemovalTakesTheLastEqualOccurrenceAndIgnoresStrangers) {
    Counter* a = AddCounter("a");
    Counter* b = AddCounter("b");
    auto ha = TickDelegate::Bind<Counter, &Counter::UpdateLogic>(a);
    Ticker::OnTick += ha;  // list: a b a
    auto before = Ticker::OnTick.Snapshot();

    Counter stranger;
    Ticker::OnTick -= TickDelegate::Bind<Counter, &Counter::UpdateLogic>(&stranger);
    EXPECT_EQ(Ticker::OnTick.Snapshot(), before) << "a never-added handler must leave the very same list";

    // Taking the last a from a b a leaves a b; taking the first would leave b a and fail the
    // journal check.
    Ticker::OnTick -= TickDelegate::Bind<Counter, &Counter::UpdateLogic>(a);  // built afresh: equal
    runner.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(before->size(), 3u) << "an old snapshot never changes";
    (void)b;
}

TEST_F(TickerTest, DisablingALaterHandlerTakesEffectFromTheNextStep) {
    Counter* first = AddCounter("first");
    Counter* second = AddCounter("second");
    // The running step keeps the list it started with, so second still runs in frame one and is
    // gone in frame two.
    first->onTick = [&] { second->SetEnabled(false); };
    runner.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    runner.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(TickerTest, HandlerEnablingANewComponentRunsItFromTheNextStep) {
    Counter* first = AddCounter("first");
    Counter* late = nullptr;
    first->onTick = [&] {
        // Without this guard every step would add another counter.
        if (!late) late = AddCounter("late");
    };
    runner.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    runner.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(TickerTest, TimeScaleZeroRunsNoHandlerHoweverManyFrames) {
    Counter* a = AddCounter("a");
    Time::SetTimeScale(0.0f);
    runner.Frames(500);
    EXPECT_EQ(a->ticks, 0);
    Time::SetTimeScale(0.1f);
    // Exactly ten also shows that the 500 paused frames left no backlog of steps.
    runner.Frames(100);  // 100 frames of 0.02 s at a tenth: ten steps
    EXPECT_EQ(a->ticks, 10);
}

TEST_F(TickerTest, AFailingHandlerSkipsTheRestOfThatStepOnly) {
    Counter* bad = AddCounter("bad");
    Counter* after = AddCounter("after");
    bool fail = true;
    bad->onTick = [&] {
        if (fail) throw std::runtime_error("boom");
    };
    LogCapture log;
    runner.Frames(1);
    EXPECT_EQ(after->ticks, 0);
    EXPECT_EQ(log.Count("boom"), 1);
    fail = false;
    runner.Frames(1);
    // The failed step counts too, and throwing did not unsubscribe the handler.
    EXPECT_EQ(bad->ticks, 2);
    EXPECT_EQ(after->ticks, 1);
}

TEST_F(TickerTest, MostDerivedUpdateLogicIsBound) {
    GameObject* o = runner.runtime().CreateObject("loud");
    auto* loud = o->AddComponent<LoudCounter>();
    runner.Frames(2);
    EXPECT_EQ(loud->loudTicks, 2);
    EXPECT_EQ(loud->ticks, 0);
}

TEST_F(TickerTest, DeactivationStopsAndReactivationResumesAtTheEndOfTheList) {
    Counter* a = AddCounter("a");
    AddCounter("b");
    // The list goes from a b to b, then to b a on reactivation, giving b and then b, a.
    a->gameObject().SetActive(false);
    runner.Frames(1);
    a->gameObject().SetActive(true);
    runner.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "b", "a"}));
}

TEST_F(TickerTest, SceneUnloadEmptiesTheList) {
    Runtime& rt = runner.runtime();
    rt.AddScene("Battle", [&](Runtime& r) {
        r.CreateObject("ticker")->AddComponent<Ticker>();
        for (int i = 0; i < 3; ++i) r.CreateObject("c")->AddComponent<Counter>();
    });
    rt.AddScene("Menu", [](Runtime& r) { r.CreateObject("menu"); });
    rt.LoadScene("Battle");
    // Checked without running a frame: loading a scene changes the list at once.
    EXPECT_EQ(Ticker::OnTick.count(), 3u);
    rt.LoadScene("Menu");
    EXPECT_EQ(Ticker::OnTick.count(), 0u);
    (void)ticker;
}

TEST(TickDelegateTest, EqualityIsTargetAndMethod) {
    Counter a, b;
    auto bound = TickDelegate::Bind<Counter, &Counter::UpdateLogic>(&a);
    // The extra parentheses keep the template's comma from splitting the macro arguments.
    EXPECT_EQ(bound, (TickDelegate::Bind<Counter, &Counter::UpdateLogic>(&a)));
    EXPECT_FALSE(bound == (TickDelegate::Bind<Counter, &Counter::UpdateLogic>(&b)));
    EXPECT_FALSE(bound == (TickDelegate::Bind<Counter, &Counter::OnEnabled>(&a)));
}

}  // namespace
}  // namespace wg
