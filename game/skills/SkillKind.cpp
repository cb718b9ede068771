/*
 * Holds the table of skill kinds, filled by Add and searched by name.
 */
#include "game/skills/SkillKind.h"

#include "engine/core/NamedRegistry.h"

namespace wg {

namespace {
// Created on first use, so Add works from namespace-scope initialisers in whatever order they run.
NamedRegistry<SkillKind>& Kinds() {
    static NamedRegistry<SkillKind> kinds("skill kind");
    return kinds;
}
}  // namespace

bool SkillKinds::Add(SkillKind kind) {
    std::string name = kind.name;
    Kinds().Add(std::move(name), std::move(kind));
    return true;
}

const SkillKind* SkillKinds::Find(std::string_view name) {
    return Kinds().Find(name);
}

std::vector<std::string> SkillKinds::Names() {
    return Kinds().Names();
}

}  // namespace wg
