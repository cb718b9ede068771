#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wg {

class Runtime;

// Diagnostic lines that contacts write ("Trigger", "col inside"). A crowd makes
// hundreds of contacts a second, so each kind of line goes to the log at most
// once per second of game time. Kept per runtime, like its clock.
class ContactLog {
public:
    explicit ContactLog(Runtime& /*runtime*/) {}

    // Writes `line` unless a line of `kind` was written less than a second ago.
    static void Write(std::string_view kind, std::string_view line);
    static void Write(std::string_view line) { Write(line, line); }

private:
    std::map<std::string, double, std::less<>> _last;  // game time of each kind's last line
};

}  // namespace wg
