#include "game/enemies/SkillArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerMoveController.h"

namespace wg {

void SkillArea::OnFirstActive() {
    _collider = GetComponent<Collider>();
    _player = PlayerMoveController::Instance;
}

const ContactInterest* SkillArea::contactInterest() const {
    static const ContactInterest interest = ContactInterest().On(ContactCallback::TriggerStay, {"Player"});
    return &interest;
}

void SkillArea::OnTriggerStay(Collider& other) {
    if (!_player || !other.gameObject().CompareTag("Player")) return;
    // This form of the hero's hit takes no push: the force is not read.
    _player->GetHit(_player->transform().position(), transform().position(), 0.0f, _damage);
}

}  // namespace wg
