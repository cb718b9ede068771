#pragma once

#include <cstdint>
#include <filesystem>

#include "app/AppOptions.h"

namespace wg {

// The game's diagnostic log is for its developers: it goes to standard error
// only when asked for (--log), otherwise to this file in the data folder,
// which turns over into "waveguard.log.1" at its limit. A windowed game thus
// never writes it to the terminal it was started from.
inline constexpr const char* kLogFileName = "waveguard.log";
inline constexpr std::uintmax_t kLogFileBytes = 1024 * 1024;

// Sends the log where the options say, the file being in `dataFolder`.
void RouteDiagnosticLog(const AppOptions& options, const std::filesystem::path& dataFolder);

}  // namespace wg
