/*
 * Lays a ring of box dashes and a flat disc on the ground under a parent object and pulses the
 * ring while it is shown. Build creates both parts hidden. Show then turns the whole warning on or
 * off, and Arm adds or removes the disc inside it. The pulse in OnFrame runs on _time, which each
 * Show sets back to zero.
 */
#include "game/enemies/AttackWarning.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/SignalLooks.h"

namespace wg {

namespace {

// Yaw is in degrees and turns the part about the vertical axis; place, turn and size are all local
// to the parent.
GameObject* Part(GameObject& parent, const std::string& name, PrimitiveShape shape, const glm::vec3& at,
                 const glm::vec3& size, const Material& material, float yaw = 0.0f) {
    GameObject* part = parent.runtime().CreateObject(name, &parent);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalRotation(QuatFromEuler({0.0f, yaw, 0.0f}));
    part->transform().SetLocalScale(size);
    part->AddComponent<MeshRenderer>(shape, material);
    return part;
}

}  // namespace

AttackWarning* AttackWarning::Build(GameObject& parent, float radius) {
    GameObject* root = parent.runtime().CreateObject("SkillWarning", &parent);
    auto* warning = root->AddComponent<AttackWarning>();

    Material bright{SignalLooks::kAttackWarning.color};
    bright.emissive = glm::vec3(SignalLooks::kAttackWarning.color);
    bright.unlit = true;
    warning->_ring = parent.runtime().CreateObject("Ring", root);
    // Each dash fills 55 percent of its share of the circumference. At radius 7 the share is about
    // 3.14, so a dash is about 1.73 long.
    const float dash = 2.0f * 3.14159265f * radius / static_cast<float>(kDashes) * 0.55f;
    for (int i = 0; i < kDashes; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(kDashes);
        // Angle 0 lies on +z and grows towards +x. Yawing by the same angle keeps the long side
        // along the circle.
        Part(*warning->_ring, "Dash " + std::to_string(i + 1), PrimitiveShape::Box,
             {radius * stable::Sin(a), 0.06f, radius * stable::Cos(a)}, {dash, 0.06f, 0.28f}, bright,
             a * 180.0f / 3.14159265f);
    }
    Material floor{glm::vec4(0.16f, 0.02f, 0.04f, 0.55f)};
    floor.unlit = true;
    floor.transparent = true;
    // Scaled by the full diameter and set lower than the dashes.
    warning->_armed = Part(*root, "Armed", PrimitiveShape::Cylinder, {0.0f, 0.03f, 0.0f},
                           {2.0f * radius, 0.02f, 2.0f * radius}, floor);
    warning->_armed->SetActive(false);
    root->SetActive(false);
    return warning;
}

void AttackWarning::Show(bool shown) {
    _time = 0.0f;
    // Hiding also disarms, so the next wind-up starts with the ring alone.
    if (!shown) Arm(false);
    gameObject().SetActive(shown);
}

void AttackWarning::Arm(bool armed) {
    if (_armed) _armed->SetActive(armed);
}

void AttackWarning::OnFrame() {
    // Beats on game time: frozen with the game, as the skill is.
    _time += Time::deltaTime();
    // Maps the sine to 0..1, one beat every 0.4 s. The ring scales between 0.92 and 1.04 while its
    // height and the disc stay fixed.
    const float beat = 0.5f + 0.5f * stable::Sin(_time * kBeatsPerSecond * 2.0f * 3.14159265f);
    if (_ring) _ring->transform().SetLocalScale(glm::vec3(0.92f + 0.12f * beat, 1.0f, 0.92f + 0.12f * beat));
}

}  // namespace wg
