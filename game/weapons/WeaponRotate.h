#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "game/weapons/WeaponParent.h"

namespace wg {

class JsonNode;
struct WeaponKindData;

// The level fields of the orbiting kinds: how many parts circle the hero and how far out.
struct OrbitFields {
    std::int32_t blades = 2;
    float orbit = 2.5f;

    static std::any Read(const JsonNode& level);
};

// Blades that circle the hero without pause: at every tick the weapon type
// object (which follows the hero's position) turns about the vertical by
// rotateSpeed x multiplRotation x weapMultiplRotationModif degrees, carrying the
// level object and the blades under it. A blade's contact is the full hit, with
// knock-back; blades on child objects relay theirs through TriggerEnter.
class WeaponRotate : public WeaponParent {
public:
    void UpdateLogic() override { Rotate(); }

    // Degrees the weapon turns at each tick now.
    float StepDegrees() const;

    // Builds the kind's parts on one level object: `blades` children evenly round
    // the orbit, each facing out, with a trigger sphere of the level's reach that
    // relays to `weapon`; `look` dresses each.
    static void BuildOrbit(GameObject& levelObject, WeaponRotate& weapon, const WeaponKindData& type,
                           int level, const std::function<void(GameObject& part)>& look);

protected:
    void Rotate();
};

}  // namespace wg
