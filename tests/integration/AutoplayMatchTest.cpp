#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataFolder.h"
#include "game/autoplay/AutoPilot.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/ProfileStartup.h"
#include "game/scenes/SceneList.h"
#include "game/skills/SkillController.h"
#include "game/ui/UIManager.h"
#include "game/weapons/WeaponShield.h"
#include "game/weapons/WeaponsManager.h"
#include "support/DataFolderScope.h"
#include "support/ForkedRuns.h"
#include "unit/content/ContentFixture.h"

namespace wg {
namespace {

// One autoplayed match with the shipped content, in a fresh profile.
AutoplayReport Play(std::uint64_t seed, float maxSeconds = 240.0f) {
    test::DataFolderScope data;
    AutoplaySettings settings;
    settings.seed = seed;
    settings.maxSeconds = maxSeconds;
    return AutoplayMatch::Run(ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
}

TEST(AutoplayMatch, PlaysAWholeMatchSanelyAndTheSameSeedRepeatsIt) {
    const AutoplayReport first = Play(7);
    SCOPED_TRACE(first.ToJson());
    ASSERT_TRUE(first.result == "win" || first.result == "lose");
    EXPECT_EQ(first.chapter, 1);
    EXPECT_EQ(first.level, 1);
    EXPECT_GT(first.kills, 0);
    EXPECT_GT(first.coins, 0);
    EXPECT_GT(first.heroLevel, 1);  // gems were collected and cards chosen
    if (first.result == "win") {
        EXPECT_GE(first.wavesWon, 1);
    }
    EXPECT_LT(first.gameSeconds, 240.0);
    // One tick per 0.02 s physics step of game time; frozen screens add neither.
    EXPECT_NEAR(static_cast<double>(first.ticks) * 0.02, first.gameSeconds, 0.03);
    // The line says what dealt the damage: the hero's first weapon took a share.
    const auto line = nlohmann::json::parse(first.ToJson());
    ASSERT_TRUE(line["damage_by_weapon"].is_object());
    double dealt = 0.0;
    for (const auto& [id, amount] : line["damage_by_weapon"].items()) dealt += amount.get<double>();
    EXPECT_GT(dealt, 0.0);
    ASSERT_FALSE(first.cards.empty());
    EXPECT_GT(line["damage_by_weapon"].value(first.cards.front(), 0.0), 0.0) << "the first card's weapon";

    // Every weapon's damage, by id in alphabetical order; the starting sword struck.
    ASSERT_FALSE(first.damageByWeapon.empty());
    for (std::size_t i = 1; i < first.damageByWeapon.size(); ++i)
        EXPECT_LT(first.damageByWeapon[i - 1].first, first.damageByWeapon[i].first);
    EXPECT_NE(first.ToJson().find("\"damage_by_weapon\": {\""), std::string::npos);
    EXPECT_EQ(first.revives, 0) << "the pilot declines the revive unless told otherwise";

    const AutoplayReport again = Play(7);
    EXPECT_EQ(again.ToJson(), first.ToJson());
    const AutoplayReport other = Play(8);
    EXPECT_NE(other.stateHash, first.stateHash) << other.ToJson();
}

TEST(AutoplayMatch, StopsAtTheGameTimeLimitAsATimeout) {
    const AutoplayReport report = Play(7, 12.0f);
    EXPECT_EQ(report.result, "timeout") << report.ToJson();
    EXPECT_NEAR(report.gameSeconds, 12.0, 0.05);
}

// From the menu the pilot goes where a player would: a new profile's first match, the
// way back, and (when asked for more) the next match from the home panel's start.
TEST(AutoplayMatch, FromTheMenuItPlaysMatchAfterMatchAndRestsWhenDone) {
    test::DataFolderScope data;
    HeadlessRunner runner;
    AutoplaySettings settings;
    settings.seed = 7;
    AutoPilot* pilot = AutoplayMatch::StartFromMenu(
        runner.runtime(), ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
    pilot->matchesToPlay = 1;
    ASSERT_TRUE(runner.Until([&] { return pilot->resting(); }, 60 * 600));
    EXPECT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene);
    EXPECT_EQ(PrefsManager::GetFirstPlay(), 0);
    EXPECT_EQ(PrefsManager::GetEnergy(), 40);
    ASSERT_FALSE(pilot->lastReport.empty());
    const std::string first = pilot->lastReport;
    EXPECT_NE(first.find("\"chapter\": 1, \"level\": 1"), std::string::npos) << first;
    runner.Frames(120);
    EXPECT_EQ(PrefsManager::GetEnergy(), 40) << "resting, it starts nothing";

    pilot->matchesToPlay = 2;
    ASSERT_TRUE(runner.Until([&] { return runner.runtime().activeSceneIndex() == 1; }, 600));
    EXPECT_EQ(PrefsManager::GetEnergy(), 30);
    ASSERT_TRUE(runner.Until([&] { return pilot->resting(); }, 60 * 600));
    EXPECT_EQ(pilot->matchesPlayed, 2);
    EXPECT_NE(pilot->lastReport, first);
}

// A window that loses its focus asks for a pause; the pilot plays on by itself.
TEST(AutoplayMatch, ThePilotResumesAPauseAtOnce) {
    test::DataFolderScope data;
    HeadlessRunner runner;
    AutoplaySettings settings;
    settings.seed = 7;
    AutoplayMatch::Start(runner.runtime(), ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
    UIManager* ui = runner.Find<UIManager>(true);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(runner.Until([&] { return ui->_matchManager->_stage == MatchManager::Stage::Main; }, 600));

    runner.runtime().system<InputSystem>().RequestPause();
    ASSERT_TRUE(ui->_pauseScreen->activeSelf());
    runner.Frames(2);
    EXPECT_FALSE(ui->_pauseScreen->activeSelf());
    const double before = runner.runtime().clock().gameTime;
    runner.Frames(10);
    EXPECT_GT(runner.runtime().clock().gameTime, before);
}

// The revive offer: declined by default, so a match's line does not hang on the
// gems in the profile; taken when asked, once per loss while the profile holds the
// price, which leaves the file at once; left to a player, who never comes headless,
// until the time limit. A frail hero falls early, and again after a revive.
TEST(AutoplayMatch, ThePilotDeclinesTheReviveUnlessToldOtherwise) {
    struct Case {
        const char* name;
        AutoPilot::Offers offers;
        int revives;
        int gemsSpent;
        const char* result;
    };
    const Case cases[] = {{"declined", AutoPilot::Offers::Decline, 0, 0, "lose"},
                          {"accepted while the gems last", AutoPilot::Offers::Accept, 1, 10, "lose"},
                          {"left to the player", AutoPilot::Offers::Player, 0, 0, "timeout"}};
    test::ContentCopy files;
    // A hero slow enough for the crowd to catch however well he steers, and felled by one blow.
    files.Edit("heroes.json", [](nlohmann::json& d) {
        d["heroData"]["heroMaxHealth"] = 2.0;
        d["heroData"]["heroSpeed"] = 0.5;
    });
    const auto content = ContentLoader::Load(files.root());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::DataFolderScope data;
        JSONSaver::CheckFile();
        PrefsManager::ChangeGems(15);  // one revive, not two
        AutoplaySettings settings;
        settings.seed = 11;
        settings.maxSeconds = 120.0f;
        settings.offers = c.offers;
        const AutoplayReport report = AutoplayMatch::Run(content, settings);
        SCOPED_TRACE(report.ToJson());
        EXPECT_EQ(report.revives, c.revives);
        EXPECT_EQ(report.result, c.result);
        std::ifstream file(DataFolder::Path() / "data.json");
        EXPECT_EQ(nlohmann::json::parse(file).at("gems").get<int>(), 15 + report.gems - c.gemsSpent);
        JSONSaver::ResetForTesting();
    }
}

// Every level of both chapters, with a fresh hero and with every upgrade
// bought (move speed at 3, the rest at 10): each match must end, won or lost,
// well within its waves' time. Openings, win sequences, kill phases and boss
// fights get a margin per wave; a match caught in an endless wave (a boss
// never met or fallen off the field, a hero off the ground) runs into it.
// Each match runs in a process of its own, several at a time: the game's
// scene-wide parts are process-wide.
struct LevelRun {
    int chapter = 1;
    int level = 1;
    std::uint64_t seed = 1;
    bool upgraded = false;
    int waves = 0;
    int waveSeconds = 0;  // the sum of the level's wave durations
    std::string report;   // the match's JSON line

    // The last 90 s also hold the closing sequence after a level's last kill (the gems
    // pulled in, the result screen), which a long, fully upgraded match reaches late.
    float Bound() const { return static_cast<float>(waveSeconds + 30 * waves + 90); }
};

// A profile file with every upgrade bought, as the shop stores them: move
// speed at 3, the other nine at 10.
void WriteFullyUpgradedProfile(const test::DataFolderScope& data) {
    GameData profile = JSONSaver::NewProfile();
    for (const GameData::IntField& field : GameData::IntFields())
        if (field.name.ends_with("Level") && field.name.find("Unlocked") == std::string_view::npos)
            profile.*field.member = 10;
    profile.heroSpeedLevel = 3;
    std::ofstream(data / JSONSaver::fileName) << profile.ToJson();
}

// In a fork: a fresh data folder (upgraded or not), the profile loaded as the
// game loads it when it starts, then the match.
std::string PlayInThisProcess(const LevelRun& run, const std::shared_ptr<const GameContent>& content) {
    Log::SetQuiet(true);
    test::DataFolderScope data;
    if (run.upgraded) WriteFullyUpgradedProfile(data);
    ProfileStartup::Run();
    AutoplaySettings settings;
    settings.seed = run.seed;
    settings.chapter = run.chapter;
    settings.level = run.level;
    settings.maxSeconds = run.Bound();
    return AutoplayMatch::Run(content, settings).ToJson();
}

unsigned Parallel() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

TEST(AutoplayMatch, EveryLevelEndsFreshOrFullyUpgraded) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    std::vector<LevelRun> runs;
    for (const auto& [chapter, id] : {std::pair{1, "forest"}, std::pair{2, "ice"}}) {
        const auto charter = content->Charter(id);
        ASSERT_NE(charter, nullptr) << id;
        for (std::size_t level = 0; level < charter->levelData.size(); ++level) {
            const LevelData& data = charter->levelData[level];
            int seconds = 0;
            for (const WaveData& wave : *data.waveData) seconds += wave.duration;
            for (bool upgraded : {false, true})
                for (std::uint64_t seed : {1u, 3u, 4u})
                    runs.push_back(
                        {chapter, static_cast<int>(level) + 1, seed, upgraded, data.WaveCount(), seconds});
        }
    }
    // The longest first, so that the last to start are short.
    std::stable_sort(runs.begin(), runs.end(), [](const LevelRun& a, const LevelRun& b) {
        return a.upgraded != b.upgraded ? a.upgraded : a.waveSeconds > b.waveSeconds;
    });
    std::vector<std::function<std::string()>> jobs;
    for (const LevelRun& run : runs)
        jobs.push_back([&run, &content] { return PlayInThisProcess(run, content); });
    const std::vector<std::string> reports = test::RunForked(jobs, Parallel());
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i].report = reports[i];

    std::sort(runs.begin(), runs.end(), [](const LevelRun& a, const LevelRun& b) {
        return std::tie(a.upgraded, a.chapter, a.level, a.seed) <
               std::tie(b.upgraded, b.chapter, b.level, b.seed);
    });
    std::printf("%-9s %-7s %-5s %-4s %-7s %-5s %-8s %-8s\n", "hero", "chapter", "level", "seed", "result",
                "waves", "seconds", "bound");
    for (const LevelRun& run : runs) {
        SCOPED_TRACE("chapter " + std::to_string(run.chapter) + ", level " + std::to_string(run.level) +
                     ", seed " + std::to_string(run.seed) + (run.upgraded ? ", upgraded" : ", fresh"));
        const auto report = nlohmann::json::parse(run.report, nullptr, false);
        ASSERT_TRUE(report.is_object()) << "the match process gave no report: '" << run.report << "'";
        const std::string result = report["result"];
        const double seconds = report["game_seconds"];
        std::printf("%-9s %-7d %-5d %-4llu %-7s %-5d %-8.1f %-8.0f\n", run.upgraded ? "upgraded" : "fresh",
                    run.chapter, run.level, static_cast<unsigned long long>(run.seed), result.c_str(),
                    report["waves_won"].get<int>(), seconds, run.Bound());
        EXPECT_TRUE(result == "win" || result == "lose") << run.report;
        EXPECT_LT(seconds, run.Bound()) << run.report;
        EXPECT_EQ(report["level"], run.level);
        EXPECT_EQ(report["chapter"], run.chapter);
    }
}

// Level 4 of the first chapter, fully upgraded, played by the autopilot with
// one scripted fatal hit at the fall of the first boss (wave 3 of 7): half a
// second after it falls, or a second before (half a second after its killing
// blow, its death routine taking 1.5 s). The won wave stands, the hero rises
// at full health for wave 4, and the level plays on to its end.
std::string PlayWithAFallAtTheBossFall(bool heroFirst, const std::shared_ptr<const GameContent>& content) {
    Log::SetQuiet(true);
    test::DataFolderScope data;
    WriteFullyUpgradedProfile(data);
    ProfileStartup::Run();
    AutoplaySettings settings;
    settings.seed = 1;
    settings.chapter = 1;
    settings.level = 4;
    settings.maxSeconds = 885.0f;  // the waves' 615 s and the margin of the test above
    HeadlessRunner runner(settings.seed, 1.0f / 60.0f);
    Runtime& runtime = runner.runtime();
    AutoPilot* pilot = AutoplayMatch::Start(runtime, content, settings);
    const auto now = [&] { return runtime.clock().gameTime; };
    // The skill's own protection would turn the fatal hit away; this case is about the hit landing.
    if (auto* skill = runtime.FindObjectOfType<SkillController>(true)) skill->gameObject().SetActive(false);

    double blowAt = -1.0, fellAt = -1.0, hitAt = -1.0;
    BossController::defeatBoss.AddListener(*pilot, [&] {
        if (fellAt < 0.0) fellAt = now();
    });
    nlohmann::ordered_json run;
    run["case"] = heroFirst ? "the boss falls a second after the hero"
                            : "a fatal hit half a second after the boss falls";
    int struckInWave = -1;
    bool toughened = false;
    while (!pilot->finished() && now() < settings.maxSeconds) {
        runner.Frames(1);
        const MatchManager* match = runtime.FindObjectOfType<MatchManager>(true);
        PlayerMoveController* hero = PlayerMoveController::Instance;
        if (!match || !hero) continue;
        if (blowAt < 0.0)
            for (GameObject* enemy : EnemySpawner::Instance->_enemies)
                if (auto* boss = enemy->GetComponent<BossController>(); boss && boss->_dead) blowAt = now();
        const double strikeAt =
            heroFirst ? (blowAt < 0.0 ? -1.0 : blowAt + 0.5) : (fellAt < 0.0 ? -1.0 : fellAt + 0.5);
        // The crowd must not kill him first: the case is the scripted blow, not the crowd.
        if (!toughened) {
            hero->_maxHealth = hero->_curHealth = 1.0e6f;
            toughened = true;
        }
        if (hitAt < 0.0 && strikeAt >= 0.0 && now() >= strikeAt) {
            hitAt = now();
            struckInWave = match->_curWave;
            // The blow gets through whatever protects him at that moment (hit pause, a raised shield).
            hero->damagePause = false;
            for (WeaponShield* shield : runtime.FindObjectsOfType<WeaponShield>(true))
                hero->Unprotect(*shield);
            const glm::vec3 at = hero->transform().position();
            hero->GetHit(at, at, 0.0f, 2.0f * hero->_maxHealth);
            run["wave_struck"] = struckInWave + 1;
            run["health_after_hit"] = hero->_curHealth;
        }
        if (struckInWave >= 0 && match->_curWave == struckInWave + 1 && !run.contains("next_wave_health")) {
            run["next_wave_health"] = hero->_curHealth;
            run["next_wave_max_health"] = hero->_maxHealth;
            run["weapons_back"] = WeaponsManager::Instance->gameObject().activeSelf();
        }
    }
    run["boss_killing_blow_at"] = blowAt;
    run["boss_fell_at"] = fellAt;
    run["hero_hit_at"] = hitAt;
    run["report"] = nlohmann::ordered_json::parse(
        AutoplayMatch::Report(runtime, *pilot, settings, pilot->fixedSteps).ToJson());
    return run.dump();
}

TEST(AutoplayMatch, AFatalHitAtABossFallDoesNotEndTheLevelsPlay) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    const std::vector<std::string> runs =
        test::RunForked({[&] { return PlayWithAFallAtTheBossFall(false, content); },
                         [&] { return PlayWithAFallAtTheBossFall(true, content); }},
                        Parallel());
    for (const std::string& text : runs) {
        std::printf("%s\n", text.c_str());
        const auto run = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(run.is_object()) << "the match process gave no report: '" << text << "'";
        SCOPED_TRACE(run["case"].get<std::string>());
        EXPECT_EQ(run["wave_struck"], 3) << "the first boss wave";
        EXPECT_LE(run["health_after_hit"].get<double>(), 0.0);
        ASSERT_TRUE(run.contains("next_wave_health")) << "wave 4 never opened";
        EXPECT_EQ(run["next_wave_health"], run["next_wave_max_health"]);
        EXPECT_TRUE(run["weapons_back"].get<bool>());
        const auto& report = run["report"];
        EXPECT_TRUE(report["result"] == "win" || report["result"] == "lose") << report;
        EXPECT_GE(report["waves_won"].get<int>(), 3) << report;
    }
}

}  // namespace
}  // namespace wg
