/*
 * Loads the weapon records, as shipped or with edits made to a copy, and checks both what is built
 * from them and how a bad record is refused. A weapon kind registered here at start-up shows that
 * a new kind can bring its own level fields and its own builder. Its field travels from the JSON
 * through the reader into the loaded level data, and from there through the builder onto the
 * component. The fault tests check the file, the field path and the expectation named in the
 * error.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/HeadlessRunner.h"
#include "engine/ui/Icon.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/GameContent.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponParent.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/weapons/WeaponTypeParent.h"
#include "unit/content/ContentFixture.h"

namespace wg {
namespace {

using nlohmann::json;
using test::ContentCopy;

// A kind that lives only in this file, registered the way the game's kinds are:
// its levels carry a field of their own, "spin", that its builder puts on its
// component. Nothing else in the game names it.
class Spinner : public WeaponParent {
public:
    float spin = 0.0f;
};

// The form in which `spin` waits between reading and building. The reader stores this type in a
// std::any and the builder casts back to the same type; a mismatch would throw std::bad_any_cast.
struct SpinnerFields {
    float spin = 0.0f;
};

// The call is what matters, not the value, which nothing reads. As a namespace-scope initialiser
// it runs before the tests start, so the kind is known by the first load and also appears in
// WeaponKinds::Names().
[[maybe_unused]] const bool kSpinnerRegistered = WeaponKinds::Add({
    .name = "spinner",
    .build =
        [](GameObject& levelObject, const WeaponKindData& type, int level) {
            auto* spinner = levelObject.AddComponent<Spinner>();
            // Sets the values that weapons share, such as level and damage; the builder itself
            // adds only what is special to this kind.
            WeaponPrefabs::ApplyLevelValues(*spinner, type, level);
            spinner->spin =
                std::any_cast<const SpinnerFields&>(WeaponPrefabs::LevelValues(type, level).kindFields).spin;
        },
    .fields = {"spin"},
    .readFields = [](const JsonNode& level) -> std::any {
        // PositiveFloat also covers a missing field: the last fault below erases `spin` and
        // expects the complaint about a number greater than 0.
        return SpinnerFields{level.Field("spin").PositiveFloat()};
    },
});

// The shipped sword made a spinner, with a spin on each level.
void MakeSwordASpinner(json& d) {
    d["weapons"][0]["kind"] = "spinner";
    // Gives 90, 180 and 270, a different value per level, so a builder that read the wrong level
    // would be noticed.
    for (int i = 0; i < 3; ++i) d["weapons"][0]["levels"][i]["spin"] = 90 * (i + 1);
}

TEST(WeaponContent, ShippedWeaponsHaveThreeLevelsWithCardsAndAStartingWeaponPerHero) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    WeaponCatalog catalog(*content);
    ASSERT_GE(catalog.prototypes().size(), 3u);
    for (const auto& type : catalog.prototypes()) {
        SCOPED_TRACE(type->id);
        ASSERT_EQ(type->weaponsLevels.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const WeaponInfo& card = type->weaponsLevels[static_cast<size_t>(i)];
            EXPECT_FALSE(card.Name.empty());
            EXPECT_NE(card.Descr.find("___"), std::string::npos);  // two lines on the card
            EXPECT_TRUE(Icon::Find(card.Image)) << card.Image;
        }
        const auto data = content->Find<WeaponKindData>("weapon", type->id);
        // A weapon's `active` flag must be the opposite of its kind's `passive` flag.
        EXPECT_EQ(type->active, !data->kind->passive);
    }
    // Everything shipped is offered.
    EXPECT_EQ(catalog.weaponsList().availableWeapons.size(), catalog.prototypes().size());
    ASSERT_EQ(catalog.heroWeapons().size(), 4u);
    for (WeaponTypeParent* weapon : catalog.heroWeapons()) EXPECT_NE(weapon, nullptr);
    EXPECT_EQ(catalog.heroWeapons()[0]->id, "sword");  // hero 0 starts close-range
}

// One edit that spoils the records and the error it must cause. `field` has to match the reported
// path exactly, while `expected` is looked for in the message right after the word "expected". An
// empty `expected`, as for the zero period, accepts whatever wording follows.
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
         "weapons[1].levels[0].image", "the name of one of the game's pictures"},
        {"zero period", [](json& d) { d["weapons"][2]["levels"][2]["frequency"] = 0; },
         "weapons[2].levels[2].frequency", ""},
        {"dangling available weapon", [](json& d) { d["availableWeapons"][1] = "bow"; },
         "availableWeapons[1]", "the id of a weapon record"},
        {"unknown kind", [](json& d) { d["weapons"][1]["kind"] = "bow"; }, "weapons[1].kind",
         "one of the weapon kinds"},
        {"kind missing", [](json& d) { d["weapons"][2].erase("kind"); }, "weapons[2].kind",
         "one of the weapon kinds"},
        {"another kind's field", [](json& d) { d["weapons"][1]["levels"][0]["spin"] = 90; },
         "weapons[1].levels[0].spin", "only the fields"},
        {"kind field missing",
         [](json& d) {
             MakeSwordASpinner(d);
             // Takes the field from the third level only, so the error must point at levels[2] and
             // not at the record as a whole.
             d["weapons"][0]["levels"][2].erase("spin");
         },
         "weapons[0].levels[2].spin", "a number greater than 0"},
    };
    for (const Fault& fault : faults) {
        // A new copy per fault keeps the edits apart; otherwise the first fault would stop each
        // later load too.
        ContentCopy content;
        content.Edit("weapons.json", fault.change);
        try {
            ContentLoader::Load(content.root());
            // Records the failure and goes on to the next fault, where FAIL() would leave the
            // test.
            ADD_FAILURE() << "loaded despite: " << fault.name;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.field(), fault.field) << fault.name << ": " << message;
            EXPECT_NE(message.find("expected " + fault.expected), std::string::npos)
                << fault.name << ": " << message;
        }
    }
}

TEST(WeaponContent, AnUnknownKindIsRefusedNamingTheFileAndEveryKindTheGameHas) {
    ContentCopy content;
    // Differs from the registered "axe" only in its capital letter, so kind names must match in
    // case as well.
    content.Edit("weapons.json", [](json& d) { d["weapons"][1]["kind"] = "Axe"; });
    try {
        ContentLoader::Load(content.root());
        FAIL() << "loaded an unknown kind";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.file(), (content / "weapons.json").string());
        EXPECT_EQ(error.field(), "weapons[1].kind");
        EXPECT_NE(message.find("a string (\"Axe\")"), std::string::npos) << message;
        // Asks the registry instead of using a fixed list, so the kind registered above must be in
        // the message too.
        for (const std::string& kind : WeaponKinds::Names())
            EXPECT_NE(message.find("\"" + kind + "\""), std::string::npos) << kind << ": " << message;
        for (const char* shipped : {"melee", "axe", "shield"}) EXPECT_NE(WeaponKinds::Find(shipped), nullptr);
    }
}

TEST(WeaponContent, AKindRegisteredInItsOwnFileIsReadAndBuiltWithItsOwnFields) {
    ContentCopy content;
    content.Edit("weapons.json", MakeSwordASpinner);
    const auto loaded = ContentLoader::Load(content.root());
    const auto sword = loaded->Find<WeaponKindData>("weapon", "sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->kind, WeaponKinds::Find("spinner"));

    HeadlessRunner runner;
    WeaponCatalog catalog(*loaded);
    GameObject* made = runner.runtime().Instantiate(catalog.Find("sword")->prefab, nullptr);
    auto* type = made->GetComponent<WeaponTypeParent>();
    ASSERT_NE(type, nullptr);
    // All three level objects exist as soon as the prefab is instantiated, without a call to
    // Upgrade.
    GameObject* levels[] = {type->level1, type->level2, type->level3};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(levels[i], nullptr);
        const auto* spinner = levels[i]->GetComponent<Spinner>();
        ASSERT_NE(spinner, nullptr) << "level " << i + 1;
        // Exact comparison is fine here, as 90, 180 and 270 have exact float values.
        EXPECT_EQ(spinner->spin, 90.0f * static_cast<float>(i + 1));
        EXPECT_EQ(spinner->level, static_cast<float>(i + 1)) << "the shared values reach it too";
        EXPECT_EQ(spinner->_damage, sword->levels[static_cast<std::size_t>(i)].damage);
    }
}

}  // namespace
}  // namespace wg
