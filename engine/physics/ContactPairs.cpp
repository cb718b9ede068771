/*
 * Turns two pair lists sorted by key into contact events with one merge, after which this step's
 * list becomes the previous one. Forget and Rekey edit only the previous list, so they must run
 * before Diff to affect this step's events.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>

namespace wg {

void ContactPairs::Forget(const std::vector<uint8_t>& marks) {
    std::erase_if(_previous, [&](const Pair& p) { return marks[p.row] || marks[p.other]; });
}

void ContactPairs::SortPrevious() {
    std::sort(_previous.begin(), _previous.end(),
              [](const Pair& x, const Pair& y) { return x.key() < y.key(); });
}

void ContactPairs::Diff(std::vector<ContactEvent>& out) {
    size_t i = 0;
    size_t j = 0;
    const size_t np = _previous.size();
    const size_t nc = _current.size();
    auto emit = [&out](const Pair& p, ContactPhase phase) {
        out.push_back({p.row, p.other, phase, p.trigger});
    };
    // With keys {2, 5} before and {5, 7} now, this emits Exit for 2, Stay for 5 and Enter for 7; a
    // list that runs out leaves the rest of the other as exits or enters.
    while (i < np || j < nc) {
        if (j == nc || (i < np && _previous[i].key() < _current[j].key())) {
            emit(_previous[i++], ContactPhase::Exit);
        } else if (i == np || _current[j].key() < _previous[i].key()) {
            emit(_current[j++], ContactPhase::Enter);
        } else {
            // Same colliders; if one side turned trigger or solid the old kind of
            // contact ends and the new one begins.
            if (_previous[i].trigger == _current[j].trigger) {
                emit(_current[j], ContactPhase::Stay);
            } else {
                emit(_previous[i], ContactPhase::Exit);
                emit(_current[j], ContactPhase::Enter);
            }
            ++i;
            ++j;
        }
    }
    _previous.swap(_current);
    _current.clear();
}

}  // namespace wg
