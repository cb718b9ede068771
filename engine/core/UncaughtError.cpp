/*
 * Logs the message first, then gives listeners a string built for the call.
 */
#include "engine/core/UncaughtError.h"

#include "engine/core/Log.h"

namespace wg {

void UncaughtError::Report(std::string_view message) {
    Log::Error(message);
    onReported.Invoke(std::string(message));
}

}  // namespace wg
