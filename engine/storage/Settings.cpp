/*
 * Keeps integer and string settings in one in-memory map, mirrored by a JSON file and guarded by a
 * single mutex. A public call takes the lock and, apart from LastError and Reload, goes through
 * Sync, which loads the file on first use or when the data folder has changed. Changes edit the
 * map and then go through Save, which writes the map out as a whole. Load also handles damage: it
 * moves a bad file aside, falls back on the backup copy, and records in the shared Store what
 * later writes must know.
 */
#include "engine/storage/Settings.h"

#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveHealth.h"

namespace wg {
namespace {

using Value = std::variant<int, std::string>;

struct Store {
    // Held by the public functions for their whole call. The helpers taking a Store& expect it
    // locked already and must not call back into Settings, since a std::mutex cannot be locked
    // twice by one thread.
    std::mutex mutex;
    // Empty until the first load. It is set even when loading fails, so a damaged file is not
    // processed again on each call.
    std::optional<std::filesystem::path> loadedFrom;
    // std::less<> allows lookups by string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;     // memory holds changes that the last write lost
    bool fileTrusted = true;  // the file on disk may become the .bak copy
    std::string lastError;
};

// A function-local static is built on first use, so other static initialisers may already use the
// settings.
Store& TheStore() {
    static Store store;
    return store;
}

// `dropped` tells whether members were left out.
std::optional<std::map<std::string, Value, std::less<>>> ParseSettings(const std::string& text,
                                                                       bool* dropped = nullptr) {
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // turns into nullopt.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    std::map<std::string, Value, std::less<>> values;
    bool left = false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            // 3000000000 lies above the int maximum of 2147483647, so it is dropped instead of
            // being cut to a different number.
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                values.emplace(key, static_cast<int>(number));
                continue;
            }
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
            continue;
        }
        // Members of other types cannot have been written by this store; they
        // are dropped rather than condemning the whole file.
        left = true;
    }
    if (dropped) *dropped = left;
    return values;
}

std::string Serialise(const std::map<std::string, Value, std::less<>>& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    // The replace handler turns invalid UTF-8 in a string into U+FFFD; the default handler would
    // throw in the middle of a save.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The next write would lose the dropped members for good: the file as it
// was is kept aside once and the values read take its place.
void KeepFileWithDroppedMembers(Store& store, const std::filesystem::path& path) {
    std::string moveError;
    const std::optional<std::filesystem::path> aside = AtomicFile::MoveAside(path, &moveError);
    if (!aside) {
        // The file stays in place here and the values already read stay in use; only the error is
        // recorded.
        store.lastError = path.string() + " has members that are not integers or strings; " + moveError;
        Log::Error("Settings of other types were left out: " + store.lastError);
        return;
    }
    Log::Warning(
        "Settings of other types than integers and strings were left out; the file as it was is kept as " +
        aside->string());
    const StorageResult written = AtomicFile::Write(path, Serialise(store.values));
    if (!written) {
        // Never leave the place empty: that would read as a wiped store.
        std::error_code back;
        // The error_code overload keeps a failed rename from throwing; the write error is the one
        // reported.
        std::filesystem::rename(*aside, path, back);
        store.lastError = written.error;
        Log::Error("Error writing the settings: " + written.error);
    }
}

// Loads the file at `path`. A damaged file is moved aside and the kept copy
// is used (and written back); failing that the store starts empty.
void Load(Store& store, const std::filesystem::path& path) {
    // All state is reset before reading, so neither values nor flags of an earlier folder carry
    // over. Changes that never reached the disk are lost here too.
    store.values.clear();
    store.unsaved = false;
    store.fileTrusted = true;
    store.lastError.clear();
    store.loadedFrom = path;

    ReadResult read = AtomicFile::Read(path);
    // A missing file is a normal first start: the store is empty, there is no error, and the
    // backup is not consulted.
    if (read.missing) return;
    if (read) {
        bool dropped = false;
        if (auto values = ParseSettings(*read.text, &dropped)) {
            store.values = std::move(*values);
            if (dropped) KeepFileWithDroppedMembers(store, path);
            return;
        }
    }
    // Two failures lead here: the text was read but did not parse, or the read itself failed.
    std::string problem = read ? path.string() + " is not a JSON object of settings" : read.error;
    // This is checked before MoveAside, so a folder problem does not get the settings file treated
    // as damaged. With unsaved set, even setting an equal value tries to write again.
    if (std::optional<std::string> folderProblem = DataFolder::Problem(path.parent_path())) {
        // Nothing here is damaged: the folder cannot be used at all.
        store.unsaved = true;
        store.lastError = "the data folder cannot be used: " + *folderProblem;
        Log::Error("Error reading the settings: " + store.lastError);
        return;
    }
    Log::Error("Error reading the settings: " + problem);
    std::string moveError;
    const std::optional<std::filesystem::path> aside = AtomicFile::MoveAside(path, &moveError);
    const bool movedAside = aside.has_value();
    if (aside) {
        Log::Warning("The damaged settings file was kept as " + aside->string());
    } else {
        Log::Error("The damaged settings file could not be kept aside: " + moveError);
    }
    ReadResult backup = AtomicFile::ReadBackup(path);
    if (backup) {
        if (auto values = ParseSettings(*backup.text)) {
            // The copy's own text is written back, not the output of Serialise, so members that
            // ParseSettings left out stay in the file until the next Save.
            store.values = std::move(*values);
            // The damaged file must not become the next .bak.
            const StorageResult restored = AtomicFile::Write(
                path, *backup.text,
                movedAside ? AtomicFile::Backup::KeepPrevious : AtomicFile::Backup::LeaveAsIs);
            if (restored) {
                Log::Warning("The settings were restored from their last good copy");
            } else {
                store.unsaved = true;
                // If the damaged file is still in place, the next Save must not turn it into the
                // backup and overwrite the good copy.
                store.fileTrusted = movedAside;
                store.lastError = problem + "; " + restored.error;
                Log::Error("Error writing the settings: " + restored.error);
            }
            return;
        }
    }
    Log::Warning("The settings start empty: no good copy of them is left");
    // When the damaged file could not be moved, disk and memory differ, so even deleting an absent
    // key will write the empty store over it.
    store.unsaved = !movedAside;
    store.fileTrusted = movedAside;
    store.lastError = movedAside ? problem : problem + "; " + moveError;
}

// Brings the store in line with the current data folder; returns the path of
// the settings file.
std::filesystem::path Sync(Store& store) {
    std::filesystem::path path = DataFolder::Path() / Settings::kFileName;
    // The path is compared on each call, which is how a change of data folder is noticed without
    // any notification.
    if (!store.loadedFrom || *store.loadedFrom != path) Load(store, path);
    return path;
}

// Every change writes the whole store, so a change after a failed write
// carries the earlier ones with it.
bool Save(Store& store, const std::filesystem::path& path) {
    // If the folder cannot be made, the write is skipped and the folder's error takes the same
    // path through the lines below.
    StorageResult written = DataFolder::Ensure(path.parent_path());
    if (written) {
        written = AtomicFile::Write(
            path, Serialise(store.values),
            store.fileTrusted ? AtomicFile::Backup::KeepPrevious : AtomicFile::Backup::LeaveAsIs);
    }
    store.unsaved = !written.ok;
    // After a successful write the file holds what Serialise produced, so it may serve as the next
    // backup. A failure leaves the flag as it was.
    if (written.ok) store.fileTrusted = true;
    store.lastError = written.error;
    SaveHealth::Report(path, written, "Error writing the settings: " + written.error);
    return written.ok;
}

// T is int or std::string. Setting 5 where 5 is already stored returns true without touching the
// disk, unless an earlier write failed: then the whole store is written again. If the key holds
// the other type, get_if gives null and the value is replaced.
template <typename T>
bool Set(std::string_view key, T value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const std::filesystem::path path = Sync(store);
    auto found = store.values.find(key);
    if (found != store.values.end()) {
        if (const T* current = std::get_if<T>(&found->second); current != nullptr && *current == value) {
            if (!store.unsaved) return true;  // nothing changed on disk either
        }
        found->second = Value(std::in_place_type<T>, std::move(value));
    } else {
        store.values.emplace(std::string(key), Value(std::in_place_type<T>, std::move(value)));
    }
    return Save(store, path);
}

}  // namespace

bool Settings::HasKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Sync(store);
    return store.values.find(key) != store.values.end();
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Sync(store);
    auto found = store.values.find(key);
    if (found == store.values.end()) return defaultValue;
    // Null when the key holds a string, which then reads as the default.
    const int* number = std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Sync(store);
    auto found = store.values.find(key);
    if (found == store.values.end()) return std::string(defaultValue);
    const std::string* text = std::get_if<std::string>(&found->second);
    // Returned as a copy, so the text stays valid after the lock is released.
    return text ? *text : std::string(defaultValue);
}

bool Settings::SetInt(std::string_view key, int value) {
    return Set<int>(key, value);
}

bool Settings::SetString(std::string_view key, std::string_view value) {
    return Set<std::string>(key, std::string(value));
}

bool Settings::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const std::filesystem::path path = Sync(store);
    auto found = store.values.find(key);
    // Deleting an absent key succeeds without a write, but while changes are unsaved it serves as
    // another attempt to write them.
    if (found == store.values.end() && !store.unsaved) return true;
    if (found != store.values.end()) store.values.erase(found);
    return Save(store, path);
}

bool Settings::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const std::filesystem::path path = Sync(store);
    store.values.clear();
    return Save(store, path);
}

std::vector<Settings::Entry> Settings::Entries() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Sync(store);
    std::vector<Entry> entries;
    for (const auto& [key, value] : store.values) {
        Entry entry;
        entry.key = key;
        // The unused field keeps its default, so entries with equal keys and values compare equal.
        if (const int* number = std::get_if<int>(&value)) {
            entry.number = *number;
        } else {
            entry.isText = true;
            entry.text = std::get<std::string>(value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool Settings::ReplaceAll(const std::vector<Entry>& entries) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Sync is needed although its values are cleared next: it sets loadedFrom, without which the
    // next call would load the file over these entries.
    const std::filesystem::path path = Sync(store);
    store.values.clear();
    for (const Entry& entry : entries) {
        if (entry.isText) {
            // With duplicate keys in the list, the last entry wins.
            store.values.insert_or_assign(entry.key, Value(std::in_place_type<std::string>, entry.text));
        } else {
            store.values.insert_or_assign(entry.key, Value(std::in_place_type<int>, entry.number));
        }
    }
    return Save(store, path);
}

void Settings::Reload() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Calls Load directly because Sync would skip a path that is already loaded.
    Load(store, DataFolder::Path() / kFileName);
}

std::string Settings::LastError() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // No Sync here: a load would reset the very error being asked for.
    return store.lastError;
}

}  // namespace wg
