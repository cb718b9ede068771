// libFuzzer target for loading the profile file: arbitrary bytes must never
// crash or hang the loader, and a document it accepts must come back
// unchanged through a save and a load.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/profile/CultureNumber.h"
#include "game/profile/GameData.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "profile_load_fuzzer: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Numbers typed by hand go through the culture parser; it must cope with anything.
    const std::string_view number = text.substr(0, 256);
    (void)wg::CultureNumber::Parse(number, wg::CultureNumber::RuRu());
    (void)wg::CultureNumber::Parse(number, wg::CultureNumber::EnUs());

    std::string error;
    const auto loaded = wg::GameData::FromJson(text, &error);
    if (!loaded) {
        if (error.empty()) Fail("a refused document gave no reason", std::string(text));
        return 0;
    }

    const std::string saved = loaded->ToJson();
    std::string wrong;
    const auto reloaded = wg::GameData::FromJson(saved, &error, &wrong);
    if (!reloaded) Fail("a saved profile does not load again", saved);
    if (!(*reloaded == *loaded)) Fail("a saved profile loads with other values", saved);
    if (!wrong.empty()) Fail("a saved profile has members of the wrong type", wrong);
    if (reloaded->ToJson() != saved) Fail("saving the reloaded profile gives other text", saved);
    return 0;
}
