#pragma once

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "support/TempFolder.h"

namespace wg::test {

// A FIFO in the place of a file. Nothing ever writes to it unless a reader
// opens it and waits: that reader is answered once with `text` and the end of
// the file, so a test sees that the reader waited instead of hanging. The
// watcher opens the FIFO by a name of its own, so it follows the FIFO
// wherever the game moves it and never touches a file put in its place.
class FifoFeeder {
public:
    FifoFeeder(const std::filesystem::path& path, std::string text)
        : _own(_home / "fifo"), _text(std::move(text)) {
        _made = ::mkfifo(_own.c_str(), 0644) == 0 && ::link(_own.c_str(), path.c_str()) == 0;
        if (_made) _watcher = std::thread([this] { Watch(); });
    }
    ~FifoFeeder() {
        _stop = true;
        if (_watcher.joinable()) _watcher.join();
    }
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

    bool made() const { return _made; }
    // Whether anything opened the FIFO for reading.
    bool readerCame() const { return _readerCame; }

private:
    void Watch() {
        // A reader that closes before the text is written must not kill the test.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        // A writer's open that does not wait succeeds only while a reader has
        // the FIFO open (or waits in its own open).
        while (!_stop) {
            const int fd = ::open(_own.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::yield();
                continue;
            }
            _readerCame = true;
            [[maybe_unused]] const ssize_t written = ::write(fd, _text.data(), _text.size());
            ::close(fd);
            return;
        }
    }

    TempFolder _home;
    std::filesystem::path _own;
    std::string _text;
    bool _made = false;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _readerCame{false};
    std::thread _watcher;
};

}  // namespace wg::test
