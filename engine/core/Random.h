#pragma once

#include <cstdint>

namespace wg {

// A small, fast, seedable generator (PCG32). The same seed gives the same
// sequence on every machine: no standard-library distributions are used.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();

    // Integers in [min, max); returns min when the range is empty.
    int32_t Range(int32_t min, int32_t max);
    // Reals in [min, max]: both bounds can come up.
    float Range(float min, float max);
    // A real in [0, 1].
    float Value();

    // The whole state: the seed it was last seeded with, and where the sequence stands.
    // Restore puts a generator back where another stood, so a replay draws the same numbers.
    uint64_t seed() const { return _seed; }
    uint64_t state() const { return _state; }
    uint64_t increment() const { return _increment; }
    void Restore(uint64_t seed, uint64_t state, uint64_t increment);

private:
    uint64_t _seed = 0;
    uint64_t _state = 0;
    uint64_t _increment = 0;
};

// The runtime's one generator, reached from game code.
class Random {
public:
    static int32_t Range(int32_t min, int32_t max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
    static void InitState(uint64_t seed) { Source().Seed(seed); }
    static RandomSource& Source();
};

}  // namespace wg
