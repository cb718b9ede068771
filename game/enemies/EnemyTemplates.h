#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace wg {

class EnemySO;

// The templates the spawner makes enemies and bosses from.
namespace EnemyTemplates {

// Skill clip of a boss: the skill object comes on at kSkillOn and goes at
// kSkillOff, seconds into the clip (where the clip puts its two events).
inline constexpr float kSkillClipLength = 2.5f;
inline constexpr float kSkillOn = 0.3f * kSkillClipLength;
inline constexpr float kSkillOff = 0.9f * kSkillClipLength;
// Damage of a boss's skill volume per hit on the hero, and its reach.
inline constexpr float kSkillDamage = 30.0f;
inline constexpr float kSkillRadius = 4.0f;

// Bodies: heavy enough that a weapon's push is a stagger, not a flight.
inline constexpr float kEnemyMass = 5.0f;
// As wide as the bulkiest looks. The chase stops an enemy two units from the
// hero; a slim hero is reached when the crowd behind presses the front row in.
inline constexpr float kEnemyRadius = 1.0f;
inline constexpr float kEnemyHeight = 2.0f;
inline constexpr float kBossMass = 30.0f;
// Broad enough that a boss stopped by the chase two units away touches the hero.
inline constexpr float kBossRadius = 1.6f;
inline constexpr float kBossHeight = 4.0f;
// How high the health bars stand over an enemy's and a boss's feet (an enemy's is put
// kBarClearance over the top of the look it wears).
inline constexpr float kEnemyBarHeight = 2.6f;
inline constexpr float kBossBarHeight = 6.0f;
inline constexpr float kBarClearance = 0.45f;

// The one enemy template: one object with its controller, body, collider and model,
// which wears the look of whatever type it is given.
Template Enemy();
// Boss template `index` (0 to 2) with its type, wearing the boss look the type's
// enemyNumber names (the template's index when there is no type).
Template Boss(int index, std::shared_ptr<const EnemySO> type);
// The volume around a spawn point (tag "Spawner"): an enemy that walks out
// of it may be aimed at.
inline constexpr float kSpawnAreaSize = 6.0f;
Template SpawnArea();
// A volume (tag "Despawn") that takes back enemies and gems that reach it,
// such as those fallen off the field.
Template DespawnVolume(const glm::vec3& size);

// The scene's one hit effect and one death effect, with their particles.
Template HitBurst();
Template DeathBurst();
// The scene's one owner of every enemy's health bar and damage number, drawn under the
// match interface.
inline constexpr int kFeedbackSortingOrder = -10;
Template Feedback();

}  // namespace EnemyTemplates

}  // namespace wg
