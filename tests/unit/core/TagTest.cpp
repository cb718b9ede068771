/*
 * Checks tags, which are strings interned to small ids, and the contact filters built on them. The
 * first tests cover the one-to-one link between string and id and a tag's use as a plain string on
 * a game object. The others build a filter of wanted tags for each contact callback and ask it
 * about pairs of callback and tag. Interned ids are shared by the process, so tests must not count
 * on particular ids beyond 0 for the empty tag.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/ContactInterest.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Tag.h"

namespace wg {
namespace {

TEST(Tag, OneStringOneIdForTheWholeProcess) {
    const Tag player("Player");
    const Tag again(std::string("Player"));
    const Tag enemy = "Enemy";
    // Equal text gives the same id whichever constructor made the tag.
    EXPECT_EQ(player.id(), again.id());
    EXPECT_NE(player.id(), enemy.id());
    EXPECT_EQ(player.id(), Tag::Intern("Player"));
    EXPECT_EQ(Tag::Name(enemy.id()), "Enemy");
    // The untagged object's tag is the empty string, id 0.
    EXPECT_EQ(Tag().id(), 0);
    EXPECT_TRUE(Tag().empty());
    EXPECT_TRUE(Tag("").empty());
    EXPECT_EQ(Tag("").id(), 0);
    // A name never seen reads back as the empty tag rather than failing.
    EXPECT_EQ(Tag::Name(60000), "");
}

// Game code writes and compares tags as strings; the tag keeps up.
TEST(Tag, ReadsAndComparesAsItsString) {
    HeadlessRunner runner;
    GameObject* o = runner.runtime().CreateObject("o");
    EXPECT_EQ(o->tag, "");
    const char* asText = "LevelCollider";
    // Goes through a pointer variable, so assignment is tried with something other than a string
    // literal.
    o->tag = asText;
    EXPECT_EQ(o->tag, "LevelCollider");
    EXPECT_EQ(o->tag, std::string("LevelCollider"));
    EXPECT_EQ(o->tag, std::string_view("LevelCollider"));
    EXPECT_TRUE(o->CompareTag("LevelCollider"));
    EXPECT_TRUE(o->CompareTag(Tag::Intern("LevelCollider")));
    EXPECT_FALSE(o->CompareTag("Levelcollider")) << "exact, as the tags are";
    const std::string copy = o->tag;
    EXPECT_EQ(copy, "LevelCollider");
    std::ostringstream out;
    out << o->tag;
    EXPECT_EQ(out.str(), "LevelCollider");

    o->tag = std::string("Despawn");
    EXPECT_EQ(o->tag.id(), Tag::Intern("Despawn"));
    EXPECT_EQ(runner.runtime().FindWithTag("Despawn"), o);
    // The lookup by tag must follow the reassignment: the object is found under its new tag and no
    // longer under the old one.
    EXPECT_EQ(runner.runtime().FindWithTag("LevelCollider"), nullptr);
}

TEST(ContactInterest, WantsTheNamedTagsOfEachCallbackOnly) {
    const ContactInterest interest = ContactInterest()
                                         .On(ContactCallback::TriggerEnter, {"Despawn", "XP"})
                                         .On(ContactCallback::CollisionStay, {"Player"});
    const TagId despawn = Tag::Intern("Despawn"), player = Tag::Intern("Player"), xp = Tag::Intern("XP");
    // The pairs cross the two callbacks with each other's tags. Despawn is wanted on TriggerEnter
    // but not on TriggerStay, and the empty tag is not wanted where only Player was named.
    const struct {
        ContactCallback callback;
        TagId other;
        bool wanted;
    } cases[] = {
        {ContactCallback::TriggerEnter, despawn, true},    {ContactCallback::TriggerEnter, xp, true},
        {ContactCallback::TriggerEnter, player, false},    {ContactCallback::TriggerStay, despawn, false},
        {ContactCallback::CollisionStay, player, true},    {ContactCallback::CollisionExit, player, false},
        {ContactCallback::CollisionStay, TagId{0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(interest.Wants(c.callback, c.other), c.wanted)
            << static_cast<int>(c.callback) << " " << Tag::Name(c.other);
    // The mask joins the tags of both callbacks, so it can rule a tag out but cannot say which
    // callback wants it. Wants() gives that answer.
    EXPECT_EQ(interest.Mask(), TagBit(despawn) | TagBit(xp) | TagBit(player));
}

// Past the 63 tags a mask holds, the mask lets every such tag through and the
// interest still tells them apart exactly.
TEST(ContactInterest, TagsPastTheMaskAreToldApartExactly) {
    std::string names[70];
    // With id 0 taken by the empty tag, interning 70 distinct names pushes the last ones past 63,
    // whatever was interned before.
    for (int i = 0; i < 70; ++i) {
        names[i] = "many tags " + std::to_string(i);
        Tag::Intern(names[i]);
    }
    const TagId first = Tag::Intern(names[68]);
    const TagId second = Tag::Intern(names[69]);
    // Guards the premise: below this id the two tags would have bits of their own and the test
    // would prove nothing.
    ASSERT_GE(first, 63);
    const ContactInterest interest = ContactInterest().On(ContactCallback::TriggerExit, {names[68]});
    EXPECT_TRUE(interest.Wants(ContactCallback::TriggerExit, first));
    EXPECT_FALSE(interest.Wants(ContactCallback::TriggerExit, second));
    EXPECT_EQ(TagBit(first), TagBit(second)) << "they share the mask's last bit";
    // The mask alone would accept the second tag, although Wants() has just refused it.
    EXPECT_NE(interest.Mask() & TagBit(second), 0u);
}

}  // namespace
}  // namespace wg
