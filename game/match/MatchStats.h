#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace wg {

class WeaponTypeParent;

// One weapon's share of the match: what its hits took off the enemies.
struct WeaponDamage {
    std::string id;
    std::string name;   // its first level's card name
    std::string image;  // its picture
    float damage = 0.0f;
};

// What a match has brought so far, as the result screens show it.
struct MatchSummary {
    float seconds = 0.0f;  // played, every stage and wave
    int kills = 0;
    float coins = 0.0f;  // the hero's match counter (shown to the nearest whole number)
    int gems = 0;
    int heroLevel = 1;
    // Every weapon owned or that dealt damage, highest damage first (ties by id).
    std::vector<WeaponDamage> weapons;

    float TotalDamage() const;
};

// The match's statistics that nothing else keeps: the damage each weapon dealt. The
// damage of a hit is the health it took off the enemy (never more than it had), so a
// weapon's figure is what it did, not what it might have done. On the match's object;
// the rest of a summary comes from the match, the hero and the spawner.
class MatchStats : public Component {
public:
    static inline MatchStats* Instance = nullptr;

    void AddDamage(const WeaponTypeParent& weapon, float damage);
    // By weapon id, in the order the weapons first dealt damage.
    const std::vector<WeaponDamage>& damageByWeapon() const { return _damage; }
    float DamageOf(const std::string& weaponId) const;

    // The summary of the match as it stands (a scene without a match gives zeros).
    MatchSummary Summary() const;
    // Weapons in the order a chart shows them: highest damage first, ties by id.
    static void SortForChart(std::vector<WeaponDamage>& weapons);

    void OnCreated() override { Instance = this; }
    void OnDestroyed() override;

private:
    WeaponDamage& EntryFor(const WeaponTypeParent& weapon);

    std::vector<WeaponDamage> _damage;
};

}  // namespace wg
