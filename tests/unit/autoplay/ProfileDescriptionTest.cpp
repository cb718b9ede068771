/*
 * Checks how a JSON text describing a player profile is parsed, reported on when faulty, and put
 * into effect. Parse takes one object or a list of them and gives back a list of descriptions, or
 * nothing along with a message. The plain tests compare the parsed values and the profile record
 * made from them. The fixture tests go on to StartInDataFolder and then look in the shared upgrade
 * record, the stored settings and the saved file, since the described values are spread over all
 * three.
 */
#include "game/autoplay/ProfileDescription.h"

#include <gtest/gtest.h>

#include "engine/storage/Settings.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/ShopData.h"
#include "unit/profile/ProfileFixture.h"

namespace wg {
namespace {

// Makes the valid hero ids 0 to 3, the range quoted in the messages below.
constexpr int kHeroes = 4;

// A designer's slip is refused with the member it is about and what it expects.
TEST(ProfileDescription, AFaultyDescriptionIsRefusedNamingItsMember) {
    struct Case {
        const char* json;
        std::vector<const char*> said;  // all of these are in the message
    };
    // The first row lacks its closing brace. A near miss such as heroMaxHealthLvl earns a
    // suggestion, while speedy resembles no member and gets the names that are allowed. Values
    // such as 1001 and hero 4 lie one past their limit, and 1e12 is whole but too big for 32 bits.
    // In a list the message starts with the index of the faulty entry, counted from 0.
    const Case cases[] = {
        {R"({"heroMaxHealthLevel": 5)", {"not valid JSON"}},
        {"5", {"a profile description is not a JSON object", "got 5"}},
        {R"({"heroMaxHealthLvl": 5})",
         {"heroMaxHealthLvl is not a member", "did you mean heroMaxHealthLevel?"}},
        {R"({"charter1UnlockedLevel": 3})", {"charter1UnlockedLevel is not a member"}},
        {R"({"speedy": 1})", {"speedy is not a member", "heroSpeedLevel", "hero, coins, gems and name"}},
        {R"({"heroMaxHealthLevel": -1})",
         {"heroMaxHealthLevel expects a whole number of levels from 0 to 1000, got -1"}},
        {R"({"weapDamageLevel": 2.5})", {"weapDamageLevel expects", "got 2.5"}},
        {R"({"weapDamageLevel": "3"})", {"weapDamageLevel expects", "got \"3\""}},
        {R"({"weapDamageLevel": 1001})", {"weapDamageLevel expects", "got 1001"}},
        {R"({"heroSpeedLevel": true})", {"heroSpeedLevel expects", "got true"}},
        {R"({"heroSpeedLevel": null})", {"heroSpeedLevel expects", "got null"}},
        {R"({"hero": 4})", {"hero expects a hero id from 0 to 3, got 4"}},
        {R"({"hero": -1})", {"hero expects a hero id from 0 to 3, got -1"}},
        {R"({"coins": -5})", {"coins expects a whole number from 0 to 2147483647, got -5"}},
        {R"({"gems": 1e12})", {"gems expects a whole number", "got 1000000000000.0"}},
        {R"({"name": 3})", {"name expects a text"}},
        {R"({"name": ""})", {"name expects a text"}},
        {"[]", {"the list of profile descriptions is empty"}},
        {R"([{"hero": 1}, {"heroSpeedLevel": 2.5}])", {"[1].heroSpeedLevel expects"}},
        {R"([{"hero": 1}, 7])", {"[1] is not a JSON object", "got 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(ProfileDescription::Parse(c.json, kHeroes, &error));
        // Looks for fragments, so the wording around them may change without breaking the test.
        for (const char* said : c.said) EXPECT_NE(error.find(said), std::string::npos) << error;
    }
}

TEST(ProfileDescription, ReadsLevelsHeroBalancesAndALabel) {
    std::string error;
    const auto fresh = ProfileDescription::Parse("{}", kHeroes, &error);
    ASSERT_TRUE(fresh) << error;
    // A single object comes back as a list of one, so callers handle both forms alike.
    ASSERT_EQ(fresh->size(), 1u);
    EXPECT_EQ(fresh->front().name, "fresh");
    EXPECT_EQ(fresh->front().Hero(), 0);
    EXPECT_FALSE(fresh->front().ChangesTheFile());
    EXPECT_EQ(fresh->front().Record(), JSONSaver::NewProfile());

    const auto read = ProfileDescription::Parse(
        R"([{"weapDamageLevel": 3, "heroMaxHealthLevel": 5.0, "hero": 2, "gems": 40},
            {"name": "rich", "coins": 5000}, {"hero": 3}])",
        kHeroes, &error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 3u);
    const ProfileDescription& upgraded = (*read)[0];
    // Without a given name the label is put together from the changes, in the order they were
    // written. The hero is left out of it.
    EXPECT_EQ(upgraded.name, "damage 3, health 5, gems 40");
    // The text keeps the written order and the 5.0, losing just its spaces. A level of 5.0 passes
    // as a whole number, unlike the 2.5 refused above.
    EXPECT_EQ(upgraded.text, R"({"weapDamageLevel":3,"heroMaxHealthLevel":5.0,"hero":2,"gems":40})");
    // Levels are sorted into the record's order, so health comes first although damage was written
    // first.
    const std::vector<std::pair<std::string, std::int32_t>> inFileOrder = {{"heroMaxHealthLevel", 5},
                                                                           {"weapDamageLevel", 3}};
    EXPECT_EQ(upgraded.levels, inFileOrder);
    EXPECT_EQ(upgraded.Hero(), 2);
    EXPECT_TRUE(upgraded.ChangesTheFile());
    // Starts from a new profile and changes just the described members. The hero is not among
    // them: the record is the same whichever hero is chosen.
    GameData expected = JSONSaver::NewProfile();
    expected.heroMaxHealthLevel = 5;
    expected.weapDamageLevel = 3;
    expected.gems = 40;
    expected.regDate = upgraded.Record().regDate;  // made now, like any new profile's
    EXPECT_EQ(upgraded.Record(), expected);

    EXPECT_EQ((*read)[1].name, "rich");
    EXPECT_EQ((*read)[1].Record().coins, 5000);
    // A hero alone is no upgrade: the table's hero column tells it apart.
    EXPECT_EQ((*read)[2].name, "fresh");
    // False although hero 3 was asked for, because the choice of hero is not kept in the record.
    EXPECT_FALSE((*read)[2].ChangesTheFile());
}

// The match reads the profile as the game reads it at its start: levels in the
// shared upgrade record, balances in the stored settings, the hero as chosen.
struct ProfileDescriptionStart : test::ProfileFixture {};

TEST_F(ProfileDescriptionStart, APlayedProfileHoldsWhatTheDescriptionSays) {
    std::string error;
    const auto read = ProfileDescription::Parse(
        R"({"heroMaxHealthLevel": 5, "weapAttackSpeedLevel": 2, "hero": 1, "coins": 300, "gems": 25})",
        kHeroes, &error);
    ASSERT_TRUE(read) << error;
    // The checks below depend on this call; parsing alone gives only the description.
    read->front().StartInDataFolder();
    EXPECT_EQ(ShopData::Shared().heroMaxHealthLevel, 5);
    EXPECT_EQ(ShopData::Shared().weapAttackSpeedLevel, 2);
    // A level the description does not mention stays at a new player's 0.
    EXPECT_EQ(ShopData::Shared().weapDamageLevel, 0);
    EXPECT_EQ(PrefsManager::GetCoins(), 300);
    EXPECT_EQ(PrefsManager::GetGems(), 25);
    EXPECT_EQ(PrefsManager::GetFirstPlay(), 1) << "otherwise a new player's";
    // The fallback of -1 is no hero's id, so a key that was never written cannot pass for a
    // choice.
    EXPECT_EQ(Settings::GetInt(PrefsManager::Keys::hero, -1), 1);
    // Choosing a hero must also mark it as owned; the fallback of 0 makes a missing mark fail.
    EXPECT_EQ(Settings::GetInt(PrefsManager::HeroOwnedKey(1), 0), 1);
    // Read back from the file, to show that the level was saved and not just set in memory.
    EXPECT_EQ(FileRecord().heroMaxHealthLevel, 5);
}

TEST_F(ProfileDescriptionStart, AnEmptyDescriptionIsANewPlayer) {
    ShopData::Shared().weapDamageLevel = 7;  // left over from an earlier profile in this process
    std::string error;
    const auto read = ProfileDescription::Parse("{}", kHeroes, &error);
    ASSERT_TRUE(read) << error;
    read->front().StartInDataFolder();
    // Compares the whole record, so the 7 set above must have been cleared even though the
    // description names no level.
    EXPECT_EQ(ShopData::Shared(), ShopData());
    // Hero() answers 0 for such a description, yet no choice may be stored: the key has to be
    // absent, not 0.
    EXPECT_FALSE(Settings::HasKey(PrefsManager::Keys::hero));
    GameData record = FileRecord();
    // The two records are made at different moments, so their dates are emptied before the rest is
    // compared.
    record.regDate.reset();
    GameData fresh = JSONSaver::NewProfile();
    fresh.regDate.reset();
    EXPECT_EQ(record, fresh);
}

}  // namespace
}  // namespace wg
