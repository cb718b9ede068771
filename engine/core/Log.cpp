#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace wg {

namespace {
std::mutex logMutex;
LogCapture* activeCapture = nullptr;
bool quietLog = false;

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

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(logMutex);
    if (activeCapture) {
        activeCapture->_lines.push_back({level, std::string(message)});
        return;
    }
    if (quietLog) return;
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(logMutex);
    quietLog = quiet;
}

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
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
