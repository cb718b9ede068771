#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wg {

class TextLabel;

// The floating number over a hit enemy: stays 0.9 s where the hit landed,
// yellow with "Crit!" above it for a critical hit. One at a time per enemy.
class DamageText : public Component {
public:
    glm::vec3 _rotation{0.0f};
    TextLabel* text = nullptr;
    glm::vec3 initPos{0.0f};
    int goTop = 6;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void UpdateLogic();

    void Show(float dam, bool crit);
    void Stop();

    // The text and colour a hit shows (halves round to the even neighbour).
    static std::string Format(float dam, bool crit);
    static glm::vec4 Colour(bool crit);

private:
    Routine ShowCor();
    RoutineId _showRoutine = 0;
};

}  // namespace wg
