#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/skills/SkillParent.h"

namespace wg {

class GameObject;
class WeaponParent;

// Rage: for `duration` seconds the hero is sizeFactor times his size and his base
// weapon attacks attackRateFactor times as often. The end gives back the size and
// the period it found, to the very weapon it changed: a base weapon replaced by its
// next level meanwhile is left as the new level made it.
class SkillBarb : public SkillParent {
public:
    float duration = 4.0f;
    float sizeFactor = 1.5f;
    float attackRateFactor = 3.0f;

    Routine SkillEffect() override;

protected:
    void Undo() override;

private:
    Ref<GameObject> _grown;
    glm::vec3 _scaleBefore{1.0f};
    Ref<WeaponParent> _weapon;
    float _frequencyBefore = 0.0f;
};

}  // namespace wg
