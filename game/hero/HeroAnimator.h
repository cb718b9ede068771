#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace wg {

// The hero model's animation controller: named float, boolean and trigger
// parameters set from code. A trigger stays set until the model's state
// machine takes it (ConsumeTrigger); triggerCount counts every firing.
class HeroAnimator : public Component {
public:
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool ConsumeTrigger(std::string_view name);
    int triggerCount(std::string_view name) const;
    // Whether the parameter was ever set.
    bool Has(std::string_view name) const { return Peek(name) != nullptr; }

private:
    struct Param {
        std::string name;
        float number = 0.0f;
        bool flag = false;
        bool triggered = false;
        int fired = 0;
    };
    Param& Find(std::string_view name);
    const Param* Peek(std::string_view name) const;

    std::vector<Param> _params;
};

}  // namespace wg
