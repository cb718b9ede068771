#pragma once

#include "engine/core/Component.h"

namespace wg {

// Marks a place where enemies, bosses and bonuses appear; only its position is used.
class SpawnPoint : public Component {};

}  // namespace wg
