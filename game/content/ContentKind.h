#pragma once

#include <functional>
#include <string>

#include "game/content/ContentRegistry.h"
#include "game/content/JsonNode.h"

namespace wg {

// One kind of content record and where its files are: a file ("enemies.json")
// or a folder ("chapters/", every *.json in it in name order), relative to the
// content root. `read` turns one document into records in the registry;
// `check`, when given, runs once every file is in and every reference is
// good, for rules that span files.
struct ContentKind {
    std::string name;
    std::string location;
    std::function<void(const JsonNode& document, ContentRegistry& registry)> read;
    std::function<void(const ContentRegistry& registry)> check = {};
};

}  // namespace wg
