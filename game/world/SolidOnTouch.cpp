#include "game/world/SolidOnTouch.h"

#include "engine/physics/Collider.h"

namespace wg {

void SolidOnTouch::OnFirstActive() {
    _collider = GetComponent<Collider>();
}

void SolidOnTouch::OnTriggerEnter(Collider& /*other*/) {
    if (!_collider) _collider = GetComponent<Collider>();  // touched before its first frame
    if (_collider) _collider->SetTrigger(false);
}

}  // namespace wg
