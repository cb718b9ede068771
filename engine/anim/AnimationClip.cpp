/*
 * Combines poses part by part, either mixing two or laying one over another, and names the rig
 * parts for lookups in a model.
 */
#include "engine/anim/AnimationClip.h"

namespace wg {

const char* RigPartName(RigPart part) {
    static const char* const names[kRigPartCount] = {"",     "Body", "Head", "ArmL",
                                                     "ArmR", "LegL", "LegR", "Weapon"};
    const auto i = static_cast<std::size_t>(part);
    // Root and out-of-range values both give an empty name.
    return i < kRigPartCount ? names[i] : "";
}

Pose Pose::Blend(const Pose& a, const Pose& b, float weight) {
    Pose out;
    for (std::size_t i = 0; i < kRigPartCount; ++i) {
        out.parts[i].position = glm::mix(a.parts[i].position, b.parts[i].position, weight);
        out.parts[i].euler = glm::mix(a.parts[i].euler, b.parts[i].euler, weight);
        out.parts[i].scale = glm::mix(a.parts[i].scale, b.parts[i].scale, weight);
    }
    return out;
}

void Pose::AddScaled(const Pose& other, float weight) {
    for (std::size_t i = 0; i < kRigPartCount; ++i) {
        parts[i].position += other.parts[i].position * weight;
        parts[i].euler += other.parts[i].euler * weight;
        // Scales multiply, so the overlay's is first eased from 1: weight 0.5 with scale 1.2
        // multiplies by 1.1, and weight 0 changes nothing.
        parts[i].scale *= glm::mix(glm::vec3(1.0f), other.parts[i].scale, weight);
    }
}

}  // namespace wg
