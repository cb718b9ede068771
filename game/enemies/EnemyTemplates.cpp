#include "game/enemies/EnemyTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UiFactory.h"
#include "game/core/EnemySO.h"
#include "game/enemies/BossController.h"
#include "game/enemies/BossEvents.h"
#include "game/enemies/DamageText.h"
#include "game/enemies/DeathEffect.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyHPSlider.h"
#include "game/enemies/EnemyModels.h"
#include "game/enemies/HitEffect.h"
#include "game/enemies/SkillArea.h"

namespace wg::EnemyTemplates {

namespace {

GameObject& Child(GameObject& parent, const std::string& name) {
    return *parent.runtime().CreateObject(name, &parent);
}

RectAnchoring Centred(glm::vec2 size) {
    RectAnchoring a;
    a.sizeDelta = size;
    return a;
}

// A walk that loops while the enemy closes in and a flinch on each counted
// hit ("GetHit"), posing the parts of `model`.
void AddWalkAndFlinch(Animator& animator, GameObject& model) {
    animator.Bind(model);
    animator.AddState("Walk", ProceduralClips::Walk());
    animator.AddState("Hit", ProceduralClips::Hit());
    animator.AddTransition("Walk", "Hit", {Animator::Condition::Trigger("GetHit")}, 0.05f);
    animator.AddTransition("Hit", "Walk", {Animator::Condition::Done()}, 0.1f);
}

// The body the knock-backs push and the upright capsule it stands in; the
// controller finds both when its object is created.
void AddBody(GameObject& root, float mass, float radius, float height) {
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(mass);
    auto* capsule = root.AddComponent<CapsuleCollider>(radius, height);
    capsule->SetCenter({0.0f, height * 0.5f, 0.0f});
}

// A small interface that floats over its object's point of the world.
void MakeWorldCanvas(GameObject& object, glm::vec2 size) {
    object.AddComponent<Canvas>()->mode = CanvasMode::World;
    object.AddComponent<RectTransform>(Centred(size));
}

// Number and bar sit above the model; the controller finds both by type.
void AddFeedback(GameObject& root, EnemyController& controller, float barHeight) {
    GameObject& number = Child(root, "DamageText");
    MakeWorldCanvas(number, {180.0f, 90.0f});
    GameObject* label = UiFactory::MakeLabel(number, "Text", FillParent(), "", 30.0f);
    label->GetComponent<Label>()->outlineColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.85f);
    number.AddComponent<DamageText>();

    GameObject& bar = Child(root, "HPBar");
    bar.transform().SetLocalPosition({0.0f, barHeight, 0.0f});
    MakeWorldCanvas(bar, {70.0f, 9.0f});
    UiFactory::MakeSlider(bar, "Slider", Centred({70.0f, 9.0f}), UiStyle::kRed, EnemyHPSlider::kMax);
    controller._hpSlider = bar.AddComponent<EnemyHPSlider>();
    bar.SetActive(false);
}

}  // namespace

Template Enemy() {
    return Template{"Enemy", [](GameObject& root) {
                        root.tag = "Enemy";
                        AddBody(root, kEnemyMass, kEnemyRadius, kEnemyHeight);
                        auto* controller = root.AddComponent<EnemyController>();
                        GameObject& variants = Child(root, "Models");
                        for (int i = 0; i < EnemyModels::kVariantCount; ++i) {
                            GameObject& variant = Child(variants, EnemyModels::VariantName(i));
                            GameObject& mesh = Child(variant, "Mesh");
                            EnemyModels::BuildVariant(mesh, i);
                            AddWalkAndFlinch(*variant.AddComponent<Animator>(), mesh);
                            variant.SetActive(i == 0);
                        }
                        AddFeedback(root, *controller, 2.6f);
                    }};
}

Template Boss(int index, std::shared_ptr<const EnemySO> type) {
    return Template{
        std::string("Boss") + EnemyModels::BossName(index), [index, type](GameObject& root) {
            root.tag = "Enemy";
            AddBody(root, kBossMass, kBossRadius, kBossHeight);
            auto* boss = root.AddComponent<BossController>();
            boss->enemyData = type;

            GameObject& model = Child(root, "Model");
            GameObject& mesh = Child(model, "Mesh");
            EnemyModels::BuildBoss(mesh, index);
            boss->_meshObj = &mesh;
            auto* events = model.AddComponent<BossEvents>();
            auto* animator = model.AddComponent<Animator>();
            AddWalkAndFlinch(*animator, mesh);
            // The skill clip's two events switch the skill on and off.
            animator->AddState("Skill", ProceduralClips::BossSkill(kSkillClipLength));
            animator->AddTransition("Walk", "Skill", {Animator::Condition::Bool("Skill", true)}, 0.1f);
            animator->AddTransition("Hit", "Skill", {Animator::Condition::Bool("Skill", true)}, 0.1f);
            animator->AddTransition("Skill", "Walk", {Animator::Condition::Bool("Skill", false)}, 0.2f);
            animator->OnClipEvent("SkillStart", [events] { events->StartSkill(); });
            animator->OnClipEvent("SkillEnd", [events] { events->StopSkill(); });

            GameObject& skill = Child(root, "Skill");
            // Its own body keeps its contacts its own, not the boss's.
            skill.AddComponent<Rigidbody>()->SetKinematic(true);
            skill.AddComponent<SphereCollider>(kSkillRadius)->SetTrigger(true);
            auto* area = skill.AddComponent<SkillArea>();
            area->_damage = kSkillDamage;
            skill.SetActive(false);
            boss->_skill = &skill;

            GameObject& deathPS = Child(root, "DeathPS");
            Child(deathPS, "Flash");
            Child(deathPS, "Smoke");
            EnemyModels::BuildShards(Child(deathPS, "Shards"));
            deathPS.SetActive(false);
            boss->_deathPS = &deathPS;

            AddFeedback(root, *boss, 6.0f);
        }};
}

Template SpawnArea() {
    return Template{"SpawnArea", [](GameObject& root) {
                        root.tag = "Spawner";
                        // A body of its own: under a moving parent (the spawn points travel
                        // with the hero) the volume would otherwise join the parent's body
                        // and hand him its contacts.
                        root.AddComponent<Rigidbody>()->SetKinematic(true);
                        auto* box =
                            root.AddComponent<BoxCollider>(glm::vec3(kSpawnAreaSize, 4.0f, kSpawnAreaSize));
                        box->SetCenter({0.0f, 2.0f, 0.0f});
                        box->SetTrigger(true);
                    }};
}

Template DespawnVolume(const glm::vec3& size) {
    return Template{"Despawn", [size](GameObject& root) {
                        root.tag = "Despawn";
                        root.AddComponent<BoxCollider>(size)->SetTrigger(true);
                    }};
}

Template HitBurst() {
    return Template{"HitEffect", [](GameObject& root) {
                        root.AddComponent<HitEffect>();
                        GameObject& sparks = Child(root, "Sparks");
                        sparks.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
                        auto* ps = sparks.AddComponent<ParticleSystem>();
                        ps->duration = 0.3f;
                        ps->bursts = {{0.0f, 12}};
                        ps->lifetime = {0.15f, 0.35f};
                        ps->speed = {3.0f, 6.0f};
                        ps->size = {0.12f, 0.25f};
                        ps->startColor = glm::vec4(1.0f, 0.95f, 0.6f, 1.0f);
                        ps->startColorAlt = glm::vec4(1.0f, 0.6f, 0.2f, 1.0f);
                        ps->maxParticles = 64;
                    }};
}

Template DeathBurst() {
    return Template{"DeathEffect", [](GameObject& root) {
                        root.AddComponent<DeathEffect>();
                        GameObject& puff = Child(root, "Puff");
                        puff.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
                        auto* ps = puff.AddComponent<ParticleSystem>();
                        ps->duration = 0.6f;
                        ps->bursts = {{0.0f, 28}};
                        ps->lifetime = {0.4f, 0.8f};
                        ps->speed = {2.0f, 5.0f};
                        ps->size = {0.25f, 0.5f};
                        ps->startColor = glm::vec4(0.85f, 0.85f, 0.9f, 1.0f);
                        ps->startColorAlt = glm::vec4(0.95f, 0.35f, 0.3f, 1.0f);
                        ps->upwardBias = 0.7f;
                        ps->glow = false;
                        ps->maxParticles = 128;
                    }};
}

}  // namespace wg::EnemyTemplates
