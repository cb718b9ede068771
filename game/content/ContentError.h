#pragma once

#include <stdexcept>
#include <string>

namespace wg {

// A content file that cannot be used. The message names the file, the field
// and what was expected; the start of the game stops on the first one.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string field, const std::string& message)
        : std::runtime_error(message), _file(std::move(file)), _field(std::move(field)) {}

    const std::string& file() const { return _file; }
    const std::string& field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

}  // namespace wg
