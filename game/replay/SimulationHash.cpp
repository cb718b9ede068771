/*
 * Boils the state of a running match down to one hash per part, so that a playback can tell where
 * it left the recording and in which part. Parts walks the runtime's objects once, sorts each by
 * tag and components into the hash it belongs to, then adds the match, clock and random source.
 * The Add helpers feed values in a fixed sequence, and Total folds the parts into a single number.
 */
#include "game/replay/SimulationHash.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/replay/ReplayFile.h"
#include "game/skills/SkillController.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponParent.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

// Indexes the hashes in Parts and must keep the order of PartNames; a new part goes into both at
// the same place, before kPartCount.
enum Part { kHero, kSkills, kEnemies, kWeapons, kPickups, kWorld, kMatch, kRandom, kPartCount };

// An object without a Rigidbody adds no velocity, so gaining or losing the body changes the hash
// too.
void AddPlace(StateHash& hash, const GameObject& object) {
    hash.Add(std::string_view(object.name));
    hash.Add(object.transform().position());
    hash.Add(object.transform().rotation());
    if (const auto* body = object.GetComponent<Rigidbody>()) hash.Add(body->velocity());
}

// Adding, dropping or moving a value here changes the hero's hash while the part names stay the
// same, so older recordings would still open but differ at their checkpoints. The same goes for
// the other helpers.
void AddHero(StateHash& hash, const PlayerMoveController& hero) {
    AddPlace(hash, hero.gameObject());
    hash.Add(hero._moveVector);
    hash.Add(hero._curHealth);
    hash.Add(hero._maxHealth);
    hash.Add(hero._curXP);
    hash.Add(hero._maxXP);
    hash.Add(hero._level);
    hash.Add(hero.coins);
    hash.Add(hero.gems);
    hash.Add(hero._moveSpeed);
    hash.Add(hero._defence);
    hash.Add(hero._regenTime);
    hash.Add(hero._elapsedTime);
    hash.Add(hero._grounded);
    hash.Add(hero.damagePause);
    hash.Add(hero.deadFromFall);
    hash.Add(hero.maxLevel);
    // Only the number waiting is hashed, widened to a fixed 64 bits so that it does not hang on
    // the platform's size_t.
    hash.Add(static_cast<std::uint64_t>(hero._levelUpsWaiting.size()));
}

void AddEnemy(StateHash& hash, const GameObject& enemy) {
    AddPlace(hash, enemy);
    // An enemy without a controller still counts by its place.
    if (const auto* controller = enemy.GetComponent<EnemyController>()) {
        hash.Add(controller->_curHealth);
        hash.Add(controller->_maxHealth);
        hash.Add(controller->_moveSpeed);
        hash.Add(controller->_damage);
        hash.Add(controller->elapsedTime);
        hash.Add(controller->_dead);
        hash.Add(controller->canBeShoot);
    }
}

// Shares the enemies part with the enemies themselves, so a difference there may come from either.
void AddSpawner(StateHash& hash, const EnemySpawner& spawner) {
    hash.Add(spawner.curEnemy);
    hash.Add(spawner.killedEnemy);
    hash.Add(spawner.maxEnemy);
    hash.Add(spawner.progress);
    hash.Add(spawner.goldPerEnemy);
    hash.Add(static_cast<std::int32_t>(spawner.wavenum));
    hash.Add(spawner._allowSpawn);
    hash.Add(static_cast<std::uint64_t>(spawner.canBeShootList.size()));
}

void AddWeapon(StateHash& hash, const WeaponParent& weapon) {
    AddPlace(hash, weapon.gameObject());
    hash.Add(weapon.level);
    hash.Add(weapon.elapsedTime);
    hash.Add(weapon.frequency);
    hash.Add(weapon._damage);
    hash.Add(weapon._hitForce);
}

void AddArsenal(StateHash& hash, const WeaponsManager& manager) {
    for (const WeaponTypeParent* type : manager._boughtWeapons) {
        // Empty slots add nothing: a list of A, null, B hashes like A, B.
        if (!type) continue;
        hash.Add(std::string_view(type->id));
        hash.Add(type->_level);
    }
    hash.Add(static_cast<std::uint64_t>(manager._copiesWeapons.size()));
    hash.Add(static_cast<std::uint64_t>(manager.levelUpsToShow.size()));
    // The modifiers are static and belong to no object, so they are hashed along with the manager.
    hash.Add(Modifiers::multiplDamage);
    hash.Add(Modifiers::multiplHitForce);
    hash.Add(Modifiers::multiplHitForceUp);
    hash.Add(Modifiers::multiplRotation);
    hash.Add(Modifiers::multiplAttackSpeed);
}

void AddMatch(StateHash& hash, const Runtime& runtime, const MatchManager* match,
              const ScreenStack* screens) {
    // Without a match the part still holds the screens and the clock.
    if (match) {
        hash.Add(static_cast<std::int32_t>(match->_stage));
        hash.Add(static_cast<std::int32_t>(match->_end));
        hash.Add(match->_curWave);
        hash.Add(match->level);
        hash.Add(match->_elapsedTime);
        hash.Add(match->_spentTimeTotal);
        hash.Add(match->_maxTime);
        hash.Add(match->WaveWon());
    }
    // Which screens are up decides game time and what a press can reach.
    if (screens)
        for (const Screen* screen : screens->screens()) hash.Add(std::string_view(screen->gameObject().name));
    hash.Add(runtime.clock().gameTime);
    hash.Add(runtime.clock().timeScale);
}

// These four tags share one part, and an object is hashed under it by its place alone.
bool IsPickup(const GameObject& o) {
    return o.CompareTag("XP") || o.CompareTag("Coin") || o.CompareTag("Gem") || o.CompareTag("Potion");
}

}  // namespace

// Recordings store these names and ReplayPlayback::Open compares them, so renaming or reordering
// one makes it refuse earlier replays.
const std::vector<std::string>& SimulationHash::PartNames() {
    static const std::vector<std::string> names = {"hero",    "skills", "enemies", "weapons",
                                                   "pickups", "world",  "match",   "random"};
    return names;
}

std::vector<std::uint64_t> SimulationHash::Parts(const Runtime& runtime) {
    StateHash parts[kPartCount];
    const MatchManager* match = nullptr;
    const ScreenStack* screens = nullptr;
    // One walk in creation order: the order of objects is part of the state.
    runtime.ForEachObject([&](GameObject& o) {
        // Looked for before the active test, so a manager or screen stack on an inactive object is
        // found too. The first of each in creation order is used.
        if (!match) match = o.GetComponent<MatchManager>();
        if (!screens) screens = o.GetComponent<ScreenStack>();
        // From here on inactive objects leave no trace, so switching one off changes the hash as
        // removing it would.
        if (!o.activeInHierarchy()) return;
        // The tags are exclusive, so an object gets its place into at most one part by this chain.
        if (o.CompareTag("Player")) {
            if (const auto* hero = o.GetComponent<PlayerMoveController>()) AddHero(parts[kHero], *hero);
        } else if (o.CompareTag("Enemy")) {
            AddEnemy(parts[kEnemies], o);
        } else if (IsPickup(o)) {
            AddPlace(parts[kPickups], o);
        } else if (o.CompareTag("LevelCollider")) {
            AddPlace(parts[kWorld], o);
        }
        // The component checks stand apart from the tags: an object tagged as an enemy that also
        // carries a weapon adds to both parts.
        for (const WeaponParent* weapon : o.GetComponents<WeaponParent>())
            AddWeapon(parts[kWeapons], *weapon);
        if (const auto* spawner = o.GetComponent<EnemySpawner>()) AddSpawner(parts[kEnemies], *spawner);
        if (const auto* manager = o.GetComponent<WeaponsManager>()) AddArsenal(parts[kWeapons], *manager);
        if (const auto* skill = o.GetComponent<SkillController>()) {
            parts[kSkills].Add(skill->ready());
            parts[kSkills].Add(skill->uses);
            parts[kSkills].Add(skill->loaderFill());  // the reload under way
        }
    });
    // Waits for the end of the walk, when match and screens have been found or are known to be
    // absent.
    AddMatch(parts[kMatch], runtime, match, screens);
    const RandomSource& random = runtime.random();
    // One random draw more or less than recorded shows here even before it has moved any object.
    parts[kRandom].Add(random.state());
    parts[kRandom].Add(random.increment());

    std::vector<std::uint64_t> values;
    for (const StateHash& part : parts) values.push_back(part.value());
    return values;
}

// Goes through ReplayCheckpoint so that the total is formed just as a checkpoint's own is.
std::uint64_t SimulationHash::Total(const Runtime& runtime) {
    ReplayCheckpoint all;
    all.parts = Parts(runtime);
    return all.total();
}

}  // namespace wg
