/*
 * Takes the page's two numeric flags out of the argument list and hands the other arguments, in
 * their order, to ParseAppOptions, whose options and error become part of the result. A bad number
 * returns at once, before ParseAppOptions runs.
 */
#include "app/web/WebOptions.h"

#include <cstdlib>

namespace wg {

namespace {

bool ParseNumber(const std::string& text, float low, float high, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof must have used up the whole text, so "2x" fails. The range test is written as a
    // negation so that "nan", which strtof accepts, fails too.
    if (end != text.c_str() + text.size() || !(value >= low && value <= high)) return false;
    out = value;
    return true;
}

}  // namespace

WebOptionsResult ParseWebOptions(const std::vector<std::string>& args) {
    WebOptionsResult result;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A flag at the end of the list gets an empty value, which ParseNumber rejects.
        const std::string value = i + 1 < args.size() ? args[i + 1] : std::string();
        if (arg == "--speed") {
            if (!ParseNumber(value, 0.1f, 64.0f, result.options.speed)) {
                result.error = "--speed expects a number from 0.1 to 64";
                return result;
            }
            ++i;
        } else if (arg == "--answer-delay") {
            if (!ParseNumber(value, 0.0f, 3600.0f, result.options.answerDelay)) {
                result.error = "--answer-delay expects seconds from 0 to 3600";
                return result;
            }
            ++i;
        } else {
            rest.push_back(arg);
        }
    }
    AppOptionsResult app = ParseAppOptions(rest);
    result.options.app = app.options;
    result.error = app.error;
    return result;
}

}  // namespace wg
