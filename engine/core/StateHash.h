/*
 * Folds values one after another into a single 64-bit number, with the Add overloads ending in
 * AddBytes. Order and type both matter, so two runs must add the same fields in the same sequence
 * to be comparable.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wg {

// FNV-1a over the bytes of chosen simulation state; equal runs give equal
// hashes, so determinism checks compare one number.
class StateHash {
public:
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _value ^= bytes[i];
            _value *= 1099511628211ULL;
        }
    }
    void Add(int32_t v) { AddBytes(&v, sizeof v); }
    void Add(uint32_t v) { AddBytes(&v, sizeof v); }
    void Add(int64_t v) { AddBytes(&v, sizeof v); }
    void Add(uint64_t v) { AddBytes(&v, sizeof v); }
    void Add(bool v) { Add(static_cast<int32_t>(v)); }
    void Add(float v) {
        if (v == 0.0f) v = 0.0f;  // -0 and +0 are the same state
        AddBytes(&v, sizeof v);
    }
    // Narrowed to float, so differences too small for a float do not change the hash.
    void Add(double v) { Add(static_cast<float>(v)); }
    void Add(std::string_view s) {
        // The length goes in first to keep neighbouring strings apart: "ab", "c" and "a", "bc"
        // would otherwise feed identical bytes.
        Add(static_cast<uint64_t>(s.size()));
        AddBytes(s.data(), s.size());
    }
    void Add(const char* s) { Add(std::string_view(s)); }
    void Add(const glm::vec3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const glm::quat& q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }

    uint64_t value() const { return _value; }

private:
    uint64_t _value = 14695981039346656037ULL;
};

}  // namespace wg
