#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wg {

// A value in a content file together with where it sits (file and field
// path), so that every read can fail with a message that names both. A node
// may stand for a field that is missing; reading it fails with "is missing".
class JsonNode {
public:
    JsonNode(const nlohmann::json* value, std::shared_ptr<const std::string> file, std::string path);

    const std::string& file() const { return *_file; }
    const std::string& path() const { return _path; }
    bool missing() const { return _value == nullptr; }
    bool IsNull() const { return _value != nullptr && _value->is_null(); }
    const nlohmann::json& json() const { return *_value; }
    // The same place without its value, safe to keep after the document is gone.
    JsonNode Detached() const { return JsonNode(nullptr, _file, _path); }

    // Throws ContentError: "<file>: field "<path>" <problem>; expected <expected>".
    [[noreturn]] void Fail(const std::string& problem, const std::string& expected) const;

    // A member of this object (which must be one).
    JsonNode Field(std::string_view name) const;
    // Checks that this is an object with no members but the known ones, so a
    // misspelt name is reported instead of silently ignored. Names starting
    // with "//" are designers' comments and always allowed.
    void ExpectObject(std::initializer_list<std::string_view> known, const std::string& expected) const;
    // The same with a list made at run time (shared fields plus a kind's own).
    void ExpectObject(const std::vector<std::string_view>& known, const std::string& expected) const;

    std::int32_t Int(std::int64_t min = std::numeric_limits<std::int32_t>::min(),
                     std::int64_t max = std::numeric_limits<std::int32_t>::max()) const;
    float Float(float atLeast = -std::numeric_limits<float>::max()) const;
    float PositiveFloat() const;
    bool Bool() const;
    std::string Id() const;
    // A list of at least minCount items; `items` names them in the message.
    std::vector<JsonNode> Items(std::size_t minCount, const std::string& items) const;

    // How a value looks, for messages: "a string (\"60\")", "null", ...
    static std::string Describe(const nlohmann::json& value);

private:
    void RequirePresent(const std::string& expected) const;

    const nlohmann::json* _value;
    std::shared_ptr<const std::string> _file;
    std::string _path;
};

}  // namespace wg
