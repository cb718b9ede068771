#pragma once

#include "engine/core/Component.h"

namespace wg {

class GameObject;

// The warning of a boss's skill on the ground around him: a bright ring of dashes as
// wide as the skill reaches, which swells and shrinks while the skill winds up and,
// once the skill strikes, a dark floor inside it shows where it hurts (see
// SignalLooks). The boss shows it as the skill begins and hides it when it ends.
class AttackWarning : public Component {
public:
    static constexpr int kDashes = 14;
    static constexpr float kBeatsPerSecond = 2.5f;

    GameObject* _ring = nullptr;   // the dashes
    GameObject* _armed = nullptr;  // the floor of the striking skill

    // A hidden warning of `radius` under `parent` (the boss).
    static AttackWarning* Build(GameObject& parent, float radius);

    void Show(bool shown);
    void Arm(bool armed);
    void OnFrame() override;

private:
    float _time = 0.0f;
};

}  // namespace wg
