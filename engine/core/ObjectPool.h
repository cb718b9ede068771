#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace wg {

// A pool of reusable objects. Get hands out the most recently returned one
// (or makes a new one); Release keeps up to maxSize and discards the rest.
template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T()> make;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDiscard;
    };

    ObjectPool(Callbacks callbacks, int initialCapacity = 10, int maxSize = 10000)
        : callbacks_(std::move(callbacks)), maxSize_(maxSize) {
        free_.reserve(static_cast<size_t>(initialCapacity > 0 ? initialCapacity : 0));
    }

    T Get() {
        T item;
        if (free_.empty()) {
            item = callbacks_.make();
            ++countAll_;
        } else {
            item = std::move(free_.back());
            free_.pop_back();
        }
        if (callbacks_.onGet) callbacks_.onGet(item);
        return item;
    }

    void Release(T item) {
        if (callbacks_.onRelease) callbacks_.onRelease(item);
        if (static_cast<int>(free_.size()) < maxSize_) {
            free_.push_back(std::move(item));
        } else {
            --countAll_;
            if (callbacks_.onDiscard) callbacks_.onDiscard(item);
        }
    }

    // Discards every free object.
    void Clear() {
        for (T& item : free_)
            if (callbacks_.onDiscard) callbacks_.onDiscard(item);
        countAll_ -= static_cast<int>(free_.size());
        free_.clear();
    }

    int countInactive() const { return static_cast<int>(free_.size()); }
    int countAll() const { return countAll_; }
    int countActive() const { return countAll_ - countInactive(); }
    int maxSize() const { return maxSize_; }

private:
    Callbacks callbacks_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> free_;
};

}  // namespace wg
