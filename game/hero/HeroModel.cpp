#include "game/hero/HeroModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/HeroAnimator.h"

namespace wg {

namespace {

using S = PrimitiveShape;

const glm::vec4 kSkin = Rgb(0xF1C27D);
const glm::vec4 kDark = Rgb(0x2B2622);
const glm::vec4 kSteel = Rgb(0xC8CED6);
const glm::vec4 kCape = Rgb(0x8E1B2C);
const glm::vec4 kHitTint = Rgb(0xFF3030);

constexpr float kAttackTime = 0.35f;
constexpr float kHitTime = 0.25f;
constexpr float kReviveTime = 0.6f;

}  // namespace

HeroModel::Part& HeroModel::AddPart(const char* name, PrimitiveShape shape, const glm::vec3& position,
                                    const glm::vec3& size, const glm::vec4& color, bool tinted,
                                    const glm::vec3& euler) {
    GameObject* parent = _root ? _root : &gameObject();
    GameObject* object = runtime().CreateObject(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalRotation(QuatFromEuler(euler));
    object->transform().SetLocalScale(size);
    Material look = _ownMaterial;
    look.color = color;
    auto* renderer = object->AddComponent<MeshRenderer>(shape, look);
    _parts.push_back(Part{object, renderer, tinted, position, euler});
    return _parts.back();
}

void HeroModel::OnCreated() {
    _root = runtime().CreateObject("Pose", &gameObject());
    AddPart("Body", S::Capsule, {0, 0.95f, 0}, {0.7f, 1.1f, 0.5f}, _ownMaterial.color, true).renderer->shadowDiameter =
        1.0f;
    AddPart("Head", S::Sphere, {0, 1.75f, 0}, glm::vec3(0.5f), kSkin, false);
    AddPart("Helmet", S::Cone, {0, 2.1f, 0}, {0.45f, 0.3f, 0.45f}, kSteel, false);
    AddPart("EyeL", S::Sphere, {-0.1f, 1.8f, 0.22f}, glm::vec3(0.08f), kDark, false);
    AddPart("EyeR", S::Sphere, {0.1f, 1.8f, 0.22f}, glm::vec3(0.08f), kDark, false);
    AddPart("ArmL", S::Capsule, {-0.48f, 1.05f, 0}, {0.2f, 0.7f, 0.2f}, kSkin, false);
    _armR = AddPart("ArmR", S::Capsule, {0.48f, 1.05f, 0}, {0.2f, 0.7f, 0.2f}, kSkin, false).object;
    AddPart("Sword", S::Box, {0.48f, 1.05f, 0.45f}, {0.08f, 0.08f, 0.8f}, kSteel, false);
    AddPart("Cape", S::Box, {0, 1.0f, -0.3f}, {0.6f, 1.0f, 0.05f}, kCape, true);
    _legL = AddPart("LegL", S::Cylinder, {-0.18f, 0.3f, 0}, {0.22f, 0.6f, 0.22f}, kDark, false).object;
    _legR = AddPart("LegR", S::Cylinder, {0.18f, 0.3f, 0}, {0.22f, 0.6f, 0.22f}, kDark, false).object;
}

void HeroModel::Flash(float seconds) {
    _flashTime = std::max(seconds, 1e-3f);
    _flash = 1.0f;
}

glm::vec4 HeroModel::TintedColor() const {
    glm::vec4 base = _material->color;
    return base + (kHitTint - base) * _flash;
}

void HeroModel::ApplyTint() {
    // The body wears the model's material; the other parts only flash.
    for (Part& part : _parts) {
        if (part.tinted && &part == &_parts.front()) {
            part.renderer->material = *_material;
            part.renderer->material.color = TintedColor();
        } else if (part.tinted) {
            part.renderer->material.color = kCape + (kHitTint - kCape) * _flash;
        }
    }
}

void HeroModel::ReadAnimator(HeroAnimator& animator) {
    // Death holds while set; the triggers start short poses, taken once each.
    if (animator.GetBool("Death")) {
        if (_pose != Pose::Dead) _poseClock = 0.0f;
        _pose = Pose::Dead;
        animator.ConsumeTrigger("GetHit");
        animator.ConsumeTrigger("Attack");
        return;
    }
    if (animator.ConsumeTrigger("Revive")) {
        _pose = Pose::Revive;
        _poseClock = 0.0f;
    } else if (_pose == Pose::Dead) {
        _pose = Pose::Revive;
        _poseClock = 0.0f;
    }
    if (animator.ConsumeTrigger("GetHit")) {
        _pose = Pose::Hit;
        _poseClock = 0.0f;
    }
    if (animator.ConsumeTrigger("Attack") && _pose != Pose::Hit) {
        _pose = Pose::Attack;
        _poseClock = 0.0f;
    }
    _walkSpeed = animator.GetBool("Move") ? animator.GetFloat("MoveSpeed") : 0.0f;
    const float shortPose = _pose == Pose::Attack ? kAttackTime : _pose == Pose::Hit ? kHitTime
                            : _pose == Pose::Revive ? kReviveTime : 0.0f;
    if (_poseClock >= shortPose) _pose = _walkSpeed > 0.0f ? Pose::Walk : Pose::Idle;
}

void HeroModel::OnFrame() {
    const float dt = Time::deltaTime();
    _poseClock += dt;
    if (_flash > 0.0f) _flash = std::max(0.0f, _flash - dt / _flashTime);
    if (auto* animator = GetComponentInParent<HeroAnimator>()) ReadAnimator(*animator);
    _walkPhase += dt * (2.0f + 2.0f * _walkSpeed);
    ApplyPose();
    ApplyTint();
}

void HeroModel::ApplyPose() {
    if (!_root) return;
    float lean = 0.0f, lie = 0.0f, bob = 0.0f, arm = 0.0f, stride = 0.0f;
    switch (_pose) {
        case Pose::Idle: bob = 0.03f * std::sin(_walkPhase); break;
        case Pose::Walk:
            stride = 35.0f * std::sin(_walkPhase);
            bob = 0.06f * std::abs(std::sin(_walkPhase));
            lean = 8.0f;
            break;
        case Pose::Attack: arm = -110.0f * std::sin(std::min(_poseClock / kAttackTime, 1.0f) * 3.14159f); break;
        case Pose::Hit: lean = -20.0f * (1.0f - std::min(_poseClock / kHitTime, 1.0f)); break;
        case Pose::Dead: lie = 90.0f * std::min(_poseClock / 0.4f, 1.0f); break;
        case Pose::Revive: lie = 90.0f * (1.0f - std::min(_poseClock / kReviveTime, 1.0f)); break;
    }
    _root->transform().SetLocalPosition({0.0f, bob, 0.0f});
    _root->transform().SetLocalRotation(QuatFromEuler({lean - lie, 0.0f, 0.0f}));
    if (_armR) _armR->transform().SetLocalRotation(QuatFromEuler({arm, 0.0f, 0.0f}));
    if (_legL) _legL->transform().SetLocalRotation(QuatFromEuler({stride, 0.0f, 0.0f}));
    if (_legR) _legR->transform().SetLocalRotation(QuatFromEuler({-stride, 0.0f, 0.0f}));
}

}  // namespace wg
