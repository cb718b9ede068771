#pragma once

#include <vector>

#include "game/hero/StickControl.h"

namespace wg {

// A stick moved by a script instead of a thumb: a list of deflections, each
// held from a time (seconds of game time since the stick's first frame), or
// a reading set directly. Headless runs and tests steer the hero with it.
class ScriptedStick : public StickControl {
public:
    struct Key {
        float time = 0.0f;
        float horizontal = 0.0f;
        float vertical = 0.0f;
    };

    float horizontal = 0.0f;
    float vertical = 0.0f;
    // Kept in time order; each key holds until the next one.
    std::vector<Key> script;

    float Horizontal() const override { return horizontal; }
    float Vertical() const override { return vertical; }

    void Set(float h, float v) {
        horizontal = h;
        vertical = v;
    }
    void OnFixedStep() override;

private:
    float _clock = 0.0f;
};

}  // namespace wg
