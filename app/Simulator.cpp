/*
 * Plays the planned matches in forked child processes and sums them up in a table, as JSON or
 * both. RunSimulation parses the options, loads the content, makes the plan and passes the jobs to
 * RunForked, which collects what each child writes into its pipe. The parent decodes those records
 * into slots numbered by job, so the order in which matches finish does not affect the output. A
 * stop signal sets one shared flag, which the fork loop checks before it starts or waits for more.
 */
#include "app/Simulator.h"

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numeric>
#include <thread>

#include "app/SimulateOptions.h"
#include "engine/core/Log.h"
#include "game/content/ContentLoader.h"

namespace wg {

namespace {

// A signal handler may do very little, so it just sets this flag. RunForked sets it as well when
// pipe, fork or poll fails, so that both cases end in the same cleanup.
volatile sig_atomic_t stopAsked = 0;

void AskStop(int) {
    stopAsked = 1;
}

// The matches' data folders, under one temporary folder removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "waveguard-simulation-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so pattern holds the real name
        // afterwards. On failure _path stays empty, which made() reports and the destructor
        // respects.
        if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    bool made() const { return !_path.empty(); }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

bool WriteAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // write may accept just part of the text, as a pipe holds a limited amount, so the loop
        // goes on from what was sent.
        const ssize_t put = write(fd, text.data() + sent, text.size() - sent);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        sent += static_cast<std::size_t>(put);
    }
    return true;
}

// Runs job(i) for each i of `order` in a forked copy of this process, at most
// `parallel` at once, and hands done(i, text) what each wrote back (nullopt for a
// process that died or failed). False when stopped by a signal.
bool RunForked(const std::vector<std::size_t>& order, unsigned parallel,
               const std::function<std::string(std::size_t)>& job,
               const std::function<void(std::size_t, std::optional<std::string>)>& done) {
    struct Child {
        pid_t pid;
        int out;
        std::size_t job;
        std::string text;
    };
    std::vector<Child> running;
    // Waiting for the child also reaps it, so finished matches do not pile up as zombies. Text
    // counts only with exit status 0: a child that died halfway may have left part of a record in
    // the pipe.
    const auto finish = [&](Child& child) {
        close(child.out);
        int status = 0;
        while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        done(child.job, ok ? std::optional(std::move(child.text)) : std::nullopt);
    };
    std::size_t next = 0;
    while (next < order.size() || !running.empty()) {
        while (!stopAsked && running.size() < parallel && next < order.size()) {
            int fds[2];
            if (pipe(fds) != 0) {
                std::perror("waveguard: pipe");
                stopAsked = 1;
                break;
            }
            // Text still buffered at the fork would be copied into the child, which could then
            // print it a second time.
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("waveguard: fork");
                close(fds[0]);
                close(fds[1]);
                stopAsked = 1;
                break;
            }
            if (pid == 0) {
                // The child drops the parent's handlers, which would just set its own copy of the
                // flag and let the match run on.
                signal(SIGINT, SIG_DFL);
                signal(SIGTERM, SIG_DFL);
                close(fds[0]);
                int status = 1;
                try {
                    if (WriteAll(fds[1], job(order[next]))) status = 0;
                } catch (...) {
                }
                // Among those destructors is ScratchFolder's, which would delete the folders of
                // matches still running.
                _exit(status);  // no destructors: they belong to the parent's copy
            }
            // A pipe reports its end once every writing end is closed. Kept open here, or
            // inherited by the next child, this one would stop the match from ever being seen as
            // finished.
            close(fds[1]);
            running.push_back({pid, fds[0], order[next], {}});
            ++next;
        }
        if (stopAsked) {
            // All children are killed first and then waited for one by one. When this returns none
            // is left writing into the scratch folder, which its owner is about to remove.
            for (Child& child : running) kill(child.pid, SIGKILL);
            for (Child& child : running) {
                close(child.out);
                while (waitpid(child.pid, nullptr, 0) < 0 && errno == EINTR) {
                }
            }
            return false;
        }
        std::vector<pollfd> polled;
        for (const Child& child : running) polled.push_back({child.out, POLLIN, 0});
        if (poll(polled.data(), polled.size(), -1) < 0) {
            // A caught signal interrupts poll; going round again leads to the stopAsked check
            // above.
            if (errno == EINTR) continue;
            std::perror("waveguard: poll");
            stopAsked = 1;
            continue;
        }
        // Backwards, because erasing entry i shifts only those after it, which are already
        // handled. polled[i] and running[i] thus keep meaning the same child.
        for (std::size_t i = polled.size(); i-- > 0;) {
            if (!(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[8192];
            const ssize_t got = read(running[i].out, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            // One read per child and round; a record of 20000 bytes needs at least three. Zero
            // bytes mean the child has closed its end, and a read error ends the child's turn in
            // the same way.
            if (got > 0) {
                running[i].text.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            finish(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return true;
}

// A line on the terminal that says how far a long run has come; nothing when
// standard error goes elsewhere.
class Progress {
public:
    explicit Progress(std::size_t total) : _total(total), _shown(isatty(STDERR_FILENO) == 1) { Show(); }
    void Done(bool won) {
        ++_done;
        _won += won ? 1 : 0;
        Show();
    }
    void Clear() {
        // Pads an empty string to 60 blanks to wipe the line, then returns to its start.
        if (_shown) std::fprintf(stderr, "\r%*s\r", 60, "");
    }

private:
    void Show() {
        if (_shown)
            std::fprintf(stderr, "\rsimulating: %zu of %zu matches played, %zu won ", _done, _total, _won);
    }
    std::size_t _total;
    std::size_t _done = 0;
    std::size_t _won = 0;
    bool _shown;
};

}  // namespace

// Returns 0 on success, 2 for options that cannot be used, 130 when stopped, and 1 for other
// failures, crashed matches among them.
int RunSimulation(const std::vector<std::string>& args) {
    const SimulateOptionsResult parsed = ParseSimulateOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", parsed.error.c_str());
        return 2;
    }
    const SimulateOptions& options = parsed.options;
    if (options.help) {
        std::fputs(SimulateUsage().c_str(), stdout);
        return 0;
    }
    // The diagnostic log of thousands of matches helps nobody; one match of interest
    // is played again with --headless --log.
    Log::SetQuiet(true);
    const auto content = ContentLoader::LoadOrReport(ContentLoader::DefaultRoot(), std::cerr);
    if (!content) return 1;
    SimulationPlan plan;
    if (const std::string error = PlanSimulation(options, content, &plan); !error.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", error.c_str());
        return 2;
    }
    // Opened before the first match, so that a name that cannot be written is refused at once and
    // not after a long run.
    std::ofstream jsonFile;
    if (!options.json.empty() && options.json != "-") {
        jsonFile.open(options.json, std::ios::binary | std::ios::trunc);
        if (!jsonFile) {
            std::fprintf(stderr, "waveguard: --json: '%s' cannot be written\n", options.json.c_str());
            return 2;
        }
    }
    ScratchFolder scratch;
    if (!scratch.made()) {
        std::fprintf(stderr, "waveguard: no temporary folder for the matches' data folders\n");
        return 1;
    }

    // The longest levels first, so that the last matches to start are short ones.
    std::vector<std::size_t> order(plan.jobs.size());
    // Job numbers are sorted, not the jobs. Equal lengths keep the plan's order: jobs of 60, 120
    // and 60 seconds start as 1, 0, 2.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return plan.jobs[a].waveSeconds > plan.jobs[b].waveSeconds;
    });
    // hardware_concurrency may return 0 when it cannot tell; the max then still allows one match.
    const unsigned parallel =
        options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());

    std::vector<std::optional<SimulatedMatch>> played(plan.jobs.size());
    Progress progress(plan.jobs.size());
    signal(SIGINT, AskStop);
    signal(SIGTERM, AskStop);
    const bool finished = RunForked(
        order, parallel,
        [&](std::size_t i) {
            // Runs in the child, with the content and plan it inherited at the fork. The job
            // number in the folder's name keeps matches played side by side apart.
            const SimulationPlan::Job& job = plan.jobs[i];
            const auto folder = scratch.path() / ("match-" + std::to_string(i));
            std::filesystem::create_directory(folder);
            std::string record =
                SimulatedMatch::PlayHere(content, plan.profiles[job.profile], job.order, folder).Encode();
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
            return record;
        },
        [&](std::size_t i, std::optional<std::string> text) {
            // Runs in the parent. A child that failed and a record that cannot be decoded both
            // become a crashed match with its seed, so each finished job fills its slot.
            if (text) played[i] = SimulatedMatch::Decode(*text);
            if (!played[i]) played[i] = SimulatedMatch::Crashed(plan.jobs[i].order.seed);
            progress.Done(played[i]->Result() == "win");
        });
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    progress.Clear();
    if (!finished) {
        const auto count =
            std::count_if(played.begin(), played.end(), [](const auto& m) { return m.has_value(); });
        std::fprintf(stderr, "waveguard: simulation stopped after %td of %zu matches\n", count,
                     plan.jobs.size());
        return 130;
    }

    int crashes = 0;
    // Going by job number puts the matches of a cell in seed order, whichever finished first. All
    // slots are filled by now, since a stopped run has returned above.
    for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
        crashes += played[i]->crashed() ? 1 : 0;
        plan.cells[plan.jobs[i].cell].matches.push_back(std::move(*played[i]));
    }
    if (options.json != "-") std::fputs(SimulationTable::Text(plan.setup, plan.cells).c_str(), stdout);
    if (!options.json.empty()) {
        const std::string json = SimulationTable::Json(plan.setup, plan.cells).dump(2) + "\n";
        if (options.json == "-") {
            // The flush is part of the test because a full disk may show up only when the buffered
            // text is written out.
            std::fputs(json.c_str(), stdout);
        } else if (!(jsonFile << json) || !jsonFile.flush()) {
            std::fprintf(stderr, "waveguard: --json: '%s' could not be written\n", options.json.c_str());
            return 1;
        }
    }
    // The table and the JSON are already out by now; the exit code still tells a script that some
    // matches are missing their result.
    if (crashes > 0) {
        std::fprintf(stderr, "waveguard: %d simulated match%s crashed\n", crashes, crashes == 1 ? "" : "es");
        return 1;
    }
    return 0;
}

}  // namespace wg
