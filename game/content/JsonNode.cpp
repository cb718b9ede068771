/*
 * Reads typed values out of parsed JSON and turns a mismatch into a ContentError that names file
 * and field. Callers walk down with Field and Items, which extend the path, and end with a typed
 * read such as Int or Id. Absence travels along as a null value pointer and is reported once a
 * read needs the value. The typed reads share one order: word the expectation, require presence,
 * test the type, then the range. Nodes do not own the JSON they point to, so it must outlive every
 * read.
 */
#include "game/content/JsonNode.h"

#include <cmath>

#include "game/content/ContentError.h"
#include "game/core/RecordFormat.h"

namespace wg {

JsonNode::JsonNode(const nlohmann::json* value, std::shared_ptr<const std::string> file, std::string path)
    : _value(value), _file(std::move(file)), _path(std::move(path)) {}

// Uses only the file and path, never the value, so it also works on missing and detached nodes.
void JsonNode::Fail(const std::string& problem, const std::string& expected) const {
    std::string where = _path.empty() ? "the document" : "field \"" + _path + "\"";
    throw ContentError(*_file, _path, *_file + ": " + where + " " + problem + "; expected " + expected);
}

// Has to come before any use of `_value` in a read, as the pointer is null for a missing field.
void JsonNode::RequirePresent(const std::string& expected) const {
    if (_value == nullptr) Fail("is missing", expected);
}

std::string JsonNode::Describe(const nlohmann::json& value) {
    constexpr std::size_t kShown = 40;
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::string: {
            std::string text = value.get<std::string>();
            // Keeps a long text from swamping the message: a string of 50 bytes is shown as its
            // first 40 and three dots.
            if (text.size() > kShown) text = text.substr(0, kShown) + "...";
            return "a string (\"" + text + "\")";
        }
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "the integer " + value.dump();
        case nlohmann::json::value_t::number_float:
            return "the number " + value.dump();
        case nlohmann::json::value_t::array:
            return value.empty() ? "an empty list" : "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "a value of an unusable kind";
    }
}

JsonNode JsonNode::Field(std::string_view name) const {
    std::string path = _path.empty() ? std::string(name) : _path + "." + std::string(name);
    // A missing or non-object parent yields a missing child with the full path, so lookups can be
    // chained and the final read names the whole path.
    if (_value == nullptr || !_value->is_object()) return JsonNode(nullptr, _file, std::move(path));
    auto it = _value->find(name);
    return JsonNode(it == _value->end() ? nullptr : &*it, _file, std::move(path));
}

void JsonNode::ExpectObject(std::initializer_list<std::string_view> known,
                            const std::string& expected) const {
    ExpectObject(std::vector<std::string_view>(known), expected);
}

void JsonNode::ExpectObject(const std::vector<std::string_view>& known, const std::string& expected) const {
    RequirePresent(expected);
    if (!_value->is_object()) Fail("is " + Describe(*_value), expected);
    // Looks only for surplus members. A known member that is absent is reported later, by the read
    // of that field.
    for (const auto& [name, member] : _value->items()) {
        if (name.starts_with("//")) continue;
        bool isKnown = false;
        std::string list;
        for (std::string_view k : known) {
            isKnown = isKnown || k == name;
            list += (list.empty() ? "" : ", ") + std::string(k);
        }
        // Going through Field puts the unknown member's own name into the reported path.
        if (!isKnown) Field(name).Fail("is not a known field", "only the fields " + list);
    }
}

std::int32_t JsonNode::Int(std::int64_t min, std::int64_t max) const {
    std::string expected = "an integer";
    // Bounds are worded only where they are tighter than the 32-bit defaults: Int(1) says "of at
    // least 1", Int(0, 5) says "from 0 to 5". Both bounds must lie in the 32-bit range, because
    // the result is narrowed to it.
    if (min > std::numeric_limits<std::int32_t>::min() && max < std::numeric_limits<std::int32_t>::max())
        expected += " from " + std::to_string(min) + " to " + std::to_string(max);
    else if (min > std::numeric_limits<std::int32_t>::min())
        expected += " of at least " + std::to_string(min);
    RequirePresent(expected);
    // A number written with a fraction or exponent, such as 3.0, is stored as a float and is
    // refused here.
    if (!_value->is_number_integer()) Fail("is " + Describe(*_value), expected);
    // Values above the signed 64-bit maximum would wrap in the conversion below:
    // 18446744073709551615 would become -1 and could pass a range that allows it.
    if (_value->is_number_unsigned() &&
        _value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        Fail("is " + Describe(*_value), expected);
    std::int64_t value = _value->get<std::int64_t>();
    if (value < min || value > max) Fail("is " + Describe(*_value), expected);
    return static_cast<std::int32_t>(value);
}

float JsonNode::Float(float atLeast) const {
    std::string expected = "a number";
    if (atLeast > -std::numeric_limits<float>::max())
        expected += " of at least " + RecordFormat::FormatFloat(atLeast);
    RequirePresent(expected);
    if (!_value->is_number()) Fail("is " + Describe(*_value), expected);
    double value = _value->get<double>();
    // Tested after narrowing, since 1e39 is finite as a double but infinite as a float.
    if (!std::isfinite(static_cast<float>(value))) Fail("is too large for a 32-bit number", expected);
    // Compares the narrowed value, the one that is returned. With a minimum of 0, -1e-60 narrows
    // to negative zero and is accepted.
    if (static_cast<float>(value) < atLeast) Fail("is " + Describe(*_value), expected);
    return static_cast<float>(value);
}

float JsonNode::PositiveFloat() const {
    const std::string expected = "a number greater than 0";
    RequirePresent(expected);
    if (!_value->is_number()) Fail("is " + Describe(*_value), expected);
    float value = static_cast<float>(_value->get<double>());
    if (!std::isfinite(value)) Fail("is too large for a 32-bit number", expected);
    // Also tested after narrowing: 1e-60 becomes 0 as a float and is refused, so callers can
    // divide by the result.
    if (!(value > 0.0f)) Fail("is " + Describe(*_value), expected);
    return value;
}

bool JsonNode::Bool() const {
    const std::string expected = "true or false";
    RequirePresent(expected);
    if (!_value->is_boolean()) Fail("is " + Describe(*_value), expected);
    return _value->get<bool>();
}

std::string JsonNode::Id() const {
    const std::string expected = "a non-empty id string";
    RequirePresent(expected);
    // The type is tested first because get_ref throws the library's own exception on anything but
    // a string.
    if (!_value->is_string() || _value->get_ref<const std::string&>().empty())
        Fail("is " + Describe(*_value), expected);
    return _value->get<std::string>();
}

std::vector<JsonNode> JsonNode::Items(std::size_t minCount, const std::string& items) const {
    std::string expected = minCount == 0   ? "a list of " + items
                           : minCount == 1 ? "a non-empty list of " + items
                                           : "a list of at least " + std::to_string(minCount) + " " + items;
    RequirePresent(expected);
    if (!_value->is_array()) Fail("is " + Describe(*_value), expected);
    if (_value->size() < minCount) Fail("is " + Describe(*_value), expected);
    std::vector<JsonNode> nodes;
    nodes.reserve(_value->size());
    // Each node points at an element inside the document and adds its index to the path, as in
    // "enemies[2]". Null elements become nodes too and are left to the caller's read.
    for (std::size_t i = 0; i < _value->size(); ++i)
        nodes.emplace_back(&(*_value)[i], _file, _path + "[" + std::to_string(i) + "]");
    return nodes;
}

}  // namespace wg
