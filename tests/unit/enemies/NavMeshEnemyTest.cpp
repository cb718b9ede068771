#include <gtest/gtest.h>

#include "game/enemies/NavMeshAgent.h"
#include "game/enemies/NavMeshEnemy.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

// The agent is sent once, to where the hero stood when it became active, and
// walks the straight line there on the ground plane at its speed.
TEST(NavMeshEnemy, HeadsForWhereTheHeroStoodAndStopsThere) {
    test::EnemyField field;
    field.hero->transform().SetPosition({0, 0, 0});
    GameObject* walker = field.runner.runtime().CreateObject("Walker");
    walker->transform().SetPosition({10, 0, 0});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->speed = 5.0f;
    auto* nav = walker->AddComponent<NavMeshEnemy>();
    field.Steps(1);
    ASSERT_EQ(nav->goal, &field.hero->transform());
    EXPECT_EQ(agent->destination(), glm::vec3(0, 0, 0));

    field.hero->transform().SetPosition({0, 0, 10});  // not followed
    field.runner.GameSeconds(1.0f);
    glm::vec3 p = walker->transform().position();
    EXPECT_NEAR(p.x, 5.0f, 0.15f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(walker->transform().forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-4f);

    field.runner.GameSeconds(2.0f);
    EXPECT_NEAR(glm::distance(walker->transform().position(), glm::vec3(0, 0, 0)), 0.0f, 1e-4f);
    EXPECT_FALSE(agent->hasPath());
}

}  // namespace
}  // namespace wg
