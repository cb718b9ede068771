#pragma once

#include "game/skills/SkillParent.h"

namespace wg {

class GameObject;

// A pulsing ring of bones: for `duration` seconds a zone round the hero is on for
// the first half of every second, so each enemy in it is hit once a second, and
// the hero heals at healPerSecond, never past his maximum.
class SkillSkeleton : public SkillParent {
public:
    float duration = 4.0f;
    float _damage = 10.0f;
    float healPerSecond = 6.0f;
    Collider* _collider = nullptr;  // the zone
    GameObject* _zoneLook = nullptr;

    Routine SkillEffect() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void Undo() override;

private:
    void SetZone(bool on);
};

}  // namespace wg
