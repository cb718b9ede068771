/*
 * Keeps a skill to one use at a time: Action ends the previous use, then starts SkillEffect as a
 * routine and stores its id. An effect calls Begin when it starts changing things, and from then
 * on the first Finish to arrive, from the routine, CutShort or OnDisabled, runs Undo.
 */
#include "game/skills/SkillParent.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/PlayerMoveController.h"

namespace wg {

Routine SkillParent::SkillEffect() {
    co_await NextFrame{};
}

void SkillParent::Action() {
    CutShort();
    _routine = StartRoutine(SkillEffect());
}

void SkillParent::CutShort() {
    // A stopped routine does not get to its own Finish, so the call below does the undoing for it.
    if (_routine != 0) StopRoutine(_routine);
    _routine = 0;
    Finish();
}

void SkillParent::Finish() {
    if (!_inEffect) return;
    // Cleared before Undo, so a Finish reached from within Undo returns at once.
    _inEffect = false;
    Undo();
}

void SkillParent::OnDisabled() {
    // The routines stop with the object; what they changed must not outlive them.
    Finish();
}

ParticleSystem* SkillParent::Effect() const {
    if (gameObject().childCount() == 0) return nullptr;
    return gameObject().GetChild(0)->GetComponent<ParticleSystem>();
}

void SkillParent::StopEffect() const {
    if (ParticleSystem* effect = Effect()) effect->Stop();
}

PlayerMoveController* SkillParent::Hero() {
    if (_hero.get() != PlayerMoveController::Instance) _hero = PlayerMoveController::Instance;
    return _hero.get();
}

bool SkillParent::HeroDown() {
    PlayerMoveController* hero = Hero();
    return hero == nullptr || hero->IsDown();
}

void SkillParent::PlaySound() const {
    if (AudioManager* audio = AudioManager::Instance) audio->OnSkill(sound);
}

EnemyController* SkillParent::EnemyOf(Collider& other) {
    // The controller may sit on the collider's own object or on the body it is attached to, so
    // both are tried.
    if (auto* enemy = other.GetComponent<EnemyController>()) return enemy;
    Rigidbody* body = other.attachedRigidbody();
    return body ? body->GetComponent<EnemyController>() : nullptr;
}

}  // namespace wg
