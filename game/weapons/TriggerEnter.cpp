#include "game/weapons/TriggerEnter.h"

#include "game/weapons/ContactLog.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

namespace {
ContactLog triggerLog;
ContactLog collisionLog;
}  // namespace

void TriggerEnter::OnTriggerEnter(Collider& other) {
    triggerLog.Write("Trigger");
    if (wp) wp->OnTriggerEnter(other);
}

void TriggerEnter::OnCollisionEnter(Collider& other) {
    collisionLog.Write("Collision");
    if (wp) wp->OnCollisionEnter(other);
}

}  // namespace wg
