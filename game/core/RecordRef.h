#pragma once

#include <string>
#include <utility>

namespace wg {

// A reference to a content record of a kind that lives outside this record's
// own module (a weapon a level unlocks, for instance): kept by kind and id and
// resolved through the content registry by whoever needs the target. Ids are
// unique within a kind, so equal kind and id means the same record.
class RecordRef {
public:
    RecordRef() = default;
    RecordRef(std::string kind, std::string id) : _kind(std::move(kind)), _id(std::move(id)) {}

    explicit operator bool() const { return !_id.empty(); }
    const std::string& kind() const { return _kind; }
    const std::string& id() const { return _id; }

    // Text of the referenced object; nothing for an absent reference.
    std::string ToString() const { return _id.empty() ? std::string() : _id + " (" + _kind + ")"; }

    friend bool operator==(const RecordRef&, const RecordRef&) = default;

private:
    std::string _kind;
    std::string _id;
};

}  // namespace wg
