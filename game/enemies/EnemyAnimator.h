#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace wg {

// The animation controller of an enemy model: named triggers and flags, and
// clips bound to a flag that run while it is set and call their events at
// fixed times (a boss's skill clip starts and stops the skill this way).
class EnemyAnimator : public Component {
public:
    struct ClipEvent {
        float time = 0.0f;
        std::function<void()> call;
    };
    struct Clip {
        std::string flag;
        float length = 1.0f;
        std::vector<ClipEvent> events;
        float time = 0.0f;
        bool playing = false;
    };

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // True once per firing: the state machine takes the trigger.
    bool ConsumeTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    int triggerCount(const std::string& name) const;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // A clip that plays from its start each time `flag` turns true, loops
    // while it stays true and stops when it turns false.
    void AddClip(std::string flag, float length, std::vector<ClipEvent> events);
    const Clip* clip(const std::string& flag) const;

    void OnFrame() override;

private:
    struct Param {
        std::string name;
        bool value = false;
        int fired = 0;
    };
    Param& Find(const std::string& name);
    const Param* Peek(const std::string& name) const;

    std::vector<Param> _params;
    std::vector<Clip> _clips;
};

}  // namespace wg
