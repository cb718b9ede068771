#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace wg {

Transform& Component::transform() const { return gameObject_->transform(); }

Runtime& Component::runtime() const { return gameObject_->runtime(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime& rt = runtime();
    if (rt.building() || destroyPending_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        rt.CreateAndEnable(*this);
    else if (live_)
        rt.DisableComponent(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // A routine cannot start on a component that is not enabled on an active
    // object; it would never be stopped by a disabling.
    if (!enabled_ || destroyPending_ || !gameObject_->activeInHierarchy() || runtime().building()) {
        Log::Warning("Routine not started: " + gameObject_->name + " is inactive");
        return 0;
    }
    return runtime().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { runtime().scheduler().Stop(id); }

void Component::StopAllRoutines() { runtime().scheduler().StopAll(*this); }

bool Component::IsRoutineRunning(RoutineId id) const { return runtime().scheduler().IsRunning(id); }

TimerId Component::RepeatEvery(float delay, float interval, std::function<void()> fn) {
    if (!enabled_ || destroyPending_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("Timer not started: " + gameObject_->name + " is inactive");
        return 0;
    }
    return runtime().scheduler().AddTimer(*this, delay, interval, std::move(fn));
}

void Component::CancelTimer(TimerId id) { runtime().scheduler().CancelTimer(id); }

void Component::CancelTimers() { runtime().scheduler().CancelTimers(*this); }

}  // namespace wg
