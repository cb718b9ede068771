/*
 * Passes the start of a contact to wp's handler of the same name; with wp null it goes no further
 * than ContactLog.
 */
#include "game/weapons/TriggerEnter.h"

#include "game/weapons/ContactLog.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

void TriggerEnter::OnTriggerEnter(Collider& other) {
    ContactLog::Write("Trigger");
    if (wp) wp->OnTriggerEnter(other);
}

void TriggerEnter::OnCollisionEnter(Collider& other) {
    ContactLog::Write("Collision");
    if (wp) wp->OnCollisionEnter(other);
}

}  // namespace wg
