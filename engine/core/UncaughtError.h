#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace wg {

// Failures that game code let escape and that a safety net of the runtime caught so the
// frame could go on (a component hook, a routine, a tick handler, a contact callback, a
// scene build). Each is logged as an error and announced, so that whoever cares (a
// match's replay, kept for a bug report) hears of it.
class UncaughtError {
public:
    static void Report(std::string_view message);

    // Raised with the logged message after it is logged.
    static inline Event<const std::string&> onReported;
};

}  // namespace wg
