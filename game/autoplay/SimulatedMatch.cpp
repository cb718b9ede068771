/*
 * Carries a match from play to record to one line of text and back, so that it can cross between
 * processes. PlayHere readies a data folder, lets the autopilot play and keeps the report's JSON
 * with its cards. Encode writes that record and Decode checks each field's type before rebuilding
 * it. A record without a line object stands for a crash, and the functions that read the line then
 * fall back to a default.
 */
#include "game/autoplay/SimulatedMatch.h"

#include "engine/storage/DataFolder.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/autoplay/ProfileDescription.h"

namespace wg {

double SimulatedMatch::Number(const char* key, double otherwise) const {
    if (!line.is_object()) return otherwise;
    const auto found = line.find(key);
    return found != line.end() && found->is_number() ? found->get<double>() : otherwise;
}

// A line whose "result" is missing or not a string also reads as "crash", so this can say "crash"
// while crashed() is false.
std::string SimulatedMatch::Result() const {
    if (crashed()) return "crash";
    const auto found = line.find("result");
    return found != line.end() && found->is_string() ? found->get<std::string>() : "crash";
}

std::string SimulatedMatch::Encode() const {
    nlohmann::ordered_json record;
    record["seed"] = seed;
    record["cards"] = cards;
    record["line"] = line;
    return record.dump();
}

std::optional<SimulatedMatch> SimulatedMatch::Decode(const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // fails the next check.
    const auto record = nlohmann::ordered_json::parse(text, nullptr, false);
    // The line must be an object, so the null line of a crashed record does not decode.
    if (!record.is_object() || !record.contains("seed") || !record["seed"].is_number_unsigned() ||
        !record.contains("cards") || !record["cards"].is_array() || !record.contains("line") ||
        !record["line"].is_object())
        return std::nullopt;
    SimulatedMatch match;
    match.seed = record["seed"].get<std::uint64_t>();
    for (const auto& card : record["cards"]) {
        if (!card.is_string()) return std::nullopt;
        match.cards.push_back(card.get<std::string>());
    }
    match.line = record["line"];
    return match;
}

SimulatedMatch SimulatedMatch::Crashed(std::uint64_t seed) {
    SimulatedMatch match;
    match.seed = seed;
    return match;
}

SimulatedMatch SimulatedMatch::PlayHere(const std::shared_ptr<const GameContent>& content,
                                        const ProfileDescription& profile, const MatchOrder& order,
                                        const std::filesystem::path& folder) {
    // The override comes first because StartInDataFolder writes into whichever data folder is
    // current.
    DataFolder::SetOverride(folder);
    profile.StartInDataFolder();
    AutoplaySettings settings;
    settings.seed = order.seed;
    settings.chapter = order.chapter;
    settings.level = order.level;
    settings.maxSeconds = order.maxSeconds;
    const AutoplayReport report = AutoplayMatch::Run(content, settings);
    SimulatedMatch match;
    match.seed = order.seed;
    match.line = nlohmann::ordered_json::parse(report.ToJson());
    match.cards = report.cards;
    return match;
}

}  // namespace wg
