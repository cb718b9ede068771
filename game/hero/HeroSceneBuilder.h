#pragma once

#include "engine/core/GameObject.h"

namespace wg {

class EnemySpawner;
class GameContent;
class HeroModel;
class PlayerMoveController;
class Runtime;
class WeaponCatalog;
struct HeroRecord;

// The hero's side of a battle scene, as the battle scene builder asks for it.
namespace HeroSceneBuilder {

// The hero ("Player") with the models of every hero (HeroManager shows the
// chosen one and, given the run's weapons, gives him his starting weapon), his
// animator, pickup effects, level-up effect and follow camera, from the shipped
// records and the shared upgrade levels; and the gem spawner with its holder far
// below the field.
PlayerMoveController* Build(Runtime& runtime, const GameContent& content, WeaponCatalog* weapons = nullptr);

// Puts a hero's look, colours and the weapon in his hand on a model not yet created;
// no hero leaves the first hero's look.
void Dress(HeroModel& model, const HeroRecord* hero, const GameContent& content);

// The movement stick (under everything added to the canvas later) and the
// health and experience bars with the level label.
void BuildHud(GameObject& canvas, PlayerMoveController& hero);

// The three bonus objects the spawner places on the field, inactive.
void BuildBonuses(Runtime& runtime, EnemySpawner& spawner);

// The hero's body: a light rigid body, a solid capsule the enemies bump
// into, and a trigger sphere around him that picks things up.
void AddBody(GameObject& hero);

// An experience gem: tagged "XP", a small glowing crystal with a trigger volume.
Template Gem();

}  // namespace HeroSceneBuilder

}  // namespace wg
