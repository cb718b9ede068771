#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace wg {

class GameObject;
class Transform;

// An animation controller: named float, boolean and trigger parameters drive a state
// machine of clips; transitions cross-fade; clips call their events when play passes
// their times; layers add an overlay clip over the state (an attack swing over a walk)
// with a weight read from a float parameter. The pose goes to the bound model's parts.
// Time is game time: a paused game freezes every animator.
class Animator : public Component {
public:
    // Parameters. A trigger stays set until a transition takes it or it is reset.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // When a transition may be taken.
    struct Condition {
        enum class Kind { Trigger, BoolIs, FloatAbove, FloatBelow, ClipDone };
        Kind kind = Kind::ClipDone;
        std::string parameter;
        float threshold = 0.0f;
        bool flag = true;
        static Condition Trigger(std::string name) { return {Kind::Trigger, std::move(name)}; }
        static Condition Bool(std::string name, bool value) {
            return {Kind::BoolIs, std::move(name), 0.0f, value};
        }
        static Condition Above(std::string name, float v) { return {Kind::FloatAbove, std::move(name), v}; }
        static Condition Below(std::string name, float v) { return {Kind::FloatBelow, std::move(name), v}; }
        // The state's clip has played to its end once (a non-looping clip holds there).
        static Condition Done() { return {}; }
    };

    // The first state added is where the machine starts. speedParameter, when given,
    // multiplies the clip's speed by that float (a walk paced by the move speed).
    void AddState(std::string name, AnimationClip clip, float speed = 1.0f, std::string speedParameter = {});
    // from "" is any state (never back into the same one). Transitions are tried in the
    // order added, any-state ones first; all conditions must hold.
    void AddTransition(std::string from, std::string to, std::vector<Condition> when,
                       float blendSeconds = 0.1f);
    void AddLayer(AnimationClip clip, std::string weightParameter);

    // Jumps to a state at its start, without a blend.
    void Play(std::string_view state);

    // The model whose parts the pose moves; its children are found by the parts' names
    // and their current pose becomes the rest pose. The animator's own object when unset.
    void Bind(GameObject& model);

    const std::string& currentState() const;
    float stateTime() const { return _current.time; }
    bool inTransition() const { return _blendLength > 0.0f; }
    const Pose& pose() const { return _pose; }

    // Every clip event, by name; per-name listeners below.
    Event<const std::string&> onEvent;
    void OnClipEvent(std::string name, std::function<void()> call);

    // Advances by dt seconds: transitions, events, pose. OnFrame calls it with the frame's
    // game time.
    void Advance(float dt);

    void OnFirstActive() override;
    void OnFrame() override;

private:
    struct Param {
        std::string name;
        float number = 0.0f;
        bool flag = false;
        bool trigger = false;
    };
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1.0f;
        std::string speedParameter;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> when;
        float blend = 0.1f;
    };
    struct Playing {
        int state = -1;
        float time = 0.0f;
        bool done = false;
    };
    struct Layer {
        AnimationClip clip;
        std::string weightParameter;
        float time = 0.0f;
        bool fresh = true;
    };
    struct Bound {
        Ref<GameObject> object;
        glm::vec3 position{0.0f}, euler{0.0f}, scale{1.0f};
    };

    Param& Find(std::string_view name);
    const Param* Peek(std::string_view name) const;
    int StateIndex(std::string_view name) const;
    bool Holds(const Transition& t) const;
    void Enter(int state, float blend);
    float SpeedOf(const State& s) const;
    // Moves time by dt along the clip, firing the events passed when fire is set.
    void StepClip(const AnimationClip& clip, float& time, bool& done, bool& fresh, float dt, bool fire);
    void Fire(const std::string& name);
    void ApplyPose();

    std::vector<Param> _params;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<Layer> _layers;
    std::vector<std::pair<std::string, std::function<void()>>> _listeners;
    Playing _current, _previous;
    float _blendLength = 0.0f, _blendElapsed = 0.0f;
    Pose _pose;
    std::array<Bound, kRigPartCount> _bound{};
    bool _bindDone = false;
    bool _fresh = true;
};

}  // namespace wg
