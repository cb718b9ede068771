/*
 * Keeps a list, shared by the whole process, of files whose last reported write failed, together
 * with a version number that readers can poll. Report adds, updates or removes an entry, and one
 * mutex guards both list and version. Log calls are made after the lock is released, so logging
 * does not hold up other threads.
 */
#include "engine/storage/SaveHealth.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace wg {
namespace {

struct State {
    std::mutex mutex;
    std::vector<SaveHealth::Failure> failures;
    std::uint64_t version = 0;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void SaveHealth::Report(const std::filesystem::path& file, const StorageResult& result,
                        std::string_view message) {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    auto standing = std::find_if(state.failures.begin(), state.failures.end(),
                                 [&](const Failure& failure) { return failure.file == file; });
    if (result.ok) {
        // A success for a file with no standing failure changes nothing, so ordinary saves neither
        // log nor raise the version.
        if (standing == state.failures.end()) return;
        state.failures.erase(standing);
        ++state.version;
        lock.unlock();
        Log::Alert("Progress is saved again in " + file.string());
        return;
    }
    // Said once per file until it is saved again: a failing disk fails every change.
    const bool isNew = standing == state.failures.end();
    if (isNew) {
        state.failures.push_back({file, result.error});
    } else {
        // Updated in place, which keeps one entry per file and its position in the list. The
        // version still rises, as the reason may differ.
        standing->reason = result.error;
    }
    ++state.version;
    lock.unlock();
    if (isNew) {
        Log::Alert(std::string(message) +
                   "; progress could not be saved, and is saved again at the next change");
    } else {
        Log::Error(message);
    }
}

bool SaveHealth::AllSaved() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.failures.empty();
}

std::vector<SaveHealth::Failure> SaveHealth::Failures() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    // Returns a copy made under the lock, so the caller can walk it while other threads report.
    return state.failures;
}

std::uint64_t SaveHealth::Version() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.version;
}

void SaveHealth::ResetForTesting() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.failures.clear();
    // Raised rather than set back to 0, so a reader holding an earlier version still notices the
    // change.
    ++state.version;
}

}  // namespace wg
