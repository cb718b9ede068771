#pragma once

#include <glm/glm.hpp>

#include "engine/render/PrimitiveMeshes.h"

namespace wg {

class GameObject;

// The enemies' and bosses' looks, built from primitive shapes. Each builder
// puts the body (the part the type's material tints) first, so it becomes
// the model's renderer object, and the fixed-colour details after it.
namespace EnemyModels {

// How many looks the one enemy template carries (the types' enemyNumber).
inline constexpr int kVariantCount = 10;
inline constexpr int kBossCount = 3;

// One part: a primitive of the given shape, placed and sized (its full
// extents) under parent, and recorded on parent's EnemyModel; white parts
// take the type's material, the others keep their colours.
GameObject& AddPart(GameObject& parent, const char* name, PrimitiveShape shape, const glm::vec3& position,
                    const glm::vec3& size, const glm::vec4& color, const glm::vec3& eulerDegrees = glm::vec3(0.0f));

// Builds look `number` (0 to kVariantCount - 1) under variant.
void BuildVariant(GameObject& variant, int number);
// Builds boss look `index` (0 to kBossCount - 1) under model.
void BuildBoss(GameObject& model, int index);

// The shards of a boss's death burst, tinted by the type's death material.
void BuildShards(GameObject& shards);

const char* VariantName(int number);
const char* BossName(int index);

}  // namespace EnemyModels

}  // namespace wg
