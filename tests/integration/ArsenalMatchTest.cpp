#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/weapons/WeaponLoadout.h"
#include "support/DataFolderScope.h"

namespace wg {
namespace {

// A match of the first level, autoplayed for 90 s with one weapon kind alone,
// through the shipped content and the real physics: every kill is that weapon's.
AutoplayReport PlayWith(const std::string& weapon) {
    test::DataFolderScope data;
    LogCapture quiet;  // the match's diagnostic lines, kept off the test's output
    WeaponLoadout::Set({{weapon, 1}});
    AutoplaySettings settings;
    settings.seed = 3;
    settings.maxSeconds = 90.0f;
    const AutoplayReport report =
        AutoplayMatch::Run(ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
    WeaponLoadout::Clear();
    return report;
}

TEST(ArsenalMatch, EachNewKindAloneKillsEnemiesInARealMatch) {
    std::printf("kind      weapon    kills  hero level  result\n");
    for (const auto& [kind, weapon] : {std::pair{"area", "meteor"},
                                       {"aura", "aura"},
                                       {"blades", "blades"},
                                       {"swords", "swords"},
                                       {"aimed", "arrows"},
                                       {"chakram", "chakram"}}) {
        const AutoplayReport report = PlayWith(weapon);
        std::printf("%-9s %-9s %5d  %10d  %s\n", kind, weapon, report.kills, report.heroLevel,
                    report.result.c_str());
        EXPECT_GT(report.kills, 10) << weapon << ": " << report.ToJson();
        EXPECT_GT(report.heroLevel, 1) << weapon << ": its kills drop the gems that level the hero";
    }
}

TEST(ArsenalMatch, TheSameSeedAndWeaponPlayTheSameMatch) {
    EXPECT_EQ(PlayWith("chakram").ToJson(), PlayWith("chakram").ToJson());
}

}  // namespace
}  // namespace wg
