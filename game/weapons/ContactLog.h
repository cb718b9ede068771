#pragma once

#include <string_view>

namespace wg {

// A diagnostic line that contacts write ("Trigger", "col inside"). A crowd makes
// hundreds of contacts a second, so each kind of line (one ContactLog each) goes
// to the log at most once per second of game time.
class ContactLog {
public:
    // Writes `line` unless this kind of line was written less than a second ago.
    void Write(std::string_view line);

private:
    double _last = -1.0;  // game time of the last line written; -1 for none
};

}  // namespace wg
