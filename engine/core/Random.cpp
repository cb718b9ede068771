#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace wg {

void RandomSource::Seed(uint64_t seed) {
    _seed = seed;
    _state = 0;
    _increment = (seed << 1u) | 1u;
    NextU32();
    _state += seed ^ 0x853c49e6748fea9bULL;
    NextU32();
}

void RandomSource::Restore(uint64_t seed, uint64_t state, uint64_t increment) {
    _seed = seed;
    _state = state;
    _increment = increment | 1u;  // PCG needs an odd increment
}

uint32_t RandomSource::NextU32() {
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int32_t RandomSource::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: unbiased for every span.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t product = static_cast<uint64_t>(NextU32()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        auto threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(product >> 32));
}

float RandomSource::Value() {
    // 24 bits over (2^24 - 1) so that 0 and 1 are both reachable.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float RandomSource::Range(float min, float max) {
    float t = Value();
    float result = min + (max - min) * t;
    if (t >= 1.0f) return max;
    return result;
}

// Game code draws from the current runtime's generator, so a seed replays a run.
RandomSource& Random::Source() {
    return Runtime::Current().random();
}

}  // namespace wg
