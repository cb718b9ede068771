/*
 * Adds up damage per weapon while a match runs and builds the summary for the result screens on
 * request. AddDamage finds or creates the weapon's entry by its prototype's id. Summary copies
 * those entries, then reads the time from the MatchManager on the same object and the rest from
 * the spawner, hero and weapons instances. A source that is absent leaves its fields at their
 * defaults.
 */
#include "game/match/MatchStats.h"

#include <algorithm>

#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

float MatchSummary::TotalDamage() const {
    float total = 0.0f;
    for (const WeaponDamage& w : weapons) total += w.damage;
    return total;
}

void MatchStats::OnDestroyed() {
    // Clears the pointer only if it is still this object's, so a newer instance that has already
    // registered stays reachable.
    if (Instance == this) Instance = nullptr;
}

namespace {

WeaponDamage NoDamageYet(const WeaponTypeParent& weapon) {
    const WeaponTypeParent& type = *weapon.Prototype();
    WeaponDamage entry;
    entry.id = type.id;
    // front() on an empty list is undefined, so a type without levels keeps an empty name and
    // image.
    if (!type.weaponsLevels.empty()) {
        entry.name = type.weaponsLevels.front().Name;
        entry.image = type.weaponsLevels.front().Image;
    }
    return entry;
}

}  // namespace

WeaponDamage& MatchStats::EntryFor(const WeaponTypeParent& weapon) {
    const std::string& id = weapon.Prototype()->id;
    for (WeaponDamage& entry : _damage)
        if (entry.id == id) return entry;
    // The reference returned points into the vector and lasts only until the next entry is added;
    // AddDamage uses it at once.
    _damage.push_back(NoDamageYet(weapon));
    return _damage.back();
}

void MatchStats::AddDamage(const WeaponTypeParent& weapon, float damage) {
    // A hit that took nothing creates no entry, which keeps _damage in order of first real damage.
    if (damage > 0.0f) EntryFor(weapon).damage += damage;
}

float MatchStats::DamageOf(const std::string& weaponId) const {
    for (const WeaponDamage& entry : _damage)
        if (entry.id == weaponId) return entry.damage;
    return 0.0f;
}

void MatchStats::SortForChart(std::vector<WeaponDamage>& weapons) {
    std::sort(weapons.begin(), weapons.end(), [](const WeaponDamage& a, const WeaponDamage& b) {
        return a.damage != b.damage ? a.damage > b.damage : a.id < b.id;
    });
}

MatchSummary MatchStats::Summary() const {
    MatchSummary summary;
    if (const auto* match = GetComponent<MatchManager>()) summary.seconds = match->_spentTimeTotal;
    if (const EnemySpawner* spawner = EnemySpawner::Instance)
        summary.kills = static_cast<int>(spawner->killedEnemy);
    if (const PlayerMoveController* hero = PlayerMoveController::Instance) {
        summary.coins = hero->coins;
        summary.gems = hero->gems;
        summary.heroLevel = static_cast<int>(hero->_level);
    }
    // Summary works on a copy, so the zero entries and the sorting below leave _damage as it was.
    summary.weapons = _damage;
    // A weapon owned that has not hit anything yet belongs in the chart too.
    if (const WeaponsManager* weapons = WeaponsManager::Instance)
        for (const WeaponTypeParent* owned : weapons->_boughtWeapons) {
            if (!owned || !owned->active) continue;
            const std::string& id = owned->Prototype()->id;
            // The search includes entries added by this loop, so two owned weapons with one
            // prototype id give one row.
            if (std::none_of(summary.weapons.begin(), summary.weapons.end(),
                             [&](const WeaponDamage& w) { return w.id == id; }))
                summary.weapons.push_back(NoDamageYet(*owned));
        }
    SortForChart(summary.weapons);
    return summary;
}

}  // namespace wg
