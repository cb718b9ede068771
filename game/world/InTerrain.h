#pragma once

#include "engine/core/Component.h"

namespace wg {

class TerrainsManager;

// The central zone of a tile: the hero reaching it makes the tile the only one.
class InTerrain : public Component {
public:
    GameObject* thisTerrain = nullptr;

    void OnFirstActive() override;
    void OnTriggerEnter(Collider& other) override;
    // Only the hero: the crowd walking through the zone raises nothing.
    const ContactInterest* contactInterest() const override;

private:
    TerrainsManager* _terrainsManager = nullptr;
};

}  // namespace wg
