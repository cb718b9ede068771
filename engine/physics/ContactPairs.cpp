#include "engine/physics/ContactPairs.h"

#include <algorithm>

namespace wg {

void ContactPairs::Forget(const std::vector<uint8_t>& marks) {
    std::erase_if(previous_, [&](const Pair& p) { return marks[p.row] || marks[p.other]; });
}

void ContactPairs::SortPrevious() {
    std::sort(previous_.begin(), previous_.end(),
              [](const Pair& x, const Pair& y) { return x.key() < y.key(); });
}

void ContactPairs::Diff(std::vector<ContactEvent>& out) {
    size_t i = 0;
    size_t j = 0;
    const size_t np = previous_.size();
    const size_t nc = current_.size();
    auto emit = [&out](const Pair& p, ContactPhase phase) {
        out.push_back({p.row, p.other, phase, p.trigger});
    };
    while (i < np || j < nc) {
        if (j == nc || (i < np && previous_[i].key() < current_[j].key())) {
            emit(previous_[i++], ContactPhase::Exit);
        } else if (i == np || current_[j].key() < previous_[i].key()) {
            emit(current_[j++], ContactPhase::Enter);
        } else {
            // Same colliders; if one side turned trigger or solid the old kind of
            // contact ends and the new one begins.
            if (previous_[i].trigger == current_[j].trigger) {
                emit(current_[j], ContactPhase::Stay);
            } else {
                emit(previous_[i], ContactPhase::Exit);
                emit(current_[j], ContactPhase::Enter);
            }
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
    current_.clear();
}

}  // namespace wg
