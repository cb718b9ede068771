/*
 * Publishes the step handlers as a shared immutable list: Add and Remove copy it, change the copy
 * and swap it in, while Dispatch runs through whichever list it read at the start.
 */
#include "game/core/Ticker.h"

#include <algorithm>
#include <string>

#include "engine/core/UncaughtError.h"

namespace wg {

TickEvent Ticker::OnTick;

void TickEvent::Add(const TickDelegate& handler) {
    std::shared_ptr<const HandlerList> old = _list.load(std::memory_order_acquire);
    for (;;) {
        auto next = std::make_shared<HandlerList>();
        if (old) {
            next->reserve(old->size() + 1);
            *next = *old;
        }
        next->push_back(handler);
        std::shared_ptr<const HandlerList> replacement = next;
        // When another thread swapped first, the failed exchange loads its list into `old` and the
        // loop rebuilds from that, so neither update is lost.
        if (_list.compare_exchange_weak(old, replacement, std::memory_order_acq_rel)) return;
    }
}

void TickEvent::Remove(const TickDelegate& handler) {
    std::shared_ptr<const HandlerList> old = _list.load(std::memory_order_acquire);
    for (;;) {
        if (!old) return;
        auto last = std::find(old->rbegin(), old->rend(), handler);
        if (last == old->rend()) return;
        // Stays null when the only handler goes, so an emptied event has no list.
        std::shared_ptr<const HandlerList> replacement;
        if (old->size() > 1) {
            auto next = std::make_shared<HandlerList>();
            next->reserve(old->size() - 1);
            // A reverse iterator's base lies one past its element, hence the step back: removing A
            // from [A, B, A] cuts index 2 and leaves [A, B].
            auto cut = std::prev(last.base());
            next->insert(next->end(), old->begin(), cut);
            next->insert(next->end(), std::next(cut), old->end());
            replacement = std::move(next);
        }
        if (_list.compare_exchange_weak(old, replacement, std::memory_order_acq_rel)) return;
    }
}

size_t TickEvent::count() const {
    auto list = Snapshot();
    return list ? list->size() : 0;
}

void Ticker::Dispatch() {
    // Handlers added or removed during the loop count from the next Dispatch; holding the pointer
    // keeps this list alive until the call returns.
    std::shared_ptr<const TickEvent::HandlerList> handlers = OnTick.Snapshot();
    if (!handlers) return;
    try {
        for (const TickDelegate& handler : *handlers) handler();
    } catch (const std::exception& e) {
        UncaughtError::Report(std::string("Tick handler failed, rest of the step skipped: ") + e.what());
    } catch (...) {
        UncaughtError::Report("Tick handler failed, rest of the step skipped");
    }
}

}  // namespace wg
