#include "game/weapons/ContactLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace wg {

void ContactLog::Write(std::string_view line) {
    const double now = Time::time();
    // A clock behind the last line belongs to a new runtime: its first line is written.
    if (_last >= 0.0 && now >= _last && now - _last < 1.0) return;
    _last = now;
    Log::Info(line);
}

}  // namespace wg
