#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace wg {

class GameContent;
class Runtime;
class SdlPlatform;
struct Replay;

// The program's side of replays: its runtimes record their matches, and --replay plays one
// back headless or in the window.
namespace ReplayRun {

// A runtime that records its matches into the data folder's replays.
void Record(Runtime& runtime, std::uint64_t contentHash);

// The replay in `file`, or none after saying on standard error why it cannot be played.
std::optional<Replay> Load(const std::string& file);

// --replay FILE --headless: plays at full speed to the first checkpoint that differs
// (or the end), prints the outcome's JSON line and the replayed match's own, and says the
// outcome on standard error. 0 when every checkpoint and the closing line matched, 4 when
// not, 1 when the replay cannot be played.
int Headless(const std::string& file, const std::shared_ptr<const GameContent>& content,
             std::uint64_t contentHash);

#ifdef WAVEGUARD_HAS_PLATFORM
// Plays a replay in the window, with a bar for pause and 1x, 2x and 4x (also Space, 1, 2,
// 4 and Right to step a paused replay; Escape or closing the window ends it). It runs
// until closed, or for --frames frames; the outcome is printed as headless. `replay` is
// named `name` in messages.
int InWindow(SdlPlatform& window, Replay replay, const std::string& name,
             const std::shared_ptr<const GameContent>& content, std::uint64_t contentHash,
             const AppOptions& options);
#endif

}  // namespace ReplayRun

}  // namespace wg
