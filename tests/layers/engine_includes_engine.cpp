// Compiled by the layer tests with the engine's include flags: its own headers are there.
#include "engine/core/Runtime.h"
