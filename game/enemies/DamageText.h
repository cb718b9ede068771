#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wg {

class Label;

// The floating number over a hit enemy: its own object is a child of the
// enemy, shown for 0.9 s where the hit landed, yellow with "Crit!" above it
// for a critical hit. One at a time per enemy.
class DamageText : public Component {
public:
    static constexpr float kShowTime = 0.9f;

    glm::vec3 _rotation{0.0f};
    // The label that shows the number (the first among the children).
    Label* text = nullptr;
    glm::vec3 initPos{0.0f};
    int goTop = 6;

    // What the number shows, also where there is no label.
    std::string shownText;
    glm::vec4 shownColor{1.0f};

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void UpdateLogic();

    void Show(float dam, bool crit);
    void Stop();
    bool showing() const;

    // The text and colour a hit shows (halves round to the even neighbour).
    static std::string Format(float dam, bool crit);
    static glm::vec4 Colour(bool crit);

private:
    Routine ShowCor();
    RoutineId _showRoutine = 0;
};

}  // namespace wg
