#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "tests/unit/hero/HeroField.h"

namespace wg {
namespace {

using test::HeroField;
using Pose = HeroModel::Pose;

TEST(HeroModelLook, ShowsWalkingAttackingBeingHitDyingAndReviving) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    HeroModel& model = *field.meshObj->GetComponent<HeroModel>();
    field.Steps(1);
    EXPECT_EQ(model.pose(), Pose::Idle);

    field.stick->Set(0.0f, 1.0f);
    field.Steps(2);
    EXPECT_EQ(model.pose(), Pose::Walk);
    field.stick->Set(0.0f, 0.0f);

    hero.BaseAttack();
    field.Steps(1);
    EXPECT_EQ(model.pose(), Pose::Attack);
    field.runner.GameSeconds(0.5f);
    EXPECT_EQ(model.pose(), Pose::Idle);

    hero.GetHit({}, {}, 3, 10, nullptr);
    field.Steps(1);
    EXPECT_EQ(model.pose(), Pose::Hit);

    field.runner.GameSeconds(0.5f);
    hero._curHealth = 1.0f;
    hero.GetHit({}, {}, 3, 10, nullptr);
    field.runner.GameSeconds(1.0f);
    EXPECT_EQ(model.pose(), Pose::Dead);
    // Lying on the ground: the body's up axis is level.
    const GameObject* body = model.parts().front().object;
    EXPECT_NEAR(body->transform().up().y, 0.0f, 0.05f);

    hero.Revive();
    field.Steps(1);
    EXPECT_EQ(model.pose(), Pose::Revive);
    field.runner.GameSeconds(1.0f);
    EXPECT_EQ(model.pose(), Pose::Idle);
    EXPECT_NEAR(body->transform().up().y, 1.0f, 0.05f);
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
    EXPECT_EQ(body.material.color, rest);

    // The material is the hero's own copy: changing it shows on him only.
    hero._tempMaterial.color = glm::vec4(0, 1, 0, 1);
    field.Steps(1);
    EXPECT_EQ(body.material.color, glm::vec4(0, 1, 0, 1));
}

}  // namespace
}  // namespace wg
