/*
 * Switches the prop's object off, without destroying it, when it touches something tagged Despawn.
 */
#include "game/hero/PropDestroy.h"

#include "game/hero/PlayerMoveController.h"

namespace wg {

const ContactInterest* PropDestroy::contactInterest() const {
    // Built on the first call and shared by all props; being static, it outlives the returned
    // pointer.
    static const ContactInterest interest = ContactInterest().On(ContactCallback::TriggerEnter, {"Despawn"});
    return &interest;
}

void PropDestroy::OnTriggerEnter(Collider& other) {
    if (GameObject* o = PlayerMoveController::ContactObject(other)) OnContact(*o);
}

void PropDestroy::OnContact(GameObject& other) {
    if (other.CompareTag("Despawn")) gameObject().SetActive(false);
}

}  // namespace wg
