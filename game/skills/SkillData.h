#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wg {

struct SkillKind;

// The values a designer sets on one hero's skill (content/skills.json).
struct SkillData {
    int hero = 0;                     // the hero id that owns it
    const SkillKind* kind = nullptr;  // which component its object carries
    float reloadTime = 10.0f;         // seconds of game time between uses
    bool readyAtStart = true;         // the loader starts empty: usable when the match opens
    std::string image;                // the picture on the skill button
    std::string sound;                // played once per use
    glm::vec4 color{1.0f};            // of its particle effect and zone
    std::any kindFields;              // the record of the kind's own fields
};

// Every hero's skill (kind "skills", id "main"), at the position of its hero id;
// a hero without one is null there.
struct SkillsData {
    std::vector<std::shared_ptr<const SkillData>> byHero;
};

}  // namespace wg
