#pragma once

#include <any>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"

namespace wg {

class ParticleSystem;
class SphereCollider;
class WeaponParent;
class WeaponTypeParent;
struct WeaponKindData;
struct WeaponLevelData;

// Builders of weapon-type objects: the type object with its three level objects,
// each built by the type's kind (WeaponKind::build); and the pieces the kinds'
// builders share.
class WeaponPrefabs {
public:
    static Template TypeTemplate(std::shared_ptr<const WeaponKindData> data,
                                 const WeaponTypeParent* prototype);
    static void BuildType(GameObject& root, const WeaponKindData& data, const WeaponTypeParent* prototype);

    // The designer's values of one level (1 to 3).
    static const WeaponLevelData& LevelValues(const WeaponKindData& data, int level);
    // The record of a kind's own fields (its readFields / readTypeFields), or the
    // record's defaults for a weapon type made in code without them.
    template <class Fields>
    static Fields KindFields(const std::any& fields) {
        if (const Fields* read = std::any_cast<Fields>(&fields)) return *read;
        return Fields{};
    }
    // Puts them, the level table and the level number on the level's component.
    static void ApplyLevelValues(WeaponParent& weapon, const WeaponKindData& data, int level);
    // A trigger sphere around the level object, the hero's height up.
    static SphereCollider* HitZone(GameObject& object, float radius);
    // A child showing a primitive shape.
    static GameObject* Part(GameObject& parent, const char* name, PrimitiveShape shape,
                            const glm::vec3& position, const glm::vec3& size, const Material& material);
    // An unlit material that glows in its colour, see-through below full alpha.
    static Material Glow(glm::vec4 color);
    // A flat glowing disc on the ground under the object, `radius` wide.
    static GameObject* Disc(GameObject& parent, const char* name, float radius, float height,
                            glm::vec4 color);
    // A ring of `dashes` glowing dashes on the ground, `radius` out: the edge of a zone.
    static GameObject* Ring(GameObject& parent, const char* name, float radius, float height, glm::vec4 color,
                            int dashes = 24);
    // A child with a spark effect in `color` that Emit or Play sends out: quick
    // glowing motes, `count` per burst.
    static ParticleSystem* Sparks(GameObject& parent, const char* name, glm::vec4 color, int count);
};

}  // namespace wg
