#pragma once

#include <memory>

#include "engine/core/GameObject.h"

namespace wg {

class WeaponTypeParent;
struct WeaponKindData;

// Builders of weapon-type objects: the type object with its three level
// objects, each carrying the kind's component, hit zone and model.
class WeaponPrefabs {
public:
    static Template TypeTemplate(std::shared_ptr<const WeaponKindData> data, const WeaponTypeParent* prototype);
    static void BuildType(GameObject& root, const WeaponKindData& data, const WeaponTypeParent* prototype);
};

}  // namespace wg
