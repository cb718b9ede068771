#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wg {

// The record held in the profile file "data.json". The member order is the
// order of the members in the file. A record made without values has 0 in
// every integer field and no regDate.
struct GameData {
    std::int32_t coins = 0;
    std::int32_t gems = 0;
    std::int32_t charter = 0;
    std::int32_t charter1UnlockedLevel = 0;
    std::int32_t charter2UnlockedLevel = 0;
    std::int32_t firstPlay = 0;
    std::int32_t playerLevel = 0;
    std::int32_t playerXP = 0;
    std::int32_t heroMaxHealthLevel = 0;
    std::int32_t heroRegenerateLevel = 0;
    std::int32_t heroSpeedLevel = 0;
    std::int32_t heroDefenceLevel = 0;
    std::int32_t heroMultiplyCoinCollectLevel = 0;
    std::int32_t heroMultiplyXpReceivedLevel = 0;
    std::int32_t weapHitForceLevel = 0;
    std::int32_t weapMultiplRotationLevel = 0;
    std::int32_t weapAttackSpeedLevel = 0;
    std::int32_t weapDamageLevel = 0;
    std::optional<std::string> regDate;

    struct IntField {
        std::string_view name;
        std::int32_t GameData::*member;
    };
    static constexpr std::size_t kIntFieldCount = 18;
    // The eighteen integer fields in file order (regDate, the nineteenth, is
    // the only string).
    static const std::array<IntField, kIntFieldCount>& IntFields();

    // Indented JSON, one member per line, all nineteen members in field order.
    // A record without regDate writes it empty, and an empty one reads as none,
    // so the record reads back the same.
    std::string ToJson() const;

    // Reads a profile document: it must be a JSON object. Members are matched
    // by name; missing ones, and ones of the wrong type (listed in
    // *wrongMembers), keep the value of a record made without values; other
    // names are ignored. No value (with the reason in *error) for a document
    // that is not JSON or not an object.
    static std::optional<GameData> FromJson(std::string_view text, std::string* error = nullptr,
                                            std::string* wrongMembers = nullptr);

    bool operator==(const GameData&) const = default;
};

}  // namespace wg
