#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wg {

class Runtime;

// The state of a match, hashed by part, so that a replay that goes another way names what
// went first: the hero, his skill (ready, used, reloading), the enemies (with the
// spawner's counts), the weapons (and the
// shared multipliers), the pickups on the ground, the field's tiles, the match (stage,
// wave, timers, game time, the open screens) and the random source. Only state that the
// simulation decides is read, never the interface, so a windowed and a headless run of
// the same match hash alike.
class SimulationHash {
public:
    static const std::vector<std::string>& PartNames();
    // One hash per name of PartNames, in its order.
    static std::vector<std::uint64_t> Parts(const Runtime& runtime);
    // All parts as one number.
    static std::uint64_t Total(const Runtime& runtime);
};

}  // namespace wg
