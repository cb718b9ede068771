/*
 * Reduces each cell's matches to one summary and sets the summaries out as padded text or as a
 * JSON document. Both outputs call CellSummary::Of, so their figures agree up to the rounding of
 * the text. The matches are first summed, then the sums are divided by the matches that reported,
 * while the win rate and its interval count crashes too. Weapon and card totals gather in maps by
 * id and leave them as lists sorted by amount.
 */
#include "game/autoplay/SimulationTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace wg {
namespace {

constexpr double kZ95 = 1.959963984540054;  // the normal quantile of 97.5 %

// Dividing by `per` turns totals into means, and a `per` of 0 gives 0 instead of a division by
// zero. The map yields its ids in ascending order and the sort is stable, so equal amounts stay in
// id order and the output is the same for the same matches.
std::vector<IdAmount> MostFirst(const std::map<std::string, double>& totals, double per) {
    std::vector<IdAmount> amounts;
    for (const auto& [id, total] : totals) amounts.push_back({id, per > 0.0 ? total / per : 0.0});
    std::stable_sort(amounts.begin(), amounts.end(),
                     [](const IdAmount& a, const IdAmount& b) { return a.amount > b.amount; });
    return amounts;
}

// The pattern must take exactly one double. The text holds at most 63 characters, since snprintf
// cuts off the rest.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string Percent(double share) {
    return Format("%.0f %%", share * 100.0);
}

std::string OrDash(const std::optional<double>& value) {
    return value ? Format("%.1f", *value) : "-";
}

std::string CellName(const SimulationCell& cell) {
    return std::to_string(cell.chapter) + "-" + std::to_string(cell.level) + " hero " +
           std::to_string(cell.hero) + " " + cell.profile;
}

// Columns padded to their widest entry; numbers to the right, words to the left.
class Columns {
public:
    // The heads become the first row, so they count towards the widths, and their number fixes how
    // many columns there are. The bool of each is true for a column aligned to the right.
    explicit Columns(std::vector<std::pair<std::string, bool>> heads) {
        _right.reserve(heads.size());
        std::vector<std::string> row;
        for (auto& [head, right] : heads) {
            row.push_back(std::move(head));
            _right.push_back(right);
        }
        Add(std::move(row));
    }
    // A row may have at most as many entries as there are heads, because Render looks up width and
    // alignment by an entry's position.
    void Add(std::vector<std::string> row) { _rows.push_back(std::move(row)); }
    // Every row but the heads, each line after `indent`.
    std::string RenderRows(const std::string& indent) const {
        // The whole table is rendered first, so the rows keep the widths they have there, and then
        // its first line is skipped. Two empty heads still render as a bare line break, so the
        // search finds the end of the heads in that case too.
        const std::string all = Render();
        std::string text;
        std::size_t start = all.find('\n') + 1;
        while (start < all.size()) {
            const std::size_t end = all.find('\n', start);
            text += indent + all.substr(start, end - start + 1);
            start = end + 1;
        }
        return text;
    }
    std::string Render() const {
        // The widths need a pass of their own, as no row can be padded before the widest entry of
        // each column is known. They count bytes, not displayed characters.
        std::vector<std::size_t> width(_right.size(), 0);
        for (const auto& row : _rows)
            for (std::size_t i = 0; i < row.size(); ++i) width[i] = std::max(width[i], row[i].size());
        std::string text;
        for (const auto& row : _rows) {
            std::string line;
            for (std::size_t i = 0; i < row.size(); ++i) {
                // In a column 3 wide, "7" gets a pad of two spaces, put before it when aligned
                // right and after it otherwise. Spaces left at the end of the line are trimmed
                // below.
                const std::string pad(width[i] - row[i].size(), ' ');
                line += (i ? "  " : "") + (_right[i] ? pad + row[i] : row[i] + pad);
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            text += line + "\n";
        }
        return text;
    }

private:
    std::vector<bool> _right;
    std::vector<std::vector<std::string>> _rows;
};

// With shares, amounts of 300 and 100 under "%.0f" give "a 300 (75 %), b 100 (25 %)" for ids a and
// b. A total of 0 leaves the shares out, which avoids dividing by it, and an empty list gives "-".
std::string Amounts(const std::vector<IdAmount>& amounts, const char* pattern, bool shares) {
    double total = 0.0;
    for (const IdAmount& a : amounts) total += a.amount;
    std::string text;
    for (const IdAmount& a : amounts) {
        if (!text.empty()) text += ", ";
        text += a.id + " " + Format(pattern, a.amount);
        if (shares && total > 0.0) text += " (" + Percent(a.amount / total) + ")";
    }
    return text.empty() ? "-" : text;
}

nlohmann::ordered_json AmountsJson(const std::vector<IdAmount>& amounts) {
    // Starting from an explicit object makes an empty list come out as {} and not null. The
    // ordered type keeps the order of insertion, so most first survives in the JSON.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const IdAmount& a : amounts) object[a.id] = a.amount;
    return object;
}

// A missing median becomes a null member, so the rows have the same keys whether or not a cell had
// wins or losses.
nlohmann::ordered_json OrNull(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

WilsonInterval WilsonInterval::Of(int successes, int trials) {
    // Without trials nothing is known of the proportion, so the interval is the whole range, and
    // the divisions by n are never reached.
    if (trials <= 0) return {0.0, 1.0};
    const double n = trials;
    const double p = static_cast<double>(successes) / n;
    const double z2 = kZ95 * kZ95;
    // The z2 terms pull the centre towards one half, more strongly the fewer the trials. For 10
    // successes in 10, p is 1, the centre about 0.861 and the half width about 0.139, which gives
    // roughly 0.72 to 1. The clamps below keep rounding from stepping outside [0, 1].
    const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// The values come as a copy, so sorting leaves the caller's order alone. For 30, 10, 20, 40 the
// middle index is 2 and the result (20 + 30) / 2 = 25.
std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The mean fields hold running sums during the loop and become means only after it. With 10
// matches, 4 won and 2 crashed, the win rate is 4 / 10 while the kills are divided by 8.
CellSummary CellSummary::Of(const SimulationCell& cell) {
    CellSummary summary;
    summary.matches = static_cast<int>(cell.matches.size());
    std::vector<double> toWin, toDie;
    std::map<std::string, double> damage, cards;
    bool damageMeasured = false;
    int played = 0;
    for (const SimulatedMatch& match : cell.matches) {
        const std::string result = match.Result();
        // A crash leaves before `played` and the sums are touched, so it cannot drag the means
        // down with zeros.
        if (result == "crash") {
            ++summary.crashes;
            continue;
        }
        ++played;
        const double seconds = match.Number("game_seconds");
        const int wavesWon = static_cast<int>(match.Number("waves_won"));
        if (result == "win") {
            ++summary.wins;
            toWin.push_back(seconds);
            summary.wavesReached += wavesWon;
        } else {
            // A result other than "win", "lose" or "crash" counts as a timeout. A timeout adds to
            // neither list of seconds, so the medians cover just decided matches.
            ++(result == "lose" ? summary.losses : summary.timeouts);
            if (result == "lose") toDie.push_back(seconds);
            // The wave reached is the one after the last won: 3 won of 10 gives 4. The cap matters
            // when all 10 are won without a "win" result, which would otherwise give 11. A cell
            // with 0 waves sets no cap.
            summary.wavesReached += cell.waves > 0 ? std::min(wavesWon + 1, cell.waves) : wavesWon + 1;
        }
        summary.kills += match.Number("kills");
        summary.coins += match.Number("coins");
        summary.gems += match.Number("gems");
        summary.heroLevel += match.Number("hero_level");
        summary.mostAlive = std::max(summary.mostAlive, static_cast<int>(match.Number("most_alive")));
        if (const auto found = match.line.find("damage_by_weapon");
            found != match.line.end() && found->is_object()) {
            // The object's presence counts, not its contents: an empty one still gives the cell a
            // damage list, though an empty one, instead of none.
            damageMeasured = true;
            for (const auto& [id, amount] : found->items())
                if (amount.is_number()) damage[id] += amount.get<double>();
        }
        // An id listed twice in one match counts twice, so a card's mean can exceed 1.
        for (const std::string& id : match.cards) cards[id] += 1.0;
    }
    // The pointers let one loop divide the sums in place. When no match reported, they stay 0.
    if (played > 0)
        for (double* mean :
             {&summary.wavesReached, &summary.kills, &summary.coins, &summary.gems, &summary.heroLevel})
            *mean /= played;
    summary.winRate = summary.matches > 0 ? static_cast<double>(summary.wins) / summary.matches : 0.0;
    summary.interval = WilsonInterval::Of(summary.wins, summary.matches);
    summary.medianSecondsToWin = Median(toWin);
    summary.medianSecondsToDie = Median(toDie);
    if (damageMeasured) summary.damage = MostFirst(damage, played);
    summary.cards = MostFirst(cards, played);
    return summary;
}

std::string SimulationTable::Text(const SimulationSetup& setup, const std::vector<SimulationCell>& cells) {
    // The last seed is inclusive, hence the minus 1: 10 seeds from 1 print as "1 to 10".
    std::string text = "Simulated matches: " + std::to_string(setup.seeds) + " seed" +
                       (setup.seeds == 1 ? "" : "s") + " a cell (" + std::to_string(setup.firstSeed) +
                       " to " +
                       std::to_string(setup.firstSeed + static_cast<std::uint64_t>(setup.seeds) - 1) +
                       "), each at most " + Format("%g", setup.maxSeconds) + " s of game time.\nProfiles:";
    for (const auto& [name, description] : setup.profiles) text += "\n  " + name + " = " + description;
    text += "\n\n";

    Columns table({{"chapter", true},
                   {"level", true},
                   {"hero", true},
                   {"profile", false},
                   {"won", true},
                   {"lost", true},
                   {"timeouts", true},
                   {"win rate", true},
                   {"95 % interval", true},
                   {"s to win", true},
                   {"s to die", true},
                   {"waves", true},
                   {"kills", true},
                   {"coins", true},
                   {"gems", true},
                   {"hero level", true},
                   {"crowd", true}});
    // Kept in the order of `cells`, because the damage and card sections below pair the two by
    // index.
    std::vector<CellSummary> summaries;
    int crashes = 0;
    bool damageMeasured = false;
    for (const SimulationCell& cell : cells) {
        const CellSummary s = CellSummary::Of(cell);
        crashes += s.crashes;
        // One measured cell is enough for the damage section to be printed; cells without a
        // measurement then show "-" there.
        damageMeasured = damageMeasured || s.damage.has_value();
        table.Add({std::to_string(cell.chapter), std::to_string(cell.level), std::to_string(cell.hero),
                   cell.profile, std::to_string(s.wins) + "/" + std::to_string(s.matches),
                   std::to_string(s.losses), std::to_string(s.timeouts), Percent(s.winRate),
                   Format("%.0f", s.interval.low * 100.0) + "-" + Percent(s.interval.high),
                   OrDash(s.medianSecondsToWin), OrDash(s.medianSecondsToDie),
                   Format("%.1f", s.wavesReached) + "/" + std::to_string(cell.waves), Format("%.0f", s.kills),
                   Format("%.0f", s.coins), Format("%.1f", s.gems), Format("%.1f", s.heroLevel),
                   std::to_string(s.mostAlive)});
        summaries.push_back(s);
    }
    text += table.Render();
    text +=
        "\ns to win, s to die: median game seconds of the won and of the lost matches. waves: the mean wave\n"
        "reached (the one lost in, or every wave of a won level) of the level's waves. kills, coins, gems,\n"
        "hero level: means per match. crowd: the most enemies alive at once in any match of the cell.\n";
    if (crashes > 0) {
        text += "\n";
        text += std::to_string(crashes) + (crashes == 1 ? " match" : " matches") +
                " crashed before reporting; they count as not won and are left out of the means.\n";
    }

    text += "\nDamage per match by weapon kind (share of the cell's damage):\n";
    if (!damageMeasured) {
        text += "  not measured: this build's match reports carry no damage_by_weapon.\n";
    } else {
        // The empty heads serve to set two columns aligned left, and RenderRows drops the blank
        // line they make.
        Columns damage({{"", false}, {"", false}});
        for (std::size_t i = 0; i < cells.size(); ++i)
            damage.Add({CellName(cells[i]),
                        summaries[i].damage ? Amounts(*summaries[i].damage, "%.0f", true) : "-"});
        text += damage.RenderRows("  ");
    }
    text += "\nCards taken per match, most taken first:\n";
    Columns picks({{"", false}, {"", false}});
    for (std::size_t i = 0; i < cells.size(); ++i)
        picks.Add({CellName(cells[i]), Amounts(summaries[i].cards, "%.1f", false)});
    text += picks.RenderRows("  ");
    return text;
}

nlohmann::ordered_json SimulationTable::Json(const SimulationSetup& setup,
                                             const std::vector<SimulationCell>& cells) {
    nlohmann::ordered_json document;
    document["seeds"] = setup.seeds;
    document["first_seed"] = setup.firstSeed;
    document["max_seconds"] = setup.maxSeconds;
    document["profiles"] = nlohmann::ordered_json::array();
    // The description is embedded as a JSON value, not as a quoted string, so it must be valid
    // JSON: parse throws on anything else.
    for (const auto& [name, description] : setup.profiles)
        document["profiles"].push_back(
            {{"name", name}, {"description", nlohmann::ordered_json::parse(description)}});
    document["cells"] = nlohmann::ordered_json::array();
    for (const SimulationCell& cell : cells) {
        const CellSummary s = CellSummary::Of(cell);
        nlohmann::ordered_json row;
        row["chapter"] = cell.chapter;
        row["level"] = cell.level;
        row["hero"] = cell.hero;
        row["profile"] = cell.profile;
        row["waves"] = cell.waves;
        row["matches"] = s.matches;
        row["wins"] = s.wins;
        row["losses"] = s.losses;
        row["timeouts"] = s.timeouts;
        row["crashes"] = s.crashes;
        row["win_rate"] = s.winRate;
        row["win_rate_low"] = s.interval.low;
        row["win_rate_high"] = s.interval.high;
        row["median_seconds_to_win"] = OrNull(s.medianSecondsToWin);
        row["median_seconds_to_die"] = OrNull(s.medianSecondsToDie);
        row["waves_reached"] = s.wavesReached;
        row["kills"] = s.kills;
        row["coins"] = s.coins;
        row["gems"] = s.gems;
        row["hero_level"] = s.heroLevel;
        row["most_alive"] = s.mostAlive;
        // Null says that no line carried the damage, while {} says that it was measured and had no
        // entries.
        row["damage_by_weapon"] = s.damage ? AmountsJson(*s.damage) : nlohmann::ordered_json(nullptr);
        row["cards"] = AmountsJson(s.cards);
        // The runs keep the crashed matches as well, with a null line, so their seeds can still be
        // found.
        row["runs"] = nlohmann::ordered_json::array();
        for (const SimulatedMatch& match : cell.matches)
            row["runs"].push_back({{"seed", match.seed}, {"cards", match.cards}, {"line", match.line}});
        document["cells"].push_back(std::move(row));
    }
    return document;
}

}  // namespace wg
