/*
 * Loads content through ContentLoader and pins down both the shipped data and the errors that
 * faulty data produces. The first tests read the real folder for level and wave counts and for
 * records shared between waves. The fault tests damage a ContentCopy, by editing its JSON or
 * writing raw text, then load it and compare the ContentError's file, field and message. A table
 * of Fault values drives one parameterized test, so a new fault of the usual sort needs only a new
 * entry. The last test replaces a content kind to show how references resolve.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/core/MaterialData.h"
#include "unit/content/ContentFixture.h"

namespace wg {
namespace {

using nlohmann::json;
using test::ContentCopy;

const char* const kForest = "chapters/chapter1_forest.json";

TEST(ShippedContentTest, BothChaptersHaveFourLevelsOfOneThreeFiveAndSevenWaves) {
    auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    for (const char* id : {"forest", "ice"}) {
        SCOPED_TRACE(id);
        auto charter = content->Charter(id);
        ASSERT_NE(charter, nullptr);
        ASSERT_EQ(charter->levelData.size(), 4u);
        std::vector<int> waves;
        int bossWaves = 0;
        for (const LevelData& level : charter->levelData) {
            waves.push_back(level.WaveCount());
            EXPECT_GT(level.maxReward, 0);
            for (const WaveData& wave : *level.waveData) {
                EXPECT_GT(wave.duration, 0);
                ASSERT_NE(wave.enemyData, nullptr);
                ASSERT_FALSE(wave.enemyData->empty());
                for (const EnemyRef& enemy : *wave.enemyData) {
                    ASSERT_NE(enemy, nullptr);
                    EXPECT_NE(enemy->mainMat(), nullptr);
                    EXPECT_NE(enemy->deathMat(), nullptr);
                }
                // The flag and the boss must agree both ways: no boss wave without a boss, and no
                // boss on a wave not marked as one.
                EXPECT_EQ(wave.bossWave, wave.bossData != nullptr);
                bossWaves += wave.bossWave ? 1 : 0;
            }
            // The spawner draws the weakest types early in a wave: the first
            // wave's list (the one a match uses) must run weakest first.
            const EnemyList& types = *level.waveData->front().enemyData;
            // Strength is health times damage. Equal neighbours pass, since is_sorted objects only
            // to a later type that is strictly weaker.
            EXPECT_TRUE(std::is_sorted(types.begin(), types.end(), [](const EnemyRef& a, const EnemyRef& b) {
                return a->maxHealth() * a->damage() < b->maxHealth() * b->damage();
            }));
        }
        EXPECT_EQ(waves, (std::vector<int>{1, 3, 5, 7}));
        EXPECT_GE(bossWaves, 3);
    }
    EXPECT_EQ(content->Charter("forest")->sceneIndex, 1);
    EXPECT_EQ(content->Charter("ice")->sceneIndex, 2);
}

TEST(ShippedContentTest, WavesShareTheirEnemyRecordsByReference) {
    auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    auto charter = content->Charter("forest");
    const WaveData& first = charter->levelData[3].waveData->front();
    const WaveData& last = charter->levelData[3].waveData->back();
    // These comparisons are of pointers, not of contents: two equal but separate records would
    // fail.
    EXPECT_EQ(first.enemyData->front(), content->Enemy("forest_slime"));
    EXPECT_EQ(first.enemyData->front(), last.enemyData->front());
    EXPECT_EQ(last.bossData, content->Enemy("forest_treant"));
    EXPECT_EQ(content->Enemy("forest_slime")->mainMat(),
              content->Find<MaterialData>("material", "slime_green"));
}

// One way to damage a content file and the error it must cause. The change gets the parsed
// document, and the edited result is written back as valid JSON.
struct Fault {
    const char* name;
    const char* file;
    std::function<void(json&)> change;
    // Empty when the document as a whole is at fault and there is no field to name.
    std::string field;     // the field path the message must name
    // Matched as a part of the message, so an entry may give only the start of a long list of ids.
    std::string expected;  // and what it expected
};

// GoogleTest finds this by its name and the namespace of Fault; without it a failure would print
// the struct's raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class ContentFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(ContentFaultTest, StopsTheLoadWithOneMessageNamingFileFieldAndExpectation) {
    const Fault& fault = GetParam();
    ContentCopy content;
    content.Edit(fault.file, fault.change);
    try {
        // Only a ContentError is caught below; another exception type escapes and GoogleTest fails
        // the test.
        ContentLoader::Load(content.root());
        FAIL() << "loaded despite: " << fault.name;
    } catch (const ContentError& error) {
        std::string message = error.what();
        EXPECT_EQ(error.file(), (content / fault.file).string());
        EXPECT_EQ(error.field(), fault.field);
        EXPECT_NE(message.find((content / fault.file).string() + ": "), std::string::npos) << message;
        if (!fault.field.empty()) {
            EXPECT_NE(message.find("field \"" + fault.field + "\""), std::string::npos) << message;
        }
        EXPECT_NE(message.find("expected " + fault.expected), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Both indices count from 0, so Wave(d, 3, 6) is the last of the seven waves of the fourth level.
// The level and wave must exist: on a non-const json, operator[] adds what is missing as null
// instead of failing, and the fault would then be a different one.
json& Wave(json& d, int level, int wave) {
    return d["levelData"][level]["waveData"][wave];
}

// Limits are tried just outside: a duration of 0 and of 3601 where 1 to 3600 is allowed, an
// enemyNumber of 10 where 9 is the last. A reward of 3000000000 is above 2147483647, the largest
// 32-bit int, and has to be refused rather than wrapped. The misspelt maxEnemy is added beside
// maxEnemies, so the required field is still there and the unknown one is at fault. With a
// repeated id the later record is blamed.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ContentFaultTest,
    ::testing::Values(
        Fault{"missing field", kForest, [](json& d) { Wave(d, 1, 2).erase("duration"); },
              "levelData[1].waveData[2].duration", "an integer from 1 to 3600"},
        Fault{"missing reference field", kForest, [](json& d) { d["levelData"][0].erase("weapUnlocked"); },
              "levelData[0].weapUnlocked", "a weapon id, or null for none"},
        Fault{"missing top-level list", kForest, [](json& d) { d.erase("levelData"); }, "levelData",
              "a non-empty list of levels"},
        Fault{"string for an integer", kForest, [](json& d) { Wave(d, 0, 0)["duration"] = "60"; },
              "levelData[0].waveData[0].duration", "an integer from 1 to 3600"},
        Fault{"fraction for an integer", kForest, [](json& d) { Wave(d, 2, 1)["maxEnemies"] = 30.5; },
              "levelData[2].waveData[1].maxEnemies", "an integer of at least 1"},
        Fault{"integer for a boolean", kForest, [](json& d) { Wave(d, 1, 0)["bossWave"] = 1; },
              "levelData[1].waveData[0].bossWave", "true or false"},
        Fault{"string for a number", "enemies.json", [](json& d) { d["enemies"][2]["maxSpeed"] = "fast"; },
              "enemies[2].maxSpeed", "a number of at least 0"},
        Fault{"enemy without a look", "enemies.json", [](json& d) { d["enemies"][1]["enemyNumber"] = 10; },
              "enemies[1].enemyNumber", "an integer from 0 to 9"},
        Fault{"object for a list", kForest, [](json& d) { Wave(d, 0, 0)["enemyData"] = json::object(); },
              "levelData[0].waveData[0].enemyData", "a non-empty list of enemy ids"},
        Fault{"too large for 32 bits", kForest,
              [](json& d) { d["levelData"][3]["maxReward"] = 3000000000LL; }, "levelData[3].maxReward",
              "an integer of at least 0"},
        Fault{"zero duration", kForest, [](json& d) { Wave(d, 3, 6)["duration"] = 0; },
              "levelData[3].waveData[6].duration", "an integer from 1 to 3600"},
        Fault{"duration past an hour", kForest, [](json& d) { Wave(d, 3, 6)["duration"] = 3601; },
              "levelData[3].waveData[6].duration", "an integer from 1 to 3600"},
        Fault{"durations adding up past 32 bits", kForest,
              [](json& d) {
                  // Each value fits in 32 bits, but seven of them add up to 15032385529, which
                  // does not. The limit of 3600 on a single wave refuses the first one, and seven
                  // waves within that limit make at most 25200.
                  for (json& wave : d["levelData"][3]["waveData"]) wave["duration"] = 2147483647;
              },
              "levelData[3].waveData[0].duration", "an integer from 1 to 3600"},
        Fault{"zero speed factor", kForest, [](json& d) { Wave(d, 1, 1)["enemiesSpeedMultiplier"] = 0; },
              "levelData[1].waveData[1].enemiesSpeedMultiplier", "a number greater than 0"},
        Fault{"misspelt field", kForest, [](json& d) { Wave(d, 1, 1)["maxEnemy"] = 3; },
              "levelData[1].waveData[1].maxEnemy", "only the fields duration, maxEnemies"},
        Fault{"dangling enemy", kForest, [](json& d) { Wave(d, 2, 3)["enemyData"][1] = "forest_gobbo"; },
              "levelData[2].waveData[3].enemyData[1]", "the id of an enemy record (one of: forest_slime, "},
        Fault{"dangling boss", kForest, [](json& d) { Wave(d, 1, 2)["bossData"] = "dragon"; },
              "levelData[1].waveData[2].bossData", "the id of an enemy record"},
        Fault{"dangling material", "enemies.json", [](json& d) { d["enemies"][0]["mainMat"] = "slime_pink"; },
              "enemies[0].mainMat", "the id of a material record (one of: slime_green"},
        Fault{"dangling weapon", kForest, [](json& d) { d["levelData"][1]["weapUnlocked"] = "bow"; },
              "levelData[1].weapUnlocked", "the id of a weapon record (one of: sword, axe, shield, meteor"},
        Fault{"dangling scene boss", "scenes/battle_forest.json", [](json& d) { d["bosses"][0] = "dragon"; },
              "bosses[0]", "the id of an enemy record (one of: forest_slime, "},
        Fault{"repeated build index", "scenes/battle_ice.json", [](json& d) { d["buildIndex"] = 1; },
              "buildIndex", "a build index no other battle scene uses"},
        Fault{"gap in the build indices", "scenes/battle_ice.json", [](json& d) { d["buildIndex"] = 3; },
              "buildIndex", "2 (battle scenes take build indices 1, 2, ... after the menu at 0)"},
        Fault{"no hero spawn point", "scenes/battle_forest.json",
              [](json& d) { d["heroSpawnPoints"] = json::array(); }, "heroSpawnPoints",
              "a non-empty list of points ([x, y, z])"},
        Fault{"point of two numbers", "scenes/battle_forest.json",
              [](json& d) {
                  // Two numbers are valid JSON but no point; the error names the point as a whole,
                  // not a coordinate.
                  d["enemySpawnPoints"][3] = json::array({1, 2});
              },
              "enemySpawnPoints[3]", "a point: a list of 3 numbers [x, y, z]"},
        Fault{"dangling scene chapter", "scenes/battle_ice.json",
              [](json& d) { d["charterData"] = "desert"; }, "charterData", "the id of a chapter record"},
        Fault{"empty scene boss list", "scenes/battle_ice.json", [](json& d) { d["bosses"] = json::array(); },
              "bosses", "a non-empty list of boss enemy ids"},
        Fault{"empty level list", kForest, [](json& d) { d["levelData"] = json::array(); }, "levelData",
              "a non-empty list of levels"},
        Fault{"empty wave list", kForest, [](json& d) { d["levelData"][2]["waveData"] = json::array(); },
              "levelData[2].waveData", "a non-empty list of waves"},
        Fault{"empty enemy list", kForest, [](json& d) { Wave(d, 0, 0)["enemyData"] = json::array(); },
              "levelData[0].waveData[0].enemyData", "a non-empty list of enemy ids"},
        Fault{"repeated id", "enemies.json", [](json& d) { d["enemies"][1]["id"] = "forest_slime"; },
              "enemies[1].id", "an id used by no other enemy record"},
        Fault{"document not an object", "materials.json", [](json& d) { d = json::array({1, 2}); }, "",
              "an object with a \"materials\" list"}),
    [](const ::testing::TestParamInfo<Fault>& param) {
        std::string name = param.param.name;
        // GoogleTest accepts only letters, digits and underscores in a test name, so "zero
        // duration" becomes zero_duration. Fault names must still differ after this. The cast is
        // needed because isalnum is undefined for negative char values.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST(ContentFileFaultTest, MalformedJsonNamesTheLineAndColumn) {
    ContentCopy content;
    content.WriteText("enemies.json", "{\n  \"enemies\": [\n    {\"id\": \"a\",, }\n  ]\n}\n");
    try {
        ContentLoader::Load(content.root());
        FAIL();
    } catch (const ContentError& error) {
        // In the third line of the text the opening brace is in column 5 and the second comma in
        // column 16, which is where the parser gives up. The whole message is compared, not a
        // part.
        EXPECT_EQ(std::string(error.what()),
                  (content / "enemies.json").string() +
                      ": not valid JSON at line 3, column 16; expected a JSON document");
    }
}

// A number the JSON reader cannot hold in a double stops the parse itself;
// the message still names the file, the line and the field.
TEST(ContentFileFaultTest, NumbersBeyondTheRangeOfDoublesNameFileLineAndField) {
    struct Case {
        const char* file;
        const char* text;  // written over the whole file
        std::string field;
        const char* at;
    };
    // The position is that of the number's first character, a minus sign included: in the
    // materials case -1e400 starts at column 23. That list holds no proper material records
    // either, but the number must be what is reported, because the parse ends there before records
    // are read.
    const Case cases[] = {
        {"enemies.json", "{\"enemies\": [\n  {\"id\": \"a\", \"maxSpeed\": 1e400}\n]}", "enemies[0].maxSpeed",
         "line 2, column 27"},
        {"heroes.json", "{\"heroData\": {\"heroSpeed\": 4e381}}", "heroData.heroSpeed", "line 1, column 28"},
        {"materials.json", "{\"materials\": [1, [2, -1e400]]}", "materials[1][1]", "line 1, column 23"},
        {"upgrades.json", "1e999", "", "line 1, column 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ContentCopy content;
        content.WriteText(c.file, c.text);
        try {
            ContentLoader::Load(content.root());
            FAIL();
        } catch (const ContentError& error) {
            const std::string message = error.what();
            const std::string where = c.field.empty() ? "the document" : "field \"" + c.field + "\"";
            EXPECT_EQ(error.file(), (content / c.file).string());
            EXPECT_EQ(error.field(), c.field);
            // Matching at position 0 ties down the order of file, field and position; how the
            // number itself is printed is left open.
            EXPECT_EQ(message.rfind(
                          (content / c.file).string() + ": " + where + " at " + c.at + " is the number ", 0),
                      0u)
                << message;
            // The allowed range is that of a 32-bit float, narrower than the double that
            // overflowed.
            EXPECT_NE(message.find("beyond the range of numbers; expected a number from -3.4e38 to 3.4e38"),
                      std::string::npos)
                << message;
        }
    }
}

TEST(ContentFileFaultTest, MissingFileAndMissingFolderAreNamed) {
    {
        ContentCopy content;
        std::filesystem::remove(content / "enemies.json");
        // The inner catch looks at the message and throws the same error on, since EXPECT_THROW
        // passes only if a ContentError leaves the block. If the load succeeded, the inner check
        // would not run and EXPECT_THROW would fail.
        EXPECT_THROW(
            {
                try {
                    ContentLoader::Load(content.root());
                } catch (const ContentError& error) {
                    EXPECT_EQ(std::string(error.what()),
                              (content / "enemies.json").string() +
                                  ": the file is missing; expected a JSON content file");
                    throw;
                }
            },
            ContentError);
    }
    {
        ContentCopy content;
        std::filesystem::remove_all(content / "chapters");
        std::ostringstream err;
        // LoadOrReport turns the failure into a null result and text on the given stream, so
        // nothing has to be caught here.
        EXPECT_EQ(ContentLoader::LoadOrReport(content.root(), err), nullptr);
        EXPECT_NE(err.str().find((content / "chapters").string() +
                                 ": the folder is missing or holds no .json file"),
                  std::string::npos)
            << err.str();
    }
}

// A kind added by another module plugs into the same registry and makes its
// ids available to references: a level's weapon resolves once weapons load.
TEST(ContentKindTest, AnAddedKindResolvesReferencesToIt) {
    ContentCopy content;
    content.WriteText("weapons.json", R"({"weapons": ["axe", "meteor", "shield", "sword"]})");
    // The game's own weapon kind is swapped for a minimal one reading the same file.
    std::vector<ContentKind> kinds = ContentLoader::GameKinds();
    // Both kinds are called weapon and read weapons.json, so only one may stay in the list.
    std::erase_if(kinds, [](const ContentKind& kind) { return kind.name == "weapon"; });
    // The kind goes last in the list, after the one that reads chapters, and a chapter's reference
    // to it must still resolve. Each record is just its id as a string, enough for a lookup by
    // type, kind name and id.
    kinds.push_back({"weapon", "weapons.json", [](const JsonNode& document, ContentRegistry& registry) {
                         for (const JsonNode& item : document.Field("weapons").Items(1, "weapon ids"))
                             registry.Add<std::string>("weapon", item.Id(),
                                                       std::make_shared<const std::string>(item.Id()), item);
                     }});
    content.Edit(kForest, [](json& d) { d["levelData"][1]["weapUnlocked"] = "shield"; });
    auto loaded = ContentLoader::Load(content.root(), kinds);
    const RecordRef& weapon = loaded->Charter("forest")->levelData[1].weapUnlocked;
    EXPECT_EQ(weapon, RecordRef("weapon", "shield"));
    EXPECT_NE(loaded->Find<std::string>(weapon.kind(), weapon.id()), nullptr);
    // An unset reference tests as false: the first level unlocks no weapon.
    EXPECT_FALSE(loaded->Charter("forest")->levelData[0].weapUnlocked);

    // The same copy and the same kinds are used again, with only the id changed. The ids offered
    // in the message are those of the swapped kind, so references are checked against what was
    // loaded.
    content.Edit(kForest, [](json& d) { d["levelData"][1]["weapUnlocked"] = "bow"; });
    try {
        ContentLoader::Load(content.root(), kinds);
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("expected the id of a weapon record (one of: axe, meteor, shield, sword)"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace wg
