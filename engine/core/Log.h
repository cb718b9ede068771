#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

enum class LogLevel { Info, Warning, Error };

// The diagnostic log: what the game notes for its developers, not messages
// for the player. Lines go to one place: standard error (at first), a file,
// or nowhere; while a capture is active they go to it instead, so tests can
// read what the game reported.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message) { Emit(level, message, false); }
    // An error the player must hear of (progress that could not be saved):
    // written to standard error wherever the log goes, and to the log as well.
    static void Alert(std::string_view message) { Emit(LogLevel::Error, message, true); }

    static void ToStandardError();
    // Appends lines to `path` (its folder made when missing), each flushed as
    // written. A line that would take the file past maxBytes first turns it
    // into `path` + ".1", replacing the one before, and starts it anew, so the
    // log never holds much more than twice maxBytes. False, with the lines
    // going nowhere, when the file cannot be opened.
    static bool ToFile(const std::filesystem::path& path, std::uintmax_t maxBytes);
    // Nowhere (quiet), or back to standard error.
    static void SetQuiet(bool quiet);

    // The name of the file before `path` in a rotation: "game.log" -> "game.log.1".
    static std::filesystem::path PreviousFile(const std::filesystem::path& path);

private:
    static void Emit(LogLevel level, std::string_view message, bool alert);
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
