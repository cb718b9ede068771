#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace wg {

// A small number standing for one tag string, the same for the whole process:
// code that compares tags often (contact filters) compares these.
using TagId = std::uint16_t;

// An object's tag: written and read as a string, held as its interned id, so
// comparing two tags compares two numbers. The empty tag is id 0.
class Tag {
public:
    Tag() = default;
    Tag(const char* name) : Tag(std::string_view(name ? name : "")) {}
    Tag(const std::string& name) : Tag(std::string_view(name)) {}
    Tag(std::string_view name);

    TagId id() const { return _id; }
    const std::string& str() const { return *_name; }
    operator const std::string&() const { return *_name; }
    bool empty() const { return _id == 0; }

    // The id of a tag string, made on first sight; ids are never taken back.
    static TagId Intern(std::string_view name);
    static const std::string& Name(TagId id);

    friend bool operator==(const Tag& a, const Tag& b) { return a._id == b._id; }
    friend bool operator==(const Tag& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const Tag& a, const char* b) { return a.str() == std::string_view(b ? b : ""); }
    friend bool operator==(const Tag& a, const std::string& b) { return a.str() == b; }

private:
    TagId _id = 0;
    const std::string* _name = &Name(0);
};

std::ostream& operator<<(std::ostream& out, const Tag& tag);

}  // namespace wg
