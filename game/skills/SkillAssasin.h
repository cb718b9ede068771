#pragma once

#include "game/skills/SkillParent.h"

namespace wg {

class GameObject;

// A burst of speed: for `duration` seconds the hero runs speedBonus faster, takes
// no damage and heals at healPerSecond, never past his maximum.
class SkillAssasin : public SkillParent {
public:
    float duration = 3.0f;
    float speedBonus = 6.0f;
    float healPerSecond = 12.0f;
    GameObject* _aura = nullptr;  // the shimmer round him while nothing can hurt him

    Routine SkillEffect() override;

protected:
    void Undo() override;

private:
    float _bonusGiven = 0.0f;  // what Undo takes back from the hero's speed
};

}  // namespace wg
