/*
 * Finds the hero by tag and passes his position to the agent; without a hero, goal stays null and
 * no path is set.
 */
#include "game/enemies/NavMeshEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/enemies/NavMeshAgent.h"

namespace wg {

void NavMeshEnemy::OnFirstActive() {
    GameObject* hero = runtime().FindWithTag("Player");
    if (!hero) return;
    goal = &hero->transform();
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->SetDestination(goal->position());
}

}  // namespace wg
