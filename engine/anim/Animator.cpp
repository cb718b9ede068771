/*
 * Runs a state machine over pose clips and writes the result onto a model's parts. Each frame
 * Advance takes at most one transition, moves the clip times and fires their events, samples the
 * current state's pose, mixes in the outgoing one during a blend, and adds the weighted layers on
 * top. ApplyPose then sets the parts relative to the rest pose that Bind recorded. Parameters set
 * by name steer the transitions, state speeds and layer weights. States have to be added before
 * the transitions that name them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace wg {

namespace {

// Depth-first search: a child's whole subtree is tried before its next sibling, and the first
// match wins.
GameObject* FindDescendant(GameObject& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name == name) return child.get();
        if (GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Parameters -----------------------------------------------------------------

Animator::Param& Animator::Find(std::string_view name) {
    // An unknown name gets a new entry here, so setters need no declaration. Getters go through
    // Peek, which adds nothing, and read a missing name as 0 or false.
    for (Param& p : _params)
        if (p.name == name) return p;
    _params.push_back({std::string(name)});
    return _params.back();
}

const Animator::Param* Animator::Peek(std::string_view name) const {
    for (const Param& p : _params)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    Find(name).number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = Peek(name);
    return p ? p->number : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    Find(name).flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = Peek(name);
    return p && p->flag;
}
void Animator::SetTrigger(std::string_view name) {
    Find(name).trigger = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = const_cast<Param*>(Peek(name))) p->trigger = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = Peek(name);
    return p && p->trigger;
}

// Building ----------------------------------------------------------------------

void Animator::AddState(std::string name, AnimationClip clip, float speed, std::string speedParameter) {
    _states.push_back({std::move(name), std::move(clip), speed, std::move(speedParameter)});
}

void Animator::AddTransition(std::string from, std::string to, std::vector<Condition> when,
                             float blendSeconds) {
    Transition t;
    // -1 stands for any state, but StateIndex also returns it for an unknown name, which is why
    // the check below looks at the text of from too.
    t.from = from.empty() ? -1 : StateIndex(from);
    t.to = StateIndex(to);
    t.when = std::move(when);
    t.blend = std::max(blendSeconds, 0.0f);
    // A transition naming a state that does not exist would silently never fire.
    if ((!from.empty() && t.from < 0) || t.to < 0) return;
    _transitions.push_back(std::move(t));
}

void Animator::AddLayer(AnimationClip clip, std::string weightParameter) {
    _layers.push_back({std::move(clip), std::move(weightParameter)});
}

void Animator::OnClipEvent(std::string name, std::function<void()> call) {
    _listeners.emplace_back(std::move(name), std::move(call));
}

int Animator::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return _current.state >= 0 ? _states[static_cast<std::size_t>(_current.state)].name : none;
}

// Records the parts' present transforms as the rest pose, so the model should be unposed when this
// is called. Parts not found stay null and are skipped.
void Animator::Bind(GameObject& model) {
    const bool own = &model == &gameObject();
    for (std::size_t i = 0; i < kRigPartCount; ++i) {
        GameObject* part = i == 0 ? (own ? nullptr : &model) : FindDescendant(model, RigPartName(RigPart(i)));
        // The animator's own object is moved by the game; only a separate model root is posed.
        Bound& b = _bound[i];
        b.object = part;
        if (!part) continue;
        const Transform& t = part->transform();
        b.position = t.localPosition();
        b.euler = t.localEulerAngles();
        b.scale = t.localScale();
    }
    _bindDone = true;
}

// Playing -----------------------------------------------------------------------

void Animator::Play(std::string_view state) {
    const int index = StateIndex(state);
    // Cuts to the state without a blend and restarts it if it is already playing; an unknown name
    // is ignored.
    if (index >= 0) Enter(index, 0.0f);
}

void Animator::Enter(int state, float blend) {
    if (blend > 0.0f && _current.state >= 0) {
        // The outgoing state keeps its clip time so it can play on while fading. A blend already
        // under way is dropped, and the new one starts from the current state alone.
        _previous = _current;
        _blendLength = blend;
        _blendElapsed = 0.0f;
    } else {
        _blendLength = 0.0f;
    }
    _current = Playing{state, 0.0f, false};
    _fresh = true;
}

// All conditions must hold, so an empty list holds at once. Missing parameters count as false or
// 0.
bool Animator::Holds(const Transition& t) const {
    for (const Condition& c : t.when) {
        const Param* p = Peek(c.parameter);
        switch (c.kind) {
            case Condition::Kind::Trigger:
                if (!p || !p->trigger) return false;
                break;
            case Condition::Kind::BoolIs:
                if ((p && p->flag) != c.flag) return false;
                break;
            case Condition::Kind::FloatAbove:
                if (!((p ? p->number : 0.0f) > c.threshold)) return false;
                break;
            case Condition::Kind::FloatBelow:
                if (!((p ? p->number : 0.0f) < c.threshold)) return false;
                break;
            case Condition::Kind::ClipDone:
                // A looping clip sets done at its first wrap and keeps it until the state is
                // entered again.
                if (!_current.done) return false;
                break;
        }
    }
    return true;
}

// A speed parameter that was never set reads as 0, which holds the clip still.
float Animator::SpeedOf(const State& s) const {
    return s.speed * (s.speedParameter.empty() ? 1.0f : GetFloat(s.speedParameter));
}

void Animator::Fire(const std::string& name) {
    onEvent.Invoke(name);
    for (std::size_t i = 0; i < _listeners.size(); ++i)
        if (_listeners[i].first == name && _listeners[i].second) _listeners[i].second();
}

// Moves time on and fires the events passed. The start of a step is normally excluded and its end
// included, so an event on a frame boundary fires once. With a looping clip of length 1 at 0.9 and
// dt 0.3, events after 0.9 up to 1.0 fire, then those from 0 to 0.2, and time ends at 0.2.
void Animator::StepClip(const AnimationClip& clip, float& time, bool& done, bool& fresh, float dt,
                        bool fire) {
    // Returns before fresh is cleared, so an event at 0 waits for the first step that really moves
    // the clip.
    if (dt <= 0.0f) return;
    // The floor keeps a zero-length clip from looping without progress and fmod from dividing by
    // zero.
    const float length = std::max(clip.length, 1e-4f);
    float from = time;
    float remaining = dt;
    bool inclusive = fresh;  // an event at 0 fires on entering
    fresh = false;
    for (int wraps = 0;; ++wraps) {
        const float end = from + remaining;
        if (fire)
            for (const AnimationEvent& e : clip.events)
                if ((inclusive ? e.time >= from : e.time > from) && e.time <= std::min(end, length))
                    Fire(e.name);
        // A clip that doesn't loop stops at its length; later steps start there and fire nothing
        // more.
        if (end < length || !clip.loop) {
            time = std::min(end, length);
            if (end >= length) done = true;
            return;
        }
        done = true;
        remaining = end - length;
        from = 0.0f;
        inclusive = true;
        if (wraps > 64) {  // a frame far longer than the clip: skip ahead without replaying
            time = std::fmod(remaining, length);
            return;
        }
    }
}

void Animator::Advance(float dt) {
    if (_states.empty()) return;
    // The first state added is the starting one.
    if (_current.state < 0) Enter(0, 0.0f);

    // Any-state transitions are tried first, then those leaving the current state. Within a pass,
    // the order they were added decides.
    for (int pass = 0; pass < 2; ++pass) {
        bool taken = false;
        for (const Transition& t : _transitions) {
            if ((pass == 0) != (t.from < 0)) continue;
            if (t.from >= 0 && t.from != _current.state) continue;
            // Without this, an any-state transition whose bool stays true would restart its own
            // target every frame.
            if (t.from < 0 && t.to == _current.state) continue;
            if (!Holds(t)) continue;
            // Only the transition taken uses up its triggers; otherwise a trigger stays set until
            // it is reset.
            for (const Condition& c : t.when)
                if (c.kind == Condition::Kind::Trigger) ResetTrigger(c.parameter);
            Enter(t.to, t.blend);
            taken = true;
            break;
        }
        if (taken) break;
    }

    const State& state = _states[static_cast<std::size_t>(_current.state)];
    StepClip(state.clip, _current.time, _current.done, _fresh, dt * SpeedOf(state), true);
    if (_blendLength > 0.0f) {
        const State& old = _states[static_cast<std::size_t>(_previous.state)];
        bool noFresh = false;
        // The outgoing clip keeps moving during the blend but fires no events.
        StepClip(old.clip, _previous.time, _previous.done, noFresh, dt * SpeedOf(old), false);
        // Blend time ignores the state's speed, so a blend lasts its given seconds even when the
        // clips run fast or slow.
        _blendElapsed += dt;
        if (_blendElapsed >= _blendLength) _blendLength = 0.0f;
    }
    for (Layer& layer : _layers) {
        const float weight = std::clamp(GetFloat(layer.weightParameter), 0.0f, 1.0f);
        bool done = false;
        // Layers advance even at weight 0, silently, so raising the weight picks the clip up
        // mid-cycle instead of at its start.
        StepClip(layer.clip, layer.time, done, layer.fresh, dt, weight > 0.0f);
    }

    // Starting from zero offsets returns parts that the clip doesn't write to their rest pose.
    _pose = Pose{};
    if (state.clip.sample) state.clip.sample(_pose, _current.time);
    if (_blendLength > 0.0f) {
        Pose old;
        const State& previous = _states[static_cast<std::size_t>(_previous.state)];
        if (previous.clip.sample) previous.clip.sample(old, _previous.time);
        // With a 0.2 s blend and 0.05 s elapsed the weight is 0.25: a quarter new pose, three
        // quarters old.
        _pose = Pose::Blend(old, _pose, _blendElapsed / _blendLength);
    }
    for (const Layer& layer : _layers) {
        const float weight = std::clamp(GetFloat(layer.weightParameter), 0.0f, 1.0f);
        if (weight <= 0.0f || !layer.clip.sample) continue;
        Pose overlay;
        layer.clip.sample(overlay, layer.time);
        _pose.AddScaled(overlay, weight);
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    for (std::size_t i = 0; i < kRigPartCount; ++i) {
        GameObject* part = _bound[i].object.get();
        if (!part) continue;
        const Bound& b = _bound[i];
        const PartOffset& o = _pose.parts[i];
        Transform& t = part->transform();
        // Offsets apply to the recorded rest values, not to the current transform, so they don't
        // build up from frame to frame.
        t.SetLocalPosition(b.position + o.position);
        t.SetLocalEulerAngles(b.euler + o.euler);
        t.SetLocalScale(b.scale * o.scale);
    }
}

void Animator::OnFirstActive() {
    // An earlier explicit Bind to a separate model is kept.
    if (!_bindDone) Bind(gameObject());
}

void Animator::OnFrame() {
    Advance(Time::deltaTime());
}

}  // namespace wg
