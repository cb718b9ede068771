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
        : own_(home_ / "fifo"), text_(std::move(text)) {
        made_ = ::mkfifo(own_.c_str(), 0644) == 0 && ::link(own_.c_str(), path.c_str()) == 0;
        if (made_) watcher_ = std::thread([this] { Watch(); });
    }
    ~FifoFeeder() {
        stop_ = true;
        if (watcher_.joinable()) watcher_.join();
    }
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

    bool made() const { return made_; }
    // Whether anything opened the FIFO for reading.
    bool readerCame() const { return readerCame_; }

private:
    void Watch() {
        // A reader that closes before the text is written must not kill the test.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        // A writer's open that does not wait succeeds only while a reader has
        // the FIFO open (or waits in its own open).
        while (!stop_) {
            const int fd = ::open(own_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::yield();
                continue;
            }
            readerCame_ = true;
            [[maybe_unused]] const ssize_t written = ::write(fd, text_.data(), text_.size());
            ::close(fd);
            return;
        }
    }

    TempFolder home_;
    std::filesystem::path own_;
    std::string text_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerCame_{false};
    std::thread watcher_;
};

}  // namespace wg::test
