/*
 * Checks that a component's set of call bits follows from the callbacks its type overrides, and
 * that the runtime uses it to deliver frame and step calls. The small component types cover no
 * override, one, several and an inherited one. The second test lets them write to a shared
 * journal, whose order shows who was called and when.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"

namespace wg {
namespace {

using namespace ComponentCalls;
using Journal = std::vector<std::string>;

struct Plain : Component {};
struct Framed : Component {
    // Must be set before the first frame, since OnFrame dereferences it without a check.
    Journal* journal = nullptr;
    void OnFrame() override { journal->push_back("frame"); }
};
struct Stepped : Component {
    Journal* journal = nullptr;
    void OnFixedStep() override { journal->push_back("step"); }
};
// A call defined by an intermediate class counts for its descendants.
struct SteppedAndMore : Stepped {
    // Adds the trigger-exit bit to the step bit that comes from Stepped, so the expected mask
    // holds both.
    void OnTriggerExit(Collider&) override {}
};
struct Contacts : Component {
    void OnTriggerEnter(Collider&) override {}
    void OnCollisionStay(Collider&) override {}
};
struct Grounded : Component {
    void OnLanded() override {}
};
// Kept out of reach, a definition cannot be read off the type: it counts as there.
class Hidden : public Component {
    void OnCollisionExit(Collider&) override {}
};

TEST(ComponentCalls, EachComponentDefinesTheCallsItsTypeOverrides) {
    HeadlessRunner runner;
    GameObject* o = runner.runtime().CreateObject("o");
    // The casts are there because | on 16-bit operands yields int, which the table's field would
    // otherwise have to narrow.
    const struct {
        const char* what;
        Component* component;
        std::uint16_t calls;
    } cases[] = {
        {"plain", o->AddComponent<Plain>(), 0},
        {"frame", o->AddComponent<Framed>(), kFrame},
        {"step", o->AddComponent<Stepped>(), kFixedStep},
        {"inherited step and a trigger exit", o->AddComponent<SteppedAndMore>(),
         static_cast<std::uint16_t>(kFixedStep | Contact(ContactCallback::TriggerExit))},
        {"two contacts", o->AddComponent<Contacts>(),
         static_cast<std::uint16_t>(Contact(ContactCallback::TriggerEnter) |
                                    Contact(ContactCallback::CollisionStay))},
        {"landing", o->AddComponent<Grounded>(), kLanded},
    };
    for (const auto& c : cases) EXPECT_EQ(c.component->calls(), c.calls) << c.what;
    // Checks the one bit instead of comparing the whole mask, so other bits may be set as well.
    EXPECT_TRUE(o->AddComponent<Hidden>()->Defines(Contact(ContactCallback::CollisionExit)));
}

// The runtime calls OnFrame and OnFixedStep on the components that define
// them, in the order they were enabled, and stops at their disabling.
TEST(ComponentCalls, FrameAndStepCallsReachTheirComponentsInOrder) {
    Journal journal;
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    GameObject* o = rt.CreateObject("o");
    // A hundred components without callbacks stand ahead of the others and must leave no trace in
    // the journal.
    for (int i = 0; i < 100; ++i) o->AddComponent<Plain>();
    o->AddComponent<Stepped>()->journal = &journal;
    auto* framed = o->AddComponent<Framed>();
    framed->journal = &journal;
    o->AddComponent<SteppedAndMore>()->journal = &journal;
    // A frame as long as one fixed step runs one step. Both step entries come before the frame
    // entry, although Framed was added between the two steppers.
    rt.Frame(rt.clock().fixedDeltaTime);
    EXPECT_EQ(journal, (Journal{"step", "step", "frame"}));

    journal.clear();
    framed->SetEnabled(false);
    rt.Frame(rt.clock().fixedDeltaTime);
    EXPECT_EQ(journal, (Journal{"step", "step"}));
    framed->SetEnabled(true);
    journal.clear();
    rt.Frame(rt.clock().fixedDeltaTime);
    EXPECT_EQ(journal, (Journal{"step", "step", "frame"}));
}

}  // namespace
}  // namespace wg
