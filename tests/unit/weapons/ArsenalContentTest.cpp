/*
 * Checks the shipped weapons and passive items, and how the loader answers to damaged copies of
 * them. Some tests read the shipped data, either loaded and built into objects or as plain JSON
 * whose card texts are compared with its numbers. Others edit a ContentCopy, load it from its root
 * and compare the ContentError's field path and message with a table of faults. One fixture skips
 * the content and builds each kind in code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include "engine/core/HeadlessRunner.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/GameContent.h"
#include "game/core/CharterData.h"
#include "game/weapons/PassivesParent.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponTypeParent.h"
#include "unit/content/ContentFixture.h"
#include "unit/weapons/ArsenalFixture.h"

namespace wg {
namespace {

using nlohmann::json;
using test::ContentCopy;

// The position of the shipped record `id` in weapons.json.
int IndexOf(const json& d, const std::string& id) {
    // The position is looked up rather than fixed, so the shipped records can be reordered. An
    // unknown id records a failure and returns 0, and the caller then goes on with the first
    // record.
    for (std::size_t i = 0; i < d["weapons"].size(); ++i)
        if (d["weapons"][i]["id"] == id) return static_cast<int>(i);
    ADD_FAILURE() << "no shipped " << id;
    return 0;
}

TEST(ArsenalContent, EveryKindOfTheGameShipsAndThePassivesCoverTheHerosStats) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    // A set, because several shipped items may share one kind; only the presence of each kind
    // matters.
    std::set<std::string> shippedKinds;
    int passives = 0;
    for (const std::string& id : content->registry().Ids("weapon")) {
        const auto data = content->Find<WeaponKindData>("weapon", id);
        shippedKinds.insert(data->kind->name);
        if (data->kind->passive) ++passives;
    }
    for (const char* kind :
         {"melee", "axe", "shield", "area", "aura", "blades", "swords", "aimed", "chakram", "passive"})
        EXPECT_TRUE(shippedKinds.count(kind)) << kind;
    EXPECT_GE(passives, 6);

    // Which bonuses the shipped passive items give, read back from the built level objects.
    HeadlessRunner runner;
    // The catalogue turns the loaded content into prototypes, whose prefabs the loop below
    // instantiates in the runner's runtime.
    WeaponCatalog catalog(*content);
    // Pairs a stat's name, used in the failure message, with a test of one table row. A bonus
    // counts as given when its number is above 0.
    struct Stat {
        const char* name;
        std::function<bool(const PassiveChar&)> gives;
    };
    const Stat wanted[] = {
        {"health", [](const PassiveChar& r) { return r.addedHealth > 0; }},
        {"regeneration", [](const PassiveChar& r) { return r.addedRegenerate > 0; }},
        {"move speed", [](const PassiveChar& r) { return r.multiplSpeed > 0; }},
        {"armour", [](const PassiveChar& r) { return r.addedDefence > 0; }},
        {"damage", [](const PassiveChar& r) { return r.multiplDamage > 0; }},
        {"attack speed", [](const PassiveChar& r) { return r.multiplyAttackSpeed > 0; }},
    };
    // A stat passes as soon as one row of one passive item gives it. The rows are read through the
    // first level's component, and prototypes without a PassivesParent there are skipped.
    for (const Stat& stat : wanted) {
        bool given = false;
        for (const auto& prototype : catalog.prototypes()) {
            GameObject* made = runner.runtime().Instantiate(prototype->prefab, nullptr);
            auto* level = made->GetComponent<WeaponTypeParent>()->level1->GetComponent<PassivesParent>();
            if (level && level->passivesItemSO)
                for (const PassiveChar& row : level->passivesItemSO->passiveItemData)
                    given = given || stat.gives(row);
            // The copy is destroyed at once, since each of the six stats instantiates every
            // prototype again.
            runner.runtime().DestroyImmediate(made);
        }
        EXPECT_TRUE(given) << "no passive item gives " << stat.name;
    }
}

// The card of a passive level names each number its row adds, as it is written.
TEST(ArsenalContent, EachPassiveCardSaysWhatItsLevelAdds) {
    // The JSON is copied into d, so it outlives the temporary ContentCopy, which is gone after
    // this statement.
    const json d = ContentCopy().Read("weapons.json");
    for (const json& item : d["weapons"]) {
        if (item["kind"] != "passive") continue;
        for (int i = 0; i < 3; ++i) {
            const std::string descr = item["levels"][i]["descr"];
            for (const auto& [column, value] : item["passiveTable"][i].items()) {
                char number[32];
                // %g drops trailing zeros, so 5.0 is looked for as 5 and 0.50 as 0.5. The card has
                // to write the number in that short form.
                std::snprintf(number, sizeof number, "%g", value.get<double>());
                EXPECT_NE(descr.find(number), std::string::npos)
                    << item["id"] << " level " << i + 1 << " adds " << column << " " << number << ": "
                    << descr;
            }
        }
    }
}

// The arsenal's weapon cards give their damage: the first level's as it is, the
// later ones' as what they add to the level before.
TEST(ArsenalContent, EachNewWeaponsCardsStateTheDamageTheyAdd) {
    const json d = ContentCopy().Read("weapons.json");
    // Weapons of kinds outside this set are passed over, so their cards may be worded freely.
    const std::set<std::string> kinds = {"area", "aura", "blades", "swords", "aimed", "chakram"};
    int checked = 0;
    for (const json& weapon : d["weapons"]) {
        if (!kinds.count(weapon["kind"].get<std::string>())) continue;
        // Holds the total of the previous level. If the totals were 5, 7 and 10, the cards would
        // have to say 5, +2 and +3.
        float before = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // A level's damage is the sum of two places: the level's own value and the row with
            // the same index in levelTable.
            const float damage =
                weapon["levels"][i]["damage"].get<float>() + weapon["levelTable"][i]["damage"].get<float>();
            char said[32];
            // %g keeps six significant digits, which hides the small remainder that subtracting
            // floats can leave.
            std::snprintf(said, sizeof said, i == 0 ? "%g" : "+%g", static_cast<double>(damage - before));
            const std::string descr = weapon["levels"][i]["descr"];
            EXPECT_NE(descr.find(said), std::string::npos)
                << weapon["id"] << " level " << i + 1 << " should say " << said << ": " << descr;
            before = damage;
        }
        ++checked;
    }
    // The sum matches one weapon for each kind in the set. Shipping a second weapon of one of
    // these kinds means raising this number.
    EXPECT_EQ(checked, 6);
}

TEST(ArsenalContent, APassiveItemThatCannotBePlayedStopsTheLoadNamingTheField) {
    // One way to damage a record: change receives the whole document and the record's index, field
    // is the path the error must report, and expected is the text that must follow the word
    // "expected" in the message.
    struct Fault {
        const char* name;
        std::function<void(json&, int)> change;
        std::string field;  // after "weapons[<index>]."
        std::string expected;
    };
    // A missing table, a null one and one with two rows must all give the same message. A fault
    // inside the table is reported with its zero-based row, so the second row is passiveTable[1].
    // A levelTable on a passive item is refused for being there at all, even when it is null.
    const Fault faults[] = {
        {"no table", [](json& d, int i) { d["weapons"][i].erase("passiveTable"); }, "passiveTable",
         "a list of 3 passive table rows"},
        {"a null table", [](json& d, int i) { d["weapons"][i]["passiveTable"] = nullptr; }, "passiveTable",
         "a list of 3 passive table rows"},
        {"two rows", [](json& d, int i) { d["weapons"][i]["passiveTable"].erase(2); }, "passiveTable",
         "a list of 3 passive table rows"},
        {"a row adding nothing", [](json& d, int i) { d["weapons"][i]["passiveTable"][1] = json::object(); },
         "passiveTable[1]", "a row with at least one bonus"},
        {"a misspelt bonus", [](json& d, int i) { d["weapons"][i]["passiveTable"][0]["addedHelth"] = 5; },
         "passiveTable[0].addedHelth", "only the fields addedHealth"},
        {"a weapon value on a passive level",
         [](json& d, int i) { d["weapons"][i]["levels"][2]["damage"] = 5; }, "levels[2].damage",
         "only the fields name, descr, image, level, sound"},
        {"a weapon table on a passive item", [](json& d, int i) { d["weapons"][i]["levelTable"] = nullptr; },
         "levelTable", "only the fields id, kind, levels, passiveTable, color"},
        {"an unknown sound", [](json& d, int i) { d["weapons"][i]["levels"][0]["sound"] = "ding"; },
         "levels[0].sound", "the name of one of the game's sounds"},
        {"no colour", [](json& d, int i) { d["weapons"][i].erase("color"); }, "color",
         "a list of 3 or 4 numbers"},
    };
    for (const Fault& fault : faults) {
        // Each fault gets a fresh copy, so the error can only come from this one change.
        ContentCopy content;
        int index = 0;
        content.Edit("weapons.json", [&](json& d) {
            // The index is found inside the edit, where the document is at hand, and kept for the
            // field path. At index 4, a fault in the second row would be reported as
            // weapons[4].passiveTable[1].
            index = IndexOf(d, "vitality");
            fault.change(d, index);
        });
        try {
            ContentLoader::Load(content.root());
            // Reached only when Load did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "loaded despite: " << fault.name;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.file(), (content / "weapons.json").string()) << fault.name;
            EXPECT_EQ(error.field(), "weapons[" + std::to_string(index) + "]." + fault.field)
                << fault.name << ": " << message;
            // The search accepts longer messages, so an entry may give just the start of a list,
            // as "only the fields addedHealth" does.
            EXPECT_NE(message.find("expected " + fault.expected), std::string::npos)
                << fault.name << ": " << message;
        }
    }
}

TEST(ArsenalContent, TheNewKindsReadTheirOwnFieldsAndRefuseAMissingOne) {
    struct Fault {
        const char* id;
        const char* field;
        std::string expected;
    };
    // The first column holds ids of shipped weapons, not kinds. Each must exist in weapons.json,
    // or IndexOf records a failure.
    const Fault faults[] = {{"meteor", "numStrikes", "an integer from 1 to 20"},
                            {"meteor", "effectDuration", "a number greater than 0"},
                            {"blades", "blades", "an integer from 1 to 12"},
                            {"swords", "orbit", "a number greater than 0"},
                            {"arrows", "projectiles", "an integer from 1 to 12"},
                            {"chakram", "mass", "a number greater than 0"}};
    for (const Fault& fault : faults) {
        ContentCopy content;
        int index = 0;
        content.Edit("weapons.json", [&](json& d) {
            index = IndexOf(d, fault.id);
            // The field goes from the second level while the first keeps its own, so the load must
            // fail instead of falling back on a default or on the level before. The path has to
            // name levels[1].
            d["weapons"][index]["levels"][1].erase(fault.field);
        });
        try {
            ContentLoader::Load(content.root());
            ADD_FAILURE() << "loaded " << fault.id << " without " << fault.field;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.field(), "weapons[" + std::to_string(index) + "].levels[1]." + fault.field);
            EXPECT_NE(std::string(error.what()).find("expected " + fault.expected), std::string::npos)
                << error.what();
        }
    }
}

// Tests and tools make weapon types in code, without the kinds' own fields: each
// kind builds them with its defaults and plays.
struct KindsMadeInCode : ::testing::Test, test::ArsenalFixture {};

TEST_F(KindsMadeInCode, EveryKindBuildsAndPlaysWithItsDefaults) {
    // The loop variable is a std::string, so the comparison with "passive" below compares text;
    // with a const char* it would compare pointers.
    for (const std::string kind :
         {"melee", "axe", "shield", "area", "aura", "blades", "swords", "aimed", "chakram", "passive"}) {
        SCOPED_TRACE(kind);
        WeaponTypeParent* type = Copy(Prototype(Kind(kind, kind.c_str(), kind != "passive")));
        // The copy starts below its first level, so three upgrades lead to level3. Two game
        // seconds after each one let that level run before the next takes over.
        for (int level = 1; level <= 3; ++level) {
            type->Upgrade();
            runner.GameSeconds(2.0f);
        }
        GameObject* last = type->level3;
        // This holds for the passive kind too: its level object must also carry a WeaponParent.
        ASSERT_NE(last->GetComponent<WeaponParent>(), nullptr);
        EXPECT_EQ(last->GetComponent<WeaponParent>()->level, 3.0f);
        // The type is removed before the next kind is built, so each kind plays without the
        // others.
        runner.runtime().DestroyImmediate(&type->gameObject());
    }
}

TEST(ArsenalContent, ALevelCanUnlockANewKind) {
    ContentCopy content;
    // Only the first level of this chapter is changed. The name given is a weapon's id, and the
    // loaded chapter is then looked up as forest, not by its file name.
    content.Edit("chapters/chapter1_forest.json",
                 [](json& d) { d["levelData"][0]["weapUnlocked"] = "chakram"; });
    const auto loaded = ContentLoader::Load(content.root());
    EXPECT_EQ(loaded->Charter("forest")->levelData[0].weapUnlocked.id(), "chakram");
}

}  // namespace
}  // namespace wg
