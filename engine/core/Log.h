#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wg {

enum class LogLevel { Info, Warning, Error };

// The diagnostic log. Lines go to standard error unless a capture is active,
// so tests can read what the game reported.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // An error the player must hear of (progress that could not be saved):
    // written to standard error even while the log is quiet.
    static void Alert(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Silences standard error (e.g. for headless runs whose output is JSON);
    // alerts still get through.
    static void SetQuiet(bool quiet);

private:
    static void Emit(LogLevel level, std::string_view message, bool evenWhenQuiet);
};

// Collects every log line written while it lives (innermost capture wins).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<Line> _lines;
    LogCapture* _outer;
};

}  // namespace wg
