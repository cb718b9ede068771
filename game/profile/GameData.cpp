/*
 * Converts the profile record to and from JSON through one table that pairs each integer member's
 * name with a pointer to it. Writing and reading both walk that table, and JSONSaver picks the
 * field to change by its index there; regDate is handled separately. Reading fills a fresh record,
 * so an unusable member keeps its default and is reported by name rather than failing the
 * document.
 */
#include "game/profile/GameData.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace wg {
namespace {

// An integer member may be written as 5 or 5.0; anything that is not a whole
// number within 32 bits is not a value of the field.
std::optional<std::int32_t> ToInt32(const nlohmann::json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The parser stores a non-negative integer as unsigned, and is_number_integer is true for
    // those too. This test comes first because 18446744073709551615 read as int64 would turn into
    // -1 and pass.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < kMin || number > kMax) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 5.0 passes; 5.5 and 2147483648.0, one above the maximum, do not. The range is tested
        // before the cast, which is undefined outside it.
        if (!std::isfinite(number) || number != std::trunc(number) || number < kMin || number > kMax) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

}  // namespace

// The position of an entry matters: JSONSaver::UpdateFields uses a data type's number as an index
// here, so 0 changes coins. Moving an entry redirects those updates and reorders the file. An
// entry too few would leave a null member pointer at the end.
const std::array<GameData::IntField, GameData::kIntFieldCount>& GameData::IntFields() {
    static const std::array<IntField, kIntFieldCount> fields = {{
        {"coins", &GameData::coins},
        {"gems", &GameData::gems},
        {"charter", &GameData::charter},
        {"charter1UnlockedLevel", &GameData::charter1UnlockedLevel},
        {"charter2UnlockedLevel", &GameData::charter2UnlockedLevel},
        {"firstPlay", &GameData::firstPlay},
        {"playerLevel", &GameData::playerLevel},
        {"playerXP", &GameData::playerXP},
        {"heroMaxHealthLevel", &GameData::heroMaxHealthLevel},
        {"heroRegenerateLevel", &GameData::heroRegenerateLevel},
        {"heroSpeedLevel", &GameData::heroSpeedLevel},
        {"heroDefenceLevel", &GameData::heroDefenceLevel},
        {"heroMultiplyCoinCollectLevel", &GameData::heroMultiplyCoinCollectLevel},
        {"heroMultiplyXpReceivedLevel", &GameData::heroMultiplyXpReceivedLevel},
        {"weapHitForceLevel", &GameData::weapHitForceLevel},
        {"weapMultiplRotationLevel", &GameData::weapMultiplRotationLevel},
        {"weapAttackSpeedLevel", &GameData::weapAttackSpeedLevel},
        {"weapDamageLevel", &GameData::weapDamageLevel},
    }};
    return fields;
}

std::string GameData::ToJson() const {
    // ordered_json keeps the order of insertion; the plain json type would sort the names.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const IntField& field : IntFields()) document[std::string(field.name)] = this->*field.member;
    // Every member is written, always: no date is an empty one, which reads back as none.
    document["regDate"] = regDate.value_or("");
    // Invalid UTF-8 in regDate cannot come from a parsed file; replacing it
    // keeps a write from ever failing on it.
    return document.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<GameData> GameData::FromJson(std::string_view text, std::string* error,
                                           std::string* wrongMembers) {
    // The last argument turns exceptions off, so bad text yields a discarded value instead.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    GameData data;
    std::string wrong;
    const auto noteWrong = [&wrong](std::string_view name) {
        if (!wrong.empty()) wrong += ", ";
        wrong += name;
    };
    for (const IntField& field : IntFields()) {
        const auto found = document.find(field.name);
        if (found == document.end()) continue;
        if (const std::optional<std::int32_t> value = ToInt32(*found)) {
            data.*field.member = *value;
        } else {
            noteWrong(field.name);
        }
    }
    if (const auto found = document.find("regDate"); found != document.end()) {
        if (found->is_string()) {
            if (std::string date = found->get<std::string>(); !date.empty()) data.regDate = std::move(date);
        } else if (!found->is_null()) {
            noteWrong("regDate");
        }
    }
    // Set only on success, and to an empty string when no member was wrong; JSONSaver moves the
    // file aside when it is not empty.
    if (wrongMembers) *wrongMembers = std::move(wrong);
    return data;
}

}  // namespace wg
