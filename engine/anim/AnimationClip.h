#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wg {

// The parts a procedural clip moves. A model names its child objects after them; the
// root is the model object itself. Missing parts are simply not moved.
enum class RigPart : std::uint8_t { Root, Body, Head, ArmL, ArmR, LegL, LegR, Weapon, Count };
inline constexpr std::size_t kRigPartCount = static_cast<std::size_t>(RigPart::Count);
const char* RigPartName(RigPart part);

// Offsets from a part's rest pose.
struct PartOffset {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};  // degrees
    glm::vec3 scale{1.0f};  // multiplies the rest scale
};

struct Pose {
    std::array<PartOffset, kRigPartCount> parts{};
    PartOffset& operator[](RigPart p) { return parts[static_cast<std::size_t>(p)]; }
    const PartOffset& operator[](RigPart p) const { return parts[static_cast<std::size_t>(p)]; }

    // weight 0 keeps a, 1 gives b.
    static Pose Blend(const Pose& a, const Pose& b, float weight);
    // Adds other's offsets scaled by weight (an overlay such as an attack over a walk).
    void AddScaled(const Pose& other, float weight);
};

struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string name;
};

// A clip: a length, whether it loops, named events at times, and a function that writes
// the pose at a time (0..length).
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::function<void(Pose&, float time)> sample;
};

}  // namespace wg
