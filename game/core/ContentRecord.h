#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

namespace wg {

// Base of the designers' records that compare by value. A record's kind is
// part of its identity: a record of a derived kind never equals its base,
// which is why kinds report their type through EqualityContract().
class ContentRecord {
public:
    virtual ~ContentRecord() = default;

    virtual std::type_index EqualityContract() const = 0;
    virtual const char* KindName() const = 0;

    // Field-by-field equality with a record of any kind.
    virtual bool Equals(const ContentRecord* other) const = 0;
    virtual std::size_t GetHashCode() const = 0;
    virtual std::string ToString() const = 0;
    // A record of the same kind whose fields are copies of this one's; lists
    // and references are shared, not copied.
    virtual std::unique_ptr<ContentRecord> Clone() const = 0;

    // Equality with absent records allowed: two absent records are equal,
    // exactly one absent is not.
    static bool Equals(const ContentRecord* a, const ContentRecord* b) {
        if (a == nullptr || b == nullptr) return a == b;
        return a->Equals(b);
    }

protected:
    ContentRecord() = default;
    ContentRecord(const ContentRecord&) = default;
    ContentRecord& operator=(const ContentRecord&) = default;
};

inline bool operator==(const ContentRecord& a, const ContentRecord& b) {
    return a.Equals(&b);
}

}  // namespace wg
