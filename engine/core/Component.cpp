/*
 * Forwards a component's requests to the Runtime and its scheduler, both reached through the
 * owning game object. Nothing here works before _gameObject is set, because each call goes through
 * that pointer. Routines and timers are started with the component as owner, which is what lets
 * StopAllRoutines and CancelTimers drop them together.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace wg {

Transform& Component::transform() const {
    return _gameObject->transform();
}

Runtime& Component::runtime() const {
    return _gameObject->runtime();
}

// The flag is stored even when the runtime isn't told: while building, awaiting destruction or
// under an inactive object, only _enabled changes.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Runtime& rt = runtime();
    if (rt.building() || _destroyPending || !_gameObject->activeInHierarchy()) return;
    if (enabled)
        rt.CreateAndEnable(*this);
    else if (_live)
        rt.DisableComponent(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // A routine cannot start on a component that is not enabled on an active
    // object; it would never be stopped by a disabling.
    if (!_enabled || _destroyPending || !_gameObject->activeInHierarchy() || runtime().building()) {
        Log::Warning("Routine not started: " + _gameObject->name + " is inactive");
        // 0 stands for no routine.
        return 0;
    }
    return runtime().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    runtime().scheduler().Stop(id);
}

void Component::StopAllRoutines() {
    runtime().scheduler().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return runtime().scheduler().IsRunning(id);
}

TimerId Component::RepeatEvery(float delay, float interval, std::function<void()> fn) {
    if (!_enabled || _destroyPending || !_gameObject->activeInHierarchy()) {
        Log::Warning("Timer not started: " + _gameObject->name + " is inactive");
        return 0;
    }
    return runtime().scheduler().AddTimer(*this, delay, interval, std::move(fn));
}

void Component::CancelTimer(TimerId id) {
    runtime().scheduler().CancelTimer(id);
}

void Component::CancelTimers() {
    runtime().scheduler().CancelTimers(*this);
}

}  // namespace wg
