/*
 * Checks how command-line arguments become app options, and what is said when they cannot. Parsing
 * needs no game content: it reads the syntax, applies defaults and refuses combinations that do
 * not go together, leaving the reason in the result's error. Limits that depend on content, such
 * as weapon ids and a chapter's levels, are checked in a second call that takes the parsed options
 * and the loaded content. So the tests first require an empty parse error and then look at the
 * options or at the second check. Refusals in parsing are covered by one table of bad arguments
 * matched against part of the message.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "game/content/ContentLoader.h"
#include "game/weapons/WeaponLoadout.h"

namespace wg {
namespace {

TEST(AppOptionsTest, ReadsEveryValueOption) {
    // The seed is 2^64 - 1, the largest value 64 unsigned bits hold, so reading it through a
    // signed or floating type would fail here. The data folder has a space in it to show that an
    // argument is kept whole.
    const auto r = ParseAppOptions({"--headless", "--frames", "120", "--size", "800x600", "--screenshot",
                                    "out.png", "--click", "10.5,20@3", "--data-dir", "/tmp/p r", "--seed",
                                    "18446744073709551615", "--key", "space@40", "--key", "left"});
    ASSERT_EQ(r.error, "");
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.screenshot, "out.png");
    ASSERT_EQ(o.clicks.size(), 1u);
    EXPECT_FLOAT_EQ(o.clicks[0].x, 10.5f);
    EXPECT_EQ(o.clicks[0].frame, 3);
    ASSERT_EQ(o.keys.size(), 2u);
    EXPECT_EQ(o.keys[0].key, Key::Space);
    EXPECT_EQ(o.keys[0].frame, 40);
    EXPECT_EQ(o.keys[1].key, Key::Left);
    // A key given without "@frame" is pressed on frame 1, which is also the lowest frame accepted:
    // "space@0" is among the refused cases.
    EXPECT_EQ(o.keys[1].frame, 1);
    EXPECT_EQ(o.dataDir, "/tmp/p r");
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
}

TEST(AppOptionsTest, ReadsTheMatchAndAutoplayOptions) {
    const auto r = ParseAppOptions({"--autoplay", "--max-seconds", "90.5", "--chapter", "2", "--level", "3",
                                    "--screenshot", "a/shot.ppm", "--screenshot-every", "20", "--log"});
    ASSERT_EQ(r.error, "");
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.autoplay);
    EXPECT_FLOAT_EQ(o.maxSeconds, 90.5f);
    EXPECT_EQ(o.chapter, 2);
    EXPECT_EQ(o.level, 3);
    EXPECT_EQ(o.screenshotEvery, 20);
    EXPECT_TRUE(o.log);
    // The frame number is padded to six digits and goes before the extension, so the pictures sort
    // in the order they were taken.
    EXPECT_EQ(NumberedShot(o.screenshot, 120), "a/shot-000120.ppm");
    const AppOptions plain = ParseAppOptions({}).options;
    EXPECT_FALSE(plain.autoplay);
    EXPECT_EQ(plain.chapter, 1);
    EXPECT_EQ(plain.level, 0);  // the profile's chosen level
}

// The developers' moments: a run fast-forwarded past its first seconds, screens opened at
// set times, the interface's rectangles written out, a notch kept clear of.
TEST(AppOptionsTest, ReadsTheMomentsAndTheLayoutOptions) {
    // Some options are here because others depend on them: --open needs a chapter or level, and
    // --fast-forward and --hud-rects need --frames. At 60 frames a second 6.5 seconds take 390
    // frames, which leaves 10 of the 400 to draw.
    const auto r =
        ParseAppOptions({"--chapter", "2", "--frames", "400", "--fast-forward", "6.5", "--open", "levelup@5",
                         "--open", "pause@6", "--hud-rects", "shot.json", "--safe-area", "0,90,0,60.5"});
    ASSERT_EQ(r.error, "");
    const AppOptions& o = r.options;
    EXPECT_FLOAT_EQ(o.fastForward, 6.5f);
    ASSERT_EQ(o.open.size(), 2u);
    EXPECT_EQ(o.open[0].name, "levelup");
    EXPECT_FLOAT_EQ(o.open[0].at, 5.0f);
    EXPECT_EQ(o.open[1].name, "pause");
    EXPECT_EQ(o.hudRects, "shot.json");
    // Of the four safe-area values the second is the top and the fourth the bottom. Fractions are
    // kept.
    EXPECT_FLOAT_EQ(o.safeArea.top, 90.0f);
    EXPECT_FLOAT_EQ(o.safeArea.bottom, 60.5f);
    EXPECT_FLOAT_EQ(o.safeArea.left, 0.0f);
    const AppOptions plain = ParseAppOptions({}).options;
    EXPECT_TRUE(plain.open.empty());
    EXPECT_EQ(plain.fastForward, 0.0f);
}

TEST(AppOptionsTest, ReadsTheReviveChoiceTheScreensPicturesAndClicksThatWaitForAScreen) {
    // What follows the "@" of a click decides its kind: a number is a frame, a name is a screen to
    // wait for. A click by screen name and --shots are both refused without --autoplay, so it is
    // part of this command line.
    const auto r = ParseAppOptions({"--autoplay", "--revive", "player", "--shots", "out/shots", "--click",
                                    "175,642@LoseScreen", "--click", "1,2@9"});
    ASSERT_EQ(r.error, "");
    const AppOptions& o = r.options;
    EXPECT_EQ(o.revive, AutoPilot::Offers::Player);
    EXPECT_EQ(o.shots, "out/shots");
    ASSERT_EQ(o.clicks.size(), 2u);
    EXPECT_EQ(o.clicks[0].screen, "LoseScreen");
    EXPECT_FLOAT_EQ(o.clicks[0].y, 642.0f);
    // An empty screen name marks a click that goes by its frame.
    EXPECT_EQ(o.clicks[1].screen, "");
    EXPECT_EQ(o.clicks[1].frame, 9);
    EXPECT_EQ(ParseAppOptions({"--revive", "accept"}).options.revive, AutoPilot::Offers::Accept);
    EXPECT_EQ(ParseAppOptions({}).options.revive, AutoPilot::Offers::Decline);
}

TEST(AppOptionsTest, ReadsDragsAndAReplay) {
    // A drag reads as from:to@first-last, in points and frames. With no last frame it ends 30
    // frames after the first, so 5 gives 35.
    const auto r = ParseAppOptions({"--drag", "270,700:380.5,560@120-260", "--drag", "1,2:3,4@5", "--replay",
                                    "replays/match.wgr", "--headless"});
    ASSERT_EQ(r.error, "");
    const AppOptions& o = r.options;
    ASSERT_EQ(o.drags.size(), 2u);
    EXPECT_FLOAT_EQ(o.drags[0].fromX, 270.0f);
    EXPECT_FLOAT_EQ(o.drags[0].fromY, 700.0f);
    EXPECT_FLOAT_EQ(o.drags[0].toX, 380.5f);
    EXPECT_FLOAT_EQ(o.drags[0].toY, 560.0f);
    EXPECT_EQ(o.drags[0].first, 120);
    EXPECT_EQ(o.drags[0].last, 260);
    EXPECT_EQ(o.drags[1].first, 5);
    EXPECT_EQ(o.drags[1].last, 35);  // half a second of frames unless told
    EXPECT_EQ(o.replay, "replays/match.wgr");
}

// --chapter and --level are the shortcut straight into a battle; without them a window
// opens the menu, and an autopilot there may be told how many matches to play.
TEST(AppOptionsTest, ABattleIsAskedForByChapterOrLevelAndMatchesCountTheAutopilots) {
    struct Case {
        std::vector<std::string> args;
        bool battle;
        int matches;
    };
    // Autoplay alone does not ask for a battle, and a match count of 0 stands for one that was not
    // given.
    for (const Case& c :
         {Case{{}, false, 0}, Case{{"--chapter", "1"}, true, 0}, Case{{"--level", "2"}, true, 0},
          Case{{"--autoplay"}, false, 0}, Case{{"--autoplay", "--matches", "3"}, false, 3}}) {
        const auto r = ParseAppOptions(c.args);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.options.battle, c.battle) << testing::PrintToString(c.args);
        EXPECT_EQ(r.options.matches, c.matches) << testing::PrintToString(c.args);
    }
}

TEST(AppOptionsTest, ReadsADevelopersBattleAsWeaponsAndTheirLevels) {
    // The options keep the weapons as the text that was typed; the loadout parser then splits it,
    // keeps the order and gives level 1 to a weapon without a number, as with aura here.
    const auto r = ParseAppOptions({"--weapons", "meteor:2,aura,chakram:3"});
    ASSERT_EQ(r.error, "");
    std::string problem;
    const auto loadout = WeaponLoadout::Parse(r.options.weapons, problem);
    ASSERT_EQ(problem, "");
    ASSERT_EQ(loadout.size(), 3u);
    const std::pair<const char*, int> want[] = {{"meteor", 2}, {"aura", 1}, {"chakram", 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loadout[i].id, want[i].first);
        EXPECT_EQ(loadout[i].level, want[i].second);
    }
    EXPECT_EQ(ParseAppOptions({}).options.weapons, "");

    // The ids are the content's.
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    EXPECT_EQ(CheckAppOptionsAgainst(r.options, *content), "");
    const std::string unknown =
        CheckAppOptionsAgainst(ParseAppOptions({"--weapons", "aura,bow"}).options, *content);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The rest of the weapon list is left open, and weapons added after the first two do not break
    // the test.
    EXPECT_EQ(unknown.rfind("--weapons: \"bow\" is not a weapon of the content (they are: sword, axe,", 0),
              0u)
        << unknown;
}

TEST(AppOptionsTest, NoSeedMeansAFreshOne) {
    // An absent seed is kept apart from any number, so 0 remains a seed one can ask for.
    EXPECT_FALSE(ParseAppOptions({}).options.seed.has_value());
}

// One refused command line and a piece of text its error must contain. The text must not be empty,
// since an empty string is found in any message, even in the empty one of a successful parse.
struct BadArgs {
    std::vector<std::string> args;
    std::string mentions;
};

class AppOptionsErrorTest : public testing::TestWithParam<BadArgs> {};

// A command line that is wrongly accepted fails here too, because its error is empty and the
// expected text is not in it.
TEST_P(AppOptionsErrorTest, NamesTheOptionAndWhatItExpects) {
    const auto r = ParseAppOptions(GetParam().args);
    EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

// The --max-seconds rows list spellings that strtod would take in whole or in part: nan,
// hexadecimal, a leading space or plus, a trailing space, and 1e400, which overflows to infinity.
// The longer seed is 2^64, one past the largest. Rows for a malformed value also carry the options
// it depends on, such as --chapter beside --open, so that the complaint is about the value and not
// about a missing partner. A --fast-forward of 2 seconds takes 120 frames, more than the 100
// given.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppOptionsErrorTest,
    testing::Values(
        BadArgs{{"--frames"}, "--frames expects"}, BadArgs{{"--frames", "0"}, "--frames expects"},
        BadArgs{{"--frames", "12x"}, "--frames expects"}, BadArgs{{"--size", "100"}, "--size expects"},
        BadArgs{{"--screenshot", "shot.jpg"}, "got 'shot.jpg'"}, BadArgs{{"--click", "5"}, "--click expects"},
        BadArgs{{"--key", "tab"}, "--key expects"}, BadArgs{{"--key", "space@0"}, "--key expects"},
        BadArgs{{"--data-dir"}, "--data-dir expects"}, BadArgs{{"--seed", "-1"}, "--seed expects"},
        BadArgs{{"--seed", "18446744073709551616"}, "--seed expects"},
        BadArgs{{"--seed", ""}, "--seed expects"}, BadArgs{{"--max-seconds", "0"}, "--max-seconds expects"},
        BadArgs{{"--max-seconds", "nan"}, "--max-seconds expects"},
        BadArgs{{"--max-seconds", "0x10"}, "--max-seconds expects"},
        BadArgs{{"--max-seconds", " 5"}, "--max-seconds expects"},
        BadArgs{{"--max-seconds", "5 "}, "--max-seconds expects"},
        BadArgs{{"--max-seconds", "+5"}, "--max-seconds expects"},
        BadArgs{{"--max-seconds", "1e400"}, "--max-seconds expects"},
        BadArgs{{"--click", "0x10,5"}, "--click expects"},
        BadArgs{{"--chapter", "3"}, "--chapter expects 1 or 2"}, BadArgs{{"--level", "0"}, "--level expects"},
        BadArgs{{"--screenshot-every", "5"}, "needs --screenshot"},
        BadArgs{{"--revive", "yes"}, "--revive expects decline, accept or player"},
        BadArgs{{"--revive"}, "--revive expects"}, BadArgs{{"--shots"}, "--shots expects"},
        BadArgs{{"--shots", "dir"}, "--shots needs --autoplay"},
        BadArgs{{"--click", "1,2@LoseScreen"}, "--click X,Y@SCREEN needs --autoplay"},
        BadArgs{{"--autoplay", "--click", "1,2@Lose-Screen"}, "--click expects"},
        BadArgs{{"--matches", "2"}, "needs --autoplay"},
        BadArgs{{"--autoplay", "--matches", "0"}, "--matches expects"},
        BadArgs{{"--weapons"}, "--weapons expects"}, BadArgs{{"--weapons", "aura:4"}, "must be 1, 2 or 3"},
        BadArgs{{"--weapons", "aura,,blades"}, "an empty weapon id"},
        BadArgs{{"--weapons", "aura,aura:2"}, "\"aura\" twice"},
        BadArgs{{"--sead", "4"}, "unknown option '--sead'"},
        BadArgs{{"--chapter", "1", "--open", "shop@3"}, "--open expects"},
        BadArgs{{"--chapter", "1", "--open", "pause"}, "--open expects"},
        BadArgs{{"--chapter", "1", "--open", "pause@-1"}, "--open expects"},
        BadArgs{{"--open", "pause@2"}, "needs --chapter or --level"},
        BadArgs{{"--fast-forward", "3"}, "needs --frames"},
        BadArgs{{"--hud-rects", "a.json"}, "needs --frames"},
        BadArgs{{"--frames", "100", "--fast-forward", "2"}, "must leave frames to draw"},
        BadArgs{{"--fast-forward", "0"}, "--fast-forward expects"},
        BadArgs{{"--safe-area", "0,90,0"}, "--safe-area expects"},
        BadArgs{{"--safe-area", "0,90,0,1,2"}, "--safe-area expects"},
        BadArgs{{"--safe-area", "0,-9,0,1"}, "--safe-area expects"},
        BadArgs{{"--sead", "4"}, "unknown option '--sead'"}, BadArgs{{"--drag", "1,2@3"}, "--drag expects"},
        BadArgs{{"--drag", "1,2:3,4@9-9"}, "--drag expects"},
        BadArgs{{"--drag", "1,2:3,4"}, "--drag expects"}, BadArgs{{"--replay"}, "--replay expects"},
        BadArgs{{"--replay", "a.wgr", "--seed", "3"}, "does not go with --demo, --autoplay, --seed"},
        BadArgs{{"--replay", "a.wgr", "--chapter", "1"}, "does not go with"},
        BadArgs{{"--autoplay", "--replay", "a.wgr"}, "does not go with"},
        BadArgs{{"--replay", "a.wgr", "--weapons", "aura"}, "does not go with"}));

// The number of levels is the content's: a level past the chapter's last is
// refused with the range, never played as the last one.
TEST(AppOptionsTest, TheLevelMustBeOneOfTheChaptersLevels) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // With no arguments the level is 0, the profile's own choice, and that must pass although the
    // range starts at 1. "--level 5" names no chapter, so it is measured against the default,
    // chapter 1.
    const Case cases[] = {
        {{}, ""},
        {{"--level", "4"}, ""},
        {{"--chapter", "2", "--level", "4"}, ""},
        {{"--level", "5"}, "--level expects a whole number from 1 to 4 (the levels of chapter 1), got 5"},
        {{"--chapter", "2", "--level", "1000"},
         "--level expects a whole number from 1 to 4 (the levels of chapter 2), got 1000"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseAppOptions(c.args);
        // Parsing has to accept even level 1000, as it does not know how many levels there are;
        // the refusal must come from the check below.
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(CheckAppOptionsAgainst(parsed.options, *content), c.error);
    }
}

}  // namespace
}  // namespace wg
