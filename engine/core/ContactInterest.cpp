/*
 * Records which tags each contact callback listens to and answers queries from bit masks. Ids from
 * 63 up share one bit, so a hit there is settled by the exact list in _high.
 */
#include "engine/core/ContactInterest.h"

namespace wg {

ContactInterest& ContactInterest::On(ContactCallback callback, std::initializer_list<std::string_view> tags) {
    for (std::string_view name : tags) {
        const TagId id = Tag::Intern(name);
        _masks[static_cast<int>(callback)] |= TagBit(id);
        if (id >= 63) _high.push_back({callback, id});
    }
    return *this;
}

bool ContactInterest::Wants(ContactCallback callback, TagId other) const {
    if (!(_masks[static_cast<int>(callback)] & TagBit(other))) return false;
    if (other < 63) return true;
    // With only id 63 registered, id 70 passes the mask test but fails here.
    for (const High& h : _high)
        if (h.callback == callback && h.tag == other) return true;
    return false;
}

TagMask ContactInterest::Mask() const {
    TagMask all = 0;
    for (TagMask m : _masks) all |= m;
    return all;
}

}  // namespace wg
