#pragma once

#include "engine/core/Component.h"

namespace wg {

class Collider;

// A scenery prop that disappears when it reaches a despawn volume.
class PropDestroy : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    // Only despawn volumes.
    const ContactInterest* contactInterest() const override;
    void OnContact(GameObject& other);
};

}  // namespace wg
