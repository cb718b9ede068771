#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

namespace wg::test {

// A test tool started as a child process with its standard output on a pipe,
// for crash tests that kill it at chosen moments.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        std::vector<std::string> argvStore;
        argvStore.push_back(program);
        argvStore.insert(argvStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& each : argvStore) argv.push_back(each.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0) close(out_);
    }

    void Kill() { kill(pid_, SIGKILL); }

    // Waits for the child to end; returns its raw wait status.
    int Wait() {
        if (reaped_) return status_;
        while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
        return status_;
    }

    // Blocks until the child has written something (or ended), so that a
    // kill timed after it lands among the child's work even on a busy machine.
    void WaitForOutput() {
        char buffer[4096];
        while (true) {
            const ssize_t got = read(out_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got > 0) early_.append(buffer, static_cast<std::size_t>(got));
            return;
        }
    }

    // Everything the child wrote, up to its end.
    std::string ReadAll() {
        std::string text = std::move(early_);
        early_.clear();
        char buffer[4096];
        while (true) {
            const ssize_t got = read(out_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = 0;
    bool reaped_ = false;
    std::string early_;
};

}  // namespace wg::test
