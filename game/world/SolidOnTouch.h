#pragma once

#include "engine/core/Component.h"

namespace wg {

// A trigger collider that turns solid once anything enters it.
class SolidOnTouch : public Component {
public:
    void OnFirstActive() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Collider* _collider = nullptr;
};

}  // namespace wg
