#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace wg {

class Collider;
class EnemyController;
class ParticleSystem;
class PlayerMoveController;

// The base of every hero skill: a component on the skill's own object, whose first
// child carries the skill's particle effect. Action starts the effect as a timed
// routine on game time. Whatever an effect changes on the hero it undoes in Undo,
// exactly once per use: when it runs out, when the hero goes down, when a new use
// replaces it, or when the skill's object is switched off or its scene unloads.
class SkillParent : public Component {
public:
    // From the content.
    float reloadTime = 10.0f;
    bool readyAtStart = true;
    std::string image;  // picture of the skill button
    std::string sound;  // played once per use

    // The timed routine of one use; the base waits one frame.
    virtual Routine SkillEffect();
    // Starts SkillEffect, ending first a use still under way.
    virtual void Action();

    // A use has changed the hero and not undone it yet.
    bool inEffect() const { return _inEffect; }
    // Ends the use under way at once, undoing it.
    void CutShort();

    // The particle effect on the first child, or null.
    ParticleSystem* Effect() const;

    void OnDisabled() override;

protected:
    // Marks the start of what Undo takes back.
    void Begin() { _inEffect = true; }
    // Undoes the use once, however many ways it ends.
    void Finish();
    // What the use changed, taken back.
    virtual void Undo() {}

    // The hero now, or null when there is none (or he is gone).
    PlayerMoveController* Hero();
    // The hero is missing or down: a use ends and may not start.
    bool HeroDown();
    // Plays this skill's sound through the audio manager.
    void PlaySound() const;
    // The enemy a contact with `other` touched, or null.
    static EnemyController* EnemyOf(Collider& other);
    void StopEffect() const;

private:
    Ref<PlayerMoveController> _hero;
    RoutineId _routine = 0;
    bool _inEffect = false;
};

}  // namespace wg
