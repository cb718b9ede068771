#pragma once

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace wg {

// The page's options: the game's own (AppOptions) and two of the page's, for watching
// or driving an autoplayed match.
struct WebOptions {
    AppOptions app;
    float speed = 1.0f;        // --speed N: autoplay frames run per frame of real time
    float answerDelay = 0.0f;  // --answer-delay S: seconds the autopilot leaves a screen up
};

struct WebOptionsResult {
    WebOptions options;
    std::string error;  // empty when parsing succeeded
};

WebOptionsResult ParseWebOptions(const std::vector<std::string>& args);

}  // namespace wg
