#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/ContactInterest.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace wg {

class Collider;
class GameObject;
class Runtime;
class Transform;

// The overridable calls a component may have besides its lifecycle, as bits.
// Each component's set is read off its type when it is added, so the runtime
// and the physics call each one only on the components that define it.
namespace ComponentCalls {
inline constexpr std::uint16_t kFrame = 1u << 0;
inline constexpr std::uint16_t kFixedStep = 1u << 1;
// One bit per ContactCallback, in its order, from here.
inline constexpr int kFirstContact = 2;
inline constexpr std::uint16_t Contact(ContactCallback c) {
    return static_cast<std::uint16_t>(1u << (kFirstContact + static_cast<int>(c)));
}
inline constexpr std::uint16_t kContacts = 0x3fu << kFirstContact;
inline constexpr std::uint16_t kLeftGround = 1u << 8;
inline constexpr std::uint16_t kLanded = 1u << 9;
inline constexpr std::uint16_t kAll = 0x3ff;
}  // namespace ComponentCalls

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
    // Which contacts the callbacks above want, by the other side's tag; null
    // (the default) takes every contact of each callback the component defines.
    // Read when the physics first sees the component; it must outlive it.
    virtual const ContactInterest* contactInterest() const { return nullptr; }

    // A ground-bound body (Rigidbody::SetGroundBound) on this object left the
    // ground (thrown up, or nothing under it any more) or stood on it again.
    virtual void OnLeftGround() {}
    virtual void OnLanded() {}

    // The calls of ComponentCalls that this component defines.
    std::uint16_t calls() const { return _calls; }
    bool Defines(std::uint16_t call) const { return (_calls & call) != 0; }

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyPending = false;
    std::uint16_t _calls = ComponentCalls::kAll;
    size_t _liveIndex = 0;
    size_t _frameIndex = 0;
    size_t _stepIndex = 0;
};

// Read off the type: a call counts as defined unless T takes Component's own.
// A definition T keeps out of reach counts too, which only costs a call.
template <class T>
constexpr std::uint16_t ComponentCallsOf() {
    using namespace ComponentCalls;
    using Plain = void (Component::*)();
    using OnContact = void (Component::*)(Collider&);
    std::uint16_t calls = 0;
    if (!requires { requires std::is_same_v<decltype(&T::OnFrame), Plain>; }) calls |= kFrame;
    if (!requires { requires std::is_same_v<decltype(&T::OnFixedStep), Plain>; }) calls |= kFixedStep;
    if (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), OnContact>; })
        calls |= Contact(ContactCallback::TriggerEnter);
    if (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), OnContact>; })
        calls |= Contact(ContactCallback::TriggerStay);
    if (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), OnContact>; })
        calls |= Contact(ContactCallback::TriggerExit);
    if (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), OnContact>; })
        calls |= Contact(ContactCallback::CollisionEnter);
    if (!requires { requires std::is_same_v<decltype(&T::OnCollisionStay), OnContact>; })
        calls |= Contact(ContactCallback::CollisionStay);
    if (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit), OnContact>; })
        calls |= Contact(ContactCallback::CollisionExit);
    if (!requires { requires std::is_same_v<decltype(&T::OnLeftGround), Plain>; }) calls |= kLeftGround;
    if (!requires { requires std::is_same_v<decltype(&T::OnLanded), Plain>; }) calls |= kLanded;
    return calls;
}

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
