/*
 * Turns the command line into an AppOptions in three stages. A loop takes the arguments one by
 * one, handing compound values such as clicks and drags to small parsers; checks across options
 * follow once the loop has ended, so the order on the command line does not matter to them;
 * CheckAppOptionsAgainst later tests what depends on the game's content. Errors travel as text, an
 * empty string meaning success, and the first problem found ends the stage.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <sstream>

#include "app/OptionNumbers.h"
#include "game/autoplay/DevShortcuts.h"
#include "game/content/GameContent.h"
#include "game/scenes/BattleSceneData.h"
#include "game/weapons/WeaponLoadout.h"

namespace wg {

namespace {

// Tells a screen name from a frame number after the '@' of a click: a name starts with a letter,
// so "LoseScreen" passes and "5" does not. The empty test comes first because front() on an empty
// string is undefined.
bool IsScreenName(const std::string& text) {
    // The cast matters: the cctype functions have undefined behaviour for negative values, which a
    // plain char can hold for bytes above 127.
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// X,Y or X,Y@FRAME or X,Y@SCREEN
bool ParseClick(const std::string& text, InjectedClick& click) {
    // Without an '@' the whole text is the position, and the click keeps its default frame 1 and
    // its empty screen name. The click may be partly filled when this returns false, so callers
    // drop it then.
    std::string pos = text;
    const auto at = text.find('@');
    if (at != std::string::npos) {
        pos = text.substr(0, at);
        const std::string when = text.substr(at + 1);
        // Names are tried before numbers: "270,700@LoseScreen" sets the screen and leaves the
        // frame alone, while "270,480@5" goes on to ParseInt and sets frame 5.
        if (IsScreenName(when))
            click.screen = when;
        else if (!ParseInt(when, click.frame) || click.frame < 1)
            return false;
    }
    // Splits at the first comma, so anything after it, a second comma included, is left to
    // ParseFloat as part of Y.
    const auto comma = pos.find(',');
    if (comma == std::string::npos) return false;
    return ParseFloat(pos.substr(0, comma), click.x) && ParseFloat(pos.substr(comma + 1), click.y);
}

// NAME or NAME@FRAME, NAME one of the keys the game reads.
bool ParseKey(const std::string& text, InjectedKey& key) {
    // Without an '@' the whole text is the name and the key stays on its default frame 1. Unlike a
    // click, what follows the '@' must be a frame number, since keys cannot wait for a screen.
    std::string name = text;
    const auto at = text.find('@');
    if (at != std::string::npos) {
        name = text.substr(0, at);
        if (!ParseInt(text.substr(at + 1), key.frame) || key.frame < 1) return false;
    }
    // Names match exactly, case included, so "Space" is refused. A key added here also needs
    // adding to the usage text and to the --key error message, which spell out the same list.
    static const std::pair<const char*, Key> kNames[] = {
        {"w", Key::W},         {"a", Key::A},           {"s", Key::S},         {"d", Key::D},
        {"up", Key::Up},       {"down", Key::Down},     {"left", Key::Left},   {"right", Key::Right},
        {"space", Key::Space}, {"escape", Key::Escape}, {"enter", Key::Enter},
    };
    for (const auto& [known, k] : kNames)
        if (name == known) {
            key.key = k;
            return true;
        }
    return false;
}

// NAME@SECONDS, NAME one of the shortcut screens.
bool ParseOpen(const std::string& text, ScreenToOpen& open) {
    const auto at = text.find('@');
    // Written as !(at >= 0) rather than at < 0 so that a NaN, for which every ordered comparison
    // is false, is refused as well.
    if (at == std::string::npos || !ParseFloat(text.substr(at + 1), open.at) || !(open.at >= 0.0f) ||
        open.at > 86400.0f)
        return false;
    // The name is stored before it is looked up, so `open` holds an unknown name when this returns
    // false.
    open.name = text.substr(0, at);
    return std::find(std::begin(DevShortcuts::kScreens), std::end(DevShortcuts::kScreens), open.name) !=
           std::end(DevShortcuts::kScreens);
}

// L,T,R,B pixels, none negative.
bool ParseInsets(const std::string& text, SafeInsets& insets) {
    // The values gather in a local array, so `insets` stays as it was unless all four pass.
    float v[4];
    std::size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three values end at a comma, the last at the end of the text. For "0,90,0,60"
        // the pieces start at 0, 2, 5 and 7 and end at 1, 4, 6 and 9. A missing comma gives npos
        // and fails, while a fifth value stays in the last piece for ParseFloat to judge.
        const auto comma = i < 3 ? text.find(',', from) : text.size();
        if (comma == std::string::npos || !ParseFloat(text.substr(from, comma - from), v[i]) ||
            !(v[i] >= 0.0f) || v[i] > 4096.0f)
            return false;
        // Steps past the comma. It is at most text.size() whenever substr reads it again, so a
        // trailing comma yields an empty piece instead of an exception.
        from = comma + 1;
    }
    insets = {v[0], v[1], v[2], v[3]};
    return true;
}

// X1,Y1:X2,Y2@FIRST[-LAST]
bool ParseDrag(const std::string& text, InjectedDrag& drag) {
    // The colon must come before the '@', or the length at - colon - 1 would wrap round. In
    // "270,700:370,600@10-70" the colon is at 7 and the '@' at 15, so the second point is the 7
    // characters from 8, "370,600".
    const auto at = text.find('@');
    const auto colon = text.find(':');
    if (at == std::string::npos || colon == std::string::npos || colon > at) return false;
    // Borrows ParseClick for the X,Y pairs. Both pieces lie before the first '@', so its frame and
    // screen forms cannot come into play here.
    InjectedClick from, to;
    if (!ParseClick(text.substr(0, colon), from) || !ParseClick(text.substr(colon + 1, at - colon - 1), to))
        return false;
    const std::string frames = text.substr(at + 1);
    const auto dash = frames.find('-');
    // Without a dash substr(0, npos) takes the whole text, so one line reads the first frame of
    // both "10" and "10-70".
    if (!ParseInt(frames.substr(0, dash), drag.first) || drag.first < 1) return false;
    drag.last = drag.first + 30;
    // An explicit last frame replaces the default and has to be later than the first, so the slide
    // spans at least one frame step: "10-70" passes, "10-10" does not.
    if (dash != std::string::npos &&
        (!ParseInt(frames.substr(dash + 1), drag.last) || drag.last <= drag.first))
        return false;
    drag.fromX = from.x;
    drag.fromY = from.y;
    drag.toX = to.x;
    drag.toY = to.y;
    return true;
}

}  // namespace

// Adjacent literals join into one string. The defaults and limits quoted in it are plain text, so
// a change to AppOptions or to the parser below has to be made here by hand too.
std::string AppUsage() {
    return "usage: waveguard [options]\n"
           "  --demo                 show the toolkit demo (widgets, a crowd, particles, sound)\n"
           "  --headless             no window: the autopilot plays one match (see below)\n"
           "  --frames N             exit after N frames\n"
           "  --screenshot FILE      write the last frame to FILE (.png or .ppm)\n"
           "  --size WxH             window size in screen coordinates (default 540x960)\n"
           "  --click X,Y[@FRAME]    press and release the pointer at X,Y on FRAME (default 1);\n"
           "                         X,Y@SCREEN with --autoplay: once the autopilot has the\n"
           "                         screen of that name (LoseScreen, WinScreen...) up and ready\n"
           "  --drag X1,Y1:X2,Y2@FIRST[-LAST]\n"
           "                         a finger touches X1,Y1 on frame FIRST, slides to X2,Y2 by\n"
           "                         frame LAST (default FIRST+30) and lifts on the next one\n"
           "  --key NAME[@FRAME]     press and release a key on FRAME (default 1): space, escape,\n"
           "                         enter, w, a, s, d, up, down, left or right\n"
           "  --mute                 no sound output\n"
           "  --data-dir DIR         keep the profile and settings in DIR instead of\n"
           "                         $XDG_DATA_HOME/waveguard (or ~/.local/share/waveguard)\n"
           "  --seed N               seed the match's random source with N, so a run repeats\n"
           "  --autoplay             the autopilot plays: it keeps away from enemies, collects\n"
           "                         gems, goes at the boss, picks cards and starts the next wave;\n"
           "                         in a window it plays from the menu, match after match (see below)\n"
           "  --matches N            with --autoplay from the menu, end there after N matches\n"
           "  --max-seconds S        end an autoplayed run after S seconds of game time\n"
           "  --revive MODE          what the autopilot does with the lose screen's revive for\n"
           "                         gems: decline (default), accept (pays when it can) or\n"
           "                         player (waits on the lose screen for the player to choose)\n"
           "  --shots DIR            with --autoplay in a window: a picture of each screen the\n"
           "                         autopilot answers, DIR/FRAME-NAME.ppm\n"
           "  --chapter C            go straight into a battle of chapter C (1 or 2; default 1),\n"
           "                         skipping the menu and spending no energy\n"
           "  --level L              go straight into level L of the chapter (from 1; default\n"
           "                         the chosen one), skipping the menu and spending no energy\n"
           "  --screenshot-every N   with --screenshot, also write FILE-NNNNNN.ext every N frames\n"
           "  --weapons ID[:L],...   for testing: the battle starts with these weapon types owned\n"
           "                         (the first as the starting weapon; L is its level, 1 to 3,\n"
           "                         default 1) and the level-up cards offer nothing else\n"
           "  --log                  write the game's diagnostic log to standard error instead of\n"
           "                         waveguard.log in the data folder\n"
           "  --fast-forward S       with --frames, play the first S seconds without drawing them\n"
           "  --open NAME@S          in a battle, bring a moment S seconds in: pause, levelup, win,\n"
           "                         lose (the hero falls; the screen comes as it would) or boss\n"
           "  --hud-rects FILE       with --frames, write the last frame's interface rectangles\n"
           "                         (widgets, texts and their colours, open screens) to FILE as JSON\n"
           "  --safe-area L,T,R,B    keep the interface clear of a notch or rounded corners: the\n"
           "                         insets in window pixels\n"
           "  --replay FILE          play back a recorded match (a .wgr file); in the window\n"
           "                         Space pauses, 1, 2 and 4 set the speed, Right steps a\n"
           "                         paused replay by a frame, Escape closes it\n"
           "  --simulate ...         many headless matches summed up in a table, for designers\n"
           "                         (see waveguard --simulate --help)\n"
           "  --help                 this text\n"
           "\n"
           "With --headless, or on a host without a display, the autopilot plays one match\n"
           "without a window and prints one JSON line: result (win, lose or timeout), chapter,\n"
           "level, waves_won, kills, coins, gems, hero_level, skills_used, revives, most_alive\n"
           "(the most enemies alive at once), game_seconds, ticks, state_hash, saved,\n"
           "damage_by_weapon.\n"
           "A played match changes the profile; from a fresh --data-dir a seed repeats exactly.\n"
           "\n"
           "In a window the game opens in the menu. With --autoplay the autopilot answers the\n"
           "menu as a player would (claims the daily reward, presses the first chapter's start,\n"
           "waits for energy), plays the match and goes back to the menu; at the end it prints\n"
           "the JSON line of the match it played last.\n"
           "\n"
           "Every match is recorded: the last ten are kept in replays/ in the data folder, and\n"
           "a match that crashed or hit an uncaught error leaves its replay in the data folder.\n"
           "--replay FILE --headless plays one at full speed and prints two JSON lines: the\n"
           "checkpoints compared and matched with the first that differs (its tick and the\n"
           "state's parts), then the replayed match's own line; the exit status is 0 when\n"
           "every checkpoint and the closing line matched, 4 when not, 1 for a replay that\n"
           "cannot be played (another format version, other content, a damaged file).\n";
}

// Reads args[0] as an option, so the caller leaves out the program's name. A repeated option
// overwrites its earlier value, except --click, --key, --drag and --open, which add to their
// lists. Check `error` before using `options`: on failure they hold whatever was parsed up to that
// point. --help does not stop the loop, so a bad option after it is still an error.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptionsResult result;
    AppOptions& o = result.options;
    // Returns a copy of the result with the message in it, which lets each check leave the
    // function with a single `return fail(...)`.
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves `i` on, so the loop does not read it again as an
        // option. It is taken whatever it looks like, even with a leading dash. At the end of the
        // list it returns false and leaves `out` untouched.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--frames") {
            // The order of the tests counts: value() has to fetch the text before ParseInt reads
            // it. Zero is refused because in AppOptions it means running until closed.
            if (!value(v) || !ParseInt(v, o.frames) || o.frames < 1)
                return fail("--frames expects a whole number of frames, at least 1");
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty())
                return fail("--screenshot expects a file name ending in .png or .ppm");
            // NumberedShot relies on this ending, since it puts the frame number before the last
            // dot.
            if (!(v.ends_with(".png") || v.ends_with(".ppm")))
                return fail("--screenshot expects a file name ending in .png or .ppm, got '" + v + "'");
            o.screenshot = v;
        } else if (arg == "--size") {
            // A missing value and a value without an 'x' both end up as npos, so one test covers
            // the two. "540x960" splits at 3 into 540 and 960.
            const auto x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.width) ||
                !ParseInt(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 8192 ||
                o.height > 8192)
                return fail("--size expects WIDTHxHEIGHT, each from 64 to 8192, such as 540x960");
        } else if (arg == "--click") {
            InjectedClick click;
            if (!value(v) || !ParseClick(v, click))
                return fail(
                    "--click expects X,Y, X,Y@FRAME or X,Y@SCREEN in window coordinates, such as 270,480@5 "
                    "or "
                    "270,700@LoseScreen");
            o.clicks.push_back(click);
        } else if (arg == "--key") {
            InjectedKey key;
            if (!value(v) || !ParseKey(v, key))
                return fail(
                    "--key expects NAME or NAME@FRAME, NAME one of space, escape, enter, w, a, s, d, up, "
                    "down, left, right, such as space@30");
            o.keys.push_back(key);
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir expects a folder name");
            o.dataDir = v;
        } else if (arg == "--seed") {
            // Parsed into a local because the option is a std::optional: a seed of 0 is a real
            // seed and differs from none given.
            uint64_t seed = 0;
            if (!value(v) || !ParseInt(v, seed))
                return fail("--seed expects a whole number from 0 to 18446744073709551615");
            o.seed = seed;
        } else if (arg == "--log") {
            o.log = true;
        } else if (arg == "--weapons") {
            std::string problem;
            if (!value(v) || v.empty()) return fail("--weapons expects weapon ids such as meteor:2,aura");
            // Parsed here just for the message, so that a malformed list fails early. The text
            // itself is kept, and CheckAppOptionsAgainst parses it again once there is content to
            // check the weapons against.
            WeaponLoadout::Parse(v, problem);
            if (!problem.empty())
                return fail("--weapons expects weapon ids such as meteor:2,aura: " + problem);
            o.weapons = v;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--max-seconds") {
            // The form !(x > 0) refuses NaN along with zero and negatives. Zero stands for no
            // limit in AppOptions, which is what leaving the option out gives.
            if (!value(v) || !ParseFloat(v, o.maxSeconds) || !(o.maxSeconds > 0.0f) ||
                o.maxSeconds > 86400.0f)
                return fail("--max-seconds expects a number of seconds above 0, at most 86400");
        } else if (arg == "--chapter") {
            if (!value(v) || !ParseInt(v, o.chapter) || o.chapter < 1 || o.chapter > 2)
                return fail("--chapter expects 1 or 2");
            // Chapter 1 is also the default, so the number alone cannot show that the option was
            // given; this flag does.
            o.battle = true;
        } else if (arg == "--level") {
            // The upper bound is a rough one. The real number of levels depends on the chapter's
            // content and is tested in CheckAppOptionsAgainst.
            if (!value(v) || !ParseInt(v, o.level) || o.level < 1 || o.level > 1000)
                return fail("--level expects a whole number from 1 to the chapter's number of levels");
            o.battle = true;
        } else if (arg == "--matches") {
            if (!value(v) || !ParseInt(v, o.matches) || o.matches < 1 || o.matches > 1000)
                return fail("--matches expects a whole number of matches, from 1 to 1000");
        } else if (arg == "--revive") {
            // A missing value leaves `v` empty, which matches none of the three names and so gets
            // the same message as an unknown one.
            if (!value(v)) v.clear();
            if (v == "decline")
                o.revive = AutoPilot::Offers::Decline;
            else if (v == "accept")
                o.revive = AutoPilot::Offers::Accept;
            else if (v == "player")
                o.revive = AutoPilot::Offers::Player;
            else
                return fail("--revive expects decline, accept or player");
        } else if (arg == "--shots") {
            if (!value(v) || v.empty()) return fail("--shots expects a folder name");
            o.shots = v;
        } else if (arg == "--drag") {
            InjectedDrag drag;
            if (!value(v) || !ParseDrag(v, drag))
                return fail(
                    "--drag expects X1,Y1:X2,Y2@FIRST or X1,Y1:X2,Y2@FIRST-LAST in window coordinates, "
                    "such as 270,700:370,600@10-70");
            o.drags.push_back(drag);
        } else if (arg == "--replay") {
            if (!value(v) || v.empty()) return fail("--replay expects the file of a recorded match");
            o.replay = v;
        } else if (arg == "--screenshot-every") {
            if (!value(v) || !ParseInt(v, o.screenshotEvery) || o.screenshotEvery < 1)
                return fail("--screenshot-every expects a whole number of frames, at least 1");
        } else if (arg == "--fast-forward") {
            if (!value(v) || !ParseFloat(v, o.fastForward) || !(o.fastForward > 0.0f) ||
                o.fastForward > 86400.0f)
                return fail("--fast-forward expects a number of seconds above 0, at most 86400");
        } else if (arg == "--open") {
            ScreenToOpen open;
            if (!value(v) || !ParseOpen(v, open))
                return fail(
                    "--open expects NAME@SECONDS, NAME one of pause, levelup, win, lose, boss, such as "
                    "pause@4.5");
            o.open.push_back(open);
        } else if (arg == "--hud-rects") {
            if (!value(v) || v.empty()) return fail("--hud-rects expects a file name");
            o.hudRects = v;
        } else if (arg == "--safe-area") {
            // Can write straight into the options because ParseInsets changes its target on
            // success alone.
            if (!value(v) || !ParseInsets(v, o.safeArea))
                return fail(
                    "--safe-area expects LEFT,TOP,RIGHT,BOTTOM in pixels, none below 0, such as 0,90,0,60");
        } else {
            return fail("unknown option '" + arg + "' (see --help)");
        }
    }
    // This and the checks after it wait for the end of the loop, because the option that is needed
    // may come later: "--open win@3 --chapter 1" is as good as the reverse.
    if (!o.open.empty() && !o.battle)
        return fail("--open opens a battle's screens: it needs --chapter or --level");
    // Both options count on a known last frame, which a run with frames at 0 does not have. When
    // both are given the message names --fast-forward.
    if ((o.fastForward > 0.0f || !o.hudRects.empty()) && o.frames <= 0)
        return fail(std::string(o.fastForward > 0.0f ? "--fast-forward" : "--hud-rects") +
                    " works on a run of a set length: it needs --frames");
    // Seconds become frames at 60 a second, and at least one must be left to draw: with
    // --fast-forward 2, --frames 120 is refused and 121 accepted.
    if (o.fastForward > 0.0f && static_cast<float>(o.frames) <= o.fastForward * 60.0f)
        return fail("--fast-forward must leave frames to draw: " + std::to_string(o.frames) +
                    " frames end before it does");
    if (o.matches > 0 && !o.autoplay)
        return fail("--matches counts the autopilot's matches: it needs --autoplay");
    // `o.seed` is tested for being present, not for its value, so --seed 0 conflicts with a replay
    // too.
    if (!o.replay.empty() && (o.demo || o.autoplay || o.seed || o.battle || !o.weapons.empty()))
        return fail(
            "--replay plays the recorded match with its own seed, chapter, level and weapons; "
            "it does not go with --demo, --autoplay, --seed, --chapter, --level or --weapons");
    if (o.screenshotEvery > 0 && o.screenshot.empty())
        return fail("--screenshot-every needs --screenshot FILE to name the pictures");
    // Only clicks tied to a screen need the autopilot; those tied to a frame work without it.
    const bool screenClick = std::any_of(o.clicks.begin(), o.clicks.end(),
                                         [](const InjectedClick& c) { return !c.screen.empty(); });
    if ((screenClick || !o.shots.empty()) && !o.autoplay)
        return fail(std::string(screenClick ? "--click X,Y@SCREEN" : "--shots") +
                    " needs --autoplay: the autopilot says when a screen is up");
    return result;
}

// The number goes before the last dot, so dots earlier in the path do no harm. `file` must contain
// a dot: without one substr(npos) throws std::out_of_range. The parser's check of the ending of
// --screenshot provides it.
std::string NumberedShot(const std::string& file, int frame) {
    const auto dot = file.rfind('.');
    // Room for the dash, the longest 32-bit int with its sign and the closing zero, 13 bytes in
    // all. Six digits is a minimum width: 120 gives "-000120", 1234567 gives "-1234567".
    char number[16];
    std::snprintf(number, sizeof number, "-%06d", frame);
    return file.substr(0, dot) + number + file.substr(dot);
}

// Runs its checks whether or not --chapter or --level was given, so the default chapter 1 must
// have a battle scene as well. The chapter comes first because the number of levels is read from
// it.
std::string CheckAppOptionsAgainst(const AppOptions& options, const GameContent& content) {
    std::vector<std::shared_ptr<const BattleSceneData>> battles;
    for (const std::string& id : content.registry().Ids("battleScene"))
        battles.push_back(content.Find<BattleSceneData>("battleScene", id));
    // Chapters are matched by the scene's buildIndex, not by their place in the registry's list,
    // so the order of the ids does not matter.
    const auto chapter = std::find_if(battles.begin(), battles.end(), [&](const auto& battle) {
        return battle->buildIndex == options.chapter;
    });
    if (chapter == battles.end())
        return "--chapter expects 1 to " + std::to_string(battles.size()) +
               ", the battle scenes of the content";
    // A battle without charterData counts as having a single level.
    const int levels =
        (*chapter)->charterData ? static_cast<int>((*chapter)->charterData->levelData.size()) : 1;
    // Level 0, the profile's chosen level, is below every limit and passes here.
    if (options.level > levels)
        return "--level expects a whole number from 1 to " + std::to_string(levels) +
               " (the levels of chapter " + std::to_string(options.chapter) + "), got " +
               std::to_string(options.level);
    if (!options.weapons.empty()) {
        std::string problem;
        const auto loadout = WeaponLoadout::Parse(options.weapons, problem);
        // The check against the content runs only on a list that parsed, so a parse error is
        // reported as it stands and not overwritten.
        if (problem.empty()) problem = WeaponLoadout::Check(loadout, content);
        if (!problem.empty()) return "--weapons: " + problem;
    }
    return "";
}

}  // namespace wg
