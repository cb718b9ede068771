#include "game/enemies/NavMeshEnemy.h"

namespace wg {

void NavMeshEnemy::OnFirstActive() {}

}  // namespace wg
