#include "game/world/InTerrain.h"

#include "engine/physics/Collider.h"
#include "game/world/TerrainsManager.h"

namespace wg {

void InTerrain::OnFirstActive() {
    _terrainsManager = GetComponentInParent<TerrainsManager>();
}

const ContactInterest* InTerrain::contactInterest() const {
    static const ContactInterest interest = ContactInterest().On(ContactCallback::TriggerEnter, {"Player"});
    return &interest;
}

void InTerrain::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // A tile made during this frame's steps can be touched before its first frame.
    if (!_terrainsManager) _terrainsManager = GetComponentInParent<TerrainsManager>();
    if (_terrainsManager) _terrainsManager->OnCenterEnter(thisTerrain);
}

}  // namespace wg
