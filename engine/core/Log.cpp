/*
 * Routes each log line to one destination, chosen under a single mutex. Emit offers the line to
 * the innermost capture first, then to the current sink. The file sink tracks its own size so that
 * it can rotate before a line would exceed the limit. Switching sinks closes the open file first.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <system_error>

namespace wg {

namespace {
// Guards activeCapture, sink and logFile. LogFile takes no lock itself, so its callers must hold
// this one, and nothing called under it may log, as the mutex is not recursive.
std::mutex logMutex;
LogCapture* activeCapture = nullptr;

enum class Sink { StandardError, File, Nowhere };
Sink sink = Sink::StandardError;

struct LogFile {
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::uintmax_t maxBytes = 0;
    std::uintmax_t size = 0;

    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
    }
    bool Open(const char* mode) {
        file = std::fopen(path.c_str(), mode);
        std::error_code ignored;
        // Existing content counts towards the limit when appending. file_size reports failure as
        // -1, the largest unsigned value, which would force a rotation at once, so it becomes 0.
        size = file ? std::filesystem::file_size(path, ignored) : 0;
        if (size == static_cast<std::uintmax_t>(-1)) size = 0;
        return file != nullptr;
    }
    void Write(const char* prefix, std::string_view message) {
        const std::uintmax_t bytes = std::char_traits<char>::length(prefix) + message.size() + 1;
        // With maxBytes 100 and size 90, an error line of 10 characters needs 7 + 10 + 1 = 18
        // bytes and rotates first. An empty file never rotates, so a line longer than the limit is
        // still written.
        if (size > 0 && size + bytes > maxBytes) {
            Close();
            std::error_code ignored;
            std::filesystem::rename(path, Log::PreviousFile(path), ignored);
            // On failure file is null and size 0, so later lines are dropped until a sink is
            // chosen again.
            if (!Open("w")) return;
        }
        if (!file) return;
        std::fprintf(file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
        std::fflush(file);
        size += bytes;
    }
};
LogFile logFile;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::Emit(LogLevel level, std::string_view message, bool alert) {
    std::lock_guard lock(logMutex);
    // A capture takes alerts too, and nothing reaches standard error or the file.
    if (activeCapture) {
        activeCapture->_lines.push_back({level, std::string(message)});
        return;
    }
    // Skipped when standard error is already the sink, so an alert is not printed twice.
    if (alert && sink != Sink::StandardError)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    switch (sink) {
        case Sink::StandardError:
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
            break;
        case Sink::File:
            logFile.Write(Prefix(level), message);
            break;
        case Sink::Nowhere:
            break;
    }
}

void Log::ToStandardError() {
    std::lock_guard lock(logMutex);
    logFile.Close();
    sink = Sink::StandardError;
}

bool Log::ToFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::lock_guard lock(logMutex);
    logFile.Close();
    logFile.path = path;
    logFile.maxBytes = maxBytes;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const bool opened = logFile.Open("a");
    sink = opened ? Sink::File : Sink::Nowhere;
    return opened;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(logMutex);
    logFile.Close();
    sink = quiet ? Sink::Nowhere : Sink::StandardError;
}

std::filesystem::path Log::PreviousFile(const std::filesystem::path& path) {
    std::filesystem::path previous = path;
    previous += ".1";
    return previous;
}

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
    // Captures form a stack through _outer, so they must be destroyed in the reverse order of
    // their creation.
    _outer = activeCapture;
    activeCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    activeCapture = _outer;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    int count = 0;
    for (const Line& line : _lines)
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

}  // namespace wg
