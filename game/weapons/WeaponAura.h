#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

class ParticleSystem;

// The zone around the hero: an enemy inside moves at its speed divided by
// `slowEffect` (0 or less: no slow), and once per period everything inside is hit.
//
// The physics reports no end of contact for a collider that is switched off, so
// the aura checks each step that what it holds is still alive in the field, and
// gives back every slow it made when it is switched off itself.
class WeaponAura : public WeaponParent {
public:
    Collider* _mainCollider = nullptr;               // the zone, always on
    std::vector<Ref<EnemyController>> _listEnemies;  // inside, in order of entry; the ones hit
    ParticleSystem* _pulse = nullptr;                // sent out at each hit

    void Init() override;
    void UpdateLogic() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(Collider& /*other*/) override {}
    void OnDisabled() override;

    // Whether the aura slows this enemy now.
    bool Slows(const EnemyController& enemy) const;

private:
    // One contact of an enemy's collider with the zone, in the enemy's life it began in.
    struct Contact {
        Ref<Collider> collider;
        Ref<EnemyController> enemy;
        std::uint32_t life = 0;
    };
    static EnemyController* EnemyIn(Collider& other);
    // Whether the contact's enemy is still the one that entered and alive in the field.
    static bool InField(const Contact& contact);
    // Ends a contact; the enemy's slow and place in the list go with its last one.
    void Leave(std::size_t contact, bool sameLife);
    void DropGone();

    std::vector<Contact> _contacts;
};

}  // namespace wg
