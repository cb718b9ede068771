#include "game/world/OutTerrain.h"

#include "engine/physics/Collider.h"
#include "game/world/TerrainsManager.h"

namespace wg {

void OutTerrain::OnFirstActive() {
    _terrainsManager = GetComponentInParent<TerrainsManager>();
}

const ContactInterest* OutTerrain::contactInterest() const {
    static const ContactInterest interest = ContactInterest().On(ContactCallback::TriggerEnter, {"Player"});
    return &interest;
}

void OutTerrain::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !thisTerrain) return;
    // A tile made during this frame's steps can be touched before its first frame.
    if (!_terrainsManager) _terrainsManager = GetComponentInParent<TerrainsManager>();
    if (_terrainsManager) _terrainsManager->OnCenterExit(side, thisTerrain->transform());
}

}  // namespace wg
