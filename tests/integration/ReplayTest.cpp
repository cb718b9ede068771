/*
 * Records matches and plays them back, checking that the second run reaches the same state as the
 * first. A match is recorded when its runtime's ReplayDesk asks for it; the replay lands in the
 * data folder, is read back and goes to ReplayPlayback, which compares state hashes, split into
 * named parts, at a checkpoint every 250 ticks. Changed copies show that a difference is found in
 * the right place, or the replay refused. Upgrade levels and weapon loadout are shared by the
 * whole process, so the fixture gives its tests a data folder of their own and resets both
 * afterwards.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <set>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/UncaughtError.h"
#include "engine/input/InputRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoPilot.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/ShopData.h"
#include "game/replay/ContentHash.h"
#include "game/replay/MatchTape.h"
#include "game/replay/ReplayDesk.h"
#include "game/replay/ReplayLibrary.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/SimulationHash.h"
#include "game/replay/WatchReplayButton.h"
#include "game/scenes/SceneList.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/PauseScreen.h"
#include "game/weapons/WeaponLoadout.h"
#include "support/ChildProcess.h"
#include "support/DataFolderScope.h"
#include "support/TempFolder.h"

namespace wg {
namespace {

// Loaded on the first call and then shared by the matches recorded and played here. Hash() has to
// be taken from the same root, as it stands for this content when a replay is opened.
const std::shared_ptr<const GameContent>& Content() {
    static const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    return content;
}

std::uint64_t Hash() {
    static const std::uint64_t hash = ContentHash::Of(ContentLoader::DefaultRoot());
    return hash;
}

// Turns recording on for a runtime. The hash goes into the replay's header, and playback is
// refused when it differs from the one given to Open. Tests that load a scene themselves call this
// first.
void Record(Runtime& runtime) {
    ReplayDesk& desk = ReplayDesk::Of(runtime);
    desk.record = true;
    desk.contentHash = Hash();
}

// Throws on a file that cannot be read or parsed, which gtest reports as a failure of the running
// test, so callers need no check of their own.
Replay Read(const std::filesystem::path& file) {
    const ReadResult read = AtomicFile::Read(file);
    if (!read) throw std::runtime_error("cannot read " + file.string());
    ReplayReadResult replay = ReadReplay(*read.text);
    if (!replay.replay) throw std::runtime_error(file.string() + ": " + replay.error);
    return std::move(*replay.replay);
}

// Every file of a folder but the replays, as it stands.
std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
    // Subfolders are passed over, and the map sorts by name, so two snapshots compare equal
    // whatever order the folder is listed in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = *AtomicFile::Read(entry.path()).text;
    return files;
}

std::string Describe(const PlaybackResult& r) {
    std::string text = std::to_string(r.matched) + " of " + std::to_string(r.checkpoints) + " matched";
    if (r.firstDifference) text += "; first difference at tick " + std::to_string(r.firstDifference->tick);
    if (r.divergence) text += "; " + *r.divergence;
    return text + "\nplayed:   " + r.report + "\nrecorded: " + r.recordedReport;
}

// A fresh data folder and profile for each test; the shared upgrade levels come back after.
class Replays : public ::testing::Test {
protected:
    // The members are built before this body runs, so the profile file is checked in the fresh
    // data folder, and _shop already holds the levels found before the test.
    Replays() { JSONSaver::CheckFile(); }
    ~Replays() override {
        // Runs before the members are destroyed, so _shop can still be copied back. A loadout left
        // set would carry over into the next test.
        ShopData::Shared() = _shop;
        WeaponLoadout::Clear();
    }

    // An autoplayed match, recorded; its replay as read back from the data folder.
    Replay RecordAutoplay(std::uint64_t seed, float maxSeconds, AutoplayReport* report = nullptr,
                          std::function<void(Runtime&)> more = {}) {
        AutoplaySettings settings;
        settings.seed = seed;
        settings.maxSeconds = maxSeconds;
        return RecordAutoplay(settings, report, std::move(more));
    }
    Replay RecordAutoplay(AutoplaySettings settings, AutoplayReport* report = nullptr,
                          std::function<void(Runtime&)> more = {}) {
        // Replaces any prepare hook already in the settings; a test's own setup goes in through
        // more, once recording is on. The hook refers to this call's locals, so it must not be
        // used after the call returns.
        settings.prepare = [&](Runtime& runtime) {
            Record(runtime);
            if (more) more(runtime);
        };
        const AutoplayReport played = AutoplayMatch::Run(Content(), settings);
        if (report) *report = played;
        // The list runs oldest first, so its last entry is the match just played.
        const auto kept = ReplayLibrary::Kept();
        if (kept.empty()) throw std::runtime_error("no replay was kept");
        return Read(kept.back());
    }

    // Takes the replay by value, since Open consumes it and callers still compare with their own.
    // A refusal throws with its reason. The result is read after Finish and returned as a copy,
    // because the playback ends with this call.
    static PlaybackResult Play(Replay replay, bool stopAtDifference = false) {
        std::string error;
        auto playback = ReplayPlayback::Open(std::move(replay), Content(), Hash(), nullptr, &error);
        if (!playback) throw std::runtime_error("refused: " + error);
        playback->Run(stopAtDifference);
        playback->Finish();
        return playback->result();
    }

    test::DataFolderScope data;

private:
    ShopData _shop = ShopData::Shared();
};

TEST_F(Replays, AnAutoplayedMatchPlaysBackBitForBit) {
    AutoplayReport report;
    const Replay replay = RecordAutoplay(7, 240.0f, &report);
    SCOPED_TRACE(report.ToJson());
    const ReplayHeader& h = replay.header;
    EXPECT_EQ(h.scene, MatchManager::kForestScene);
    EXPECT_EQ(h.chapter, 1);
    EXPECT_EQ(h.level, 1);
    EXPECT_EQ(h.seed, 7u);
    EXPECT_EQ(h.contentHash, Hash());
    EXPECT_EQ(h.parts, SimulationHash::PartNames());
    EXPECT_EQ(replay.ticks(), report.ticks);
    // One checkpoint at tick 0 and one every 250 after it, rounded up: 500 ticks give 749 / 250 =
    // 2 (at 0 and 250), 501 give 3.
    EXPECT_EQ(replay.checkpoints.size(), (report.ticks + 249) / 250);
    // The pilot's card picks, pressed during the frame's updates.
    int cards = 0;
    for (const ReplayFrame& frame : replay.frames)
        for (const ReplayAction& action : frame.after)
            cards += action.button.find("/Card ") != std::string::npos;
    // Each level gained brings at most one pick, and the hero starts at level 1: at level 5 he can
    // have made 4. At least one is needed, or the playback below would show nothing about presses.
    EXPECT_GE(cards, 1);
    EXPECT_LE(cards, report.heroLevel - 1);

    const PlaybackResult result = Play(replay);
    EXPECT_TRUE(result.allMatched()) << Describe(result);
    EXPECT_EQ(result.checkpoints, static_cast<int>(replay.checkpoints.size()));
    EXPECT_EQ(result.ticks, report.ticks);
    EXPECT_EQ(result.report, replay.end.report);
}

// Every hero (his own model, starting weapon and skill), levels of both chapters, and the
// arsenal's weapons given at once: each match plays back bit for bit, on a player who has
// since chosen another hero and given up the loadout.
TEST_F(Replays, MatchesOfEveryHeroLevelAndWeaponPlayBackBitForBit) {
    struct Case {
        int hero;
        int chapter;
        int level;
        std::vector<WeaponLoadout::Entry> weapons;
    };
    // Heroes 1 and 3 come twice with the same seed (21 and 23), so within each pair only the level
    // and the weapons differ.
    const Case cases[] = {
        {0, 1, 2, {}},
        {1, 1, 3, {}},
        {2, 2, 1, {}},
        {3, 2, 2, {}},
        {1, 1, 1, {{"blades", 2}, {"swords", 1}, {"arrows", 2}, {"chakram", 1}, {"aura", 1}, {"meteor", 1}}},
        {3, 2, 1, {{"chakram", 3}, {"arrows", 1}, {"spin", 1}, {"impact", 1}, {"vampire", 1}}},
    };
    LogCapture quiet;  // the weapons' diagnostic contact lines
    std::set<std::string> reports;
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero) + ", chapter " + std::to_string(c.chapter) + " level " +
                     std::to_string(c.level) + ", " + std::to_string(c.weapons.size()) + " weapons given");
        Settings::SetInt("hero", c.hero);
        WeaponLoadout::Set(c.weapons);
        AutoplaySettings settings;
        settings.seed = 20 + static_cast<std::uint64_t>(c.hero);
        settings.chapter = c.chapter;
        settings.level = c.level;
        settings.maxSeconds = 45.0f;
        AutoplayReport report;
        const Replay replay = RecordAutoplay(settings, &report);
        ASSERT_EQ(replay.header.chapter, c.chapter);
        ASSERT_EQ(replay.header.level, c.level);
        // The hero is kept in the header as a setting, and playback has to take him from there
        // once the player's own setting has changed.
        const auto hero = std::find_if(replay.header.settings.begin(), replay.header.settings.end(),
                                       [](const ReplaySetting& s) { return s.key == "hero"; });
        ASSERT_NE(hero, replay.header.settings.end());
        EXPECT_EQ(hero->number, c.hero);
        EXPECT_EQ(replay.header.weapons.size(), c.weapons.size());
        EXPECT_GT(report.kills, 0) << report.ToJson();

        // Another hero than the recorded one in each case; 3 wraps round to 0. A playback that
        // used the live setting would differ.
        Settings::SetInt("hero", (c.hero + 1) % 4);
        WeaponLoadout::Clear();
        const PlaybackResult result = Play(replay);
        EXPECT_TRUE(result.allMatched()) << Describe(result);
        EXPECT_EQ(result.report, replay.end.report);
        // A report seen before adds nothing to the set, so the size check after the loop needs all
        // six to differ.
        reports.insert(replay.end.report);
    }
    EXPECT_EQ(reports.size(), std::size(cases)) << "two cases played the same match";
}

// One stick reading changed: every checkpoint before it still matches, and the first one
// after it names the hero.
TEST_F(Replays, AReplayEditedByOneStickReadingDiffersFromTheCheckpointAfterIt) {
    const Replay recorded = RecordAutoplay(7, 40.0f);
    // The last one lies on a checkpoint itself: the hash is taken before the reading, so a change
    // at 1250 shows only at 1500, and the recording has to run past that.
    for (const std::uint64_t tick : {260u, 1010u, 1250u}) {
        SCOPED_TRACE("edited at tick " + std::to_string(tick));
        Replay edited = recorded;
        std::optional<std::uint64_t> at;  // the tick whose reading changes
        std::uint64_t index = 0;
        for (ReplayFrame& frame : edited.frames)
            for (ReplayStep& step : frame.steps) {
                // A step need not read the stick, so the edit goes to the first reading at or
                // after the wanted tick. The index counts steps across frames, not frames.
                if (!at && index >= tick && step.readStick) {
                    // Full deflection to the other side, so the value is sure to change; a centred
                    // stick goes to the positive end.
                    step.x = step.x > 0 ? -kStickUnits : kStickUnits;
                    at = index;
                }
                ++index;
            }
        ASSERT_TRUE(at);
        const PlaybackResult result = Play(edited, true);
        ASSERT_TRUE(result.firstDifference) << Describe(result);
        // A checkpoint is taken as its step begins, before the hero reads the stick in it.
        const std::uint64_t expected = (*at / 250 + 1) * 250;
        // An edit at 260 gives (260 / 250 + 1) * 250 = 500. The checkpoints at 0 and 250 still
        // match, so matched is 2.
        EXPECT_EQ(result.firstDifference->tick, expected);
        EXPECT_EQ(result.matched, static_cast<int>(*at / 250 + 1));
        EXPECT_NE(result.firstDifference->recorded[0], result.firstDifference->played[0]);  // the hero
    }
}

TEST_F(Replays, WhatTheMatchStartedFromIsTheReplaysOwn) {
    const Replay recorded = RecordAutoplay(7, 20.0f);
    struct Change {
        const char* what;
        std::function<void(Replay&)> change;
        const char* part;
    };
    // Each entry changes one thing in the header and names the part of the state hash where it
    // must show.
    const Change changes[] = {
        {"the random source", [](Replay& r) { r.header.randomState ^= 1; }, "random"},
        {"the hero's bought speed", [](Replay& r) { r.header.upgradeLevels.at(2) += 3; }, "hero"},
        {"the clock", [](Replay& r) { r.header.clock.gameTime += 0.5; }, "match"},
        {"the weapons given",
         [](Replay& r) {
             r.header.weapons = {{"aura", 2}};
         },
         "weapons"},
    };
    for (const Change& c : changes) {
        Replay changed = recorded;
        c.change(changed);
        const PlaybackResult result = Play(changed, true);
        ASSERT_TRUE(result.firstDifference) << c.what;
        // The checkpoint at tick 0 is taken before the first step, so a changed start shows there
        // with nothing played yet.
        EXPECT_EQ(result.firstDifference->tick, 0u) << c.what;
        const auto& parts = SimulationHash::PartNames();
        // The hashes stand in the order of PartNames. A name missing from that list gives an index
        // past the end, and at() then throws instead of comparing some other part.
        const std::size_t part =
            static_cast<std::size_t>(std::find(parts.begin(), parts.end(), c.part) - parts.begin());
        EXPECT_NE(result.firstDifference->recorded.at(part), result.firstDifference->played.at(part))
            << c.what;
    }
}

// A replay brings its profile: it plays the same on a player with another one, and
// leaves that player's own profile as it was.
TEST_F(Replays, APlaybackUsesTheRecordedProfileAndLeavesThePlayersAlone) {
    // Set before recording, so that the replay carries a profile unlike the one it is later played
    // on.
    ShopData::Shared().heroSpeedLevel = 4;
    ShopData::Shared().weapDamageLevel = 6;
    Settings::SetInt("gems", 30);
    WeaponLoadout::Set({{"meteor", 2}, {"aura", 1}});
    const Replay recorded = RecordAutoplay(9, 30.0f);
    EXPECT_EQ(recorded.header.weapons, (std::vector<ReplayWeapon>{{"meteor", 2}, {"aura", 1}}));

    ShopData::Shared() = ShopData{};
    WeaponLoadout::Clear();
    Settings::SetInt("gems", 2);
    Settings::SetString("note", "the player's own");
    // Taken after the player's own values are written, so anything that differs later was changed
    // by the playback.
    const auto before = Files(data.Path());

    const PlaybackResult result = Play(recorded);
    EXPECT_TRUE(result.allMatched()) << Describe(result);
    EXPECT_EQ(ShopData::Shared(), ShopData{});
    EXPECT_FALSE(WeaponLoadout::active());
    EXPECT_EQ(Settings::GetInt("gems"), 2);
    EXPECT_EQ(Settings::GetString("note"), "the player's own");
    EXPECT_EQ(DataFolder::Path(), data.Path());
    EXPECT_EQ(Files(data.Path()), before);
}

TEST_F(Replays, AReplayOfOtherContentOrAnotherBuildIsRefused) {
    const Replay recorded = RecordAutoplay(7, 5.0f);
    struct Case {
        std::function<void(Replay&)> change;
        const char* says;
    };
    // Each case changes one header field of a fresh copy, so the refusal can be put down to that
    // field. The text is only a piece of the full message.
    const Case cases[] = {
        {[](Replay& r) { r.header.contentHash ^= 0xff; }, "recorded on other content"},
        {[](Replay& r) { r.header.parts.push_back("skills"); }, "state hash has other parts"},
        {[](Replay& r) { r.header.scene = "BattleSceneDesert 1"; }, "which this content has not"},
    };
    for (const Case& c : cases) {
        Replay changed = recorded;
        c.change(changed);
        std::string error;
        // For a replay it will not play, Open returns null and puts the reason in error.
        EXPECT_FALSE(ReplayPlayback::Open(std::move(changed), Content(), Hash(), nullptr, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(Replays, TheLastTenMatchesAreKeptOldestRemovedFirst) {
    std::vector<std::filesystem::path> written;
    // Halving i gives each pair of matches the same stamp: the seconds run 10, 10, 11, 11 and so
    // on up to 15, 15.
    for (int i = 0; i < 12; ++i) {
        // Two matches within one second keep apart too.
        const std::string stamp = "20250301-1000" + std::to_string(10 + i / 2);
        written.push_back(ReplayLibrary::Keep("replay " + std::to_string(i), stamp).path);
    }
    const std::vector<std::filesystem::path> kept = ReplayLibrary::Kept();
    // Twelve written and ten kept: the first two are gone, and the rest stand in the order they
    // were written.
    EXPECT_EQ(kept, std::vector<std::filesystem::path>(written.begin() + 2, written.end()));
    EXPECT_FALSE(std::filesystem::exists(written[0]));
    // The second match with the same stamp gets a number added to its name. Its file has been
    // removed by now; only the path that Keep returned is looked at.
    EXPECT_EQ(written[1].filename(), "match-20250301-100010-02.wgr");
    EXPECT_EQ(*AtomicFile::Read(kept.back()).text, "replay 11");
}

// A platform that delivers a player's input at chosen frames, as a window would.
class ScriptedInput : public Platform {
public:
    // Keyed by frame count, one entry a frame: a second one for the same frame would replace the
    // first.
    std::map<std::uint64_t, std::function<void(Runtime&)>> at;
    void PollEvents(Runtime& runtime) override {
        if (auto it = at.find(runtime.clock().frameCount); it != at.end()) it->second(runtime);
    }
};

// A player's match, not the pilot's: keys held, the action key (the skill) now and then,
// a pause from a lost focus, the resume pressed. The presses are recorded as the
// platform's, before the frame's steps.
TEST_F(Replays, APlayersKeysPauseAndResumePlayBack) {
    {
        // The block destroys the runner with the match still going, which closes the replay as
        // quit before it is read below.
        HeadlessRunner runner(11);
        Runtime& runtime = runner.runtime();
        auto input = std::make_unique<ScriptedInput>();
        input->at[60] = [](Runtime& rt) { rt.system<InputSystem>().SetKey(Key::D, true); };
        input->at[150] = [](Runtime& rt) { rt.system<InputSystem>().SetKey(Key::W, true); };
        input->at[200] = [](Runtime& rt) { InputRouter(rt).FocusLost(); };
        input->at[260] = [](Runtime& rt) { rt.FindObjectOfType<PauseScreen>()->resume->Click(); };
        input->at[270] = [](Runtime& rt) { rt.system<InputSystem>().SetKey(Key::A, true); };
        // The presses stay clear of the pause, which lasts from frame 200 to 260.
        for (std::uint64_t frame : {100u, 320u, 600u, 900u})
            input->at[frame] = [](Runtime& rt) { InputRouter(rt).Key(Key::Space, true); };
        // The script has to be complete by here, because the runtime takes the platform over.
        runtime.SetPlatform(std::move(input));
        Record(runtime);
        SceneList::Register(runtime, Content());
        runtime.LoadScene(1);
        runner.Frames(1000);
    }
    const Replay replay = Read(ReplayLibrary::Kept().back());
    std::vector<std::string> before;
    for (const ReplayFrame& frame : replay.frames)
        for (const ReplayAction& action : frame.before)
            before.push_back(action.kind == ReplayAction::Kind::Pause    ? "pause"
                             : action.kind == ReplayAction::Kind::Action ? "action"
                                                                         : action.button);
    // Four action presses, the pause and the resume. The movement keys add no entries here.
    ASSERT_EQ(before.size(), 6u);
    EXPECT_EQ(before[0], "action");
    EXPECT_EQ(before[1], "pause");
    EXPECT_TRUE(before[2].ends_with("PauseScreen/Resume")) << before[2];
    EXPECT_EQ(before[3], "action");

    const PlaybackResult result = Play(replay);
    EXPECT_TRUE(result.allMatched()) << Describe(result);
    EXPECT_NE(result.report.find("\"result\": \"quit\""), std::string::npos) << result.report;
    // Looks for a count of 0 and wants it missing, so any other number of uses passes.
    EXPECT_EQ(result.report.find("\"skills_used\": 0"), std::string::npos) << "the action key used the skill";
}

// The autopilot from the menu, as a windowed --autoplay plays: it outlives the scenes and
// presses from its own frame update, before the match's first object has had its own.
// Each match it plays is recorded on its own and plays back.
TEST_F(Replays, MatchesPlayedFromTheMenuPlayBackEachOnItsOwn) {
    {
        HeadlessRunner runner(4);
        Record(runner.runtime());
        AutoplaySettings settings;
        settings.seed = 4;
        AutoPilot* pilot = AutoplayMatch::StartFromMenu(runner.runtime(), Content(), settings);
        pilot->matchesToPlay = 2;
        // Gives up after 28,800 frames. The outcome is not looked at here; the count of replays
        // below shows whether both matches were kept.
        runner.Until([&] { return ReplayLibrary::Kept().size() >= 2; }, 60 * 60 * 8);
    }
    const auto kept = ReplayLibrary::Kept();
    ASSERT_GE(kept.size(), 2u);
    for (const auto& file : kept) {
        SCOPED_TRACE(file.filename().string());
        const Replay replay = Read(file);
        // More than 500 ticks means at least three checkpoints (0, 250 and 500), so a match cut
        // short at its start does not pass.
        EXPECT_GT(replay.ticks(), 500u);
        const PlaybackResult result = Play(replay);
        EXPECT_TRUE(result.allMatched()) << Describe(result);
    }
}

// The lose screen offers the replay of a recorded match; a press saves it and asks for it.
TEST_F(Replays, TheLoseScreenOffersToWatchTheRecordedMatch) {
    for (const bool recording : {true, false}) {
        SCOPED_TRACE(recording ? "recorded" : "not recorded");
        HeadlessRunner runner(5);
        Runtime& runtime = runner.runtime();
        if (recording) Record(runtime);
        SceneList::Register(runtime, Content());
        runtime.LoadScene(1);
        auto* match = runner.Find<MatchManager>(true);
        ASSERT_TRUE(runner.Until([&] { return match->_stage == MatchManager::Stage::Main; }, 1000));
        // Far more damage than his health, dealt once the match has reached its main stage, so the
        // run goes straight to the lose screen.
        PlayerMoveController::Instance->GetHit({}, {}, 0.0f, 1.0e9f);
        UIManager* ui = runner.Find<UIManager>(true);
        ASSERT_TRUE(runner.Until([&] { return ui->_loseScreen->activeInHierarchy(); }, 1000));
        // Inactive children are searched too: the button exists in both runs, and only its active
        // state tells them apart.
        WatchReplayButton* watch = ui->_loseScreen->GetComponentInChildren<WatchReplayButton>(true);
        ASSERT_NE(watch, nullptr);
        EXPECT_EQ(watch->gameObject().activeInHierarchy(), recording);
        if (!recording) continue;

        watch->GetComponent<Button>()->Click();
        // The request left on the desk must name the file just saved, and the press also asks the
        // runtime to quit.
        ReplayDesk& desk = ReplayDesk::Of(runtime);
        ASSERT_TRUE(desk.lastSaved);
        ASSERT_TRUE(desk.watchRequest);
        EXPECT_EQ(*desk.watchRequest, desk.lastSaved->path);
        EXPECT_TRUE(runtime.quitRequested());
        const Replay saved = Read(*desk.watchRequest);
        EXPECT_NE(saved.end.report.find("\"result\": \"lose\""), std::string::npos) << saved.end.report;
    }
}

// Fails once, the way a bug in a component would, and is caught by the runtime.
class FailsOnce : public Component {
public:
    int steps = 0;
    void OnFixedStep() override {
        // The equality makes it throw on the 120th step alone, so the match goes on afterwards.
        if (++steps == 120) throw std::runtime_error("a bug of the match");
    }
};

TEST_F(Replays, AMatchWithAnUncaughtErrorLeavesItsReplayBesideTheLog) {
    LogCapture capture;
    const Replay kept = RecordAutoplay(7, 10.0f, nullptr, [](Runtime& runtime) {
        GameObject* faulty = runtime.CreateObject("Faulty");
        // The object has to outlive a scene load to be there during the match.
        runtime.DontDestroyOnLoad(faulty);
        faulty->AddComponent<FailsOnce>();
    });
    EXPECT_TRUE(capture.Contains("a bug of the match"));
    std::vector<std::filesystem::path> beside;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        if (entry.path().filename().string().starts_with("error-")) beside.push_back(entry.path());
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_TRUE(capture.Contains("its replay is kept in " + beside[0].string()));
    // The copy beside the log equals the replay in the library, so it covers the whole match and
    // not just the part before the error.
    EXPECT_EQ(Read(beside[0]), kept);
    // The playback has no such component. It changes nothing in the match, so the hashes agree
    // without it.
    const PlaybackResult result = Play(kept);
    EXPECT_TRUE(result.allMatched()) << Describe(result);
}

// The program dies in a match (a bad access; an exception that nothing catches): what the
// match recorded is kept beside the log, closed as a crash, and plays back to that point.
TEST(ReplayCrash, ACrashLeavesTheMatchsReplayBesideTheLog) {
    struct Case {
        const char* how;
        int signal;
    };
    // An exception that nothing catches ends in std::terminate, which aborts, hence SIGABRT for
    // the second case.
    for (const Case c : {Case{"segv", SIGSEGV}, Case{"throw", SIGABRT}}) {
        SCOPED_TRACE(c.how);
        test::TempFolder folder;
        // Run as a process of its own, since the crash would otherwise take the tests down with
        // it. The fresh folder for each case is where the crash file is looked for.
        test::ChildProcess child(std::string(WAVEGUARD_TEST_TOOLS_DIR) + "/replay_crasher",
                                 {folder.Path().string(), c.how});
        const int status = child.Wait();
        // Dead by the signal, or (a sanitizer build, whose handler the signal goes on to)
        // by the sanitizer's report.
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), c.signal);
        }
        std::vector<std::filesystem::path> crashes;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("crash-")) crashes.push_back(entry.path());
        ASSERT_EQ(crashes.size(), 1u);
        const Replay replay = Read(crashes[0]);
        EXPECT_EQ(replay.end.how, ReplayEnd::How::Crashed);
        // Up to the step it died in (the open one is not written).
        EXPECT_GE(replay.ticks(), 290u);
        EXPECT_LT(replay.ticks(), 300u);
        // 290 ticks already hold the checkpoints at 0 and 250.
        EXPECT_GE(replay.checkpoints.size(), 2u);

        // This test does not use the fixture, so the playback gets its data folder here.
        test::DataFolderScope data;
        std::string error;
        auto playback = ReplayPlayback::Open(replay, Content(), Hash(), nullptr, &error);
        ASSERT_TRUE(playback) << error;
        playback->Run(false);
        playback->Finish();
        EXPECT_TRUE(playback->result().allMatched()) << Describe(playback->result());
        // As many matched as were recorded, so the playback went all the way to the last
        // checkpoint before the crash.
        EXPECT_EQ(playback->result().matched, static_cast<int>(replay.checkpoints.size()));
        EXPECT_NE(playback->Summary().find("up to where the recorded match crashed"), std::string::npos);
    }
}

}  // namespace
}  // namespace wg
