#pragma once

#include <optional>
#include <string>

namespace wg {

// The outcome of a storage operation: success, or the reason it failed.
struct StorageResult {
    bool ok = false;
    std::string error;

    static StorageResult Success() { return {true, {}}; }
    static StorageResult Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

// The outcome of reading a whole file. `missing` is set when the file does
// not exist, which callers usually treat apart from an input/output error.
struct ReadResult {
    std::optional<std::string> text;
    bool missing = false;
    std::string error;

    explicit operator bool() const { return text.has_value(); }
};

}  // namespace wg
