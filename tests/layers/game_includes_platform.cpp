// Compiled by the layer tests with the game's include flags: no platform is there.
#include "platform/headless/HeadlessPlatform.h"
