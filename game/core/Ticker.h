#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StdCompat.h"  // std::atomic of a shared_ptr
#include "game/core/TickDelegate.h"

namespace wg {

// The handler list of OnTick. Its value is an immutable list: adding and
// removing build a new list and swap it in by compare-and-swap, so a list
// once read is a stable snapshot and dispatch needs no lock.
class TickEvent {
public:
    using HandlerList = std::vector<TickDelegate>;

    // The new list is the current one followed by the handler.
    void Add(const TickDelegate& handler);
    // The new list lacks the last occurrence of an equal handler; removing
    // one that is not there leaves the list unchanged.
    void Remove(const TickDelegate& handler);

    TickEvent& operator+=(const TickDelegate& handler) {
        Add(handler);
        return *this;
    }
    TickEvent& operator-=(const TickDelegate& handler) {
        Remove(handler);
        return *this;
    }

    // The current list; null when empty.
    std::shared_ptr<const HandlerList> Snapshot() const { return _list.load(std::memory_order_acquire); }
    size_t count() const;
    void Clear() { _list.store(nullptr); }

private:
    std::atomic<std::shared_ptr<const HandlerList>> _list;
};

// Raises OnTick once per physics step. Exactly one stands in a battle scene.
class Ticker : public Component {
public:
    static TickEvent OnTick;

    // Invokes the current handlers in subscription order. A handler that
    // fails skips the rest of this step; the next step starts from the first.
    static void Dispatch();

    void OnFixedStep() override { Dispatch(); }
};

}  // namespace wg
