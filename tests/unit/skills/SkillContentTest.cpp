/*
 * Checks the skill list of the game's content from both sides: the default content must load with
 * one skill per hero id, and a single damaged value must stop the load. The faults sit in a table,
 * and each one edits a ContentCopy of its own, so no change reaches the next case. A fault passes
 * only when the ContentError names the file, the exact field path and the expectation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/skills/SkillContentReader.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillKind.h"
#include "unit/content/ContentFixture.h"

namespace wg {
namespace {

using nlohmann::json;
using test::ContentCopy;

TEST(SkillContent, EachOfTheFourHeroesHasHisOwnKindOfSkill) {
    auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    auto skills = SkillContentReader::Find(*content);
    ASSERT_NE(skills, nullptr);
    // The position in this list is the hero id, so kinds[2] is the kind that hero 2 must have.
    const char* kinds[] = {"assassin", "barbarian", "skeleton", "wizard"};
    ASSERT_EQ(skills->byHero.size(), 4u);
    for (int hero = 0; hero < 4; ++hero) {
        SCOPED_TRACE(hero);
        const auto& skill = skills->byHero[static_cast<std::size_t>(hero)];
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->hero, hero);
        EXPECT_EQ(skill->kind, SkillKinds::Find(kinds[hero]));
        EXPECT_GT(skill->reloadTime, 0.0f);
    }
}

TEST(SkillContent, AFaultyRecordStopsTheLoadNamingTheFieldAndWhatWasExpected) {
    struct Fault {
        const char* name;
        std::function<void(json&)> change;
        std::string field;
        std::string expected;
    };
    // Paths count records from zero. A repeated hero is blamed on the later record, skills[2],
    // while a hero without a skill has no record to point at and is reported against the whole
    // list.
    const Fault faults[] = {
        {"no reload", [](json& d) { d["skills"][1]["reloadTime"] = 0; }, "skills[1].reloadTime",
         "a number greater than 0"},
        {"a negative reload", [](json& d) { d["skills"][3]["reloadTime"] = -2.5; }, "skills[3].reloadTime",
         "a number greater than 0"},
        {"a hero twice", [](json& d) { d["skills"][2]["hero"] = 1; }, "skills[2].hero",
         "a hero id no other skill has"},
        {"no skill for hero 0", [](json& d) { d["skills"].erase(0); }, "skills", "a skill for hero 0"},
        {"a hero id past the four", [](json& d) { d["skills"][3]["hero"] = 4; }, "skills[3].hero",
         "an integer from 0 to 3"},
        {"an unknown kind", [](json& d) { d["skills"][0]["kind"] = "ninja"; }, "skills[0].kind",
         "one of the skill kinds \"assassin\", \"barbarian\", \"skeleton\", \"wizard\""},
        {"another kind's field", [](json& d) { d["skills"][0]["prePause"] = 0.5; }, "skills[0].prePause",
         "only the fields"},
        {"a field of its kind missing", [](json& d) { d["skills"][2].erase("radius"); }, "skills[2].radius",
         "a number greater than 0"},
        {"an unknown picture", [](json& d) { d["skills"][1]["image"] = "hammer"; }, "skills[1].image",
         "the name of one of the game's pictures"},
        {"an unknown sound", [](json& d) { d["skills"][3]["sound"] = "boom"; }, "skills[3].sound",
         "the name of one of the game's sounds"},
        {"a colour past 1",
         [](json& d) {
             // Only the first number is out of range, so the path goes one level deeper, to
             // color[0], while the expectation still describes the whole list.
             d["skills"][0]["color"] = json::array({2, 0, 0});
         },
         "skills[0].color[0]", "a list of 3 or 4 numbers from 0 to 1"},
        {"an empty list", [](json& d) { d["skills"] = json::array(); }, "skills",
         "a non-empty list of skills"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        ContentCopy content;
        content.Edit("skills.json", fault.change);
        try {
            ContentLoader::Load(content.root());
            // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining faults are still tried.
            ADD_FAILURE() << "loaded despite: " << fault.name;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.file(), (content / "skills.json").string());
            EXPECT_EQ(error.field(), fault.field) << message;
            // The expectation is searched for inside the message, so a case may give just its
            // beginning, as "only the fields" does.
            EXPECT_NE(message.find("expected " + fault.expected), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace wg
