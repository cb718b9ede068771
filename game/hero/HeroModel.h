#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"

namespace wg {

class Animator;
class GameObject;
class MeshRenderer;
struct HeroLook;

// The hero's look, built from primitive shapes named after the rig's parts,
// and the state machine of his animation controller (the Animator on the
// hero above the model): idle and a walk paced by "MoveSpeed" while "Move"
// is set, an attack swing on "Attack", a flinch on "GetHit", lying down while
// "Death" is set and getting up on "Revive". The walk's footfalls call the
// model's StepScript. The body wears the model's material, tinted red for a
// moment after a hit. Which hero it shows (HeroLooks) and in which colours is
// set before it is created; without a look it is the first hero's.
class HeroModel : public Component {
public:
    struct Part {
        GameObject* object = nullptr;
        MeshRenderer* renderer = nullptr;
        bool tinted = false;  // flashes red after a hit; the first part wears the model's material
        glm::vec4 color{1.0f};
    };

    // Before the model is created: the hero's look, the colour of his body and of his
    // cape or trim, and the picture name of the weapon in his hand ("sword", "axe", ...).
    void Dress(const HeroLook* look, const glm::vec4& color, const glm::vec4& accent, std::string weapon);
    const HeroLook* look() const { return _look; }
    const glm::vec4& accent() const { return _accent; }
    const std::string& heldWeapon() const { return _heldWeapon; }

    void OnCreated() override;
    void OnFrame() override;

    const Material& material() const { return *_material; }
    void SetMaterial(Material* material) { _material = material ? material : &_ownMaterial; }
    // The body's renderer, the one the model's material is drawn with.
    MeshRenderer* renderer() const { return _parts.empty() ? nullptr : _parts.front().renderer; }
    const std::vector<Part>& parts() const { return _parts; }

    // Tints the body red, fading over `seconds`.
    void Flash(float seconds);
    float flashAmount() const { return _flash; }

    // The animation states and transitions of the hero, posing `model`.
    static void SetUpAnimator(Animator& animator, GameObject& model);

    // A part of the look, placed and sized in the model's units (under a part: still in
    // the model's units, the part's own place and scale undone).
    Part& AddPart(GameObject& parent, const char* name, PrimitiveShape shape, const glm::vec3& position,
                  const glm::vec3& size, const glm::vec4& color, bool tinted,
                  const glm::vec3& euler = glm::vec3(0.0f));

private:
    void BuildOwnLook();
    void ApplyTint();

    Material _ownMaterial{glm::vec4(0.22f, 0.45f, 0.85f, 1.0f), glm::vec3(0.0f), false, false, true};
    Material* _material = &_ownMaterial;
    const HeroLook* _look = nullptr;
    glm::vec4 _accent = Rgb(0x8E1B2C);  // the first hero's cape
    std::string _heldWeapon = "sword";
    std::vector<Part> _parts;
    Ref<Animator> _animator;
    float _flash = 0.0f;
    float _flashTime = 0.0f;
};

}  // namespace wg
