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
        _pid = fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        _out = fds[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (_pid > 0 && !_reaped) {
            kill(_pid, SIGKILL);
            Wait();
        }
        if (_out >= 0) close(_out);
    }

    void Kill() { kill(_pid, SIGKILL); }

    // Waits for the child to end; returns its raw wait status.
    int Wait() {
        if (_reaped) return _status;
        while (waitpid(_pid, &_status, 0) < 0 && errno == EINTR) {
        }
        _reaped = true;
        return _status;
    }

    // Blocks until the child has written something (or ended), so that a
    // kill timed after it lands among the child's work even on a busy machine.
    void WaitForOutput() {
        char buffer[4096];
        while (true) {
            const ssize_t got = read(_out, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got > 0) _early.append(buffer, static_cast<std::size_t>(got));
            return;
        }
    }

    // Everything the child wrote, up to its end.
    std::string ReadAll() {
        std::string text = std::move(_early);
        _early.clear();
        char buffer[4096];
        while (true) {
            const ssize_t got = read(_out, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    int _status = 0;
    bool _reaped = false;
    std::string _early;
};

}  // namespace wg::test
