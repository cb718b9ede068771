#pragma once

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace wg {

// One enemy or boss look: its primitive parts merged into one mesh, each vertex painted
// with its part's colour (the body's parts take the type's tint, the details keep
// theirs) and rigged to its part, so that a crowd of one look draws in one instanced
// call and walks in the vertex shader.
struct EnemyLook {
    Mesh mesh;
    // The soft shadow under the body.
    float shadowDiameter = 0.0f;
    glm::vec3 shadowCentre{0.0f};
    // The top of the look above its feet: its health bar stands a little higher.
    float height = 0.0f;
    // A boss's name as the boss bar shows it; empty for the crowd's looks.
    const char* title = "";
    // How far the posed look reaches from its origin, to tell whether it is in view.
    float reach = 0.0f;
};

// The enemies' and bosses' looks, built once from primitive shapes and shared by every
// enemy that wears them.
namespace EnemyModels {

// How many looks the enemy template offers (the types' enemyNumber).
inline constexpr int kVariantCount = 10;
inline constexpr int kBossCount = 3;

// Look `number` (0 to kVariantCount - 1), or null for a number without a look.
const EnemyLook* Variant(int number);
// Boss look `index` (0 to kBossCount - 1; others give the last).
const EnemyLook& Boss(int index);
// The shards of a boss's death burst, tinted by the type's death material.
const EnemyLook& Shards();

const char* VariantName(int number);
const char* BossName(int index);

}  // namespace EnemyModels

}  // namespace wg
