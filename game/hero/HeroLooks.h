#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace wg {

class GameObject;
class HeroModel;

// One hero's look as content/heroes.json names it ("knight", "barbarian", ...): the
// parts it puts on a HeroModel. Every look has the rig's parts (Body first, Head, ArmL,
// ArmR, LegL, LegR), so each walks, swings and falls alike; its silhouette, its head
// and what it carries tell the heroes apart at a glance.
struct HeroLook {
    std::string name;
    // Builds the parts; none builds HeroModel's own look, the first hero's.
    std::function<void(HeroModel& model)> build;
};

namespace HeroLooks {

// The look of that name, or null.
const HeroLook* Find(std::string_view name);
// Every look's name, in alphabetical order.
std::vector<std::string> Names();

// The model's weapon (HeroModel::heldWeapon) in the hand at `hand` (model units), as a
// part of `arm` so it swings with it: a sword, an axe, a shield, or a wand for any other.
void HeldWeapon(HeroModel& model, GameObject& arm, const glm::vec3& hand);

}  // namespace HeroLooks

}  // namespace wg
