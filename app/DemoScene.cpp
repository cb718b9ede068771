/*
 * Builds the toolkit demo in one call: a hero steered by an on-screen joystick, a camera that
 * follows him, a crowd circling him, and a canvas whose button sets off colour, particles and
 * sound. Each frame DemoHero turns the stick's deflection into movement and into the MoveSpeed
 * value that switches the animator between Idle and Walk, while DemoCrowd places its members
 * around the hero's position. The pieces are joined by plain pointers, so Build creates each
 * object before the component or handler that uses it.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

// Members of the crowd circle the hero at their own radius and speed.
class DemoCrowd : public Component {
public:
    // `radius` divides in OnFrame and must not be zero. `phase` is the starting angle in radians
    // and also shifts the bobbing, so members do not rise and fall together.
    struct Member {
        Transform* transform;
        float radius, speed, phase;
    };
    std::vector<Member> members;
    // When this is not set the crowd circles the world's origin.
    Ref<GameObject> centre;

    // Positions are worked out afresh from the absolute time instead of being added up, so no
    // error builds up and a long frame does not widen the circle.
    void OnFrame() override {
        const glm::vec3 c = centre ? centre->transform().position() : glm::vec3(0.0f);
        const float t = static_cast<float>(Time::time());
        for (const Member& m : members) {
            // `speed` is the distance covered along the circle per second, so dividing by the
            // radius gives radians: at radius 4 and speed 2 that is 0.5 a second, a lap in about
            // 12.6 seconds.
            const float a = m.phase + t * m.speed / m.radius;
            m.transform->SetPosition(c + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * m.radius +
                                     glm::vec3(0, 0.6f + 0.15f * std::sin(t * 6.0f + m.phase), 0));
            // Position uses cos for x and sin for z, so the negated angle turns a member's local z
            // axis along its direction of travel.
            m.transform->SetLocalEulerAngles({0.0f, -glm::degrees(a), 0.0f});
        }
    }
};

// Build sets the pointers after adding the component. Without a stick a frame does nothing;
// without an animator the hero still moves and turns.
class DemoHero : public Component {
public:
    Joystick* stick = nullptr;
    Animator* animator = nullptr;
    float speed = 6.0f;
    void OnFrame() override {
        if (!stick) return;
        const glm::vec2 d = stick->Deflection();
        // The stick's y becomes world z. Moving in world space keeps the hero's own turn from
        // bending the direction, and deltaTime keeps the pace independent of the frame rate.
        transform().Translate(glm::vec3(d.x, 0.0f, d.y) * speed * Time::deltaTime(), Space::World);
        // At rest the last facing is kept; atan2(0, 0) would snap the hero back to 0 degrees. A
        // stick pushed fully right, (1, 0), gives 90.
        if (glm::length(d) > 0.01f)
            transform().SetEulerAngles({0.0f, glm::degrees(std::atan2(d.x, d.y)), 0.0f});
        // Set on resting frames as well, since falling to zero is what brings the animator back to
        // Idle.
        if (animator) animator->SetFloat("MoveSpeed", glm::length(d));
    }
};

// Position and size are relative to `parent`. The object is returned so that the caller can rename
// it from the shared default "Part".
GameObject& Part(Runtime& rt, GameObject& parent, PrimitiveShape shape, const glm::vec3& at,
                 const glm::vec3& size, const glm::vec4& color) {
    GameObject* o = rt.CreateObject("Part", &parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale(size);
    o->AddComponent<MeshRenderer>(shape, Material{color});
    return *o;
}

}  // namespace

void DemoScene::Build(Runtime& rt) {
    GameObject* ground = rt.CreateObject("Ground");
    ground->transform().SetLocalScale({200, 1, 200});
    ground->AddComponent<MeshRenderer>(PrimitiveShape::Plane, Material{Rgb(0x7CC36A)});

    GameObject* hero = rt.CreateObject("Hero");
    GameObject* model = rt.CreateObject("Model", hero);
    const glm::vec4 blue = Rgb(0x3D6FD9), skin = Rgb(0xF2C9A0), dark = Rgb(0x2B2622);
    Part(rt, *model, PrimitiveShape::Capsule, {0, 1.0f, 0}, {0.7f, 1.0f, 0.55f}, blue).name = "Body";
    Part(rt, *model, PrimitiveShape::Sphere, {0, 1.75f, 0}, glm::vec3(0.55f), skin).name = "Head";
    Part(rt, *model, PrimitiveShape::Sphere, {0.12f, 1.8f, 0.24f}, glm::vec3(0.09f), dark);
    Part(rt, *model, PrimitiveShape::Sphere, {-0.12f, 1.8f, 0.24f}, glm::vec3(0.09f), dark);
    Part(rt, *model, PrimitiveShape::Capsule, {0.45f, 1.05f, 0}, {0.2f, 0.6f, 0.2f}, skin).name = "ArmR";
    Part(rt, *model, PrimitiveShape::Capsule, {-0.45f, 1.05f, 0}, {0.2f, 0.6f, 0.2f}, skin).name = "ArmL";
    Part(rt, *model, PrimitiveShape::Capsule, {0.16f, 0.3f, 0}, {0.24f, 0.6f, 0.24f}, dark).name = "LegR";
    Part(rt, *model, PrimitiveShape::Capsule, {-0.16f, 0.3f, 0}, {0.24f, 0.6f, 0.24f}, dark).name = "LegL";
    // Needs the parts above to exist already. One renderer alone gets this shadow, so the figure
    // does not cast one for each part.
    model->GetComponentInChildren<MeshRenderer>()->shadowDiameter = 1.4f;
    auto* animator = hero->AddComponent<Animator>();
    animator->AddState("Idle", ProceduralClips::Idle());
    animator->AddState("Walk", ProceduralClips::Walk(), 1.0f, "MoveSpeed");
    // The limit of 0.05 lies above the 0.01 at which DemoHero starts turning, so a very light push
    // moves and turns the hero while he is still in Idle.
    animator->AddTransition("Idle", "Walk", {Animator::Condition::Above("MoveSpeed", 0.05f)}, 0.15f);
    animator->AddTransition("Walk", "Idle", {Animator::Condition::Below("MoveSpeed", 0.05f)}, 0.2f);
    animator->Bind(*model);
    auto* steps = hero->AddComponent<SoundSource>();
    // The handler holds a plain pointer to the sound source, which sits on the same hero object as
    // the animator that calls it.
    animator->OnClipEvent("Step", [steps] { steps->PlayOneShot(SoundRegistry::Get("step"), 0.6f); });

    GameObject* cameraObject = rt.CreateObject("Camera");
    auto* camera = cameraObject->AddComponent<VirtualCamera>();
    camera->lens.fieldOfView = 40.0f;
    camera->followOffset = {0, 16, -11};
    camera->damping = 0.3f;
    camera->follow = hero;
    // Comes after the offset and the target are set, as the place to snap to depends on both.
    camera->SnapToTarget();

    GameObject* crowdObject = rt.CreateObject("Crowd");
    auto* crowd = crowdObject->AddComponent<DemoCrowd>();
    crowd->centre = hero;
    const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                     PrimitiveShape::Cylinder, PrimitiveShape::Cone};
    const glm::vec4 colors[] = {Rgb(0xE8584A), Rgb(0xF2A93B), Rgb(0x9B5DE5), Rgb(0x2EC4B6), Rgb(0xF15BB5)};
    RandomSource& random = rt.random();
    for (int i = 0; i < 240; ++i) {
        GameObject* m = rt.CreateObject("Member", crowdObject);
        m->transform().SetLocalScale(glm::vec3(0.9f));
        // Shape changes with every member and colour with every fifth, giving 25 pairs before they
        // repeat: member 7 is a capsule in the second colour.
        auto* r = m->AddComponent<MeshRenderer>(shapes[i % 5], Material{colors[(i / 5) % 5]});
        r->shadowDiameter = 1.1f;
        // Twelve rings from 4.0 to 18.3, with 20 members each. Inside braces the arguments are
        // evaluated from left to right, so speed is drawn before phase and the same random
        // sequence gives the same crowd.
        crowd->members.push_back({&m->transform(), 4.0f + static_cast<float>(i % 12) * 1.3f,
                                  random.Range(1.5f, 3.5f), random.Range(0.0f, 6.2831f)});
    }

    GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");
    Joystick* stick = Joystick::Make(*canvas);
    // Added this late because the stick has to exist first, and that in turn needs the canvas.
    auto* heroControl = hero->AddComponent<DemoHero>();
    heroControl->stick = stick;
    heroControl->animator = animator;

    auto* music = rt.CreateObject("Music")->AddComponent<SoundSource>(SoundRegistry::Get("music_menu"), true);
    music->group = AudioGroup::Music;
    music->SetVolume(0.5f);
    music->Play();

    // A fountain that never stops beside the hero's start, and a burst on every click.
    GameObject* fountain = rt.CreateObject("Fountain");
    fountain->transform().SetPosition({3, 0.2f, 3});
    auto* spray = fountain->AddComponent<ParticleSystem>();
    spray->loop = true;
    spray->rateOverTime = 40.0f;
    spray->speed = {4.0f, 7.0f};
    spray->upwardBias = 0.8f;
    spray->startColor = Rgb(0x7FDBFF);
    spray->startColorAlt = Rgb(0xFFFFFF);
    spray->playOnEnable = true;
    // A child of the hero, so the burst goes off wherever he stands. The button's handler below
    // plays it.
    GameObject* burstObject = rt.CreateObject("Burst", hero);
    burstObject->transform().SetLocalPosition({0, 1.2f, 0});
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    burst->bursts = {{0.0f, 40}};
    burst->startColor = Rgb(0xFFC531);
    burst->startColorAlt = Rgb(0xFF7A1A);
    auto* tap = canvas->AddComponent<SoundSource>();

    RectAnchoring title;
    title.anchorMin = title.anchorMax = {0.5f, 1.0f};
    title.pivot = {0.5f, 1.0f};
    title.anchoredPosition = {0, -60};
    title.sizeDelta = {900, 120};
    UiFactory::MakeLabel(*canvas, "Title", title, "<color=#FFC531>Wave</color>guard", UiStyle::kFontTitle);

    RectAnchoring swatchAt;
    // Anchors count from the bottom and kSwatchY from the top, hence the flip: 0.25 from the top
    // would be an anchor of 0.75. The button below does the same.
    swatchAt.anchorMin = swatchAt.anchorMax = {kSwatchX, 1.0f - kSwatchY};
    swatchAt.sizeDelta = {180, 180};
    GameObject* swatch = UiFactory::MakePanel(*canvas, "Swatch", swatchAt, UiStyle::kBlue);

    RectAnchoring buttonAt;
    buttonAt.anchorMin = buttonAt.anchorMax = {kButtonX, 1.0f - kButtonY};
    buttonAt.sizeDelta = {560, 170};
    GameObject* button =
        UiFactory::MakeButton(*canvas, "Colour", buttonAt, "Colour", UiStyle::kGreen, Icon::Named("star"));
    Image* swatchImage = swatch->GetComponent<Image>();
    button->GetComponent<Button>()->onClick.AddListener(
        *button->GetComponent<Button>(), [swatchImage, burst, tap] {
            // The colour itself is the state of the toggle. The exact comparison works because the
            // same constant is what gets assigned: blue, yellow, blue again.
            const bool isBlue = swatchImage->color == UiStyle::kBlue;
            swatchImage->color = isBlue ? UiStyle::kYellow : UiStyle::kBlue;
            burst->Play();
            tap->PlayOneShot(SoundRegistry::Get("button_tap"));
            tap->PlayOneShot(SoundRegistry::Get("star"), 0.7f);
        });

    RectAnchoring barAt;
    barAt.anchorMin = barAt.anchorMax = {0.5f, 1.0f};
    barAt.pivot = {0.5f, 1.0f};
    // Clears the title, which hangs from the same top centre and takes up 60 to 180 below the
    // edge.
    barAt.anchoredPosition = {0, -200};
    barAt.sizeDelta = {700, 44};
    GameObject* bar = UiFactory::MakeSlider(*canvas, "Wave", barAt, UiStyle::kRed, 10.0f);
    bar->GetComponent<Slider>()->SetValue(6.5f);
}

}  // namespace wg
