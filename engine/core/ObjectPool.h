/*
 * Reuses objects through a last-in, first-out free list, with callbacks supplying creation, reset
 * and disposal. Get moves an item out to the caller and Release moves it back, so the pool holds
 * only free items and knows those in use just by count.
 */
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
    // make is required once the free list is empty; the other three may be left unset.
    struct Callbacks {
        std::function<T()> make;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDiscard;
    };

    ObjectPool(Callbacks callbacks, int initialCapacity = 10, int maxSize = 10000)
        : _callbacks(std::move(callbacks)), _maxSize(maxSize) {
        _free.reserve(static_cast<size_t>(initialCapacity > 0 ? initialCapacity : 0));
    }

    T Get() {
        T item;
        if (_free.empty()) {
            item = _callbacks.make();
            ++_countAll;
        } else {
            item = std::move(_free.back());
            _free.pop_back();
        }
        if (_callbacks.onGet) _callbacks.onGet(item);
        return item;
    }

    void Release(T item) {
        // Runs before the capacity check, so an item about to be discarded gets onRelease and then
        // onDiscard.
        if (_callbacks.onRelease) _callbacks.onRelease(item);
        if (static_cast<int>(_free.size()) < _maxSize) {
            _free.push_back(std::move(item));
        } else {
            --_countAll;
            if (_callbacks.onDiscard) _callbacks.onDiscard(item);
        }
    }

    // Discards every free object.
    void Clear() {
        for (T& item : _free)
            if (_callbacks.onDiscard) _callbacks.onDiscard(item);
        // Items in use stay counted: with 5 in all and 3 free, 2 remain and countActive is still
        // 2.
        _countAll -= static_cast<int>(_free.size());
        _free.clear();
    }

    int countInactive() const { return static_cast<int>(_free.size()); }
    int countAll() const { return _countAll; }
    int countActive() const { return _countAll - countInactive(); }
    int maxSize() const { return _maxSize; }

private:
    Callbacks _callbacks;
    int _maxSize;
    int _countAll = 0;
    std::vector<T> _free;
};

}  // namespace wg
