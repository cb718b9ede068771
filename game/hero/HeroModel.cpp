/*
 * Builds a hero from primitive parts, then runs his animation states and hit flash. Dress stores
 * the choices that OnCreated reads, when either the look's build function or BuildOwnLook adds the
 * parts through AddPart. OnCreated then sets up the Animator found above the model. From there
 * OnFrame fades the flash and ApplyTint writes it to the tinted renderers. The order of _parts
 * matters: whichever part was added first is treated as the body.
 */
#include "game/hero/HeroModel.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/HeroLooks.h"
#include "game/hero/StepScript.h"

namespace wg {

namespace {

using S = PrimitiveShape;
using C = Animator::Condition;

const glm::vec4 kSkin = Rgb(0xF1C27D);
const glm::vec4 kDark = Rgb(0x2B2622);
const glm::vec4 kSteel = Rgb(0xC8CED6);
const glm::vec4 kHitTint = Rgb(0xFF3030);

}  // namespace

// The returned reference points into _parts, so a later AddPart may invalidate it; keep the part's
// object pointer instead.
HeroModel::Part& HeroModel::AddPart(GameObject& parent, const char* name, PrimitiveShape shape,
                                    const glm::vec3& position, const glm::vec3& size, const glm::vec4& color,
                                    bool tinted, const glm::vec3& euler) {
    // Sizes and places are given in the model's units; a detail on a part
    // undoes the part's scale.
    const glm::vec3 parentScale =
        &parent == &gameObject() ? glm::vec3(1.0f) : parent.transform().localScale();
    const glm::vec3 parentAt =
        &parent == &gameObject() ? glm::vec3(0.0f) : parent.transform().localPosition();
    GameObject* object = runtime().CreateObject(name, &parent);
    // The helmet at y 2.1 on a head at 1.75 with scale 0.5 gets local y (2.1 - 1.75) / 0.5 = 0.7,
    // and its height 0.3 becomes 0.6. This needs a parent directly under the model, whose local
    // values are model units. The parent's rotation is not undone.
    object->transform().SetLocalPosition((position - parentAt) / parentScale);
    object->transform().SetLocalRotation(QuatFromEuler(euler));
    object->transform().SetLocalScale(size / parentScale);
    Material look = _ownMaterial;
    look.color = color;
    auto* renderer = object->AddComponent<MeshRenderer>(shape, look);
    _parts.push_back(Part{object, renderer, tinted, color});
    return _parts.back();
}

void HeroModel::Dress(const HeroLook* look, const glm::vec4& color, const glm::vec4& accent,
                      std::string weapon) {
    _look = look;
    // AddPart copies this material for each part, so parts already built keep their old copy. The
    // body is the exception, as ApplyTint rereads its material.
    _ownMaterial.color = color;
    _accent = accent;
    _heldWeapon = std::move(weapon);
}

void HeroModel::OnCreated() {
    if (_look && _look->build)
        _look->build(*this);
    else
        BuildOwnLook();

    GameObject& m = gameObject();
    // The animator is on the hero, above the models of every hero.
    if (auto* animator = m.parent() ? m.parent()->GetComponentInParent<Animator>() : nullptr) {
        SetUpAnimator(*animator, m);
        _animator = animator;
        if (auto* step = GetComponent<StepScript>()) {
            // The callback is held by an Animator on another object, so it checks the Ref at each
            // footfall before using the StepScript.
            Ref<StepScript> footfalls(step);
            animator->OnClipEvent("Step", [footfalls] {
                if (footfalls) footfalls->Step();
            });
        }
    }
}

void HeroModel::BuildOwnLook() {
    GameObject& m = gameObject();
    GameObject* body =
        AddPart(m, "Body", S::Capsule, {0, 0.95f, 0}, {0.7f, 1.1f, 0.5f}, _ownMaterial.color, true).object;
    _parts.front().renderer->shadowDiameter = 1.0f;
    GameObject* head = AddPart(m, "Head", S::Sphere, {0, 1.75f, 0}, glm::vec3(0.5f), kSkin, false).object;
    AddPart(*head, "Helmet", S::Cone, {0, 2.1f, 0}, {0.45f, 0.3f, 0.45f}, kSteel, false);
    AddPart(*head, "EyeL", S::Sphere, {-0.1f, 1.8f, 0.22f}, glm::vec3(0.08f), kDark, false);
    AddPart(*head, "EyeR", S::Sphere, {0.1f, 1.8f, 0.22f}, glm::vec3(0.08f), kDark, false);
    AddPart(*body, "Cape", S::Box, {0, 1.0f, -0.3f}, {0.6f, 1.0f, 0.05f}, _accent, true);
    AddPart(m, "ArmL", S::Capsule, {-0.48f, 1.05f, 0}, {0.2f, 0.7f, 0.2f}, kSkin, false);
    GameObject* arm =
        AddPart(m, "ArmR", S::Capsule, {0.48f, 1.05f, 0}, {0.2f, 0.7f, 0.2f}, kSkin, false).object;
    HeroLooks::HeldWeapon(*this, *arm, {0.48f, 1.05f, 0.0f});
    AddPart(m, "LegL", S::Cylinder, {-0.18f, 0.3f, 0}, {0.22f, 0.6f, 0.22f}, kDark, false);
    AddPart(m, "LegR", S::Cylinder, {0.18f, 0.3f, 0}, {0.22f, 0.6f, 0.22f}, kDark, false);
}

void HeroModel::SetUpAnimator(Animator& a, GameObject& model) {
    a.AddState("Idle", ProceduralClips::Idle());
    a.AddState("Walk", ProceduralClips::Walk(), 1.0f, "MoveSpeed");
    a.AddState("Attack", ProceduralClips::Attack());
    a.AddState("GetHit", ProceduralClips::Hit());
    a.AddState("Death", ProceduralClips::Death());
    a.AddState("Revive", ProceduralClips::Revive());

    // From anywhere: the fall, then the short moves of a live hero.
    a.AddTransition("", "Death", {C::Bool("Death", true)}, 0.1f);
    // The Death condition keeps a hit or a swing from pulling a fallen hero out of his pose.
    a.AddTransition("", "GetHit", {C::Trigger("GetHit"), C::Bool("Death", false)}, 0.05f);
    a.AddTransition("", "Attack", {C::Trigger("Attack"), C::Bool("Death", false)}, 0.05f);
    a.AddTransition("Death", "Revive", {C::Trigger("Revive")}, 0.05f);
    a.AddTransition("Idle", "Walk", {C::Bool("Move", true)}, 0.15f);
    a.AddTransition("Walk", "Idle", {C::Bool("Move", false)}, 0.15f);
    for (const char* done : {"Attack", "GetHit", "Revive"}) {
        // The Idle transition below has no Move condition, so it also matches a moving hero; the
        // one to Walk is added ahead of it.
        a.AddTransition(done, "Walk", {C::Done(), C::Bool("Move", true)}, 0.1f);
        a.AddTransition(done, "Idle", {C::Done()}, 0.1f);
    }
    a.Bind(model);
}

void HeroModel::Flash(float seconds) {
    // The floor keeps OnFrame from dividing by zero. A new flash restarts at full strength, even
    // during an earlier one.
    _flashTime = std::max(seconds, 1e-3f);
    _flash = 1.0f;
}

void HeroModel::ApplyTint() {
    // The body wears the model's material; the other tinted parts keep their colour and only flash.
    for (Part& part : _parts) {
        if (!part.tinted) continue;
        if (&part == &_parts.front()) {
            // The whole material is copied again each frame, so the outline and the tint have to
            // be set after it.
            part.renderer->material = *_material;
            part.renderer->material.outlined = true;  // whatever hero's material he wears
            part.renderer->material.color = _material->color + (kHitTint - _material->color) * _flash;
        } else {
            // Blending starts from the stored colour, not the renderer's current one, so the red
            // does not build up from frame to frame.
            part.renderer->material.color = part.color + (kHitTint - part.color) * _flash;
        }
    }
}

void HeroModel::OnFrame() {
    // The dead neither swing nor flinch, and a swing asked for meanwhile must
    // not play when he gets up.
    if (_animator && _animator->GetBool("Death")) {
        _animator->ResetTrigger("Attack");
        _animator->ResetTrigger("GetHit");
    }
    // For a flash of 0.2 s, a frame of 0.05 s takes off 0.25, so full strength falls to 0.75.
    if (_flash > 0.0f) _flash = std::max(0.0f, _flash - Time::deltaTime() / _flashTime);
    // Runs even at zero flash, which restores the plain colours and picks up a material changed
    // through SetMaterial.
    ApplyTint();
}

}  // namespace wg
