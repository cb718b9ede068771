// libFuzzer target for loading a replay file: arbitrary bytes must never crash or hang the
// loader, a refusal always says why, and a replay it accepts must come back the same
// through a save and a load. Inputs that begin like a replay are also tried with a
// checksum that fits them, so the fuzzer reaches past the checksum into every record.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/StateHash.h"
#include "game/replay/ReplayFile.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "replay_load_fuzzer: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void Check(std::string_view bytes) {
    const wg::ReplayReadResult read = wg::ReadReplay(bytes);
    if (!read.replay) {
        if (read.error.empty()) Fail("a refused replay gave no reason", std::string(bytes));
        return;
    }
    const std::string saved = wg::EncodeReplay(*read.replay);
    const wg::ReplayReadResult again = wg::ReadReplay(saved);
    if (!again.replay) Fail("a saved replay does not load again", again.error);
    if (!(*again.replay == *read.replay)) Fail("a saved replay loads with other values", saved);
    if (wg::EncodeReplay(*again.replay) != saved) Fail("saving the reloaded replay gives other bytes", saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    if (bytes.starts_with("WGREPLAY")) {
        wg::StateHash hash;
        hash.AddBytes(bytes.data(), bytes.size());
        std::string sealed(bytes);
        const std::uint64_t sum = hash.value();
        for (int i = 0; i < 8; ++i) sealed.push_back(static_cast<char>(sum >> (8 * i)));
        Check(sealed);
    }
    return 0;
}
