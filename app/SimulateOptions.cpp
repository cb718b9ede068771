/*
 * Turns the command line of a simulation into a complete list of matches to play. The work has two
 * stages: ParseSimulateOptions checks each option by itself, without knowing the content, and
 * PlanSimulation then checks the result against the chapters, levels and heroes the content has.
 * The plan multiplies chapters, levels, profiles with their heroes, and seeds into cells and jobs,
 * which refer to each other by index. Both stages stop at the first problem and hand back a
 * message for the user.
 */
#include "app/SimulateOptions.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/OptionNumbers.h"
#include "game/content/GameContent.h"
#include "game/scenes/BattleSceneData.h"
#include "game/weapons/WeaponCatalog.h"

namespace wg {

namespace {

// "1,3" or "1-4" or "1-2,4": whole numbers from `low` to 1000, kept in order and each once.
bool ParseList(const std::string& text, int low, std::vector<int>& out) {
    // The set sorts and removes repeats, so "3,1-2,2" gives 1, 2, 3. `out` is written at the very
    // end and keeps its old value when the text is refused.
    std::set<int> values;
    std::stringstream parts(text);
    std::string part;
    // getline yields no empty last part after a closing comma, so "1," has to be refused here. An
    // empty part in the middle, as in "1,,2", fails in ParseInt.
    if (text.empty() || text.back() == ',') return false;
    while (std::getline(parts, part, ',')) {
        int from = 0, to = 0;
        // The search starts at the second character so that a leading minus is read as a sign:
        // "-3" is parsed as the number -3 and then refused by the lower bound.
        const auto dash = part.find('-', 1);
        if (dash == std::string::npos) {
            if (!ParseInt(part, from)) return false;
            to = from;
        } else if (!ParseInt(part.substr(0, dash), from) || !ParseInt(part.substr(dash + 1), to) ||
                   to < from) {
            return false;
        }
        // Since from <= to holds here, these two tests bound the whole range. They also keep the
        // loop below short, whatever range was typed.
        if (from < low || to > 1000) return false;
        for (int v = from; v <= to; ++v) values.insert(v);
    }
    out.assign(values.begin(), values.end());
    return true;
}

// Which of several --profile options a message is about.
std::string Ordinal(std::size_t i, std::size_t count) {
    if (count < 2) return "";
    const std::size_t n = i + 1;
    // The tens digit is tested first because 11, 12 and 13 take "th": 12 % 100 / 10 is 1, so it
    // gives "12th", while 22 goes on to its last digit and gives "22nd".
    const char* suffix = n % 100 / 10 == 1 ? "th"
                         : n % 10 == 1     ? "st"
                         : n % 10 == 2     ? "nd"
                         : n % 10 == 3     ? "rd"
                                           : "th";
    return " (the " + std::to_string(n) + suffix + ")";
}

// The option's text, or the file it names when it does not look like JSON.
bool DescriptionText(const std::string& value, std::string& text, std::string& error) {
    const auto first = value.find_first_not_of(" \t\r\n");
    // Only the first character that is not blank decides; whether the JSON is well formed is left
    // to ProfileDescription::Parse. A value of nothing but blanks has no such character and is
    // tried as a file name.
    if (first != std::string::npos && (value[first] == '{' || value[first] == '[')) {
        text = value;
        return true;
    }
    std::ifstream file(value, std::ios::binary);
    if (!file) {
        error = "'" + value + "' is neither a JSON profile description nor a file that can be read";
        return false;
    }
    std::ostringstream read;
    read << file.rdbuf();
    text = read.str();
    return true;
}

}  // namespace

// The switch may stand anywhere among the arguments, and the parser below skips over it.
bool WantsSimulation(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--simulate") != args.end();
}

// The defaults in this text are typed by hand and repeat the initialisers of SimulateOptions (10
// seeds, first seed 1, 1800 seconds), so a change to one needs the other.
std::string SimulateUsage() {
    return "usage: waveguard --simulate [options]\n"
           "Plays many headless matches, one process per match and several at once, and prints\n"
           "a table per chapter, level, hero and profile: win rate with its 95 % interval, median\n"
           "time to win and to die, waves reached, kills, coins, gems, hero level, damage per\n"
           "weapon kind and the cards taken. Every match is the one `waveguard --headless` plays\n"
           "with the same seed, chapter, level and profile. The player's data folder is not used.\n"
           "  --chapters LIST        chapters to play, such as 1,2 or 2 (default every chapter)\n"
           "  --levels LIST          levels of each chapter, such as 1-4 or 1,3 (default every level)\n"
           "  --profile JSON|FILE    the profile to start from, as a JSON object such as\n"
           "                         '{\"heroMaxHealthLevel\": 5, \"weapDamageLevel\": 3}' (the upgrade\n"
           "                         levels under the profile file's names, hero, coins, gems and a\n"
           "                         name for the table) or a file holding one or an array of them;\n"
           "                         may be given again (default a new player's profile)\n"
           "  --heroes LIST          heroes to play, such as 0-3, for each profile (default each\n"
           "                         profile's own hero, hero 0 when it names none)\n"
           "  --seeds N              matches a cell, with seeds from the first one on (default 10)\n"
           "  --first-seed S         the first seed (default 1)\n"
           "  --jobs N               matches played at once (default one per core)\n"
           "  --max-seconds S        a match's limit of game time (default 1800, as --headless)\n"
           "  --json FILE            also write the table and every match as JSON to FILE; with -\n"
           "                         the JSON goes to standard output instead of the table\n"
           "  --help                 this text\n";
}

// Reads from left to right. Giving an option again replaces its earlier value, except that
// --profile adds to the list. --help does not end the reading, so a wrong option after it is still
// an error.
SimulateOptionsResult ParseSimulateOptions(const std::vector<std::string>& args) {
    SimulateOptionsResult result;
    SimulateOptions& o = result.options;
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string v;
        const bool hasValue = i + 1 < args.size();
        if (hasValue) v = args[i + 1];
        // Steps over the value once it has been accepted; without this the loop would read the
        // value as the next option.
        const auto take = [&] { ++i; };
        if (arg == "--simulate") {
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--chapters") {
            if (!hasValue || !ParseList(v, 1, o.chapters))
                return fail("--chapters expects chapters such as 1,2 or 1-2");
            take();
        } else if (arg == "--levels") {
            if (!hasValue || !ParseList(v, 1, o.levels))
                return fail("--levels expects levels such as 1-4 or 1,3 (from 1)");
            take();
        } else if (arg == "--heroes") {
            // Hero ids start at 0, where chapters and levels start at 1; hence the different lower
            // bound.
            if (!hasValue || !ParseList(v, 0, o.heroes))
                return fail("--heroes expects hero ids such as 0-3 or 0,2 (from 0)");
            take();
        } else if (arg == "--profile") {
            if (!hasValue || v.empty())
                return fail(
                    "--profile expects a JSON profile description such as '{\"heroMaxHealthLevel\": 5}' "
                    "or the name of a file holding one");
            // Kept as typed. Reading it needs the number of heroes, which is known once the
            // content is loaded, in PlanSimulation.
            o.profiles.push_back(v);
            take();
        } else if (arg == "--seeds") {
            if (!hasValue || !ParseInt(v, o.seeds) || o.seeds < 1 || o.seeds > 100000)
                return fail("--seeds expects a whole number of matches a cell, from 1 to 100000");
            take();
        } else if (arg == "--first-seed") {
            // The upper limit leaves room for the largest --seeds: the last seed is firstSeed +
            // 99999 at most, so the sum cannot wrap around to 0.
            if (!hasValue || !ParseInt(v, o.firstSeed) || o.firstSeed > UINT64_MAX - 100000)
                return fail("--first-seed expects a whole number from 0 to 18446744073709451615");
            take();
        } else if (arg == "--jobs") {
            // A typed 0 is refused because 0 in `jobs` already means that none was given and one
            // per core is used.
            if (!hasValue || !ParseInt(v, o.jobs) || o.jobs < 1 || o.jobs > 1024)
                return fail("--jobs expects a whole number of matches at once, from 1 to 1024");
            take();
        } else if (arg == "--max-seconds") {
            // Written as !(x > 0) so that NaN is refused too; x <= 0 would be false for it and let
            // it through.
            if (!hasValue || !ParseFloat(v, o.maxSeconds) || !(o.maxSeconds > 0.0f) ||
                o.maxSeconds > 86400.0f)
                return fail("--max-seconds expects a number of seconds above 0, at most 86400");
            take();
        } else if (arg == "--json") {
            if (!hasValue || v.empty()) return fail("--json expects a file name, or - for standard output");
            o.json = v;
            take();
        } else {
            return fail("unknown option '" + arg + "' for --simulate (see --simulate --help)");
        }
    }
    return result;
}

std::string PlanSimulation(const SimulateOptions& options, const std::shared_ptr<const GameContent>& content,
                           SimulationPlan* plan) {
    // The chapters: the battle scenes, by the build index that --chapter names.
    std::map<int, std::shared_ptr<const BattleSceneData>> battles;
    // Battle scenes without charterData are left out, as the levels are counted from it. The map
    // keeps the rest in order of build index, which becomes the order of the chapters when none
    // are named.
    for (const std::string& id : content->registry().Ids("battleScene"))
        if (auto battle = content->Find<BattleSceneData>("battleScene", id); battle && battle->charterData)
            battles[battle->buildIndex] = battle;
    if (battles.empty()) return "the content has no chapter to simulate";
    std::vector<int> chapters = options.chapters;
    if (chapters.empty())
        for (const auto& [index, battle] : battles) chapters.push_back(index);
    for (int chapter : chapters)
        if (!battles.count(chapter))
            return "--chapters expects chapters from " + std::to_string(battles.begin()->first) + " to " +
                   std::to_string(battles.rbegin()->first) + ", the battle scenes of the content, got " +
                   std::to_string(chapter);
    // The chapters are known to exist by now, so battles[...] finds an entry and does not insert
    // an empty one. A named level must exist in every chosen chapter: with chapters of 5 and 3
    // levels, --levels 4 is refused because of the second.
    for (int chapter : chapters) {
        const int levels = static_cast<int>(battles[chapter]->charterData->levelData.size());
        for (int level : options.levels)
            if (level > levels)
                return "--levels expects levels from 1 to " + std::to_string(levels) +
                       " (the levels of chapter " + std::to_string(chapter) + "), got " +
                       std::to_string(level);
    }

    const int heroes = static_cast<int>(WeaponCatalog::For(content).heroWeapons().size());
    for (int hero : options.heroes)
        if (hero >= heroes)
            return "--heroes expects hero ids from 0 to " + std::to_string(heroes - 1) +
                   " (the heroes of the content), got " + std::to_string(hero);

    // Everything is gathered in a local plan, so *plan stays untouched when a message is returned.
    SimulationPlan made;
    std::vector<ProfileDescription> described;
    // With no --profile, an empty JSON object goes through the same parsing as a typed one, so the
    // default needs no path of its own.
    const std::vector<std::string> texts =
        options.profiles.empty() ? std::vector<std::string>{"{}"} : options.profiles;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string text, error;
        if (!DescriptionText(texts[i], text, error))
            return "--profile" + Ordinal(i, texts.size()) + ": " + error;
        auto read = ProfileDescription::Parse(text, heroes, &error);
        if (!read) return "--profile" + Ordinal(i, texts.size()) + ": " + error;
        for (ProfileDescription& description : *read) {
            // Otherwise the loop over --heroes below would silently overwrite the hero the
            // description names.
            if (description.hero && !options.heroes.empty())
                return "--profile" + Ordinal(i, texts.size()) + ": " + description.name +
                       " names its hero, and --heroes names the heroes of every profile; give one or the "
                       "other";
            described.push_back(std::move(description));
        }
    }
    // The setup lists each description once, while made.profiles holds one entry per hero: two
    // descriptions with --heroes 0-3 give 2 entries in the setup and 8 profiles.
    for (const ProfileDescription& description : described) {
        made.setup.profiles.emplace_back(description.name, description.text);
        if (options.heroes.empty()) {
            made.profiles.push_back(description);
            continue;
        }
        for (int hero : options.heroes) {
            made.profiles.push_back(description);
            made.profiles.back().hero = hero;
        }
    }
    // Name and hero together tell the table's rows apart within a level, so a repeated pair is
    // refused. The same name under different heroes is fine.
    std::set<std::pair<std::string, int>> seen;
    for (const ProfileDescription& profile : made.profiles)
        if (!seen.insert({profile.name, profile.Hero()}).second)
            return "--profile: two profiles of hero " + std::to_string(profile.Hero()) + " are both " +
                   profile.name + "; give each its own \"name\"";

    made.setup.seeds = options.seeds;
    made.setup.firstSeed = options.firstSeed;
    made.setup.maxSeconds = options.maxSeconds;
    for (int chapter : chapters) {
        const auto& levelData = battles[chapter]->charterData->levelData;
        // A fresh copy for each chapter: when no levels were named it is filled with this
        // chapter's own, so chapters of different lengths each get their full range.
        std::vector<int> levels = options.levels;
        if (levels.empty())
            for (int level = 1; level <= static_cast<int>(levelData.size()); ++level) levels.push_back(level);
        for (int level : levels) {
            const LevelData& data = levelData[static_cast<std::size_t>(level - 1)];
            // Stays 0 for a level without wave data, which puts its matches at the end when they
            // are sorted by length.
            int waveSeconds = 0;
            if (data.waveData)
                for (const WaveData& wave : *data.waveData) waveSeconds += wave.duration;
            for (std::size_t p = 0; p < made.profiles.size(); ++p) {
                SimulationCell cell;
                cell.chapter = chapter;
                cell.level = level;
                cell.hero = made.profiles[p].Hero();
                cell.profile = made.profiles[p].name;
                cell.waves = data.WaveCount();
                made.cells.push_back(cell);
                for (int s = 0; s < options.seeds; ++s) {
                    SimulationPlan::Job job;
                    // The cell was pushed just above, so the last index is its own. An index stays
                    // valid when the vector grows and moves its elements; a pointer would not.
                    job.cell = made.cells.size() - 1;
                    job.profile = p;
                    // Seeds 10 and first seed 1 give seeds 1 to 10 in each cell. Two chapters of
                    // three levels with two profiles make 12 cells and so 120 jobs.
                    job.order = {chapter, level, options.firstSeed + static_cast<std::uint64_t>(s),
                                 options.maxSeconds};
                    job.waveSeconds = waveSeconds;
                    made.jobs.push_back(job);
                }
            }
        }
    }
    *plan = std::move(made);
    return "";
}

}  // namespace wg
