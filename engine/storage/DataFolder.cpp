/*
 * Decides which folder holds the player's files, and checks or creates it. Path takes the override
 * first, then XDG_DATA_HOME, then the home folder, and works this out again on each call, so a
 * changed override or environment takes effect at once. The override is the only shared state and
 * is read and written under its mutex.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>

namespace wg {
namespace {

constexpr const char* kFolderName = "waveguard";

struct OverrideState {
    std::mutex mutex;
    std::optional<std::filesystem::path> path;
};

// Built on first use, which the language makes thread-safe, so it is ready even for callers that
// run during static initialisation.
OverrideState& State() {
    static OverrideState state;
    return state;
}

std::filesystem::path HomeFolder() {
    // Only an absolute HOME is accepted; if it is unset, empty or relative, the user database is
    // asked instead.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no fixed limit, and 16384 bytes are used then. The strings in
    // entry point into this buffer, so it must outlive the use of pw_dir.
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    // No home at all (a bare service account): keep the data beside the process.
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    {
        OverrideState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.path) return *state.path;
    }
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    return HomeFolder() / ".local" / "share" / kFolderName;
}

StorageResult DataFolder::Ensure() {
    return Ensure(Path());
}

// Problem runs first so that an existing but unusable folder is reported with its reason; a folder
// that does not exist passes that check and is created below.
StorageResult DataFolder::Ensure(const std::filesystem::path& folder) {
    if (std::optional<std::string> problem = Problem(folder)) {
        return StorageResult::Failure("the data folder cannot be used: " + *problem);
    }
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return StorageResult::Success();
    std::filesystem::create_directories(folder, error);
    if (error) {
        return StorageResult::Failure("the data folder " + folder.string() +
                                      " cannot be made: " + error.message());
    }
    return StorageResult::Success();
}

std::optional<std::string> DataFolder::Problem(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;  // made at the first write
        return folder.string() + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(info.st_mode)) return folder.string() + " is a file, not a folder";
    // A folder needs the execute right as well as read and write, because without it the files
    // inside cannot be opened by name.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        return folder.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

void DataFolder::SetOverride(const std::filesystem::path& path) {
    OverrideState& state = State();
    std::lock_guard lock(state.mutex);
    std::error_code error;
    // Made absolute now, so a later change of the working directory does not move the data. If
    // that fails, the path is stored as given.
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    state.path = error ? path : absolute;
}

void DataFolder::ClearOverride() {
    OverrideState& state = State();
    std::lock_guard lock(state.mutex);
    state.path.reset();
}

std::optional<std::filesystem::path> DataFolder::Override() {
    OverrideState& state = State();
    std::lock_guard lock(state.mutex);
    return state.path;
}

}  // namespace wg
