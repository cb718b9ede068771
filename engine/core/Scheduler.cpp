/*
 * Keeps coroutines and timed callbacks in two lists and moves them on in passes over those lists.
 * An entry holds a stack of coroutine frames, innermost last. Start runs it at once, and an
 * awaitable reaches it through the running record to store a wait or push a nested frame.
 * ResumeFrameWaits and ResumeEndOfFrameWaits later resume entries according to that wait, while
 * RunTimers calls the callbacks that have come due. Finished entries and dead timers stay in their
 * lists while _passDepth is above zero, and Compact erases them afterwards.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/UncaughtError.h"

namespace wg {

namespace {
// The entry whose routine is running right now; the awaitables write its wait.
struct Running {
    Scheduler* scheduler = nullptr;
    // Untyped because Entry is private to Scheduler, whose static methods cast it back.
    void* entry = nullptr;
};
// One record per thread, set by Resume for the length of a run and then put back.
thread_local Running running;

// Floating sums of frame times land a hair short of a whole wait.
constexpr double kTimeTolerance = 1e-6;

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}
}  // namespace

// Awaitables ---------------------------------------------------------------

void Routine::await_suspend(std::coroutine_handle<>) {
    Scheduler::PushNested(Release());
}

void WaitForSeconds::await_suspend(std::coroutine_handle<>) const {
    Scheduler* s = running.scheduler;
    // Waiting 0.5 s at game time 2.0 in frame 10 stores until = 2.5 and frame 10, so frame 11 is
    // the earliest that can resume it.
    Scheduler::SetCurrentWait({Scheduler::WaitKind::GameSeconds, s->gameTime() + seconds, s->frame(), {}});
}

void WaitForRealSeconds::await_suspend(std::coroutine_handle<>) const {
    Scheduler* s = running.scheduler;
    Scheduler::SetCurrentWait({Scheduler::WaitKind::RealSeconds, s->realTime() + seconds, s->frame(), {}});
}

void NextFrame::await_suspend(std::coroutine_handle<>) const {
    Scheduler::SetCurrentWait({Scheduler::WaitKind::NextFrame, 0.0, running.scheduler->frame(), {}});
}

void EndOfFrame::await_suspend(std::coroutine_handle<>) const {
    Scheduler::SetCurrentWait({Scheduler::WaitKind::EndOfFrame, 0.0, running.scheduler->frame(), {}});
}

void WaitUntil::await_suspend(std::coroutine_handle<>) const {
    Scheduler::SetCurrentWait({Scheduler::WaitKind::Until, 0.0, running.scheduler->frame(), condition});
}

// Scheduler ----------------------------------------------------------------

Scheduler::~Scheduler() {
    Clear();
}

double Scheduler::gameTime() const {
    return _runtime.clock().gameTime;
}
double Scheduler::realTime() const {
    return _runtime.clock().realTime;
}
uint64_t Scheduler::frame() const {
    return _runtime.clock().frameCount;
}

void Scheduler::SetCurrentWait(Wait wait) {
    if (!running.entry) return;
    static_cast<Entry*>(running.entry)->wait = std::move(wait);
}

void Scheduler::PushNested(Routine::Handle child) {
    if (!running.entry) {  // awaited outside any scheduler's run: nothing would ever start it
        child.destroy();
        return;
    }
    static_cast<Entry*>(running.entry)->stack.push_back(child);
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    // Ids count from 1, so 0 tells the caller that nothing was started.
    if (!handle) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    // The raw pointer is only compared with other addresses; ownerRef is what the passes test
    // before resuming.
    entry->owner = &owner;
    entry->ownerRef = Ref<Component>(&owner);
    entry->stack.push_back(handle);
    Entry& ref = *entry;
    _entries.push_back(std::move(entry));
    Resume(ref);
    // The id is read before Compact, which frees the entry if the routine already ran to its end.
    RoutineId id = ref.id;
    if (_passDepth == 0) Compact();
    return id;
}

// Runs the innermost frame until the entry has to wait or ends. If P awaits C, the stack grows
// from [P] to [P, C] and the loop starts C straight away. Once C is done it is popped and P goes
// on in the same call; if C waits instead, the loop ends and the entry keeps C's wait.
void Scheduler::Resume(Entry& entry) {
    // A routine may start another one, which nests a second Resume; without the saved copy the
    // outer routine's next wait would go to the wrong entry.
    Running previous = running;
    running = {this, &entry};
    entry.running = true;
    while (!entry.finished) {
        // Drops the wait just served, so a stale condition or time cannot carry over to the next
        // suspension.
        entry.wait = {};
        const std::size_t depth = entry.stack.size();
        entry.stack.back().resume();
        if (entry.finished) break;                 // stopped from inside its own run
        if (entry.stack.size() > depth) continue;  // it awaits a nested routine, which starts now
        bool continueParent = false;
        while (!entry.stack.empty() && entry.stack.back().done()) {
            Routine::Handle done = entry.stack.back();
            // Copied out first, because the promise lives in the frame destroyed below.
            std::exception_ptr failure = done.promise().failure;
            entry.stack.pop_back();
            done.destroy();
            if (failure) {
                UncaughtError::Report("Routine failed: " + Describe(failure));
                // A failure ends the whole entry: the awaiting parents are not resumed, and Finish
                // destroys their frames.
                entry.finished = true;
                break;
            }
            continueParent = true;
        }
        if (entry.stack.empty()) entry.finished = true;
        if (!continueParent) break;
    }
    entry.running = false;
    running = previous;
    if (entry.finished) Finish(entry);
}

void Scheduler::Finish(Entry& entry) {
    entry.finished = true;
    // A coroutine may only be destroyed while suspended. Resume calls Finish again after clearing
    // the flag, and that call frees the frames.
    if (entry.running) return;  // destroyed once it suspends
    while (!entry.stack.empty()) {
        entry.stack.back().destroy();
        entry.stack.pop_back();
    }
}

void Scheduler::Stop(RoutineId id) {
    for (auto& entry : _entries)
        if (entry->id == id && !entry->finished) Finish(*entry);
    if (_passDepth == 0) Compact();
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& entry : _entries)
        if (entry->owner == &owner && !entry->finished) Finish(*entry);
    for (auto& timer : _timers)
        if (timer->owner == &owner) timer->dead = true;
    if (_passDepth == 0) Compact();
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [id](const auto& e) { return e->id == id && !e->finished; });
}

int Scheduler::CountFor(const Component& owner) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&owner](const auto& e) {
        return e->owner == &owner && !e->finished;
    }));
}

// The frame test makes a wait last until a later frame even when its time is already up, so a zero
// wait in a loop cannot spin within one pass. EndOfFrame is never due here, as
// ResumeEndOfFrameWaits picks those entries itself.
bool Scheduler::Due(const Entry& entry) const {
    const Wait& w = entry.wait;
    uint64_t now = frame();
    switch (w.kind) {
        case WaitKind::GameSeconds:
            return now > w.requestedFrame && gameTime() + kTimeTolerance >= w.until;
        case WaitKind::RealSeconds:
            return now > w.requestedFrame && realTime() + kTimeTolerance >= w.until;
        case WaitKind::NextFrame:
        case WaitKind::None:
            return now > w.requestedFrame;
        case WaitKind::Until:
            return now > w.requestedFrame && w.condition && w.condition();
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void Scheduler::ResumeFrameWaits() {
    ++_passDepth;
    // Routines started during the pass lie beyond this count; Start has already run them to their
    // first wait.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference survives growth of _entries, since the vector holds pointers and the
        // raised depth holds off Compact.
        Entry& entry = *_entries[i];
        if (entry.finished || entry.running) continue;
        if (!entry.ownerRef) {
            Finish(entry);
            continue;
        }
        if (Due(entry)) Resume(entry);
    }
    --_passDepth;
    if (_passDepth == 0) Compact();
}

void Scheduler::ResumeEndOfFrameWaits() {
    ++_passDepth;
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        // No frame test here: a wait requested earlier in this frame ends in this same frame.
        if (entry.finished || entry.running || entry.wait.kind != WaitKind::EndOfFrame) continue;
        if (!entry.ownerRef) {
            Finish(entry);
            continue;
        }
        Resume(entry);
    }
    --_passDepth;
    if (_passDepth == 0) Compact();
}

TimerId Scheduler::AddTimer(Component& owner, float delay, float interval, std::function<void()> fn) {
    auto timer = std::make_unique<Timer>();
    timer->id = _nextTimerId++;
    timer->owner = &owner;
    timer->ownerRef = Ref<Component>(&owner);
    timer->interval = interval;
    timer->fn = std::move(fn);
    timer->nextAt = gameTime() + std::max(0.0f, delay);
    Timer& ref = *timer;
    TimerId id = timer->id;
    _timers.push_back(std::move(timer));
    if (delay <= 0.0f) {
        // Keeps Compact from erasing this timer while its own function runs, for instance when
        // that function calls StopAll.
        ++_passDepth;
        ref.fn();
        --_passDepth;
        if (interval > 0.0f)
            ref.nextAt = gameTime() + interval;
        else
            ref.dead = true;
        if (_passDepth == 0) Compact();
    }
    return id;
}

// Only marks the timer, so a callback can cancel itself; the next Compact erases it.
void Scheduler::CancelTimer(TimerId id) {
    for (auto& timer : _timers)
        if (timer->id == id) timer->dead = true;
}

void Scheduler::CancelTimers(const Component& owner) {
    for (auto& timer : _timers)
        if (timer->owner == &owner) timer->dead = true;
}

bool Scheduler::IsTimerActive(TimerId id) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [id](const auto& t) { return t->id == id && !t->dead; });
}

void Scheduler::RunTimers() {
    ++_passDepth;
    size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *_timers[i];
        // A long frame catches up on the calls it spans, within reason.
        for (int calls = 0; calls < 1000 && !timer.dead; ++calls) {
            // Tested before every call, as the previous one may have removed the owner.
            if (!timer.ownerRef) timer.dead = true;
            if (timer.dead || gameTime() + kTimeTolerance < timer.nextAt) break;
            timer.fn();
            // Stepping from the planned time keeps the rhythm. With interval 0.1, nextAt 1.0 and
            // game time 1.35, the calls for 1.0, 1.1, 1.2 and 1.3 run now and nextAt becomes 1.4.
            // Calls beyond the cap stay owed to the next pass.
            if (timer.interval > 0.0f)
                timer.nextAt += timer.interval;
            else
                timer.dead = true;
        }
    }
    --_passDepth;
    if (_passDepth == 0) Compact();
}

void Scheduler::Compact() {
    // An entry still running is kept even when finished, because Resume goes on using it after the
    // routine returns to it.
    std::erase_if(_entries, [](const auto& e) { return e->finished && !e->running && e->stack.empty(); });
    std::erase_if(_timers, [](const auto& t) { return t->dead; });
}

void Scheduler::Clear() {
    for (auto& entry : _entries) {
        entry->running = false;
        Finish(*entry);
    }
    _entries.clear();
    _timers.clear();
}

}  // namespace wg
