#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace wg {

class Collider;
class GameObject;
class Runtime;
class Transform;

// Game behaviour attached to a scene object. The runtime calls the hooks in
// this order: OnCreated (once, when its object is first active), OnEnabled
// (each time it becomes enabled and active), OnFirstActive (once, before its
// first frame), OnDisabled (each time it stops being enabled and active, and
// before destruction), OnDestroyed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _live; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Timed routines, stopped when this component stops being enabled and active.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Repeating timers: fn after delay (now when delay <= 0), then every
    // interval seconds of game time while this component is enabled and active.
    TimerId RepeatEvery(float delay, float interval, std::function<void()> fn);
    TimerId After(float delay, std::function<void()> fn) { return RepeatEvery(delay, 0.0f, std::move(fn)); }
    void CancelTimer(TimerId id);
    void CancelTimers();

    // Lifecycle hooks.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstActive() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Once per frame, and once per fixed step before physics.
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}

    // Contact callbacks from physics; `other` is the other side's collider.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyPending = false;
    size_t _liveIndex = 0;
};

}  // namespace wg

#include "engine/core/GameObject.h"

namespace wg {

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace wg
