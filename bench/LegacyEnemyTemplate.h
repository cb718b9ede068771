// The enemy template as it stood before enemies became one object each: every look
// a tree of primitive parts with an animator per variant, and world canvases for the
// damage number and the health bar. Kept, with the components it used, as the
// reference bench_enemies measures the light enemy against. Only the controller on its
// root is the game's own.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStyle.h"
#include "game/core/Ticker.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"

namespace legacy {

using namespace wg;

// One look: the mesh renderers of its parts and which take the type's material.
class EnemyModel : public Component {
public:
    // The pointer does not own the renderer, which sits on the part's own child object. SetTint
    // follows it without a null check, so the renderer has to outlive its entry here.
    struct Part {
        MeshRenderer* renderer = nullptr;
        bool tinted = false;
    };
    // A tinted part takes the stored tint at once, so it ends up the same colour whether SetTint
    // ran before or after the part was added. Other parts keep the colour they were created with.
    void AddPart(MeshRenderer& renderer, bool tinted) {
        if (tinted) renderer.material.color = _tint;
        _parts.push_back(Part{&renderer, tinted});
    }
    void SetTint(const glm::vec4& tint) {
        _tint = tint;
        for (Part& part : _parts)
            if (part.tinted) part.renderer->material.color = tint;
    }

private:
    std::vector<Part> _parts;
    glm::vec4 _tint{1.0f};
};

// The floating number: a child object of the enemy with a world canvas and a label.
class DamageText : public Component {
public:
    static constexpr float kShowTime = 0.9f;
    glm::vec3 _rotation{0.0f};
    Label* text = nullptr;
    glm::vec3 initPos{0.0f};
    int goTop = 6;
    std::string shownText;
    glm::vec4 shownColor{1.0f};

    // The label is looked up below this object, while goTop depends on what stands above it: 10 if
    // a BossController is found there, otherwise 6.
    void OnCreated() override {
        text = GetComponentInChildren<Label>(true);
        goTop = GetComponentInParent<BossController>() ? 10 : 6;
    }
    // Listens to the tick only between enabling and disabling. OnDisabled has to bind the same
    // method and object, because that pair is what identifies the subscription to remove.
    void OnEnabled() override {
        Ticker::OnTick += TickDelegate::Bind<DamageText, &DamageText::UpdateLogic>(this);
    }
    void OnDisabled() override {
        Ticker::OnTick -= TickDelegate::Bind<DamageText, &DamageText::UpdateLogic>(this);
        _showRoutine = 0;
    }
    // Sets the rotation anew from _rotation on each tick, so the number does not keep a turn
    // passed down from the enemy it hangs under.
    virtual void UpdateLogic() { transform().SetRotation(QuatFromEuler(_rotation)); }

private:
    RoutineId _showRoutine = 0;
};

// The bar: a world canvas with a slider, kept facing the camera.
class EnemyHPSlider : public Component {
public:
    static constexpr float kMax = 100.0f;
    GameObject* _canvas = nullptr;
    Slider* _slider = nullptr;
    glm::vec3 _rotation{0.0f};

    // Pointers that were already set are kept; only null ones are looked up. The bar made by
    // AddFeedback sets neither, so its own object becomes the canvas and the slider is found below
    // it.
    void OnCreated() override {
        if (!_canvas) _canvas = &gameObject();
        if (!_slider) _slider = GetComponentInChildren<Slider>(true);
    }
    void OnEnabled() override {
        Ticker::OnTick += TickDelegate::Bind<EnemyHPSlider, &EnemyHPSlider::UpdateLogic>(this);
    }
    void OnDisabled() override {
        Ticker::OnTick -= TickDelegate::Bind<EnemyHPSlider, &EnemyHPSlider::UpdateLogic>(this);
    }
    // The angles come from _rotation alone and no camera is read here, so a new viewing direction
    // has to be written into that field.
    virtual void UpdateLogic() {
        if (_canvas) _canvas->transform().SetRotation(QuatFromEuler(_rotation));
    }
};

// The looks and the pieces of the template; this header is for bench_enemies alone.
namespace detail {

using S = PrimitiveShape;

// Details keep their own colours; the body is tinted by the type.
const glm::vec4 kBody = Rgb(0xFFFFFF);
const glm::vec4 kEye = Rgb(0x101010);
const glm::vec4 kEyeGlow = Rgb(0xFF3B1F);
const glm::vec4 kBone = Rgb(0xF2EAD3);
const glm::vec4 kDark = Rgb(0x2B2622);
const glm::vec4 kIce = Rgb(0xBFE9FF);
const glm::vec4 kGold = Rgb(0xE8B923);
const glm::vec4 kLeaf = Rgb(0x3F8F2F);

// Makes a child object for the part and registers its renderer with the EnemyModel on `parent`,
// adding that component on the first call. Callers must therefore add the body first: the first
// part gets the shadow, whatever its name. `size` is the full extent along each axis before the
// rotation is applied.
GameObject& AddPart(GameObject& parent, const char* name, PrimitiveShape shape, const glm::vec3& position,
                    const glm::vec3& size, const glm::vec4& color,
                    const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
    GameObject* part = parent.runtime().CreateObject(name, &parent);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalRotation(QuatFromEuler(eulerDegrees));
    // The shared capsule is two units tall; every other shape is one.
    glm::vec3 scale = size;
    // The Goblin's body asks for a height of 1.4: the scale becomes 0.7, and 0.7 times the
    // capsule's two units gives 1.4 again.
    if (shape == PrimitiveShape::Capsule) scale.y *= 0.5f;
    part->transform().SetLocalScale(scale);
    EnemyModel* model = parent.GetComponent<EnemyModel>();
    // Must be read before the next line fills in `model`, or no part would count as the first. For
    // the Wolf, whose body is 0.6 wide and 1.3 long, the shadow then gets a diameter of 1.3.
    const bool body = !model;
    if (!model) model = parent.AddComponent<EnemyModel>();
    auto* renderer = part->AddComponent<MeshRenderer>(shape, Material{color});
    // The first part is the body: it carries the shadow on the ground.
    if (body) renderer->shadowDiameter = std::max(size.x, size.z);
    // Whether a part is tinted is decided by exact equality with kBody, not by a flag, so a detail
    // given pure white would change colour with the type as well.
    model->AddPart(*renderer, color == kBody);
    return *part;
}

// `spread` is the distance of each eye from the middle, so 0.22 puts them 0.44 apart. Call it
// after the body has been added, or the left eye would be taken for the body and carry the shadow.
void Eyes(GameObject& m, float y, float z, float spread, float size, const glm::vec4& color = kEye) {
    AddPart(m, "EyeL", S::Sphere, {-spread, y, z}, glm::vec3(size), color);
    AddPart(m, "EyeR", S::Sphere, {spread, y, z}, glm::vec3(size), color);
}

// Forest ------------------------------------------------------------------

void Slime(GameObject& m) {
    // Looks are built upwards from y = 0 as the ground: this sphere is 0.9 tall and centred at
    // 0.45, so it spans 0 to 0.9.
    AddPart(m, "Body", S::Sphere, {0, 0.45f, 0}, {1.2f, 0.9f, 1.2f}, kBody);
    Eyes(m, 0.6f, 0.5f, 0.22f, 0.18f);
}

void Goblin(GameObject& m) {
    AddPart(m, "Body", S::Capsule, {0, 0.7f, 0}, {0.7f, 1.4f, 0.7f}, kBody);
    AddPart(m, "Hat", S::Cone, {0, 1.65f, 0}, {0.6f, 0.6f, 0.6f}, Rgb(0x7A3B1C));
    // The ears use kBody and so follow the type's tint together with the body, unlike the hat.
    AddPart(m, "EarL", S::Box, {-0.45f, 1.2f, 0}, {0.4f, 0.1f, 0.15f}, kBody);
    AddPart(m, "EarR", S::Box, {0.45f, 1.2f, 0}, {0.4f, 0.1f, 0.15f}, kBody);
    Eyes(m, 1.15f, 0.3f, 0.14f, 0.12f, kEyeGlow);
}

// Builds two looks from one body: variant 2 passes false, variant 7 passes true. Frost changes
// only the eye colour and adds three spikes along the back, so any other edit here alters both
// wolves.
void Wolf(GameObject& m, bool frost) {
    AddPart(m, "Body", S::Box, {0, 0.6f, 0}, {0.6f, 0.55f, 1.3f}, kBody);
    AddPart(m, "Head", S::Box, {0, 0.85f, 0.8f}, {0.45f, 0.4f, 0.5f}, kBody);
    AddPart(m, "EarL", S::Cone, {-0.15f, 1.15f, 0.75f}, {0.15f, 0.25f, 0.15f}, kDark);
    AddPart(m, "EarR", S::Cone, {0.15f, 1.15f, 0.75f}, {0.15f, 0.25f, 0.15f}, kDark);
    AddPart(m, "Tail", S::Cylinder, {0, 0.75f, -0.85f}, {0.12f, 0.6f, 0.12f}, kDark, {-60, 0, 0});
    for (float z : {-0.5f, 0.5f})
        for (float x : {-0.2f, 0.2f})
            AddPart(m, "Leg", S::Cylinder, {x, 0.2f, z}, {0.14f, 0.4f, 0.14f}, kDark);
    // The head is centred at z = 0.8 and 0.5 deep, so its front face lies at 1.05, and the eyes
    // are centred exactly on it.
    Eyes(m, 0.92f, 1.05f, 0.12f, 0.09f, frost ? kIce : kEyeGlow);
    if (frost)
        for (float z : {-0.4f, 0.0f, 0.4f})
            AddPart(m, "Spike", S::Cone, {0, 1.0f, z}, {0.18f, 0.35f, 0.18f}, kIce);
}

void Orc(GameObject& m) {
    AddPart(m, "Body", S::Box, {0, 0.9f, 0}, {1.1f, 1.1f, 0.7f}, kBody);
    AddPart(m, "Head", S::Sphere, {0, 1.75f, 0.05f}, glm::vec3(0.6f), kBody);
    AddPart(m, "TuskL", S::Cone, {-0.13f, 1.62f, 0.3f}, {0.08f, 0.2f, 0.08f}, kBone);
    AddPart(m, "TuskR", S::Cone, {0.13f, 1.62f, 0.3f}, {0.08f, 0.2f, 0.08f}, kBone);
    // Slightly larger than the body, 1.15 by 0.75 against 1.1 by 0.7, so that it stands out by
    // 0.025 on each side instead of vanishing inside.
    AddPart(m, "Belt", S::Box, {0, 0.45f, 0}, {1.15f, 0.15f, 0.75f}, kDark);
    Eyes(m, 1.82f, 0.27f, 0.12f, 0.08f, kEyeGlow);
}

void Troll(GameObject& m) {
    AddPart(m, "Body", S::Capsule, {0, 1.2f, 0}, {1.0f, 2.4f, 0.9f}, kBody);
    // The two arms mirror each other, so both the x position and the angle change sign; with equal
    // signs they would lean the same way.
    AddPart(m, "ArmL", S::Cylinder, {-0.65f, 0.95f, 0.1f}, {0.25f, 1.5f, 0.25f}, kBody, {0, 0, 10});
    AddPart(m, "ArmR", S::Cylinder, {0.65f, 0.95f, 0.1f}, {0.25f, 1.5f, 0.25f}, kBody, {0, 0, -10});
    AddPart(m, "Club", S::Cylinder, {0.8f, 0.3f, 0.35f}, {0.3f, 0.9f, 0.3f}, Rgb(0x5A3A1E), {60, 0, 0});
    Eyes(m, 2.05f, 0.38f, 0.15f, 0.1f);
}

// Ice ---------------------------------------------------------------------

void Snowling(GameObject& m) {
    AddPart(m, "Body", S::Sphere, {0, 0.45f, 0}, glm::vec3(0.9f), kBody);
    AddPart(m, "Head", S::Sphere, {0, 1.1f, 0}, glm::vec3(0.6f), kBody);
    // A cone stands along y; the 90 degrees about x lay it along z, the axis on which the eyes are
    // also moved forward.
    AddPart(m, "Nose", S::Cone, {0, 1.1f, 0.38f}, {0.1f, 0.3f, 0.1f}, Rgb(0xFF8C1A), {90, 0, 0});
    // Measured from the head's centre the eyes lie 0.1 to the side, 0.1 up and 0.27 forward, about
    // 0.305 away. The head's radius is 0.3, so they sit half sunk in its surface.
    Eyes(m, 1.2f, 0.27f, 0.1f, 0.08f);
}

void Bat(GameObject& m) {
    // The body spans 0.95 to 1.65, so this look hovers, while the collision capsule from AddBody
    // is the same as for the looks that stand on the ground.
    AddPart(m, "Body", S::Sphere, {0, 1.3f, 0}, {0.6f, 0.7f, 0.6f}, kBody);
    AddPart(m, "WingL", S::Box, {-0.75f, 1.4f, 0}, {0.9f, 0.05f, 0.5f}, kDark, {0, 0, 20});
    AddPart(m, "WingR", S::Box, {0.75f, 1.4f, 0}, {0.9f, 0.05f, 0.5f}, kDark, {0, 0, -20});
    AddPart(m, "EarL", S::Cone, {-0.15f, 1.75f, 0}, {0.12f, 0.25f, 0.12f}, kDark);
    AddPart(m, "EarR", S::Cone, {0.15f, 1.75f, 0}, {0.12f, 0.25f, 0.12f}, kDark);
    Eyes(m, 1.4f, 0.27f, 0.1f, 0.08f, kEyeGlow);
}

void Golem(GameObject& m) {
    AddPart(m, "Body", S::Box, {0, 1.0f, 0}, {1.2f, 1.2f, 0.9f}, kBody);
    AddPart(m, "Head", S::Box, {0, 1.9f, 0}, {0.6f, 0.55f, 0.55f}, kBody);
    AddPart(m, "FistL", S::Box, {-0.85f, 0.55f, 0.1f}, glm::vec3(0.45f), kIce);
    AddPart(m, "FistR", S::Box, {0.85f, 0.55f, 0.1f}, glm::vec3(0.45f), kIce);
    // The legs reach from 0 to 0.4, which is where the body's lower face lies (1.0 minus half of
    // 1.2). Changing the height of one means moving the other.
    AddPart(m, "LegL", S::Box, {-0.3f, 0.2f, 0}, {0.4f, 0.4f, 0.5f}, kIce);
    AddPart(m, "LegR", S::Box, {0.3f, 0.2f, 0}, {0.4f, 0.4f, 0.5f}, kIce);
    Eyes(m, 1.95f, 0.28f, 0.13f, 0.1f, Rgb(0x3FD0FF));
}

void Yeti(GameObject& m) {
    AddPart(m, "Body", S::Sphere, {0, 1.1f, 0}, {1.5f, 1.9f, 1.3f}, kBody);
    AddPart(m, "HornL", S::Cone, {-0.35f, 2.1f, 0}, {0.18f, 0.45f, 0.18f}, kBone, {0, 0, 25});
    AddPart(m, "HornR", S::Cone, {0.35f, 2.1f, 0}, {0.18f, 0.45f, 0.18f}, kBone, {0, 0, -25});
    AddPart(m, "ArmL", S::Capsule, {-0.85f, 1.0f, 0.1f}, {0.4f, 1.3f, 0.4f}, kBody, {0, 0, 15});
    AddPart(m, "ArmR", S::Capsule, {0.85f, 1.0f, 0.1f}, {0.4f, 1.3f, 0.4f}, kBody, {0, 0, -15});
    AddPart(m, "Face", S::Sphere, {0, 1.5f, 0.5f}, {0.6f, 0.45f, 0.3f}, Rgb(0x7C8A99));
    // The eyes belong to the face, not the body: the face's front lies at z = 0.5 + 0.15 = 0.65,
    // and the eyes are set just behind that at 0.64.
    Eyes(m, 1.58f, 0.64f, 0.12f, 0.08f);
}

// The numbers must stay in step with the order of names in VariantName and with the loop in Enemy.
// Number 9 has no case of its own: it reaches the Yeti through the default, as would any number
// not listed.
void BuildVariant(GameObject& v, int number) {
    switch (number) {
        case 0:
            Slime(v);
            break;
        case 1:
            Goblin(v);
            break;
        case 2:
            Wolf(v, false);
            break;
        case 3:
            Orc(v);
            break;
        case 4:
            Troll(v);
            break;
        case 5:
            Snowling(v);
            break;
        case 6:
            Bat(v);
            break;
        case 7:
            Wolf(v, true);
            break;
        case 8:
            Golem(v);
            break;
        default:
            Yeti(v);
            break;
    }
}

const char* VariantName(int number) {
    static const char* const names[10] = {"Slime",    "Goblin", "Wolf",      "Orc",   "Troll",
                                          "Snowling", "Bat",    "FrostWolf", "Golem", "Yeti"};
    // The index is not checked, so `number` has to be from 0 to 9.
    return names[number];
}

GameObject& Child(GameObject& parent, const std::string& name) {
    return *parent.runtime().CreateObject(name, &parent);
}

// Sets the size only; the other fields keep the defaults of RectAnchoring.
RectAnchoring Centred(glm::vec2 size) {
    RectAnchoring a;
    a.sizeDelta = size;
    return a;
}

// A walk that loops while the enemy closes in and a flinch on each counted
// hit ("GetHit"), posing the parts of `model`.
void AddWalkAndFlinch(Animator& animator, GameObject& model) {
    // The animator sits on the variant's object and poses its "Mesh" child, so the states work on
    // the parts below `model`.
    animator.Bind(model);
    animator.AddState("Walk", ProceduralClips::Walk());
    animator.AddState("Hit", ProceduralClips::Hit());
    // The trigger is the only way out of the walk, and there is no transition from "Hit" to
    // itself. The flinch goes back to the walk by the Done condition, without any call from the
    // controller.
    animator.AddTransition("Walk", "Hit", {Animator::Condition::Trigger("GetHit")}, 0.05f);
    animator.AddTransition("Hit", "Walk", {Animator::Condition::Done()}, 0.1f);
}

// The body the knock-backs push and the upright capsule it stands in; the
// controller finds both when its object is created.
void AddBody(GameObject& root, float mass, float radius, float height) {
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(mass);
    auto* capsule = root.AddComponent<CapsuleCollider>(radius, height);
    // Raises the centre by half the height, so that the root's origin lies at the feet: a capsule
    // 2 tall is centred at y = 1.
    capsule->SetCenter({0.0f, height * 0.5f, 0.0f});
}

// A small interface that floats over its object's point of the world.
void MakeWorldCanvas(GameObject& object, glm::vec2 size) {
    // World mode is what lets the canvas take its place and rotation from the object's transform,
    // which both feedback components rewrite on each tick.
    object.AddComponent<Canvas>()->mode = CanvasMode::World;
    object.AddComponent<RectTransform>(Centred(size));
}

// Number and bar sit above the model; the controller finds both by type.
void AddFeedback(GameObject& root, EnemyController&, float barHeight) {
    GameObject& number = Child(root, "DamageText");
    MakeWorldCanvas(number, {180.0f, 90.0f});
    GameObject* label = UiFactory::MakeLabel(number, "Text", FillParent(), "", 30.0f);
    label->GetComponent<Label>()->outlineColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.85f);
    // Relies on the label made above, which OnCreated looks up among the children.
    number.AddComponent<DamageText>();

    GameObject& bar = Child(root, "HPBar");
    bar.transform().SetLocalPosition({0.0f, barHeight, 0.0f});
    MakeWorldCanvas(bar, {70.0f, 9.0f});
    // The slider has the same 70 by 9 size as its canvas, so it fills it, and its maximum is the
    // kMax that the bar's component declares.
    UiFactory::MakeSlider(bar, "Slider", Centred({70.0f, 9.0f}), UiStyle::kRed, EnemyHPSlider::kMax);
    bar.AddComponent<EnemyHPSlider>();
    // The bar starts hidden and stays so until something activates its object.
    bar.SetActive(false);
}

}  // namespace detail

// The one enemy template, as it was.
inline Template Enemy() {
    using namespace detail;
    using namespace EnemyTemplates;
    // Each run of this builder makes a complete enemy: body and capsule first, then the controller
    // that looks for them, then all ten looks and the feedback. Changing the look therefore means
    // switching objects on and off, not building new ones.
    return Template{"Enemy", [](GameObject& root) {
                        root.tag = "Enemy";
                        AddBody(root, kEnemyMass, kEnemyRadius, kEnemyHeight);
                        auto* controller = root.AddComponent<EnemyController>();
                        GameObject& variants = Child(root, "Models");
                        for (int i = 0; i < 10; ++i) {
                            GameObject& variant = Child(variants, VariantName(i));
                            // The parts and their EnemyModel go on this inner object, because
                            // AddPart puts the component on the parent it is given. A search for
                            // the model has to go below the variant, where only the animator sits.
                            GameObject& mesh = Child(variant, "Mesh");
                            BuildVariant(mesh, i);
                            AddWalkAndFlinch(*variant.AddComponent<Animator>(), mesh);
                            // Leaves just the Slime active; code that picks another type has to
                            // switch this one off as well.
                            variant.SetActive(i == 0);
                        }
                        // The bar's height is fixed at 2.6 for all looks, which clears the Troll,
                        // whose body reaches 2.4.
                        AddFeedback(root, *controller, 2.6f);
                    }};
}

}  // namespace legacy
