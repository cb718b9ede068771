#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"

namespace wg {

class GameObject;
class HeroAnimator;
class MeshRenderer;

// The hero's look, built from primitive shapes, and its pose. The pose
// follows the animation parameters the hero sets: a bobbing walk at the
// "MoveSpeed" pace, an arm swing on "Attack", a flinch on "GetHit", lying
// down while "Death" is set and getting up on "Revive". The body parts share
// one material (tinted on a hit); the details keep their own colours.
class HeroModel : public Component {
public:
    enum class Pose { Idle, Walk, Attack, Hit, Dead, Revive };

    struct Part {
        GameObject* object = nullptr;
        MeshRenderer* renderer = nullptr;
        bool tinted = false;  // drawn with the model's material instead of its own colour
        glm::vec3 restPosition{0.0f};
        glm::vec3 restEuler{0.0f};
    };

    // Builds the parts under this object (when created). The first part, the
    // body, is the model's renderer: its material is the model's material.
    void OnCreated() override;
    void OnFrame() override;

    const Material& material() const { return *_material; }
    MeshRenderer* renderer() const { return _parts.empty() ? nullptr : _parts.front().renderer; }
    void SetMaterial(Material* material) { _material = material ? material : &_ownMaterial; }
    // Tints the body red, fading over `seconds`.
    void Flash(float seconds);
    float flashAmount() const { return _flash; }

    Pose pose() const { return _pose; }
    const std::vector<Part>& parts() const { return _parts; }

    // Colour of a body part under the model's material and the hit flash.
    glm::vec4 TintedColor() const;

private:
    Part& AddPart(const char* name, PrimitiveShape shape, const glm::vec3& position, const glm::vec3& size,
                  const glm::vec4& color, bool tinted, const glm::vec3& euler = glm::vec3(0.0f));
    void ReadAnimator(HeroAnimator& animator);
    void ApplyPose();
    void ApplyTint();

    Material _ownMaterial{glm::vec4(0.22f, 0.45f, 0.85f, 1.0f)};
    Material* _material = &_ownMaterial;
    std::vector<Part> _parts;
    GameObject* _root = nullptr;  // the part that leans and lies down
    GameObject* _armR = nullptr;
    GameObject* _legL = nullptr;
    GameObject* _legR = nullptr;
    Pose _pose = Pose::Idle;
    float _poseClock = 0.0f;
    float _walkPhase = 0.0f;
    float _walkSpeed = 0.0f;
    float _flash = 0.0f;
    float _flashTime = 0.0f;
};

}  // namespace wg
