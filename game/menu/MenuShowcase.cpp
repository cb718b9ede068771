/*
 * Builds the menu's 3D stage from primitive shapes, hero models and particles, and films it with
 * its own camera. Build makes every object once under one root, with each hero present but hidden,
 * and ShowHero then picks the visible one. Enabling the component saves the renderer's sky, fog
 * and light before replacing them, and disabling puts the saved values back, so the two must come
 * in pairs. While it is active, each frame turns the turntable and works out the camera's place
 * again from the current screen size.
 */
#include "game/menu/MenuShowcase.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UiSystem.h"
#include "game/hero/HeroContentReader.h"
#include "game/hero/HeroManager.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroSceneBuilder.h"

namespace wg {

namespace {

const glm::vec4 kSky = Rgb(0x2A2452);
const glm::vec3 kFocus{0.0f, 1.25f, 0.0f};  // the hero's middle, standing on the pedestal
constexpr float kHeroHeight = 2.8f;         // with the pedestal's top, what the framing fits
constexpr float kFieldOfView = 35.0f;
constexpr float kPitch = 10.0f;  // degrees the camera looks down

// The position, turn and size are local to the parent, so a piece of a fir is placed from the
// tree's foot and not from the stage. With the default glow of 0 the emissive colour is black, and
// the ring's 0.3 adds 30% of its own colour.
GameObject& Prop(GameObject& parent, const char* name, PrimitiveShape shape, const glm::vec3& at,
                 const glm::vec3& size, const glm::vec4& color, const glm::vec3& euler = glm::vec3(0.0f),
                 float glow = 0.0f) {
    GameObject* part = parent.runtime().CreateObject(name, &parent);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalRotation(QuatFromEuler(euler));
    part->transform().SetLocalScale(size);
    Material material{color};
    material.emissive = glm::vec3(color) * glow;
    part->AddComponent<MeshRenderer>(shape, material);
    return *part;
}

void Fir(GameObject& parent, const glm::vec3& at, float height) {
    GameObject* tree = parent.runtime().CreateObject("Fir", &parent);
    tree->transform().SetLocalPosition(at);
    Prop(*tree, "Trunk", PrimitiveShape::Cylinder, {0.0f, height * 0.12f, 0.0f}, {0.3f, height * 0.25f, 0.3f},
         Rgb(0x5A3A22));
    // Each tier is narrower and higher than the one before: widths of 0.62, 0.47 and 0.32 of the
    // height, centred at 0.42, 0.62 and 0.82 of it. The steps of 0.2 are smaller than a cone's
    // 0.42, so the cones overlap, and the top one takes the lighter green.
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        const float width = height * (0.62f - 0.15f * t);
        Prop(*tree, "Crown", PrimitiveShape::Cone, {0.0f, height * (0.42f + 0.2f * t), 0.0f},
             {width, height * 0.42f, width}, tier == 2 ? Rgb(0x2F8F4E) : Rgb(0x23703E));
    }
}

}  // namespace

MenuShowcase* MenuShowcase::Build(Runtime& runtime, const GameContent* content) {
    GameObject* stage = runtime.CreateObject("Showcase");
    auto* showcase = stage->AddComponent<MenuShowcase>();

    showcase->camera = runtime.CreateObject("MenuCamera", stage)->AddComponent<VirtualCamera>();
    showcase->camera->lens.fieldOfView = kFieldOfView;

    // The numbers fit shapes one unit tall, centred on their origin: the ground's top is at -0.05
    // + 0.05 = 0. The clearing ends at 0.01, just above it, so the two discs don't share a plane
    // and flicker.
    Prop(*stage, "Ground", PrimitiveShape::Cylinder, {0.0f, -0.05f, 0.0f}, {90.0f, 0.1f, 90.0f},
         Rgb(0x2E6B4A));
    Prop(*stage, "Clearing", PrimitiveShape::Cylinder, {0.0f, -0.02f, 0.0f}, {9.0f, 0.06f, 9.0f},
         Rgb(0x3F8A57));
    Prop(*stage, "Pedestal", PrimitiveShape::Cylinder, {0.0f, 0.15f, 0.0f}, {3.2f, 0.3f, 3.2f},
         Rgb(0x8C8AA8));
    Prop(*stage, "PedestalTop", PrimitiveShape::Cylinder, {0.0f, 0.31f, 0.0f}, {2.9f, 0.04f, 2.9f},
         Rgb(0xB3B1CC));
    Prop(*stage, "Ring", PrimitiveShape::Cylinder, {0.0f, 0.27f, 0.0f}, {3.34f, 0.06f, 3.34f}, Rgb(0xFFC531),
         {}, 0.3f);

    // Firs in a half ring behind the hero, and a few crystals that catch the light.
    const float firs[][3] = {{-7.0f, -6.0f, 3.6f}, {-4.2f, -8.5f, 4.4f}, {-0.8f, -10.0f, 5.0f},
                             {3.0f, -9.0f, 4.2f},  {6.4f, -6.8f, 3.8f},  {9.0f, -3.0f, 3.2f},
                             {-9.5f, -2.5f, 3.0f}, {11.0f, -8.0f, 4.6f}, {-11.5f, -8.5f, 4.8f}};
    // A row holds x, z and the height, in that order; y is 0 because a fir is built up from its
    // foot.
    for (const auto& f : firs) Fir(*stage, {f[0], 0.0f, f[1]}, f[2]);
    const float crystals[][3] = {{-2.6f, -1.2f, 0.8f}, {2.8f, -0.6f, 0.6f}, {1.8f, -2.4f, 1.0f}};
    // Rows are x, z and height again. The box is raised by half its height to stand on the ground,
    // and the turn comes from x, so the three differ: -78, 84 and 54 degrees.
    for (const auto& c : crystals)
        Prop(*stage, "Crystal", PrimitiveShape::Box, {c[0], c[2] * 0.5f, c[1]},
             {c[2] * 0.4f, c[2], c[2] * 0.4f}, Rgb(0x7FD3FF), {12.0f, 30.0f * c[0], 8.0f}, 0.7f);

    // Every hero, on a turntable, each idling under his own animator; the chosen one
    // stands there (the hero shop shows the one on view).
    GameObject* turntable = runtime.CreateObject("Turntable", stage);
    // 0.33 is the upper face of PedestalTop, 0.31 + 0.04 / 2. Changing the pedestal's height means
    // changing this too, or the hero floats or sinks.
    turntable->transform().SetLocalPosition({0.0f, 0.33f, 0.0f});
    const auto heroes = content ? HeroContentReader::Find(*content) : nullptr;
    // Without hero content one undressed model is still made, so id 0 has something to show.
    const std::size_t count = heroes ? heroes->heroes.size() : 1;
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* hero = runtime.CreateObject("Hero", turntable);
        hero->AddComponent<Animator>();
        auto* model = runtime.CreateObject("Mesh", hero)->AddComponent<HeroModel>();
        // The content pointer can be dereferenced here because heroes is only found when content
        // is not null.
        if (heroes) HeroSceneBuilder::Dress(*model, heroes->heroes[i].get(), *content);
        hero->SetActive(false);
        showcase->heroes.push_back(hero);
    }
    showcase->hero = turntable;
    // Comes after the loop, since ShowHero checks the id against the filled list and every hero
    // was left inactive.
    showcase->ShowHero(HeroManager::StoredHero(static_cast<int>(count)));

    auto* sparks = runtime.CreateObject("Sparks", stage)->AddComponent<ParticleSystem>();
    sparks->transform().SetLocalPosition({0.0f, 0.4f, 0.0f});
    sparks->loop = true;
    sparks->playOnEnable = true;
    sparks->rateOverTime = 14.0f;
    sparks->lifetime = {1.6f, 2.6f};
    sparks->speed = {0.4f, 1.0f};
    sparks->size = {0.08f, 0.16f};
    sparks->emitRadius = 1.6f;
    sparks->upwardBias = 1.0f;
    sparks->gravity = {0.0f, 0.5f, 0.0f};
    sparks->drag = 0.2f;
    sparks->startColor = Rgb(0xFFE680);
    sparks->startColorAlt = Rgb(0x9BE7FF);
    showcase->sparks = sparks;
    return showcase;
}

// The range check comes before the loop because an unknown id would match no index and hide every
// hero, leaving the pedestal empty.
void MenuShowcase::ShowHero(int id) {
    if (id < 0 || id >= static_cast<int>(heroes.size())) return;
    for (std::size_t i = 0; i < heroes.size(); ++i) heroes[i]->SetActive(static_cast<int>(i) == id);
    _shown = id;
}

// The comparison is strict, so a square screen gets the upright framing.
MenuShowcase::Framing MenuShowcase::FramingFor(glm::vec2 screen) {
    Framing framing;
    if (screen.x > screen.y) {
        framing.spot = {0.25f, 0.6f};
        framing.height = 0.4f;
    } else {
        framing.spot = {0.5f, 0.33f};
        framing.height = 0.25f;
    }
    return framing;
}

void MenuShowcase::OnEnabled() {
    SceneRenderer& renderer = runtime().system<SceneRenderer>();
    // These must be read before the assignments below, or OnDisabled would restore the menu's own
    // look. The light is kept whole although only two of its fields change.
    _sky = renderer.clearColor;
    _fog = renderer.fogColor;
    _fogStart = renderer.fogStart;
    _fogEnd = renderer.fogEnd;
    _light = renderer.light;
    renderer.clearColor = kSky;
    // Fog of the sky's colour lets the far ground and firs fade into the background without a
    // visible edge.
    renderer.fogColor = glm::vec3(kSky);
    renderer.fogStart = 14.0f;
    renderer.fogEnd = 40.0f;
    renderer.light.direction = glm::normalize(glm::vec3(-0.5f, -0.8f, -0.6f));
    renderer.light.ambientSky = {0.5f, 0.52f, 0.78f};
    Frame(runtime().system<UiSystem>().screenSize());
}

void MenuShowcase::OnDisabled() {
    SceneRenderer& renderer = runtime().system<SceneRenderer>();
    renderer.clearColor = _sky;
    renderer.fogColor = _fog;
    renderer.fogStart = _fogStart;
    renderer.fogEnd = _fogEnd;
    renderer.light = _light;
}

void MenuShowcase::OnFrame() {
    // Unscaled time keeps the hero turning when the game's time scale is 0. At 18 degrees a second
    // a full turn takes 20 seconds.
    if (hero) hero->transform().Rotate({0.0f, kTurnSpeed * Time::unscaledDeltaTime(), 0.0f});
    // Repeated each frame so that a resized window or a rotated device is reframed at once.
    Frame(runtime().system<UiSystem>().screenSize());
}

void MenuShowcase::Frame(glm::vec2 screen) {
    // The width is divided by the height below, so an empty screen leaves the camera where it was.
    if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return;
    const Framing framing = FramingFor(screen);
    const float tanHalf = std::tan(kFieldOfView * 0.5f * 3.14159265f / 180.0f);
    // At distance d the view is 2 * d * tanHalf tall, so this solves for the d at which 2.8 units
    // fill the wanted share. Upright, a share of 0.25 gives about 17.8 units; wide, 0.4 gives
    // about 11.1.
    const float distance = kHeroHeight / (2.0f * tanHalf * framing.height);
    const float pitch = kPitch * 3.14159265f / 180.0f;
    const glm::vec3 back{0.0f, std::sin(pitch), std::cos(pitch)};
    const glm::vec3 right{-1.0f, 0.0f, 0.0f};  // the camera looks toward -z, so its right is -x
    const glm::vec3 up{0.0f, std::cos(pitch), -std::sin(pitch)};
    // Looking past the hero by the spot's offset from the middle puts him on the spot.
    const float halfHeight = distance * tanHalf;
    const float halfWidth = halfHeight * screen.x / screen.y;
    // Offsets are measured in the plane through the target, where the half height is 3.5 for the
    // wide framing. On a 16:9 screen the half width is about 6.2, so spot x 0.25 moves the target
    // about 3.1 to the right and the hero appears left of the middle. Spot y 0.6 moves it 0.7 up,
    // which puts him lower.
    const glm::vec3 target = kFocus - right * ((framing.spot.x - 0.5f) * 2.0f * halfWidth) -
                             up * ((0.5f - framing.spot.y) * 2.0f * halfHeight);
    camera->transform().SetPosition(target + back * distance);
    camera->transform().LookAt(target);
}

}  // namespace wg
