/*
 * Holds the weapon kinds in one shared registry that each kind's file fills at start-up.
 */
#include "game/weapons/WeaponKind.h"

#include "engine/core/NamedRegistry.h"

namespace wg {

namespace {
NamedRegistry<WeaponKind>& Kinds() {
    // Made on first call, so kinds can register from static initialisers in whatever order those
    // run.
    static NamedRegistry<WeaponKind> kinds("weapon kind");
    return kinds;
}
}  // namespace

bool WeaponKinds::Add(WeaponKind kind) {
    std::string name = kind.name;
    Kinds().Add(std::move(name), std::move(kind));
    return true;
}

const WeaponKind* WeaponKinds::Find(std::string_view name) {
    return Kinds().Find(name);
}

std::vector<std::string> WeaponKinds::Names() {
    return Kinds().Names();
}

}  // namespace wg
