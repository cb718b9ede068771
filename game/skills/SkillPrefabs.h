#pragma once

#include <glm/glm.hpp>

#include "engine/render/PrimitiveMeshes.h"

namespace wg {

class GameObject;
class SkillParent;
class SphereCollider;
struct SkillData;

// Builders of skill objects and the pieces the kinds' builders share.
namespace SkillPrefabs {

// The skill's object under `parent`: its first child is the particle effect in the
// skill's colour, then the kind's builder adds the component, zone and look.
SkillParent* Make(GameObject& parent, const SkillData& data);
// A trigger sphere on the skill's object, off until the effect switches it on.
SphereCollider* Zone(GameObject& skillObject, float radius);
// A see-through shape in the skill's colour showing the zone while it is on;
// hidden until then.
GameObject* ZoneLook(GameObject& skillObject, PrimitiveShape shape, const glm::vec3& at,
                     const glm::vec3& size, const glm::vec4& color);

}  // namespace SkillPrefabs

}  // namespace wg
