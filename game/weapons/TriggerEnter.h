#pragma once

#include "engine/core/Component.h"

namespace wg {

class WeaponParent;

// On a part of a weapon with a collider of its own (a blade): hands each contact
// that begins to the weapon it belongs to, whose kind decides what a hit does.
class TriggerEnter : public Component {
public:
    WeaponParent* wp = nullptr;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;
};

}  // namespace wg
