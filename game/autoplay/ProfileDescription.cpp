/*
 * Turns a JSON description of a player's profile into a checked ProfileDescription, and that into
 * a starting profile on disk. Parse accepts one object or a list and hands each to ParseOne, which
 * checks every member and stops at the first bad one with a message. Record lays the result over a
 * new profile, and StartInDataFolder writes it, runs the profile's startup and sets the hero. The
 * kUpgrades table ties the steps together: it gives the accepted names, their labels, their order
 * and the field each one sets.
 */
#include "game/autoplay/ProfileDescription.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/ProfileStartup.h"

namespace wg {
namespace {

using Json = nlohmann::ordered_json;

// The ten upgrades, in the order of the profile file, with the word a table shows.
struct Upgrade {
    const char* field;
    const char* label;
    // A pointer to member lets Record set any upgrade through its table row, with no branch for
    // each name.
    std::int32_t GameData::*member;
};
// A new upgrade needs only a row here to be parsed, listed in messages, suggested for a
// misspelling and written to the record. The row's place also decides where it sorts in a
// description's levels.
constexpr Upgrade kUpgrades[] = {
    {"heroMaxHealthLevel", "health", &GameData::heroMaxHealthLevel},
    {"heroRegenerateLevel", "regeneration", &GameData::heroRegenerateLevel},
    {"heroSpeedLevel", "speed", &GameData::heroSpeedLevel},
    {"heroDefenceLevel", "armor", &GameData::heroDefenceLevel},
    {"heroMultiplyCoinCollectLevel", "coin share", &GameData::heroMultiplyCoinCollectLevel},
    {"heroMultiplyXpReceivedLevel", "experience", &GameData::heroMultiplyXpReceivedLevel},
    {"weapHitForceLevel", "hit force", &GameData::weapHitForceLevel},
    {"weapMultiplRotationLevel", "rotation", &GameData::weapMultiplRotationLevel},
    {"weapAttackSpeedLevel", "attack speed", &GameData::weapAttackSpeedLevel},
    {"weapDamageLevel", "damage", &GameData::weapDamageLevel},
};

// The match is exact, case included. The result points into the static table, so it stays valid,
// and two results can be compared to find which row comes first.
const Upgrade* UpgradeNamed(std::string_view field) {
    for (const Upgrade& upgrade : kUpgrades)
        if (field == upgrade.field) return &upgrade;
    return nullptr;
}

// A whole number within [low, high], written as 5 or 5.0.
std::optional<std::int64_t> WholeNumber(const Json& value, std::int64_t low, std::int64_t high) {
    double number = 0.0;
    if (value.is_number_integer()) {
        // A value above the signed 64-bit range would turn negative in the conversion below, so it
        // is refused while still unsigned. The cast of high relies on callers passing a bound that
        // is not negative.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))
            return std::nullopt;
        const auto whole = value.get<std::int64_t>();
        return whole >= low && whole <= high ? std::optional(whole) : std::nullopt;
    }
    if (!value.is_number_float()) return std::nullopt;
    number = value.get<double>();
    // The range is tested before the cast because converting a double that does not fit the
    // integer type is undefined. 5.0 passes as 5, while 5.5 fails since trunc gives 5.
    if (!std::isfinite(number) || number != std::trunc(number) || number < static_cast<double>(low) ||
        number > static_cast<double>(high))
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

// Steps between two names, for a member that is nearly one of ours.
std::size_t Distance(std::string_view a, std::string_view b) {
    // This is the edit distance (insert, delete or replace one character) kept in a single row:
    // after pass i, row[j] is the distance from the first i characters of a to the first j of b.
    // It starts as the cost of building b from nothing.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old value is saved before it is overwritten, because the next column needs it as
            // its diagonal.
            const std::size_t above = row[j];
            // Case is ignored, so "Coins" is 0 steps from "coins". The cast to unsigned char is
            // needed because tolower is undefined for negative values.
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Each upgrade name brings its own comma, so the fixed ending joins straight on.
std::string Members() {
    std::string list;
    for (const Upgrade& upgrade : kUpgrades) list += std::string(upgrade.field) + ", ";
    return list + "hero, coins, gems and name";
}

std::string UnknownMember(const std::string& member) {
    std::string message = member + " is not a member of a profile description";
    std::string nearest;
    std::size_t best = 4;  // more steps away than this is no slip of the keys
    std::vector<std::string> known = {"hero", "coins", "gems", "name"};
    for (const Upgrade& upgrade : kUpgrades) known.emplace_back(upgrade.field);
    for (const std::string& name : known)
        if (const std::size_t d = Distance(member, name); d < best) {
            best = d;
            nearest = name;
        }
    if (!nearest.empty()) return message + " (did you mean " + nearest + "?)";
    return message + "; it takes " + Members();
}

std::string Shown(const Json& value) {
    return value.dump();
}

std::optional<ProfileDescription> ParseOne(const Json& object, const std::string& where, int heroes,
                                           std::string* error) {
    // Returning nullopt from here lets each check report and leave in one statement. The prefix
    // names the list entry, as in "[2].coins expects...", and is empty for a single object.
    const auto fail = [&](const std::string& message) {
        if (error) *error = where + message;
        return std::nullopt;
    };
    if (!object.is_object()) {
        // Drops the dot that ends the prefix, so "[2]." reads as "[2]" when the entry itself is at
        // fault.
        const std::string what = where.empty() ? "a profile description" : where.substr(0, where.size() - 1);
        if (error)
            *error = what + " is not a JSON object such as {\"heroMaxHealthLevel\": 5}: got " + Shown(object);
        return std::nullopt;
    }
    ProfileDescription description;
    Json compact = Json::object();
    std::string label;
    // An ordered_json keeps members as they were written, so the label follows the order of the
    // input.
    for (const auto& [member, value] : object.items()) {
        if (const Upgrade* upgrade = UpgradeNamed(member)) {
            const auto level = WholeNumber(value, 0, ProfileDescription::kMaxLevel);
            if (!level)
                return fail(member + " expects a whole number of levels from 0 to " +
                            std::to_string(ProfileDescription::kMaxLevel) + ", got " + Shown(value));
            description.levels.emplace_back(member, static_cast<std::int32_t>(*level));
            label += std::string(label.empty() ? "" : ", ") + upgrade->label + " " + std::to_string(*level);
        } else if (member == "hero") {
            // The max keeps the range from turning upside down when there are no heroes; id 0
            // would then pass, which is why heroes is tested separately below.
            const auto hero = WholeNumber(value, 0, std::max(heroes - 1, 0));
            if (!hero || heroes < 1)
                return fail("hero expects a hero id from 0 to " + std::to_string(heroes - 1) + ", got " +
                            Shown(value));
            description.hero = static_cast<int>(*hero);
        } else if (member == "coins" || member == "gems") {
            const auto balance = WholeNumber(value, 0, std::numeric_limits<std::int32_t>::max());
            if (!balance)
                return fail(member + " expects a whole number from 0 to " +
                            std::to_string(std::numeric_limits<std::int32_t>::max()) + ", got " +
                            Shown(value));
            (member == "coins" ? description.coins : description.gems) = static_cast<std::int32_t>(*balance);
            label += std::string(label.empty() ? "" : ", ") + member + " " + std::to_string(*balance);
        } else if (member == "name") {
            if (!value.is_string() || value.get<std::string>().empty())
                return fail("name expects a text to label the profile in the tables, got " + Shown(value));
            description.name = value.get<std::string>();
            // The name is only a label, so it skips the copy into compact and leaves the
            // description's text unchanged.
            continue;
        } else {
            return fail(UnknownMember(member));
        }
        compact[member] = value;
    }
    // The order the file keeps: a description and its reordered copy are the same profile.
    std::sort(description.levels.begin(), description.levels.end(),
              [](const auto& a, const auto& b) { return UpgradeNamed(a.first) < UpgradeNamed(b.first); });
    description.text = compact.dump();
    // Without a name the label stands in: heroMaxHealthLevel 5 and coins 100 give "health 5, coins
    // 100".
    if (description.name.empty()) description.name = label.empty() ? "fresh" : label;
    return description;
}

}  // namespace

std::optional<std::vector<ProfileDescription>> ProfileDescription::Parse(std::string_view json, int heroes,
                                                                         std::string* error) {
    Json document;
    try {
        document = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& e) {
        if (error) *error = std::string("the profile description is not valid JSON: ") + e.what();
        return std::nullopt;
    }
    std::vector<ProfileDescription> descriptions;
    if (document.is_array()) {
        if (document.empty()) {
            if (error) *error = "the list of profile descriptions is empty";
            return std::nullopt;
        }
        // One bad entry fails the whole list, so a caller never gets part of it. The index in the
        // message counts from 0.
        for (std::size_t i = 0; i < document.size(); ++i) {
            auto one = ParseOne(document[i], "[" + std::to_string(i) + "].", heroes, error);
            if (!one) return std::nullopt;
            descriptions.push_back(std::move(*one));
        }
        return descriptions;
    }
    auto one = ParseOne(document, "", heroes, error);
    if (!one) return std::nullopt;
    descriptions.push_back(std::move(*one));
    return descriptions;
}

// What the description leaves out keeps the value of a new profile.
GameData ProfileDescription::Record() const {
    GameData record = JSONSaver::NewProfile();
    for (const auto& [field, level] : levels)
        if (const Upgrade* upgrade = UpgradeNamed(field)) record.*upgrade->member = level;
    // Tests whether a balance was given, not its value, so an explicit 0 does empty the purse.
    if (coins) record.coins = *coins;
    if (gems) record.gems = *gems;
    return record;
}

void ProfileDescription::StartInDataFolder() const {
    if (ChangesTheFile()) {
        // The folder has to exist before the file can be written, and the file is in place before
        // the startup below runs.
        DataFolder::Ensure();
        AtomicFile::Write(DataFolder::Path() / JSONSaver::fileName, Record().ToJson());
    }
    ProfileStartup::Run();
    // The hero lives in Settings rather than in the record, so Record does not carry it. It is set
    // after startup so that this choice is the last one written, and is marked as owned as well as
    // chosen.
    if (hero) {
        Settings::SetInt(PrefsManager::HeroOwnedKey(*hero), 1);
        Settings::SetInt(PrefsManager::Keys::hero, *hero);
    }
}

}  // namespace wg
