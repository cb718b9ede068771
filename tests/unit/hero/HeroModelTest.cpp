/*
 * Plays a hero built by HeroField through game steps and checks what his model shows: animator
 * states, the tilt of the body, footfall sounds and the material's colour. The tests act through
 * the stick, BaseAttack, GetHit and Revive, and let steps run before they read the animator or the
 * mesh. Numbers that shape the hero are set on the field before Make, while later changes go
 * straight to his members.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/HeroSounds.h"
#include "game/hero/StepScript.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

using test::HeroField;

TEST(HeroModelLook, ShowsWalkingAttackingBeingHitDyingAndReviving) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    Animator& animator = *hero.GetComponent<Animator>();
    ASSERT_EQ(hero._animatorController, &animator);
    field.Steps(1);
    EXPECT_EQ(animator.currentState(), "Idle");

    field.stick->Set(0.0f, 1.0f);
    field.Steps(2);
    EXPECT_EQ(animator.currentState(), "Walk");
    field.stick->Set(0.0f, 0.0f);

    hero.BaseAttack();
    field.Steps(1);
    EXPECT_EQ(animator.currentState(), "Attack");
    field.runner.GameSeconds(1.0f);
    EXPECT_EQ(animator.currentState(), "Idle");

    hero.GetHit({}, {}, 3, 10, nullptr);
    field.Steps(1);
    EXPECT_EQ(animator.currentState(), "GetHit");

    // Half a second outlasts the 0.4 s pause after a hit; sooner, the second hit would be ignored.
    // With a defence of 0.1 it takes 9 from a health of 1, which kills.
    field.runner.GameSeconds(0.5f);
    hero._curHealth = 1.0f;
    hero.GetHit({}, {}, 3, 10, nullptr);
    field.runner.GameSeconds(1.0f);
    EXPECT_EQ(animator.currentState(), "Death");
    // Lying on the ground: the body's up axis is level.
    const GameObject* body = field.meshObj->FindChild("Body");
    ASSERT_NE(body, nullptr);
    // The height of the up axis is the cosine of the tilt, so 0.1 allows about six degrees off
    // level.
    EXPECT_NEAR(body->transform().up().y, 0.0f, 0.1f);
    // Weapons fire at nobody now; a late swing must not stand him up.
    hero.BaseAttack();
    field.Steps(2);
    EXPECT_EQ(animator.currentState(), "Death");

    hero.Revive();
    field.Steps(1);
    EXPECT_EQ(animator.currentState(), "Revive");
    field.runner.GameSeconds(1.5f);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_NEAR(body->transform().up().y, 1.0f, 0.05f);
}

TEST(HeroModelLook, FootfallsOfTheWalkCallTheStepScript) {
    HeroField field;
    field.heroData.heroSpeed = 2.0f;
    field.Make();
    auto* step = field.meshObj->GetComponent<StepScript>();
    struct Heard : Object {
        int steps = 0;
    } heard;
    // The comparison adds 1 for a step and 0 for another sound.
    HeroSounds::played.AddListener(heard, [&](HeroSound s) { heard.steps += s == HeroSound::Step; });

    field.runner.GameSeconds(1.0f);  // standing: no footfalls
    EXPECT_EQ(heard.steps, 0);
    field.stick->Set(1.0f, 0.0f);
    field.runner.GameSeconds(1.0f);
    EXPECT_GE(heard.steps, 2);
    EXPECT_TRUE(step->_effect->isAlive());
}

TEST(HeroModelLook, AHitFlashesTheBodyAndFadesBackToTheHerosOwnMaterial) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    HeroModel& model = *field.meshObj->GetComponent<HeroModel>();
    MeshRenderer& body = *model.renderer();
    field.Steps(1);
    const glm::vec4 rest = body.material.color;
    EXPECT_EQ(&model.material(), &hero._tempMaterial);

    hero.GetHit({}, {}, 3, 10, nullptr);
    field.Steps(1);
    EXPECT_GT(body.material.color.x, rest.x + 0.3f);
    field.runner.GameSeconds(0.5f);
    // Exact equality: the fade has to end on the resting colour itself, not close to it.
    EXPECT_EQ(body.material.color, rest);

    // The material is the hero's own copy: changing it shows on him only.
    hero._tempMaterial.color = glm::vec4(0, 1, 0, 1);
    field.Steps(1);
    EXPECT_EQ(body.material.color, glm::vec4(0, 1, 0, 1));
}

}  // namespace
}  // namespace wg
