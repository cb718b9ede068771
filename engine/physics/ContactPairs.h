#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace wg {

// The touching pairs of the last step and of this one, and the difference
// between them as enter / stay / exit events. Pairs are kept sorted by
// (row, other) so the difference is one merge and its order never depends on
// hashing or addresses.
class ContactPairs {
public:
    struct Pair {
        ColliderId row;
        ColliderId other;
        bool trigger;

        uint64_t key() const { return (uint64_t{row} << 32) | other; }
    };

    // Pairs of this step must be added in ascending (row, other) order.
    void BeginStep() { _current.clear(); }
    void Add(ColliderId row, ColliderId other, bool trigger) { _current.push_back({row, other, trigger}); }

    // Forgets, without events, every previous pair that involves a marked
    // collider (marks are indexed by collider id).
    void Forget(const std::vector<uint8_t>& marks);

    // Rewrites the previous pairs after colliders changed which side finds a
    // pair. rowOf(a, b) returns true when `a` is the row of the pair.
    template <class RowRule>
    void Rekey(RowRule&& aIsRow);

    // Appends this step's events to `out` and makes this step the previous one.
    void Diff(std::vector<ContactEvent>& out);

    const std::vector<Pair>& current() const { return _current; }
    const std::vector<Pair>& previous() const { return _previous; }

private:
    void SortPrevious();

    std::vector<Pair> _previous;
    std::vector<Pair> _current;
};

template <class RowRule>
void ContactPairs::Rekey(RowRule&& aIsRow) {
    for (Pair& p : _previous) {
        if (!aIsRow(p.row, p.other)) std::swap(p.row, p.other);
    }
    SortPrevious();
}

}  // namespace wg
