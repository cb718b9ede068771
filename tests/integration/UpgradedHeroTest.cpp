#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/ProfileStartup.h"
#include "support/DataFolderScope.h"
#include "support/ForkedRuns.h"

namespace wg {
namespace {

// The autopilot's match of level 3 of the first chapter (on seed 10 a fresh hero falls in its
// first wave), in a forked process with a profile of its own whose health upgrade is
// at `healthLevel`, loaded as the game loads it when it starts.
std::string PlayLevel3(std::uint64_t seed, int healthLevel) {
    Log::SetQuiet(true);
    test::DataFolderScope data;
    GameData profile = JSONSaver::NewProfile();
    profile.heroMaxHealthLevel = healthLevel;
    std::ofstream(data / JSONSaver::fileName) << profile.ToJson();
    ProfileStartup::Run();
    AutoplaySettings settings;
    settings.seed = seed;
    settings.chapter = 1;
    settings.level = 3;
    // Long enough to see who lasts: the fresh hero falls at about 70 s.
    settings.maxSeconds = 150.0f;
    return AutoplayMatch::Run(ContentLoader::Load(ContentLoader::DefaultRoot()), settings).ToJson();
}

// Ten health levels bought in the shop (+200) make a measurable difference: on the same
// seed the hero lasts longer, or wins where the fresh one lost.
TEST(UpgradedHero, TenHealthLevelsOutlastTheFreshHero) {
    const std::vector<std::string> lines =
        test::RunForked({[] { return PlayLevel3(10, 0); }, [] { return PlayLevel3(10, 10); }}, 2);
    std::printf("fresh:     %s\nhealth 10: %s\n", lines[0].c_str(), lines[1].c_str());
    const auto fresh = nlohmann::json::parse(lines[0], nullptr, false);
    const auto upgraded = nlohmann::json::parse(lines[1], nullptr, false);
    ASSERT_TRUE(fresh.is_object()) << lines[0];
    ASSERT_TRUE(upgraded.is_object()) << lines[1];
    ASSERT_EQ(fresh["result"], "lose") << "the case needs a level the fresh hero loses";
    const bool outlasted =
        upgraded["game_seconds"].get<double>() > fresh["game_seconds"].get<double>() + 10.0;
    EXPECT_TRUE(upgraded["result"] == "win" || outlasted) << lines[1];
    EXPECT_GE(upgraded["waves_won"].get<int>(), fresh["waves_won"].get<int>());
}

}  // namespace
}  // namespace wg
