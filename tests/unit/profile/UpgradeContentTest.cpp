/*
 * Checks how hero and upgrade numbers get from JSON into the game, and how the saved levels get
 * from the profile into the shared shop data. The content tests load either the shipped files or
 * small ones written to a temporary folder, and compare the resulting records or the error text.
 * The startup tests write a profile, call ProfileStartup::Run and inspect ShopData::Shared, an
 * object that outlives each test and so has to be put back to its defaults.
 */
#include "game/profile/UpgradeContentReader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/ProfileStartup.h"
#include "game/profile/ShopData.h"
#include "game/profile/StatFormula.h"
#include "support/TempFolder.h"
#include "unit/profile/ProfileFixture.h"

namespace wg {
namespace {

// Each entry ties a top-level key to its file name and reader. Passing this list to Load limits it
// to these two kinds, so the temporary folder needs no other content files.
std::vector<ContentKind> ProfileKinds() {
    return {{"heroData", "heroes.json", UpgradeContentReader::ReadHeroData},
            {"upgradePerLevel", "upgrades.json", UpgradeContentReader::ReadUpgradePerLevel}};
}

// Ties the shipped numbers to the increases promised in the shop texts, so changing one without
// the other fails.
TEST(UpgradeContentTest, TheShippedRecordsLoadAndFitTheShopTexts) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    const auto hero = UpgradeContentReader::FindHeroData(*content);
    const auto upgrades = UpgradeContentReader::FindUpgradePerLevel(*content);
    ASSERT_TRUE(hero);
    ASSERT_TRUE(upgrades);
    // "Increase health by 20 per level" past the first level.
    const float level2 = StatFormula::Added(hero->heroMaxHealth, upgrades->MaxHealth, 2);
    // Subtracting neighbouring levels cancels the base health and leaves the increment alone, so
    // the base can be rebalanced without touching this test.
    const float level3 = StatFormula::Added(hero->heroMaxHealth, upgrades->MaxHealth, 3);
    EXPECT_FLOAT_EQ(level3 - level2, 20.0f);
    // "... by 10% per level" for speed.
    EXPECT_FLOAT_EQ(StatFormula::Compute(1.0f, upgrades->Speed, 3, upgrades->basicModifier) -
                        StatFormula::Compute(1.0f, upgrades->Speed, 2, upgrades->basicModifier),
                    0.1f);
}

class UpgradeContentErrors : public ::testing::Test {
protected:
    // Opening the stream empties an existing file, so each call replaces the whole document. The
    // temporary stream closes at the end of the statement, before any load.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / name) << text; }

    // Returns the message of a ContentError, or an empty string when loading succeeds. An
    // exception of another type is not caught and fails the test.
    std::string LoadError() {
        try {
            ContentLoader::Load(_folder.Path(), ProfileKinds());
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }

    test::TempFolder _folder;
};

// These values equal the defaults of HeroData, which GoodFilesLoad relies on when it compares the
// loaded record with HeroData(). A changed default has to be changed here too.
constexpr const char* kGoodHeroes =
    R"({"heroData": {"heroMaxHealth": 100, "heroRegenerate": 0, "heroSpeed": 1,
    "heroDefence": 0.1, "heroMultiplyCoinCollect": 1, "heroMultiplyXpReceived": 1, "weapHitForce": 1,
    "weapHitForceUp": 1, "weapMultiplRotation": 1, "weapAttackSpeed": 1, "weapDamage": 1}})";
constexpr const char* kGoodUpgrades = R"({"upgradePerLevel": {"MaxHealth": 0.2, "Regenerate": 1, "Speed": 0.1,
    "Defence": 0.1, "MultiplyCoinCollect": 0.1, "MultiplyXpReceived": 0.1, "HitForce": 0.1,
    "MultiplRotation": 0.1, "AttackSpeed": 0.1, "Damage": 0.1, "basicModifier": 1.1}})";

TEST_F(UpgradeContentErrors, GoodFilesLoad) {
    Write("heroes.json", kGoodHeroes);
    Write("upgrades.json", kGoodUpgrades);
    EXPECT_EQ(LoadError(), "");
    // LoadError throws the loaded content away, so the files are loaded a second time to look at
    // the records.
    const auto content = ContentLoader::Load(_folder.Path(), ProfileKinds());
    EXPECT_EQ(*UpgradeContentReader::FindHeroData(*content), HeroData());
    EXPECT_FLOAT_EQ(UpgradeContentReader::FindUpgradePerLevel(*content)->basicModifier, 1.1f);
}

// Each case damages one file and leaves the other good, so the message can only stem from that
// fault. Only fragments are compared, which leaves the rest of the wording free.
TEST_F(UpgradeContentErrors, EachFaultNamesTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        std::string heroes;
        std::string upgrades;
        std::vector<std::string> fragments;
    };
    // Swaps the first match. If the searched text is no longer in the good document, find returns
    // npos and std::string::replace throws, so a stale case fails instead of testing an undamaged
    // file.
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // The limits differ by field: basicModifier must be above 0, so 0 is refused, while Damage is
    // refused at -0.1 with a limit of at least 0. For the misspelled weapDamag the unknown name is
    // what gets reported, although weapDamage is then missing as well.
    const Case cases[] = {
        {replace(kGoodHeroes, "\"heroSpeed\": 1", "\"heroSpeed\": \"fast\""),
         kGoodUpgrades,
         {"heroes.json", "field \"heroData.heroSpeed\"", "a string (\"fast\")",
          "expected a number greater than 0"}},
        {replace(kGoodHeroes, "\"heroDefence\": 0.1, ", ""),
         kGoodUpgrades,
         {"heroes.json", "field \"heroData.heroDefence\" is missing", "expected a number"}},
        {replace(kGoodHeroes, "\"weapDamage\"", "\"weapDamag\""),
         kGoodUpgrades,
         {"heroes.json", "field \"heroData.weapDamag\" is not a known field", "weapDamage"}},
        {kGoodHeroes,
         replace(kGoodUpgrades, "\"basicModifier\": 1.1", "\"basicModifier\": 0"),
         {"upgrades.json", "field \"upgradePerLevel.basicModifier\"", "greater than 0"}},
        {kGoodHeroes,
         replace(kGoodUpgrades, "\"Damage\": 0.1", "\"Damage\": -0.1"),
         {"upgrades.json", "field \"upgradePerLevel.Damage\"", "of at least 0"}},
        {kGoodHeroes, R"({"perLevel": {}})", {"upgrades.json", "\"perLevel\" is not a known field"}},
        {"[1, 2]", kGoodUpgrades, {"heroes.json", "the document is a list"}},
        {kGoodHeroes, "{\"upgradePerLevel\": ", {"upgrades.json", "not valid JSON at line 1"}},
    };
    for (const Case& c : cases) {
        Write("heroes.json", c.heroes);
        Write("upgrades.json", c.upgrades);
        const std::string message = LoadError();
        for (const std::string& fragment : c.fragments) {
            EXPECT_NE(message.find(fragment), std::string::npos)
                << "\"" << fragment << "\" not in: " << message;
        }
    }
    // The last case left a good heroes.json behind, so the absent upgrades file is the only fault
    // here.
    std::filesystem::remove(_folder / "upgrades.json");
    EXPECT_NE(LoadError().find("upgrades.json: the file is missing"), std::string::npos);
}

class ProfileStartupTest : public test::ProfileFixture {};

TEST_F(ProfileStartupTest, FillsTheSharedShopDataFromTheFile) {
    // All ten levels differ, so two fields copied into each other's place would show in the
    // comparison.
    GameData record = JSONSaver::NewProfile();
    record.coins = 50;
    record.heroMaxHealthLevel = 3;
    record.heroRegenerateLevel = 1;
    record.heroSpeedLevel = 2;
    record.heroDefenceLevel = 4;
    record.heroMultiplyCoinCollectLevel = 5;
    record.heroMultiplyXpReceivedLevel = 6;
    record.weapHitForceLevel = 7;
    record.weapMultiplRotationLevel = 8;
    record.weapAttackSpeedLevel = 9;
    record.weapDamageLevel = 10;
    WriteFile(record.ToJson());
    ShopData& shop = ShopData::Shared();
    shop = ShopData();
    // The price modifier is not part of the levels set above; the value 4 at the end of the
    // expected data shows that Run leaves it as it was.
    shop.priceModif = 4;

    ProfileStartup::Run();
    const ShopData expected{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 4};
    EXPECT_EQ(shop, expected);
    EXPECT_EQ(PrefsManager::GetCoins(), 50);
    // The shared object is put back because Run does not reset priceModif, and the next test
    // compares against a default ShopData.
    shop = ShopData();
}

TEST_F(ProfileStartupTest, AFreshInstallStartsWithNoLevels) {
    // A leftover level has to be overwritten with the new profile's 0, not merely left alone
    // because the file was absent.
    ShopData::Shared().weapDamageLevel = 3;
    ProfileStartup::Run();
    EXPECT_EQ(ShopData::Shared(), ShopData());
    EXPECT_TRUE(std::filesystem::exists(ProfilePath()));
}

}  // namespace
}  // namespace wg
