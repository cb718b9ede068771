#include "engine/core/Tag.h"

#include <deque>
#include <limits>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <unordered_map>

namespace wg {

namespace {

// Names by id; a deque keeps each name where it is as the table grows, so a
// tag can hold a pointer to its own.
struct TagTable {
    std::mutex mutex;
    std::deque<std::string> names{std::string()};
    std::unordered_map<std::string_view, TagId> ids{{std::string_view(names.front()), TagId{0}}};
};

TagTable& Table() {
    static TagTable table;
    return table;
}

}  // namespace

Tag::Tag(std::string_view name) : _id(Intern(name)), _name(&Name(_id)) {}

TagId Tag::Intern(std::string_view name) {
    TagTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
    if (table.names.size() > std::numeric_limits<TagId>::max()) throw std::length_error("too many tags");
    const auto id = static_cast<TagId>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string_view(table.names.back()), id);
    return id;
}

const std::string& Tag::Name(TagId id) {
    TagTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    return id < table.names.size() ? table.names[id] : table.names.front();
}

std::ostream& operator<<(std::ostream& out, const Tag& tag) {
    return out << tag.str();
}

}  // namespace wg
