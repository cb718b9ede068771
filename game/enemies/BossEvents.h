#pragma once

#include "engine/core/Component.h"

namespace wg {

class BossController;

// Sits on the boss's animated model and relays the skill clip's two events.
class BossEvents : public Component {
public:
    BossController* _boss = nullptr;

    void OnFirstActive() override;
    void StartSkill();
    void StopSkill();
};

}  // namespace wg
