#include "engine/physics/PhysicsWorld.h"

namespace wg {

void PhysicsWorld::Step(float) {}

}  // namespace wg
