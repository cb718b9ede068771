/*
 * Makes one choice from the parsed options: standard error or a size-limited file.
 */
#include "app/AppLog.h"

#include "engine/core/Log.h"

namespace wg {

void RouteDiagnosticLog(const AppOptions& options, const std::filesystem::path& dataFolder) {
    if (options.log)
        Log::ToStandardError();
    else
        Log::ToFile(dataFolder / kLogFileName, kLogFileBytes);
}

}  // namespace wg
