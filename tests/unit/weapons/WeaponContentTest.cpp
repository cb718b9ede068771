#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Icon.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponTypeParent.h"
#include "unit/content/ContentFixture.h"

namespace wg {
namespace {

using nlohmann::json;
using test::ContentCopy;

TEST(WeaponContent, ShippedWeaponsHaveThreeLevelsWithCardsAndAStartingWeaponPerHero) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    WeaponCatalog catalog(*content);
    ASSERT_EQ(catalog.prototypes().size(), 3u);
    for (const auto& type : catalog.prototypes()) {
        SCOPED_TRACE(type->id);
        ASSERT_EQ(type->weaponsLevels.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const WeaponInfo& card = type->weaponsLevels[static_cast<size_t>(i)];
            EXPECT_FALSE(card.Name.empty());
            EXPECT_NE(card.Descr.find("___"), std::string::npos);  // two lines on the card
            EXPECT_NE(IconFromName(card.Image), Icon::None);
        }
        EXPECT_TRUE(type->active);
    }
    EXPECT_EQ(catalog.weaponsList().availableWeapons.size(), 3u);
    ASSERT_EQ(catalog.heroWeapons().size(), 4u);
    for (WeaponTypeParent* weapon : catalog.heroWeapons()) EXPECT_NE(weapon, nullptr);
    EXPECT_EQ(catalog.heroWeapons()[0]->id, "sword");  // hero 0 starts close-range
}

struct Fault {
    const char* name;
    std::function<void(json&)> change;
    std::string field;
    std::string expected;
};

TEST(WeaponContent, AFaultyRecordStopsTheLoadNamingTheFieldAndWhatWasExpected) {
    const Fault faults[] = {
        {"unknown sound", [](json& d) { d["weapons"][0]["levels"][1]["attackAudio"] = "atack"; },
         "weapons[0].levels[1].attackAudio", "the name of one of the game's sounds"},
        {"unknown picture", [](json& d) { d["weapons"][1]["levels"][0]["image"] = "hammer"; },
         "weapons[1].levels[0].image", "the name of a built-in icon"},
        {"zero period", [](json& d) { d["weapons"][2]["levels"][2]["frequency"] = 0; },
         "weapons[2].levels[2].frequency", ""},
        {"dangling available weapon", [](json& d) { d["availableWeapons"].push_back("bow"); },
         "availableWeapons[3]", "the id of a weapon record"},
    };
    for (const Fault& fault : faults) {
        ContentCopy content;
        content.Edit("weapons.json", fault.change);
        try {
            ContentLoader::Load(content.root());
            ADD_FAILURE() << "loaded despite: " << fault.name;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.field(), fault.field) << fault.name << ": " << message;
            EXPECT_NE(message.find("expected " + fault.expected), std::string::npos) << fault.name << ": " << message;
        }
    }
}

}  // namespace
}  // namespace wg
