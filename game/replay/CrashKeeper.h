#pragma once

#include <cstddef>
#include <string>

namespace wg {

// Keeps the replay of the match under way from being lost to a crash. Once installed, the
// program's fatal signals (a bad memory access, an abort from an uncaught exception...)
// first write what the match has recorded so far, closed as a crashed replay, to the file
// named by Watch (beside the log), and say so on standard error; then the signal goes on
// as it would have. The handler allocates nothing and calls only what a signal handler
// may call.
class CrashKeeper {
public:
    // Once per process, by the program (tests start it in child processes).
    static void Install();
    static bool installed();

    // The replay now being recorded goes to `path` on a crash.
    static void Watch(const std::string& path);
    // Where its bytes are now; called after every change (and before the old bytes are freed).
    static void Publish(const char* data, std::size_t size);
    // The match ended: nothing to keep any more.
    static void Release();
};

}  // namespace wg
