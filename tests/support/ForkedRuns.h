#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wg::test {

// Runs each job in a forked copy of this process, at most `parallel` at once,
// and returns what each job returned, in the jobs' order ("" for a child that
// crashed or failed to hand its text back). The game's scene-wide parts and
// the shared profile records are process-wide; a child changes none of the
// parent's.
inline std::vector<std::string> RunForked(const std::vector<std::function<std::string()>>& jobs,
                                          unsigned parallel) {
    struct Child {
        pid_t pid;
        int out;
        std::size_t job;
    };
    std::vector<std::string> results(jobs.size());
    std::vector<Child> running;
    const auto reap = [&](const Child& child) {
        std::string text;
        char buffer[4096];
        while (true) {
            const ssize_t got = read(child.out, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        close(child.out);
        int status = 0;
        while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
        results[child.job] = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "";
    };
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        if (running.size() >= std::max(parallel, 1u)) {
            reap(running.front());
            running.erase(running.begin());
        }
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            close(fds[0]);
            const std::string text = jobs[job]();
            std::size_t sent = 0;
            while (sent < text.size()) {
                const ssize_t put = write(fds[1], text.data() + sent, text.size() - sent);
                if (put < 0 && errno == EINTR) continue;
                if (put <= 0) _exit(1);
                sent += static_cast<std::size_t>(put);
            }
            _exit(0);  // no destructors: they belong to the parent's copy
        }
        close(fds[1]);
        running.push_back({pid, fds[0], job});
    }
    for (const Child& child : running) reap(child);
    return results;
}

}  // namespace wg::test
