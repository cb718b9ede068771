/*
 * Checks events, whose listeners may belong to an owner, and the object pool. The event tests
 * collect what was heard while owners are destroyed and listeners are added or removed, even in
 * the middle of a raise. The pool test numbers its items and logs its callbacks, so both the order
 * of reuse and the order of calls can be read off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/ObjectPool.h"

namespace wg {
namespace {

class Listener : public Component {};

TEST(EventTest, ListenerOfADestroyedOwnerIsSkippedAndPruned) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    Event<int> healthChange;
    std::vector<std::string> heard;
    auto* alive = rt.CreateObject("alive")->AddComponent<Listener>();
    auto* doomed = rt.CreateObject("doomed")->AddComponent<Listener>();
    healthChange.AddListener(*doomed, [&](int v) { heard.push_back("doomed " + std::to_string(v)); });
    healthChange.AddListener(*alive, [&](int v) { heard.push_back("alive " + std::to_string(v)); });

    // Destroy takes effect at the end of a frame, so one frame must run before the raise.
    rt.Destroy(&doomed->gameObject());
    runner.Frames(1);
    healthChange.Invoke(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"alive 5"}));
    EXPECT_EQ(healthChange.listenerCount(), 1u);
}

TEST(EventTest, ChangesDuringARaiseAreSafe) {
    Event<> event;
    std::vector<std::string> heard;
    // Declared ahead of the first listener, which captures it by reference; its real value arrives
    // when the second is added, before the raise.
    ListenerId second = 0;
    event.AddListener([&] {
        heard.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&] { heard.push_back("added"); });
    });
    second = event.AddListener([&] { heard.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}))
        << "removed mid-raise: not called; added: next raise";
    heard.clear();
    // The first listener runs again and adds yet another "added", which has to wait for the next
    // raise, so one is heard here.
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, RemoveListenersOfOneOwner) {
    HeadlessRunner runner;
    auto* a = runner.runtime().CreateObject("a")->AddComponent<Listener>();
    auto* b = runner.runtime().CreateObject("b")->AddComponent<Listener>();
    Event<> event;
    int calls = 0;
    // The weights 1, 10 and 100 make the sum tell which listeners ran: 100 means b's alone.
    event.AddListener(*a, [&] { calls += 1; });
    event.AddListener(*a, [&] { calls += 10; });
    event.AddListener(*b, [&] { calls += 100; });
    event.RemoveListeners(*a);
    event.Invoke();
    EXPECT_EQ(calls, 100);
}

// A listener put first hears a raise before one that destroys its owner.
TEST(EventTest, AListenerPutFirstIsCalledBeforeTheOthers) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    Event<> click;
    std::vector<std::string> heard;
    auto* button = rt.CreateObject("button")->AddComponent<Listener>();
    auto* sound = rt.CreateObject("sound")->AddComponent<Listener>();
    click.AddListener(*button, [&] {
        heard.push_back("leave");
        // Destroys at once, so that a "tap" placed after this listener would already have lost its
        // owner.
        rt.DestroyImmediate(&sound->gameObject());
    });
    click.AddListenerFirst(*sound, [&] { heard.push_back("tap"); });
    click.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "leave"}));
}

TEST(ObjectPoolTest, HandsOutTheMostRecentlyReturnedAndKeepsAtMostMax) {
    int made = 0;
    std::vector<std::string> calls;
    // Items are numbered from 1 as they are made, so a number identifies an item.
    ObjectPool<int> pool({.make = [&] { return ++made; },
                          .onGet = [&](int& v) { calls.push_back("get " + std::to_string(v)); },
                          .onRelease = [&](int& v) { calls.push_back("release " + std::to_string(v)); },
                          .onDiscard = [&](int& v) { calls.push_back("discard " + std::to_string(v)); }},
                         4, 2);
    int a = pool.Get(), b = pool.Get(), c = pool.Get();
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 2, 3}));
    pool.Release(a);
    pool.Release(c);
    pool.Release(b);  // over the maximum of two: discarded
    EXPECT_EQ(pool.countInactive(), 2);
    // Three were made and one was discarded. That item's onRelease still ran before its onDiscard.
    EXPECT_EQ(pool.countAll(), 2);
    // 1 went back before 3, so 3 comes out first.
    EXPECT_EQ(pool.Get(), 3);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 4) << "an empty pool makes a new one";
    EXPECT_EQ(calls, (std::vector<std::string>{"get 1", "get 2", "get 3", "release 1", "release 3",
                                               "release 2", "discard 2", "get 3", "get 1", "get 4"}));
}

}  // namespace
}  // namespace wg
