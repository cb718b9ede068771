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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EnemySO.h"
#include "game/enemies/AttackWarning.h"
#include "game/enemies/BossController.h"
#include "game/enemies/BossEvents.h"
#include "game/enemies/DeathEffect.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyFeedback.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"
#include "game/enemies/HitEffect.h"
#include "game/enemies/SkillArea.h"

namespace wg::EnemyTemplates {

namespace {

GameObject& Child(GameObject& parent, const std::string& name) {
    return *parent.runtime().CreateObject(name, &parent);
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
// controller finds both when its object is created. It walks the ground, so a
// crowd pressing on the hero spreads over the field rather than piling up.
void AddBody(GameObject& root, float mass, float radius, float height) {
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetGroundBound(true);
    auto* capsule = root.AddComponent<CapsuleCollider>(radius, height);
    capsule->SetCenter({0.0f, height * 0.5f, 0.0f});
}

}  // namespace

Template Enemy() {
    return Template{"Enemy", [](GameObject& root) {
                        root.tag = "Enemy";
                        AddBody(root, kEnemyMass, kEnemyRadius, kEnemyHeight);
                        auto* controller = root.AddComponent<EnemyController>();
                        controller->_hpSlider.height = kEnemyBarHeight;
                        // The look follows the type, put on at every activation.
                        root.AddComponent<EnemyModel>();
                    }};
}

Template Boss(int index, std::shared_ptr<const EnemySO> type) {
    // The type picks the look (its enemyNumber), so each chapter's boss wears its own.
    const int lookIndex = type ? type->enemyNumber() : index;
    return Template{
        std::string("Boss") + EnemyModels::BossName(lookIndex), [lookIndex, type](GameObject& root) {
            root.tag = "Enemy";
            AddBody(root, kBossMass, kBossRadius, kBossHeight);
            auto* boss = root.AddComponent<BossController>();
            boss->enemyData = type;
            boss->_hpSlider.height = kBossBarHeight;
            // Its health shows at the top of the screen, with its name (BossHealthBar).
            boss->_hpSlider.overHead = false;

            // The animator poses the mesh object as a whole: the walk, the flinch and the
            // skill's swell and spin.
            GameObject& model = Child(root, "Model");
            GameObject& mesh = Child(model, "Mesh");
            auto* look = mesh.AddComponent<EnemyModel>();
            look->SetLook(&EnemyModels::Boss(lookIndex));
            look->posed = false;
            boss->_meshObj = &mesh;
            boss->_model = look;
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
            boss->_warning = AttackWarning::Build(root, kSkillRadius);

            GameObject& deathPS = Child(root, "DeathPS");
            Child(deathPS, "Flash");
            Child(deathPS, "Smoke");
            GameObject& shards = Child(deathPS, "Shards");
            auto* shardLook = shards.AddComponent<EnemyModel>();
            shardLook->SetLook(&EnemyModels::Shards());
            shardLook->posed = false;
            deathPS.SetActive(false);
            boss->_deathPS = &deathPS;
        }};
}

Template Feedback() {
    return Template{"EnemyFeedback", [](GameObject& root) {
                        auto* canvas = root.AddComponent<Canvas>();
                        // Under the match's own interface.
                        canvas->sortingOrder = kFeedbackSortingOrder;
                        root.AddComponent<RectTransform>();
                        root.AddComponent<EnemyFeedback>();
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
                        // Bright sparks thrown out flat, over the puff.
                        GameObject& sparks = Child(root, "Sparks");
                        sparks.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
                        auto* flash = sparks.AddComponent<ParticleSystem>();
                        flash->duration = 0.3f;
                        flash->bursts = {{0.0f, 16}};
                        flash->lifetime = {0.2f, 0.45f};
                        flash->speed = {5.0f, 9.0f};
                        flash->size = {0.1f, 0.2f};
                        flash->upwardBias = 0.15f;
                        flash->gravity = {0.0f, -4.0f, 0.0f};
                        flash->startColor = glm::vec4(1.0f, 0.95f, 0.7f, 1.0f);
                        flash->startColorAlt = glm::vec4(1.0f, 1.0f, 1.0f, 1.0f);
                        flash->maxParticles = 96;
                    }};
}

}  // namespace wg::EnemyTemplates
