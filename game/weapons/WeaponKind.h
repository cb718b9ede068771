#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

class GameObject;
class JsonNode;
struct WeaponKindData;

// One kind of weapon ("melee", "axe", ...) as the content names it: how its level
// objects are built and which fields of their own its levels carry. Each kind
// registers itself from its own file with WeaponKinds::Add, so a new kind is a new
// file pair and its content, and no list anywhere grows.
struct WeaponKind {
    std::string name;
    // Puts the kind's component, hit zone and model on the object of one level
    // (1 to 3) of a weapon type.
    std::function<void(GameObject& levelObject, const WeaponKindData& type, int level)> build;
    // Fields of a level object that only this kind reads, beside the shared ones,
    // and their reader; what it returns is the level's `kindFields`.
    std::vector<std::string> fields = {};
    std::function<std::any(const JsonNode& level)> readFields = {};
    // The same for the weapon type object (beside "id", "kind", "active",
    // "levelTable" and "levels"); what it returns is the type's `kindFields`.
    std::vector<std::string> typeFields = {};
    std::function<std::any(const JsonNode& type)> readTypeFields = {};
    // A passive item: never a weapon ("active" false), no weapon level table,
    // and its levels carry only their card and the kind's own fields.
    bool passive = false;
    // The type object follows the hero's position but keeps its own turn
    // (orbiting weapons turn it themselves; thrown things fly in world axes).
    bool keepsItsTurn = false;
};

// Every weapon kind by name.
class WeaponKinds {
public:
    // For a namespace-scope initialiser in the kind's file:
    //     [[maybe_unused]] const bool kRegistered = WeaponKinds::Add({.name = "melee", .build = Build});
    static bool Add(WeaponKind kind);
    // The kind of that name, or null.
    static const WeaponKind* Find(std::string_view name);
    // Every kind's name, in alphabetical order.
    static std::vector<std::string> Names();
};

}  // namespace wg
