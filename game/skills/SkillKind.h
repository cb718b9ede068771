#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

class GameObject;
class JsonNode;
class SkillParent;
struct SkillData;

// One kind of hero skill ("assassin", "wizard", ...) as the content names it: how
// its scene object is built and which fields of its own its record carries. Each
// kind registers itself from its own file with SkillKinds::Add, so a new skill is a
// new file pair and its content entry.
struct SkillKind {
    std::string name;
    // Puts the kind's component, zone and look on the skill's object, whose first
    // child already carries the skill's particle effect.
    std::function<SkillParent*(GameObject& skillObject, const SkillData& data)> build;
    // Fields of the record that only this kind reads, and their reader; what it
    // returns is the record's `kindFields`.
    std::vector<std::string> fields = {};
    std::function<std::any(const JsonNode& skill)> readFields = {};
};

// Every skill kind by name.
class SkillKinds {
public:
    // For a namespace-scope initialiser in the kind's file:
    //     [[maybe_unused]] const bool kRegistered = SkillKinds::Add({.name = "wizard", .build = Build, ...});
    static bool Add(SkillKind kind);
    // The kind of that name, or null.
    static const SkillKind* Find(std::string_view name);
    // Every kind's name, in alphabetical order.
    static std::vector<std::string> Names();
};

}  // namespace wg
