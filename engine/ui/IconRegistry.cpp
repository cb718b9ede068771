/*
 * Keeps pictures in one shared table and hands out Icon ids that are the table index plus one.
 * Lookups turn an id back into an entry, and an id without one paints nothing, has a white tint
 * and an empty name.
 */
#include "engine/ui/IconRegistry.h"

#include <string>

#include "engine/core/NamedRegistry.h"

namespace wg {

namespace {

struct Entry {
    IconDrawing drawing;
    glm::vec4 tint;
};

NamedRegistry<Entry>& Entries() {
    // Built on first use, because Add runs from initialisers in other files, whose order is not
    // fixed.
    static NamedRegistry<Entry> entries("picture");
    return entries;
}

const Entry* EntryOf(Icon icon) {
    const std::size_t id = icon.id();
    // Id 0 is rejected before the subtraction, which would otherwise wrap round.
    return id >= 1 && id <= Entries().size() ? &Entries().at(id - 1) : nullptr;
}

}  // namespace

Icon IconRegistry::Add(std::string_view name, IconDrawing drawing, glm::vec4 tint) {
    return Icon(static_cast<std::uint16_t>(Entries().Add(std::string(name), {drawing, tint}) + 1));
}

Icon IconRegistry::Find(std::string_view name) {
    const std::ptrdiff_t index = Entries().IndexOf(name);
    return index < 0 ? Icon() : Icon(static_cast<std::uint16_t>(index + 1));
}

std::vector<Icon> IconRegistry::All() {
    std::vector<Icon> icons;
    for (const std::string& name : Entries().Names()) icons.push_back(Find(name));
    return icons;
}

void IconRegistry::Paint(Icon icon, IconPainter& painter) {
    if (const Entry* entry = EntryOf(icon); entry && entry->drawing) entry->drawing(painter);
}

glm::vec4 IconRegistry::TintOf(Icon icon) {
    const Entry* entry = EntryOf(icon);
    return entry ? entry->tint : glm::vec4(1.0f);
}

std::string_view IconRegistry::NameOf(Icon icon) {
    return EntryOf(icon) ? std::string_view(Entries().NameAt(icon.id() - 1u)) : std::string_view();
}

std::uint16_t IconRegistry::MaxId() {
    return static_cast<std::uint16_t>(Entries().size());
}

}  // namespace wg
