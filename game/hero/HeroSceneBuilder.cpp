#include "game/hero/HeroSceneBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/input/Joystick.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStyle.h"
#include "game/content/GameContent.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/HPSlider.h"
#include "game/hero/HeroContentReader.h"
#include "game/hero/HeroLooks.h"
#include "game/hero/HeroManager.h"
#include "game/hero/HeroModel.h"
#include "game/hero/LevelUpBeam.h"
#include "game/hero/LowHealthWarning.h"
#include "game/hero/MoveStick.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/StepScript.h"
#include "game/hero/XPSlider.h"
#include "game/hero/XPSpawner.h"
#include "game/profile/ShopData.h"
#include "game/profile/UpgradeContentReader.h"
#include "game/ui/HudLayout.h"
#include "game/ui/HudWidget.h"
#include "game/ui/SignalLooks.h"
#include "game/weapons/WeaponKindData.h"

namespace wg::HeroSceneBuilder {

namespace {

// Turning rate of the hero, radians per second: a half turn in about 0.3 s.
constexpr float kRotateSpeed = 10.0f;
// The pre-made gems wait here, active, out of the hero's reach.
const glm::vec3 kGemHolder{0.0f, -200.0f, 0.0f};
// How near a pickup must come to start flying in: the hero's pickup volume
// plus the pickup's own.
constexpr float kPickupRange = 1.5f;
constexpr float kGemRadius = 0.4f;
constexpr float kBonusRadius = 0.6f;

GameObject& Look(GameObject& parent, const char* name, PrimitiveShape shape, const glm::vec3& at,
                 const glm::vec3& size, const glm::vec4& color, const glm::vec3& euler = glm::vec3(0.0f)) {
    GameObject* part = parent.runtime().CreateObject(name, &parent);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalRotation(QuatFromEuler(euler));
    part->transform().SetLocalScale(size);
    Material material{color};
    material.emissive = glm::vec3(color) * 0.35f;
    part->AddComponent<MeshRenderer>(shape, material);
    return *part;
}

// A short burst of sparks in the pickup's colour.
ParticleSystem* Effect(GameObject& parent, const char* name, const glm::vec4& color, int count) {
    auto* effect = parent.runtime().CreateObject(name, &parent)->AddComponent<ParticleSystem>();
    effect->duration = 0.3f;
    effect->bursts = {{0.0f, count}};
    effect->startColor = color;
    effect->startColorAlt = glm::mix(color, glm::vec4(1.0f), 0.5f);
    effect->speed = {1.5f, 3.5f};
    effect->lifetime = {0.3f, 0.6f};
    effect->upwardBias = 0.8f;
    effect->gravity = {0.0f, -2.0f, 0.0f};
    return effect;
}

GameObject* Bonus(Runtime& runtime, const char* tag) {
    GameObject* bonus = runtime.CreateObject(tag);
    bonus->tag = tag;
    // Each pickup a shape of its own (see SignalLooks): a disc, a diamond, a flask.
    if (std::string_view(tag) == "Coin") {
        Look(*bonus, "Coin", PrimitiveShape::Cylinder, {0, 0.5f, 0}, {0.6f, 0.1f, 0.6f},
             SignalLooks::kCoin.color, {90, 0, 0});
    } else if (std::string_view(tag) == "Gem") {
        Look(*bonus, "Gem", PrimitiveShape::Cone, {0, 0.68f, 0}, {0.5f, 0.36f, 0.5f},
             SignalLooks::kGem.color);
        Look(*bonus, "GemPoint", PrimitiveShape::Cone, {0, 0.32f, 0}, {0.5f, 0.36f, 0.5f},
             SignalLooks::kGem.color, {180, 0, 0});
    } else {
        Look(*bonus, "Flask", PrimitiveShape::Sphere, {0, 0.4f, 0}, glm::vec3(0.55f),
             SignalLooks::kPotion.color);
        Look(*bonus, "Neck", PrimitiveShape::Cylinder, {0, 0.75f, 0}, {0.2f, 0.25f, 0.2f}, Rgb(0xEDE7F6));
    }
    bonus->AddComponent<SphereCollider>(kBonusRadius)->SetTrigger(true);
    bonus->SetActive(false);
    return bonus;
}

}  // namespace

void AddBody(GameObject& hero) {
    auto* body = hero.AddComponent<Rigidbody>();
    body->SetMass(5.0f);
    body->SetLinearDamping(1.0f);
    // The field is flat and the hero's moves never change his height.
    body->SetUseGravity(false);
    hero.AddComponent<CapsuleCollider>(0.45f, 2.0f)->SetCenter({0.0f, 1.0f, 0.0f});
    // The pickup volume: a child, so it is not "the hero's collider" that
    // death turns into a trigger, but its contacts still reach the hero.
    GameObject* range = hero.runtime().CreateObject("PickupRange", &hero);
    range->AddComponent<SphereCollider>(kPickupRange)->SetTrigger(true);
}

Template Gem() {
    return Template{"XP", [](GameObject& gem) {
                        gem.tag = "XP";
                        gem.AddComponent<SphereCollider>(kGemRadius)->SetTrigger(true);
                        Look(gem, "Crystal", PrimitiveShape::Box, {0, 0.4f, 0}, glm::vec3(0.3f),
                             SignalLooks::kExperience.color, {45, 0, 45});
                    }};
}

void Dress(HeroModel& model, const HeroRecord* hero, const GameContent& content) {
    if (!hero) return;
    std::string weapon;
    if (const auto data = content.Find<WeaponKindData>("weapon", hero->weapon))
        weapon = data->levels[0].info.Image;
    model.Dress(HeroLooks::Find(hero->model), hero->color, hero->accent, weapon);
}

PlayerMoveController* Build(Runtime& runtime, const GameContent& content, WeaponCatalog* weapons) {
    auto* camera = runtime.CreateObject("Camera")->AddComponent<VirtualCamera>();
    camera->damping = 0.2f;
    // High enough that a phone held upright sees the crowd coming a few steps off.
    camera->followOffset = {0.0f, 22.0f, -14.0f};

    GameObject* holder = runtime.CreateObject("XPHolder");
    holder->transform().SetPosition(kGemHolder);
    auto* gems = runtime.CreateObject("XPSpawner")->AddComponent<XPSpawner>();
    gems->_prefab = Gem();
    gems->parent = holder;

    // Built as a template, so that the hero's set-up runs once his scene
    // values are in, whether or not a scene is being loaded.
    Template hero{
        "Player", [&](GameObject& root) {
            root.tag = "Player";
            root.AddComponent<Animator>();
            AddBody(root);
            // Before the controller: it shows the chosen hero's model, which the
            // controller then dresses.
            auto* manager = root.AddComponent<HeroManager>();
            const auto heroes = HeroContentReader::Find(content);
            const std::size_t count = heroes ? heroes->heroes.size() : 1;
            for (std::size_t i = 0; i < count; ++i) {
                GameObject* mesh = runtime.CreateObject("Mesh", &root);
                Dress(*mesh->AddComponent<HeroModel>(), heroes ? heroes->heroes[i].get() : nullptr, content);
                mesh->AddComponent<StepScript>()->_effect = Effect(*mesh, "StepDust", Rgb(0xB8A488, 0.7f), 4);
                manager->heroModels.push_back(mesh);
            }

            auto* controller = root.AddComponent<PlayerMoveController>();
            controller->_meshObj = manager->heroModels.front();
            manager->hero = controller;
            manager->weapons = weapons;
            controller->_heroData = UpgradeContentReader::FindHeroData(content).get();
            controller->_upgradesData = UpgradeContentReader::FindUpgradePerLevel(content).get();
            controller->_shopData = &ShopData::Shared();
            controller->_rotateSpeed = kRotateSpeed;
            controller->_camera = camera;
            controller->_getXPPS = Effect(root, "GetXP", SignalLooks::kExperience.color, 12);
            controller->_getCoin = Effect(root, "GetCoin", SignalLooks::kCoin.color, 14);
            controller->_getGem = Effect(root, "GetGem", SignalLooks::kGem.color, 14);
            controller->_getPotion = Effect(root, "GetPotion", SignalLooks::kPotion.color, 20);

            GameObject* levelUp = runtime.CreateObject("LevelUpEffect", &root);
            LevelUpBeam::Build(*levelUp);
            controller->levelUpEffect = levelUp;
        }};
    GameObject* made = runtime.Instantiate(hero);
    camera->follow = made;
    return made->GetComponent<PlayerMoveController>();
}

void BuildHud(GameObject& canvas, PlayerMoveController& hero) {
    using namespace HudLayout;
    Joystick* joystick = Joystick::Make(canvas, "MoveStick");
    hero._joystick = joystick->gameObject().AddComponent<MoveStick>();
    joystick->restPosition = {0.5f, 0.2f};
    // The stick at rest is a widget like the others: nothing may lie under it.
    if (RectTransform* base = joystick->base.get()) base->gameObject().AddComponent<HudWidget>();

    // The health bar at the bottom middle, a heart at its left end.
    // On a plate, like every icon and number over the field.
    GameObject* health = UiFactory::MakePanel(
        canvas, "Health", Corner({0.5f, 0.0f}, kHealth, {0.0f, kHealthBottom}), kPlate, kHealth.y * 0.5f);
    health->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    health->AddComponent<HudWidget>();
    RectAnchoring bar =
        AnchoredBox({1.0f, 0.5f}, {kHealth.x - kHealth.y - 24.0f, kBarHeight}, {-12.0f, 0.0f});
    GameObject* hp = UiFactory::MakeSlider(*health, "HPSlider", bar, UiStyle::kRed, 100.0f);
    hp->GetComponent<Image>()->borderWidth = 4.0f;
    hp->GetComponent<Image>()->borderColor = Rgb(0x120F24, 0.9f);
    hero.hpSlider = hp->AddComponent<HPSlider>();
    UiFactory::MakeImage(*health, "Heart",
                         AnchoredBox({0.0f, 0.5f}, glm::vec2(kHealth.y - 12.0f), {8.0f, 0.0f}),
                         Picture::Named("heart"));
    // At low health a heart pulses over the bar's own.
    LowHealthWarning* warning = LowHealthWarning::Build(canvas);
    if (GameObject* heart = warning->heart) {
        const float side = kHealth.y + 12.0f;
        const glm::vec2 centre{-kHealth.x * 0.5f + 8.0f + (kHealth.y - 12.0f) * 0.5f,
                               kHealthBottom + kHealth.y * 0.5f};
        heart->GetComponent<RectTransform>()->anchoring =
            AnchoredBox({0.5f, 0.0f}, glm::vec2(side), centre - glm::vec2(0.0f, side * 0.5f));
    }

    // The level badge at the top left and the experience bar beside it. The badge is
    // round and wide enough for "MAX".
    GameObject* xp = UiFactory::MakeSlider(canvas, "XPSlider",
                                           TopStrip(kMargin + kBadge + 8.0f, kMargin + kPause + 24.0f,
                                                    kTop + (kBadge - kBarHeight) * 0.5f, kBarHeight),
                                           UiStyle::kBlue, 50.0f);
    xp->AddComponent<HudWidget>();
    xp->GetComponent<Image>()->borderWidth = 4.0f;
    xp->GetComponent<Image>()->borderColor = Rgb(0x120F24, 0.9f);
    RectAnchoring at = AnchoredBox({0.0f, 0.5f}, glm::vec2(kBadge), {-8.0f - kBadge, 0.0f});
    GameObject* badge = UiFactory::MakePanel(*xp, "LevelBadge", at, UiStyle::kPurple, kBadge * 0.5f);
    badge->AddComponent<HudWidget>();
    auto* disc = badge->GetComponent<Image>();
    disc->shape = ImageShape::Circle;
    disc->borderWidth = 7.0f;
    disc->borderColor = UiStyle::kYellow;
    Label* level =
        UiFactory::MakeLabel(*badge, "Level", FillParent(14.0f), "1", 56.0f)->GetComponent<Label>();
    level->autoShrink = true;
    level->wrap = false;
    Legible(level);
    xp->AddComponent<XPSlider>();
}

void BuildBonuses(Runtime& runtime, EnemySpawner& spawner) {
    spawner._coin = Bonus(runtime, "Coin");
    spawner._gem = Bonus(runtime, "Gem");
    spawner._potion = Bonus(runtime, "Potion");
}

}  // namespace wg::HeroSceneBuilder
