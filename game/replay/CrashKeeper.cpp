/*
 * Holds a pointer to the recorded bytes, their length and a target path in static storage, where a
 * signal handler can reach them without allocating. Watch sets the path and clears the bytes,
 * Publish supplies them, and Release disarms. On a fatal signal the handler writes them once with
 * a closing tail, restores the previous action and raises the signal again. Watch must come before
 * Publish, since it resets what Publish stored.
 */
#include "game/replay/CrashKeeper.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "game/replay/ReplayFile.h"

namespace wg {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];

struct sigaction previous[kSignalCount];
std::atomic<bool> isInstalled{false};
std::atomic<bool> armed{false};
std::atomic<const char*> bytes{nullptr};
std::atomic<std::size_t> length{0};
char path[4096];
std::atomic<bool> writing{false};

void Say(const char* text) {
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take only part of the data, so the loop moves on by what was taken and retries
        // a call interrupted by a signal.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void KeepReplay() {
    // A second fault while writing (or on another thread) must not write again.
    if (!armed.load() || writing.exchange(true)) return;
    const char* data = bytes.load();
    const std::size_t size = length.load();
    if (!data || size == 0) return;
    char tail[ReplayWriter::kCrashTailSize];
    const std::size_t tailSize = ReplayWriter::CrashTail(data, size, tail);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Say("waveguard: the match's replay could not be kept: cannot write ");
        Say(path);
        Say("\n");
        return;
    }
    const bool ok = WriteAll(fd, data, size) && WriteAll(fd, tail, tailSize);
    ::fsync(fd);
    ::close(fd);
    Say(ok ? "waveguard: the crashed match's replay is kept in "
           : "waveguard: the replay could not be written to ");
    Say(path);
    Say("\n");
}

void OnFatalSignal(int signal) {
    KeepReplay();
    // Then the signal does what it did before: the previous handler (a sanitizer's, say)
    // or the default end of the process.
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signal) sigaction(signal, &previous[i], nullptr);
    raise(signal);
}

}  // namespace

void CrashKeeper::Install() {
    // A second pass would store OnFatalSignal itself as the previous action, and the handler would
    // then restore and raise itself without end.
    if (isInstalled.exchange(true)) return;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        sigemptyset(&action.sa_mask);
        // Leaves the signal unblocked inside its handler, so the raise in OnFatalSignal is
        // delivered at once.
        action.sa_flags = SA_NODEFER;
        sigaction(kSignals[i], &action, &previous[i]);
    }
}

bool CrashKeeper::installed() {
    return isInstalled.load();
}

void CrashKeeper::Watch(const std::string& file) {
    // The path is a plain array, so the handler is shut out while it is rewritten.
    armed.store(false);
    const std::size_t n = std::min(file.size(), sizeof path - 1);
    std::memcpy(path, file.data(), n);
    path[n] = '\0';
    bytes.store(nullptr);
    length.store(0);
    armed.store(true);
}

void CrashKeeper::Publish(const char* data, std::size_t size) {
    // The size first goes down to what both buffers hold, so the pair is never read mixed.
    length.store(std::min(length.load(), size));
    // When the data grows from 100 to 160 bytes, the length stays 100 until the new pointer is in
    // place.
    bytes.store(data);
    length.store(size);
}

void CrashKeeper::Release() {
    armed.store(false);
    bytes.store(nullptr);
    length.store(0);
}

}  // namespace wg
