// Compiled by the layer tests with the game's include flags: the engine and the game are there.
#include "engine/core/Runtime.h"
#include "game/core/Ticker.h"
