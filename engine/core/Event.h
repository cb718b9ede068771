#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace wg {

using ListenerId = uint64_t;

// A static event: a list of listeners, each bound to an owner. A listener
// whose owner is gone is skipped and pruned. Raising is safe while listeners
// are added or removed: the raise walks a snapshot, and a listener removed
// during the raise is not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId AddListener(const Object& owner, Handler handler) {
        return Add(owner.lifeToken(), true, std::move(handler));
    }
    // A listener with no owner lives until it is removed.
    ListenerId AddListener(Handler handler) { return Add({}, false, std::move(handler)); }
    // Called before the listeners already there: for what must happen before any of
    // them can change the scene (the tap of a button that leaves it).
    ListenerId AddListenerFirst(const Object& owner, Handler handler) {
        const ListenerId id = Add(owner.lifeToken(), true, std::move(handler));
        std::rotate(_listeners.begin(), _listeners.end() - 1, _listeners.end());
        return id;
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [&](const auto& l) {
            if (l->id != id) return false;
            l->removed = true;
            return true;
        });
    }
    void RemoveListeners(const Object& owner) {
        auto token = owner.lifeToken();
        std::erase_if(_listeners, [&](const auto& l) {
            bool same = l->owned && !l->owner.owner_before(token) && !token.owner_before(l->owner);
            if (same) l->removed = true;
            return same;
        });
    }
    void RemoveAllListeners() {
        for (auto& l : _listeners) l->removed = true;
        _listeners.clear();
    }

    void Invoke(Args... args) {
        auto snapshot = _listeners;
        bool stale = false;
        for (const auto& l : snapshot) {
            if (l->removed) continue;
            if (l->owned && l->owner.expired()) {
                stale = true;
                continue;
            }
            l->handler(args...);
        }
        if (stale) std::erase_if(_listeners, [](const auto& l) { return l->owned && l->owner.expired(); });
    }

    size_t listenerCount() const {
        return static_cast<size_t>(std::count_if(_listeners.begin(), _listeners.end(), [](const auto& l) {
            return !l->owned || !l->owner.expired();
        }));
    }

private:
    struct Listener {
        ListenerId id;
        std::weak_ptr<const void> owner;
        bool owned;
        Handler handler;
        bool removed = false;
    };

    ListenerId Add(std::weak_ptr<const void> owner, bool owned, Handler handler) {
        ListenerId id = _nextId++;
        _listeners.push_back(
            std::make_shared<Listener>(Listener{id, std::move(owner), owned, std::move(handler)}));
        return id;
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    ListenerId _nextId = 1;
};

}  // namespace wg
