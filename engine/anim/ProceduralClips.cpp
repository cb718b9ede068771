/*
 * Builds looping and one-off clips whose poses are computed from formulas instead of stored
 * keyframes. Each function fills in a name, length, loop flag and timed events, then attaches a
 * sampler that turns a time into part offsets, angles or scales. The sampler holds its own copy of
 * length, so it still works after the function returns; length must be above zero because the
 * samplers divide by it. Parts a sampler does not name are left untouched.
 */
#include "engine/anim/ProceduralClips.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StableMath.h"

namespace wg::ProceduralClips {

namespace {

constexpr float kTau = 6.2831853f;

// Eases 0..1 with zero slope at both ends: 0.25 gives about 0.156, 0.5 gives 0.5. The clamp holds
// input outside the range at 0 or 1, which the clips use to hold a pose or delay a phase.
float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

AnimationClip Idle(float length) {
    AnimationClip c{"Idle", length, true, {}, nullptr};
    c.sample = [length](Pose& p, float t) {
        const float s = stable::Sin(t / length * kTau);
        // Height shrinks as width grows, so the body squashes: at s = 1 it is 1.02 wide and 0.97
        // high.
        p[RigPart::Body].scale = {1.0f + 0.02f * s, 1.0f - 0.03f * s, 1.0f + 0.02f * s};
        p[RigPart::Head].position.y = 0.02f * s;
        p[RigPart::ArmL].euler.z = 4.0f * s;
        p[RigPart::ArmR].euler.z = -4.0f * s;
    };
    return c;
}

AnimationClip Walk(float length) {
    AnimationClip c{"Walk", length, true, {{0.0f, "Step"}, {length * 0.5f, "Step"}}, nullptr};
    c.sample = [length](Pose& p, float t) {
        const float phase = t / length * kTau;
        const float swing = stable::Sin(phase);
        // Each arm swings against the leg on its own side.
        p[RigPart::LegL].euler.x = 30.0f * swing;
        p[RigPart::LegR].euler.x = -30.0f * swing;
        p[RigPart::ArmL].euler.x = -25.0f * swing;
        p[RigPart::ArmR].euler.x = 25.0f * swing;
        // Two bobs a cycle, one per footfall.
        p[RigPart::Root].position.y = 0.06f * std::abs(stable::Cos(phase));
        p[RigPart::Root].euler.z = 3.0f * swing;
        p[RigPart::Body].euler.x = 5.0f;
    };
    return c;
}

AnimationClip Attack(float length) {
    AnimationClip c{"Attack", length, false, {{length * 0.4f, "Hit"}}, nullptr};
    c.sample = [length](Pose& p, float t) {
        // The three pieces meet at their borders, -70 at u = 0.3 and 90 at u = 0.45, so the arm
        // does not jump. The Hit event at 0.4 falls inside the strike, with the arm near 48.5
        // degrees.
        const float u = t / length;
        // Wind up over the first 30%, strike by 45%, recover after.
        const float arm = u < 0.3f ? -70.0f * Smooth(u / 0.3f)
                                   : (u < 0.45f ? -70.0f + 160.0f * Smooth((u - 0.3f) / 0.15f)
                                                : 90.0f * (1.0f - Smooth((u - 0.45f) / 0.55f)));
        p[RigPart::ArmR].euler.x = arm;
        p[RigPart::Weapon].euler.x = arm;
        p[RigPart::Body].euler.y = 0.25f * arm;
    };
    return c;
}

AnimationClip Hit(float length) {
    AnimationClip c{"Hit", length, false, {}, nullptr};
    c.sample = [length](Pose& p, float t) {
        // Half a sine wave: no recoil at either end, full recoil at half the length.
        const float k = stable::Sin(std::clamp(t / length, 0.0f, 1.0f) * 3.1415927f);
        p[RigPart::Root].euler.x = -15.0f * k;
        p[RigPart::Root].position.z = -0.15f * k;
        p[RigPart::Body].scale = {1.0f + 0.12f * k, 1.0f - 0.12f * k, 1.0f + 0.12f * k};
    };
    return c;
}

AnimationClip Death(float length) {
    AnimationClip c{"Death", length, false, {{length, "Dead"}}, nullptr};
    c.sample = [length](Pose& p, float t) {
        const float k = Smooth(t / length);
        p[RigPart::Root].euler.x = -88.0f * k;
        p[RigPart::Root].position.y = -0.3f * k;
        p[RigPart::ArmL].euler.z = 40.0f * k;
        p[RigPart::ArmR].euler.z = -40.0f * k;
    };
    return c;
}

AnimationClip Revive(float length) {
    AnimationClip c{"Revive", length, false, {{length, "Revived"}}, nullptr};
    c.sample = [length](Pose& p, float t) {
        // Runs from 1 down to 0, so the root starts where Death leaves it. The sine adds a hop:
        // halfway, y is -0.15 + 0.25 = 0.1.
        const float k = 1.0f - Smooth(t / length);
        p[RigPart::Root].euler.x = -88.0f * k;
        p[RigPart::Root].position.y = -0.3f * k + 0.25f * stable::Sin((1.0f - k) * 3.1415927f);
        p[RigPart::Root].scale = glm::vec3(1.0f + 0.1f * stable::Sin((1.0f - k) * 3.1415927f));
    };
    return c;
}

AnimationClip BossSkill(float length) {
    AnimationClip c{
        "BossSkill", length, false, {{length * 0.3f, "SkillStart"}, {length * 0.9f, "SkillEnd"}}, nullptr};
    c.sample = [length](Pose& p, float t) {
        const float u = t / length;
        // Crouch and swell, spin through the skill, settle.
        const float charge = Smooth(u / 0.3f) * (1.0f - Smooth((u - 0.9f) / 0.1f));
        p[RigPart::Root].scale = glm::vec3(1.0f + 0.25f * charge);
        p[RigPart::Root].position.y = -0.1f * charge;
        // Two whole turns, so the final 720 degrees looks the same as 0.
        p[RigPart::Root].euler.y = u > 0.3f ? 720.0f * Smooth((u - 0.3f) / 0.6f) : 0.0f;
        p[RigPart::ArmL].euler.z = 70.0f * charge;
        p[RigPart::ArmR].euler.z = -70.0f * charge;
    };
    return c;
}

}  // namespace wg::ProceduralClips
