#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wg {

// The stored key-value settings: integers and strings by key, kept in
// "settings.json" in the data folder. Every change is written through at
// once (atomically), so nothing is lost when the process dies. A key holds
// one value; writing an integer under a string's key replaces it.
//
// Reads never fail: a key that is absent, or holds the other type, gives the
// default. Writes report whether the change reached the disk; the value is
// kept in memory either way, so the running game goes on.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool SetInt(std::string_view key, int value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // One stored value, for copying the whole store (a replay carries the profile it was
    // played with).
    struct Entry {
        std::string key;
        bool isText = false;
        int number = 0;
        std::string text;
        bool operator==(const Entry&) const = default;
    };
    // Every value, in key order.
    static std::vector<Entry> Entries();
    // The store holds exactly these values afterwards, written in one go.
    static bool ReplaceAll(const std::vector<Entry>& entries);

    // Drops what is in memory and loads the file again. The store also
    // reloads by itself when the data folder changes.
    static void Reload();
    // Why the last write or load failed; empty after a success.
    static std::string LastError();
};

}  // namespace wg
