#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace wg {

class TerrainsManager;

// A border zone of a tile (an edge or a corner, see TerrainsManager for the
// numbering): the hero reaching it asks for the neighbours on that side.
class OutTerrain : public Component {
public:
    GameObject* thisTerrain = nullptr;
    std::int32_t side = 0;
    std::vector<GameObject*> oppositeTerrains;

    void OnFirstActive() override;
    void OnTriggerEnter(Collider& other) override;
    // Only the hero: the crowd walking through the zone raises nothing.
    const ContactInterest* contactInterest() const override;

private:
    TerrainsManager* _terrainsManager = nullptr;
};

}  // namespace wg
