/*
 * Replaces, reads, sets aside and deletes whole files through POSIX calls. A write goes through a
 * temporary file beside the target: write all bytes, flush, close, link the old contents to the
 * .bak name, rename over the target, then flush the folder. The order matters, because the
 * target's name must not point at data that has not reached the disk. A failure between creating
 * the temporary file and renaming it removes that file and returns the errno text. No lock is
 * taken; the process id and a counter keep the temporary names of concurrent writers apart.
 */
#include "engine/storage/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/DateTime.h"

namespace wg {
namespace {

std::string ErrnoText(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// Owns one descriptor and closes it on every return path. Copying is deleted because two owners
// would close the same number twice.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    // Closes now and reports the error of close, which can carry a failed
    // delayed write on some filesystems.
    int Close() {
        const int result = ::close(_fd);
        // Forgotten even when close fails: Linux releases the number anyway, and a second close
        // from the destructor could hit a descriptor another thread has just opened.
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a special file";
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "save.json" has an empty parent, which cannot be opened as a folder, so
    // it becomes ".".
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// write() may accept only part of the data, so this loops until nothing is left. Empty contents
// succeed without a single call, and error is set only when false is returned.
bool WriteAll(int fd, std::string_view contents, int& error) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A rename lives in the folder's own data, so the folder must be flushed as well for the new name
// to survive a power loss. Returns 0 or an errno value.
int SyncFolder(const std::filesystem::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) return errno;
    // EINVAL means that this filesystem cannot sync a folder, which counts as success, since
    // otherwise every write there would be reported as failed.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) return errno;
    return 0;
}

// For "save.json" this gives ".save.json.tmp-"; Write adds the process id and a counter, as in
// ".save.json.tmp-4321-7". RemoveStaleTemps parses that form, so the two must change together.
std::string TempPrefix(const std::filesystem::path& path) {
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += ".tmp-";
    return prefix;
}

// Temporary files of writers that were killed mid-write stay behind; a later
// write removes those whose process is gone.
void RemoveStaleTemps(const std::filesystem::path& path) {
    const std::string prefix = TempPrefix(path);
    const std::filesystem::path folder = FolderOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view rest = name.substr(prefix.size());
        // In ".save.json.tmp-4321-7" the rest is "4321-7", the dash is at 4 and the process id is
        // 4321. The ".bak" link that KeepBackup may leave behind starts the same way, so it is
        // collected too.
        const std::size_t dash = rest.find('-');
        if (dash == std::string_view::npos || dash == 0) continue;
        long pid = 0;
        bool digits = true;
        for (char c : rest.substr(0, dash)) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            pid = pid * 10 + (c - '0');
            if (pid > 1'000'000'000) break;
        }
        // Files with this process's own id are kept, because another thread may be in the middle
        // of writing one.
        if (!digits || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only tests whether the process exists. Failing with EPERM
        // means it is alive under another user, so only ESRCH permits removal.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

// Points <name>.bak at the current file's contents without a moment in which
// neither copy exists: link to a temporary name, then rename over the .bak.
StorageResult KeepBackup(const std::filesystem::path& path, const std::filesystem::path& tempBase) {
    const std::filesystem::path bak = AtomicFile::BackupPath(path);
    const std::filesystem::path linkTemp = tempBase.string() + ".bak";
    ::unlink(linkTemp.c_str());
    // A hard link gives the old contents a second name without copying them, and path itself stays
    // in place throughout.
    if (::link(path.c_str(), linkTemp.c_str()) != 0) {
        const int error = errno;
        if (error == ENOENT) return StorageResult::Success();  // nothing to keep yet
        if (error == EPERM || error == EXDEV || error == ENOTSUP || error == EMLINK || error == ENOSYS) {
            // A filesystem without hard links: keep the copy by copying.
            ReadResult current = AtomicFile::Read(path);
            if (current.missing) return StorageResult::Success();
            if (!current) return StorageResult::Failure(current.error);
            // LeaveAsIs ends the recursion here: keeping a previous copy would make a backup of
            // the backup, and so on.
            return AtomicFile::Write(bak, *current.text, AtomicFile::Backup::LeaveAsIs);
        }
        return StorageResult::Failure(ErrnoText("cannot keep a copy of", path, error));
    }
    if (::rename(linkTemp.c_str(), bak.c_str()) != 0) {
        const int error = errno;
        ::unlink(linkTemp.c_str());
        return StorageResult::Failure(ErrnoText("cannot keep a copy of", path, error));
    }
    // rename() between two links of one file (the .bak already was the
    // current file) succeeds and does nothing, leaving the temporary link.
    ::unlink(linkTemp.c_str());
    return StorageResult::Success();
}

}  // namespace

std::filesystem::path AtomicFile::BackupPath(const std::filesystem::path& path) {
    return path.string() + ".bak";
}

StorageResult AtomicFile::Write(const std::filesystem::path& path, std::string_view contents, Backup backup) {
    // Shared by all threads of the process, so two simultaneous writes of the same path get
    // different temporary names.
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = FolderOf(path);
    RemoveStaleTemps(path);

    const std::filesystem::path temp =
        folder / (TempPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // O_EXCL makes the open fail if the name is already taken, rather than truncating a file that
    // something else may be using.
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return StorageResult::Failure(ErrnoText("cannot create", temp, errno));

    int error = 0;
    if (!WriteAll(fd.Get(), contents, error)) {
        ::unlink(temp.c_str());
        return StorageResult::Failure(ErrnoText("cannot write", temp, error));
    }
    // Must come before the rename: otherwise a crash could leave the final name on a file whose
    // data was never stored.
    if (::fsync(fd.Get()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return StorageResult::Failure(ErrnoText("cannot flush", temp, error));
    }
    if (fd.Close() != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return StorageResult::Failure(ErrnoText("cannot close", temp, error));
    }

    // The backup is made only once the new contents are safely on disk. If it fails, the write is
    // abandoned and path keeps its old contents.
    if (backup == Backup::KeepPrevious) {
        StorageResult kept = KeepBackup(path, temp);
        if (!kept) {
            ::unlink(temp.c_str());
            return kept;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return StorageResult::Failure(ErrnoText("cannot replace", path, error));
    }
    // By now the rename has taken place, so a failure here means that path already shows the new
    // contents but may lose them in a power cut.
    if (const int syncError = SyncFolder(folder); syncError != 0) {
        return StorageResult::Failure(ErrnoText("cannot flush folder", folder, syncError));
    }
    return StorageResult::Success();
}

// Gives either text or an error. An empty file yields an empty text, not a missing one; missing is
// set only when the open reports ENOENT, so callers can tell a first run from an unreadable file.
ReadResult AtomicFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    const auto notAFile = [&](mode_t mode) {
        result.error = "cannot read " + path.string() + ": it is " + KindOf(mode) + ", not a regular file";
        return result;
    };
    // Opening a FIFO waits for a writer that may never come: the kind of file
    // is checked before it is opened, and the open itself never waits, in
    // case another file took the name in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return notAFile(info.st_mode);
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        result.missing = error == ENOENT;
        result.error = ErrnoText("cannot open", path, error);
        return result;
    }
    // Asks about the opened descriptor rather than the name, so the answer holds for the very file
    // that is read below.
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = ErrnoText("cannot read", path, errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) return notAFile(info.st_mode);
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    std::string text;
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = ErrnoText("cannot read", path, errno);
            return result;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    result.text = std::move(text);
    return result;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path,
                                                           std::string* error) {
    std::string stamp = DateTime::UtcNow().ToString();
    // Spaces and colons are replaced so that the stamp fits plainly in a file name: a time of
    // 12:30:05 becomes 12-30-05.
    for (char& c : stamp) {
        if (c == ' ') c = '_';
        if (c == ':') c = '-';
    }
    const std::string base = path.string() + ".damaged-" + stamp;
    // The first try uses the bare name, later ones add -1, -2 and so on up to -9999, moving on
    // only when the name is taken.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const std::filesystem::path target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // link() fails when the target exists, so nothing is ever overwritten,
        // even by a racing process; rename() would replace silently.
        if (::link(path.c_str(), target.c_str()) == 0) {
            // Between link and unlink the file has both names. If the old one cannot be removed,
            // the new one is withdrawn, so a failed call leaves the file where it was.
            if (::unlink(path.c_str()) != 0) {
                const int unlinkError = errno;
                ::unlink(target.c_str());
                if (error) *error = ErrnoText("cannot move aside", path, unlinkError);
                return std::nullopt;
            }
            SyncFolder(FolderOf(path));
            return target;
        }
        const int linkError = errno;
        if (linkError == EEXIST) continue;
        if (linkError == EPERM || linkError == EXDEV || linkError == ENOTSUP || linkError == EMLINK) {
            // No hard links here: rename, after making sure the name is free
            // with an exclusive create that reserves it.
            // A directory (which cannot be hard-linked) is reserved with
            // an empty directory, which rename() may replace.
            struct stat info {};
            // lstat does not follow symbolic links, so a link to a folder is treated as a
            // non-folder, matching rename(), which moves the link itself.
            const bool isFolder = ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
            const int reserve = isFolder
                                    ? ::mkdir(target.c_str(), 0755)
                                    : ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (reserve < 0) {
                if (errno == EEXIST) continue;
                if (error) *error = ErrnoText("cannot move aside", path, errno);
                return std::nullopt;
            }
            // mkdir returns 0 on success, not a descriptor; closing it would shut standard input.
            if (!isFolder) ::close(reserve);
            // Replaces the empty reservation made above. If that fails, the reservation is removed
            // again so that no empty file or folder stays behind.
            if (::rename(path.c_str(), target.c_str()) != 0) {
                const int renameError = errno;
                ::remove(target.c_str());
                if (error) *error = ErrnoText("cannot move aside", path, renameError);
                return std::nullopt;
            }
            SyncFolder(FolderOf(path));
            return target;
        }
        if (error) *error = ErrnoText("cannot move aside", path, linkError);
        return std::nullopt;
    }
    if (error) *error = "cannot move aside " + path.string() + ": no free name";
    return std::nullopt;
}

StorageResult AtomicFile::Remove(const std::filesystem::path& path) {
    // The main file goes first, and the first real failure ends the loop, so an error on it leaves
    // the .bak untouched.
    for (const std::filesystem::path& each : {path, BackupPath(path)}) {
        if (::unlink(each.c_str()) != 0 && errno != ENOENT) {
            return StorageResult::Failure(ErrnoText("cannot delete", each, errno));
        }
    }
    // The result is ignored: the names are already gone, and a failed flush only means that a
    // power loss might bring them back.
    SyncFolder(FolderOf(path));
    return StorageResult::Success();
}

}  // namespace wg
