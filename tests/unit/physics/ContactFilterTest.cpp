#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace wg {
namespace {

using Journal = std::vector<std::string>;

// Writes the trigger callbacks it gets as "<label>:<kind> <other's object>",
// wanting what `interest` says (every contact when null).
class Listener : public Component {
public:
    Journal* journal = nullptr;
    std::string label;
    const ContactInterest* interest = nullptr;

    void OnTriggerEnter(Collider& o) override { Note("enter", o); }
    void OnTriggerStay(Collider& o) override { Note("stay", o); }
    void OnTriggerExit(Collider& o) override { Note("exit", o); }
    const ContactInterest* contactInterest() const override { return interest; }

private:
    void Note(const char* what, Collider& other) {
        journal->push_back(label + ":" + what + " " + other.gameObject().name);
    }
};

// Has nothing to do with contacts.
class Bystander : public Component {
public:
    void OnFixedStep() override {}
};

struct ContactFilterTest : ::testing::Test {
    Journal journal;
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    PhysicsWorld& world = rt.system<PhysicsWorld>();

    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.clock().fixedDeltaTime);
    }
    GameObject* Walker(const std::string& name, const char* tag, glm::vec3 at) {
        GameObject* o = rt.CreateObject(name);
        o->tag = tag;
        o->transform().SetPosition(at);
        o->AddComponent<Rigidbody>()->SetUseGravity(false);
        o->AddComponent<CapsuleCollider>(0.5f, 2.0f);
        return o;
    }
    GameObject* Zone(const std::string& name, const char* tag, glm::vec3 at) {
        GameObject* o = rt.CreateObject(name);
        o->tag = tag;
        o->transform().SetPosition(at);
        o->AddComponent<SphereCollider>(3.0f)->SetTrigger(true);
        return o;
    }
    Listener* Listen(GameObject& o, std::string label, const ContactInterest* interest) {
        auto* l = o.AddComponent<Listener>();
        l->journal = &journal;
        l->label = std::move(label);
        l->interest = interest;
        return l;
    }
};

// A zone's component that wants only the hero hears only him; one that names
// nothing hears everything; the same for the visitor's own component.
TEST_F(ContactFilterTest, CallbacksHearOnlyTheTagsTheyWant) {
    static const ContactInterest heroOnly = ContactInterest()
                                                .On(ContactCallback::TriggerEnter, {"Player"})
                                                .On(ContactCallback::TriggerExit, {"Player"});
    static const ContactInterest zonesEnterOnly =
        ContactInterest().On(ContactCallback::TriggerEnter, {"Zone"});
    GameObject* picky = Zone("picky", "Zone", {0, 0, 0});
    Listen(*picky, "picky", &heroOnly);
    GameObject* open = Zone("open", "Zone", {20, 0, 0});
    Listen(*open, "open", nullptr);
    GameObject* hero = Walker("hero", "Player", {0, 0, 0});
    GameObject* enemy = Walker("enemy", "Enemy", {20, 0, 0});
    Listen(*enemy, "enemy", &zonesEnterOnly);
    Steps(1);
    // In the pairs' order, the side with the body first.
    EXPECT_EQ(journal, (Journal{"picky:enter hero", "enemy:enter open", "open:enter enemy"}));

    journal.clear();
    Steps(1);
    EXPECT_EQ(journal, (Journal{"open:stay enemy"})) << "the picky zone names no stays";
    journal.clear();
    hero->transform().SetPosition({20, 0, 0});
    enemy->transform().SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(journal,
              (Journal{"picky:exit hero", "open:enter hero", "enemy:enter picky", "open:exit enemy"}));
}

// Pairs nobody on either side listens to are not followed at all: solid ones
// are still pushed apart, and a listener added later hears an enter for what
// it already touches.
TEST_F(ContactFilterTest, PairsNobodyWantsAreNotFollowed) {
    GameObject* zone = Zone("zone", "Zone", {0, 0, 0});
    zone->AddComponent<Bystander>();
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 6; ++i) {
        GameObject* w =
            Walker(std::string("w").append(std::to_string(i)), "Enemy", {0.4f * static_cast<float>(i), 0, 0});
        w->AddComponent<Bystander>();
        crowd.push_back(w);
    }
    Steps(3);
    EXPECT_EQ(world.space().followedPairs(), 0u);
    EXPECT_GT(world.space().solvedContacts(), 0u);
    float nearest = 1e9f;
    for (size_t i = 1; i < crowd.size(); ++i)
        nearest = std::min(
            nearest, glm::distance(crowd[i]->transform().position(), crowd[i - 1]->transform().position()));
    EXPECT_GT(nearest, 0.9f) << "the walkers were pushed apart all the same";

    static const ContactInterest enemies = ContactInterest().On(ContactCallback::TriggerEnter, {"Enemy"});
    Listen(*zone, "zone", &enemies);
    Steps(1);
    int entered = 0;
    for (const std::string& e : journal) entered += e.rfind("zone:enter w", 0) == 0;
    EXPECT_GT(entered, 0);
    EXPECT_EQ(world.space().followedPairs(), static_cast<size_t>(entered));
}

// A component whose callbacks want one tag keeps the pairs with that tag, and
// exits still come when the pair parts, so leaving a zone is heard.
TEST_F(ContactFilterTest, AnExitOnlyListenerHearsTheLeavingOfItsZone) {
    static const ContactInterest leaving = ContactInterest().On(ContactCallback::TriggerExit, {"Spawner"});
    GameObject* area = Zone("area", "Spawner", {0, 0, 0});
    Zone("other", "Zone", {0, 0, 0});
    GameObject* enemy = Walker("enemy", "Enemy", {0, 0, 0});
    Listen(*enemy, "enemy", &leaving);
    Steps(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(world.space().followedPairs(), 1u) << "only the spawn area's pair";
    enemy->transform().SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(journal, (Journal{"enemy:exit area"}));
    (void)area;
}

}  // namespace
}  // namespace wg
