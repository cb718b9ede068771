#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/profile/GameData.h"

namespace wg {

// The profile a simulated match starts from, as a designer writes it: a small
// JSON object with the upgrade levels of the profile file under their own names
// ({"heroMaxHealthLevel": 5, "weapDamageLevel": 3}), the chosen hero ("hero", an
// id of the content's heroes), the balances ("coins", "gems") and a label for the
// tables ("name"). Whatever it leaves out is as a new player has it.
struct ProfileDescription {
    // The most levels of one upgrade a description may ask for; the shop sells
    // fewer, but a designer may look beyond.
    static constexpr int kMaxLevel = 1000;

    std::string name;  // the label; "fresh" for an empty description, else its compact text
    std::vector<std::pair<std::string, std::int32_t>> levels;  // the upgrade fields given, in file order
    std::optional<int> hero;
    std::optional<std::int32_t> coins;
    std::optional<std::int32_t> gems;
    std::string text;  // the description as compact JSON, members in the order given

    // One description (a JSON object) or several (an array of objects). No value
    // on a fault, and *error names the member ("heroMaxHealthLevel", "[1].hero")
    // and what it expects. `heroes` is the number of heroes the content has.
    static std::optional<std::vector<ProfileDescription>> Parse(std::string_view json, int heroes,
                                                                std::string* error);

    // The hero the match plays: the one given, or hero 0 as for a new player.
    int Hero() const { return hero.value_or(0); }
    // Whether the profile file differs from a new player's.
    bool ChangesTheFile() const { return !levels.empty() || coins || gems; }
    // A new player's profile record with the levels and balances given.
    GameData Record() const;
    // In the current data folder, fresh and not yet read: writes the profile file
    // (when it differs from a new player's), starts the profile as the game does when
    // it starts, and stores the hero as chosen and owned, as the hero shop does.
    void StartInDataFolder() const;
};

}  // namespace wg
