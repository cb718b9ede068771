#pragma once

#include <cstdint>

#include "game/profile/GameData.h"

namespace wg {

// The upgrade levels the player owns. One record is shared by the menu and
// every match for the whole run; the profile file is its persistent home.
struct ShopData {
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
    std::int32_t priceModif = 0;  // raised by each purchase; no rule reads it

    // The record every reader shares.
    static ShopData& Shared();

    // Copies the ten level fields of a profile record (priceModif is not in
    // the profile and is left alone).
    void CopyLevelsFrom(const GameData& gameData);

    bool operator==(const ShopData&) const = default;
};

}  // namespace wg
