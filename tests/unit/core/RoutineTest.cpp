/*
 * Drives coroutine routines and timers through a headless runner that steps 0.01 s a frame, so
 * waits can be counted in frames. The small routines at the top record what they reach through
 * pointers to the test's locals, and the fixture supplies one host component to own them. The
 * tests cover waits in game time and real time, nesting, and what happens to a suspended routine
 * when its owner is deactivated or destroyed. Timers are held to the same clock and activity
 * rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"

namespace wg {
namespace {

// Flags its own destruction so tests can see a routine's frame was freed.
struct FrameProbe {
    bool* destroyed;
    ~FrameProbe() { *destroyed = true; }
};

class Host : public Component {};

// Callers start the target at -1, so a value still below zero means the routine has not resumed.
Routine WaitThenMark(float seconds, double* resumedAt) {
    co_await WaitForSeconds{seconds};
    *resumedAt = Time::time();
}

Routine Steps(std::vector<std::string>* log) {
    log->push_back("start");
    co_await NextFrame{};
    log->push_back("next frame " + std::to_string(Time::frameCount()));
    co_await EndOfFrame{};
    log->push_back("end of frame " + std::to_string(Time::frameCount()));
}

Routine Probed(bool* destroyed, bool* resumed) {
    // The probe lives in the coroutine's frame, so its destructor runs even when the routine is
    // dropped while suspended at the wait and never reaches its end.
    FrameProbe probe{destroyed};
    co_await WaitForSeconds{1.0f};
    *resumed = true;
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner start");
    co_await WaitForSeconds{0.5f};
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    co_await Inner(log);
    log->push_back("outer end");
}

struct RoutineTest : ::testing::Test {
    HeadlessRunner runner{3, 0.01f};
    Runtime& rt = runner.runtime();
    Host* host = rt.CreateObject("host")->AddComponent<Host>();
};

struct ScaleCase {
    float scale;
    // A negative count marks a wait that must never finish.
    int framesToResume;  // frames of 0.01 s real time for a 0.5 s game-time wait
};

class RoutineTimeScaleTest : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineTimeScaleTest, GameSecondsFollowTheTimeScale) {
    Time::SetTimeScale(GetParam().scale);
    double resumedAt = -1;
    host->StartRoutine(WaitThenMark(0.5f, &resumedAt));
    int frames = 0;
    // The cap ends the loop for scale 0, where no game time passes. At scale 0.1 a frame adds
    // 0.001 s of game time, so the 0.5 s wait takes 500 frames, well below the cap.
    while (resumedAt < 0 && frames < 2000) {
        runner.Frames(1);
        ++frames;
    }
    if (GetParam().framesToResume < 0) {
        EXPECT_LT(resumedAt, 0) << "time scale 0 never resumes a game-time wait";
    } else {
        EXPECT_EQ(frames, GetParam().framesToResume);
        EXPECT_NEAR(resumedAt, 0.5, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 50}, ScaleCase{0.1f, 500}, ScaleCase{0.0f, -1}));

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale) {
    Time::SetTimeScale(0.0f);
    bool done = false;
    // The flag is passed as a parameter, which is copied into the coroutine's frame. A capture
    // would live in the lambda object, which is gone after this statement while the routine is
    // still waiting.
    host->StartRoutine([](bool* flag) -> Routine {
        co_await WaitForRealSeconds{0.1f};
        *flag = true;
    }(&done));
    // Nine frames make 0.09 s and two more make 0.11 s. Stepping around 0.1 s keeps float rounding
    // from deciding the result.
    runner.Frames(9);
    EXPECT_FALSE(done);
    runner.Frames(2);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitThenNextFrameThenEndOfFrame) {
    std::vector<std::string> log;
    host->StartRoutine(Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    runner.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "next frame 1", "end of frame 1"}));
}

TEST_F(RoutineTest, DeactivationStopsTheRoutineAndFreesItsFrame) {
    bool destroyed = false, resumed = false;
    host->StartRoutine(Probed(&destroyed, &resumed));
    runner.Frames(10);
    host->gameObject().SetActive(false);
    EXPECT_TRUE(destroyed) << "the frame is destroyed at once";
    host->gameObject().SetActive(true);
    // Two seconds is twice the routine's wait, so a routine revived by the reactivation would have
    // shown itself.
    runner.Frames(200);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(rt.scheduler().CountFor(*host), 0);
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumes) {
    bool destroyed = false, resumed = false;
    host->StartRoutine(Probed(&destroyed, &resumed));
    rt.Destroy(&host->gameObject());
    runner.Frames(200);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, RoutineDeactivatingItsOwnObjectEndsCleanly) {
    bool after = false;
    host->StartRoutine([](Host* h, bool* reached) -> Routine {
        co_await NextFrame{};
        // The routine is itself running when its owner goes inactive. It carries on to the next
        // wait and is not resumed from there.
        h->gameObject().SetActive(false);
        co_await NextFrame{};
        *reached = true;
    }(host, &after));
    runner.Frames(5);
    EXPECT_FALSE(after);
    EXPECT_EQ(rt.scheduler().CountFor(*host), 0);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    std::vector<std::string> log;
    host->StartRoutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    runner.Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopOneLeavesTheOthers) {
    double a = -1, b = -1;
    RoutineId first = host->StartRoutine(WaitThenMark(0.1f, &a));
    host->StartRoutine(WaitThenMark(0.1f, &b));
    host->StopRoutine(first);
    // Twenty frames are double the 0.1 s wait, so the second routine has finished and the first
    // would have too had it not been stopped.
    runner.Frames(20);
    EXPECT_LT(a, 0);
    EXPECT_GT(b, 0);
}

TEST_F(RoutineTest, InactiveComponentCannotStartARoutine) {
    host->gameObject().SetActive(false);
    double at = -1;
    // Id 0 means that no routine was started.
    EXPECT_EQ(host->StartRoutine(WaitThenMark(0.1f, &at)), 0u);
}

TEST_F(RoutineTest, RepeatingTimerCallsNowThenEveryIntervalWhileActive) {
    int calls = 0;
    host->RepeatEvery(0.0f, 0.2f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    runner.Frames(100);  // one second
    // One call comes at once with the zero delay, then one each at 0.2, 0.4, 0.6, 0.8 and 1.0 s,
    // which makes six.
    EXPECT_EQ(calls, 6);
    host->gameObject().SetActive(false);
    runner.Frames(100);
    EXPECT_EQ(calls, 6);
}

TEST_F(RoutineTest, DelayedTimerWaitsAndFreezesAtTimeScaleZero) {
    int calls = 0;
    host->After(0.5f, [&] { ++calls; });
    // The wait has used 0.4 s here. The 100 frames at scale 0 add nothing, and the 11 after them
    // bring it to 0.51 s, just past the 0.5 s delay.
    runner.Frames(40);
    Time::SetTimeScale(0.0f);
    runner.Frames(100);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1.0f);
    runner.Frames(11);
    EXPECT_EQ(calls, 1);
    // Another second without a call shows that the timer fires once and does not repeat.
    runner.Frames(100);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace wg
