#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/Tag.h"

namespace wg {

// The six contact callbacks of a component (Component::OnTriggerEnter ...).
enum class ContactCallback : std::uint8_t {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};
inline constexpr int kContactCallbacks = 6;

// A set of tags as bits, one per tag id below 63; every higher id shares the
// last bit. Cheap to test and to merge, so the physics can tell at once whether
// anyone on one side of a pair listens to the other side's tag.
using TagMask = std::uint64_t;
inline constexpr TagMask kAllTags = ~TagMask{0};
inline constexpr TagMask TagBit(TagId id) {
    return TagMask{1} << (id < 63 ? id : 63);
}

// Which contacts a component's callbacks want, by the tag of the object on the
// other side: a component returns one from Component::contactInterest, and
// contacts with any other tag neither reach that callback nor, when nobody
// else on either side listens, are followed by the physics at all.
//
//     static const ContactInterest kContacts = ContactInterest()
//         .On(ContactCallback::TriggerEnter, {"Despawn"})
//         .On(ContactCallback::CollisionStay, {"Player"});
//
// A callback the interest does not name receives nothing.
class ContactInterest {
public:
    ContactInterest& On(ContactCallback callback, std::initializer_list<std::string_view> tags);

    bool Wants(ContactCallback callback, TagId other) const;
    // The tags one callback wants, or every callback together, as a mask (a
    // tag id of 63 or more stands for all of them).
    TagMask Mask(ContactCallback callback) const { return _masks[static_cast<int>(callback)]; }
    TagMask Mask() const;

private:
    TagMask _masks[kContactCallbacks] = {};
    struct High {
        ContactCallback callback;
        TagId tag;
    };
    std::vector<High> _high;  // ids past the mask, named exactly
};

}  // namespace wg
