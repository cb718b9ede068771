/*
 * Forwards name lookups to IconRegistry; Named differs from Find only in logging a warning when
 * nothing is found, and returns the empty icon all the same.
 */
#include "engine/ui/Icon.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/IconRegistry.h"

namespace wg {

Icon Icon::Named(std::string_view name) {
    const Icon icon = Find(name);
    if (!icon) Log::Warning("No picture is registered as \"" + std::string(name) + "\"");
    return icon;
}

Icon Icon::Find(std::string_view name) {
    return IconRegistry::Find(name);
}

std::string_view Icon::name() const {
    return IconRegistry::NameOf(*this);
}

}  // namespace wg
