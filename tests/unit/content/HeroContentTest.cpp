/*
 * Checks the four playable heroes and the rules that tie them to the other content files. The
 * first test reads the shipped records through HeroContentReader and matches them with HeroLooks
 * and WeaponCatalog. The other two damage a ContentCopy and expect ContentLoader::Load to stop
 * with a ContentError, one per table entry for the heroes and one for the shares in upgrades.json.
 * The last also loads a consistent change, so the rule is seen to accept as well as refuse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/hero/HeroContentReader.h"
#include "game/hero/HeroLooks.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponTypeParent.h"
#include "unit/content/ContentFixture.h"

namespace wg {
namespace {

using nlohmann::json;
using test::ContentCopy;

// Four heroes, each with a name, a price, a look, colours and a weapon of his own; hero
// 0 free; the catalog gives each his starting weapon by id.
TEST(HeroContent, TheFourShippedHeroesAreFourDifferentHeroes) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    const auto heroes = HeroContentReader::Find(*content);
    ASSERT_NE(heroes, nullptr);
    ASSERT_EQ(heroes->heroes.size(), 4u);
    EXPECT_EQ(heroes->heroes[0]->price, 0);
    // A set drops repeats, so a size of 4 after the loop means that no two heroes share the value.
    std::set<std::string> names, looks, images;
    std::set<PriceType> currencies;
    WeaponCatalog catalog(*content);
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        const HeroRecord& hero = *heroes->heroes[static_cast<std::size_t>(id)];
        // A hero's id is his place in the list, and the same number indexes the catalog's starting
        // weapons.
        EXPECT_EQ(hero.id, id);
        names.insert(hero.name);
        looks.insert(hero.model);
        images.insert(hero.image);
        currencies.insert(hero.priceType);
        EXPECT_NE(HeroLooks::Find(hero.model), nullptr);
        EXPECT_NE(hero.color, hero.accent);
        // The call to at throws if the list is too short, so the plain index on the next line is
        // in range.
        ASSERT_NE(catalog.heroWeapons().at(static_cast<std::size_t>(id)), nullptr);
        EXPECT_EQ(catalog.heroWeapons()[static_cast<std::size_t>(id)]->id, hero.weapon);
        EXPECT_EQ(heroes->Get(id), &hero);
    }
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(looks.size(), 4u);
    EXPECT_EQ(images.size(), 4u);
    EXPECT_EQ(currencies.size(), 2u) << "coins and gems both buy heroes";
    // Ids outside 0 to 3 give hero 0, the free one, instead of null, so a caller with an unknown
    // id still gets a hero.
    for (const int unknown : {-1, 4, 1000})
        EXPECT_EQ(heroes->Get(unknown), heroes->heroes[0].get()) << unknown;
}

TEST(HeroContent, AFaultyHeroStopsTheLoadNamingTheFieldAndWhatWasExpected) {
    struct Fault {
        const char* name;
        const char* file;
        std::function<void(json&)> change;
        std::string field;
        std::string expected;
    };
    const Fault faults[] = {
        {"three heroes", "heroes.json", [](json& d) { d["heroes"].erase(3); }, "heroes", "exactly 4 heroes"},
        {"five heroes", "heroes.json", [](json& d) { d["heroes"].push_back(d["heroes"][1]); }, "heroes",
         "exactly 4 heroes"},
        {"a look the game lacks", "heroes.json", [](json& d) { d["heroes"][2]["model"] = "pirate"; },
         "heroes[2].model", "one of the hero looks \"barbarian\", \"knight\", \"skeleton\", \"wizard\""},
        {"an unknown weapon", "heroes.json", [](json& d) { d["heroes"][1]["weapon"] = "bow"; },
         "heroes[1].weapon", "the id of a weapon record"},
        {"a negative price", "heroes.json", [](json& d) { d["heroes"][3]["price"] = -5; }, "heroes[3].price",
         "an integer of at least 0"},
        {"a price in a currency of no kind", "heroes.json",
         [](json& d) { d["heroes"][3]["priceType"] = "stars"; }, "heroes[3].priceType",
         "\"coins\" or \"gems\""},
        {"the currency as a number", "heroes.json", [](json& d) { d["heroes"][1]["priceType"] = 1; },
         "heroes[1].priceType", "\"coins\" or \"gems\""},
        {"an unknown picture", "heroes.json", [](json& d) { d["heroes"][0]["image"] = "heroPirate"; },
         "heroes[0].image", "the name of one of the game's pictures"},
        {"no name", "heroes.json", [](json& d) { d["heroes"][2]["name"] = ""; }, "heroes[2].name",
         "the hero's name"},
        {"a colour past 1", "heroes.json",
         [](json& d) {
             // The middle number, index 1, is out of range, so the path goes down to accent[1].
             d["heroes"][1]["accent"] = json::array({0, 3, 0});
         },
         "heroes[1].accent[1]", "a list of 3 or 4 numbers from 0 to 1"},
        {"a misspelt field", "heroes.json", [](json& d) { d["heroes"][0]["skilName"] = "X"; },
         "heroes[0].skilName", "only the fields"},
        {"a hero without a skill", "skills.json", [](json& d) { d["skills"].erase(3); },
         "heroes[3].skillName", "a skill with \"hero\": 3 in content/skills.json"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        ContentCopy content;
        content.Edit(fault.file, fault.change);
        try {
            ContentLoader::Load(content.root());
            // ADD_FAILURE lets the remaining entries run, where FAIL would leave the test at the
            // first fault that loads.
            ADD_FAILURE() << "loaded despite: " << fault.name;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            // The file is heroes.json even when skills.json was edited: with the skill at index 3
            // gone, the error is laid on the hero who needs it, at heroes[3].skillName.
            EXPECT_EQ(error.file(), (content / "heroes.json").string());
            EXPECT_EQ(error.field(), fault.field) << message;
            EXPECT_NE(message.find("expected " + fault.expected), std::string::npos) << message;
        }
    }
}

// The shop promises the same gain at every level, so the first level's factor must be
// one more than the share each further level adds.
TEST(HeroContent, AShareTheFirstLevelWouldNotAddIsRefused) {
    ContentCopy content;
    // The shipped basicModifier is 1.1, so the first level adds 0.1 while each further one would
    // now add 0.2.
    content.Edit("upgrades.json", [](json& d) { d["upgradePerLevel"]["Damage"] = 0.2; });
    try {
        ContentLoader::Load(content.root());
        ADD_FAILURE() << "loaded a damage share of 0.2 beside basicModifier 1.1";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), (content / "upgrades.json").string());
        EXPECT_EQ(error.field(), "upgradePerLevel.Damage");
        EXPECT_NE(std::string(error.what()).find("expected basicModifier - 1 (0.1)"), std::string::npos)
            << error.what();
    }
    // Both moved together keep the promise.
    content.Edit("upgrades.json", [](json& d) {
        // Here value refers into the document, so assigning to it changes the file's data.
        // MaxHealth, Regenerate and keys starting with // keep what they hold, and basicModifier
        // is set on its own below, to 1 + 0.2.
        for (auto& [name, value] : d["upgradePerLevel"].items())
            if (name != "MaxHealth" && name != "Regenerate" && name != "basicModifier" &&
                !name.starts_with("//"))
                value = 0.2;
        d["upgradePerLevel"]["basicModifier"] = 1.2;
    });
    // The copy still carries the first edit, but the loop has overwritten the Damage share along
    // with the others.
    EXPECT_NO_THROW(ContentLoader::Load(content.root()));
}

}  // namespace
}  // namespace wg
