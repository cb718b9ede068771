#pragma once

#include "game/skills/SkillParent.h"

namespace wg {

class GameObject;

// A delayed blast: prePause seconds after the press a volume round the hero
// strikes, for about a tenth of a second, everything that is in it or enters it.
class SkillWizard : public SkillParent {
public:
    // How long the blast volume stays on.
    static constexpr float kBlastTime = 0.1f;

    float _hitForce = 4.0f;
    float _upForce = 2.0f;
    float _damage = 30.0f;
    float prePause = 0.5f;
    Collider* _collider = nullptr;  // the blast volume
    GameObject* _blastLook = nullptr;

    Routine SkillEffect() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void Undo() override;

private:
    void SetBlast(bool on);
};

}  // namespace wg
