/*
 * Limits contact lines by keeping the game time of each kind's last written line.
 */
#include "game/weapons/ContactLog.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace wg {

void ContactLog::Write(std::string_view kind, std::string_view line) {
    Runtime& runtime = Runtime::Current();
    auto& last = runtime.system<ContactLog>()._last;
    const double now = runtime.clock().gameTime;
    auto it = last.find(kind);
    // A dropped line leaves the stored time alone, so a constant stream still gets through.
    if (it != last.end() && now - it->second < 1.0) return;
    if (it == last.end())
        last.emplace(std::string(kind), now);
    else
        it->second = now;
    Log::Info(line);
}

}  // namespace wg
