/*
 * Finds the boss above this object once and hands both skill events to it, if there is one.
 */
#include "game/enemies/BossEvents.h"

#include "game/enemies/BossController.h"

namespace wg {

void BossEvents::OnFirstActive() {
    _boss = GetComponentInParent<BossController>();
}

void BossEvents::StartSkill() {
    if (_boss) _boss->StartSkill();
}

void BossEvents::StopSkill() {
    if (_boss) _boss->StopSkill();
}

}  // namespace wg
