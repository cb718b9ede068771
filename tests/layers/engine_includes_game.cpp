// Compiled by the layer tests with the engine's include flags: the game is not there.
#include "game/core/Ticker.h"
