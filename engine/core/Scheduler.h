#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace wg {

class Component;
class Runtime;

using TimerId = uint64_t;

// Runs the timed routines and repeating timers of every component. Each is
// owned by a component and dies when that component stops being enabled and
// active: its frame is destroyed, never leaked, never resumed again.
class Scheduler {
public:
    explicit Scheduler(Runtime& runtime) : _runtime(runtime) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    int CountFor(const Component& owner) const;

    // Calls fn after delay seconds of game time (at once when delay <= 0),
    // then every interval seconds if interval > 0.
    TimerId AddTimer(Component& owner, float delay, float interval, std::function<void()> fn);
    void CancelTimer(TimerId id);
    void CancelTimers(const Component& owner);
    bool IsTimerActive(TimerId id) const;

    // Frame phases.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    void RunTimers();

    void Clear();

    enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
    struct Wait {
        WaitKind kind = WaitKind::None;
        double until = 0.0;
        uint64_t requestedFrame = 0;
        std::function<bool()> condition;
    };

    // Used by the awaitables while a routine runs.
    static void SetCurrentWait(Wait wait);
    static void PushNested(Routine::Handle child);
    double gameTime() const;
    double realTime() const;
    uint64_t frame() const;

private:
    struct Entry {
        RoutineId id = 0;
        Component* owner = nullptr;
        Ref<Component> ownerRef;
        std::vector<Routine::Handle> stack;
        Wait wait;
        bool running = false;
        bool finished = false;
    };
    struct Timer {
        TimerId id = 0;
        Component* owner = nullptr;
        Ref<Component> ownerRef;
        double nextAt = 0.0;
        float interval = 0.0f;
        std::function<void()> fn;
        bool dead = false;
    };

    void Resume(Entry& entry);
    void Finish(Entry& entry);
    bool Due(const Entry& entry) const;
    void Compact();

    Runtime& _runtime;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::unique_ptr<Timer>> _timers;
    RoutineId _nextId = 1;
    TimerId _nextTimerId = 1;
    int _passDepth = 0;
};

}  // namespace wg
