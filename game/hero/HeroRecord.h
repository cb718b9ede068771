#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/menu/PriceType.h"

namespace wg {

// One hero of the content (content/heroes.json): how the hero shop shows him, what he
// costs, how he looks in the match and the weapon he starts with. His skill is the one
// content/skills.json gives his id.
struct HeroRecord {
    int id = 0;  // his place in the list: the id the profile stores
    std::string name;
    int price = 0;
    PriceType priceType = PriceType::Coins;
    std::string model;       // the look (game/hero/HeroLooks)
    glm::vec4 color{1.0f};   // of his body
    glm::vec4 accent{1.0f};  // of his cape, trim or robe
    std::string image;       // his picture on the shop's card
    std::string weapon;      // the id of his starting weapon
    std::string skillName;   // his skill as the shop names it
};

// Every hero of the content (kind "heroes", id "main"), by id.
struct HeroesData {
    std::vector<std::shared_ptr<const HeroRecord>> heroes;

    // The hero of a stored id; hero 0 for an id that names none (an edited or older
    // profile), or null when there are no heroes at all.
    const HeroRecord* Get(int id) const;
};

}  // namespace wg
