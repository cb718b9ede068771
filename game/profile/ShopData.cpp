/*
 * Holds the one shared record of upgrade levels and refills it from a profile record.
 */
#include "game/profile/ShopData.h"

namespace wg {

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
ShopData& ShopData::Shared() {
    static ShopData shared;
    return shared;
}

void ShopData::CopyLevelsFrom(const GameData& gameData) {
    heroMaxHealthLevel = gameData.heroMaxHealthLevel;
    heroRegenerateLevel = gameData.heroRegenerateLevel;
    heroSpeedLevel = gameData.heroSpeedLevel;
    heroDefenceLevel = gameData.heroDefenceLevel;
    heroMultiplyCoinCollectLevel = gameData.heroMultiplyCoinCollectLevel;
    heroMultiplyXpReceivedLevel = gameData.heroMultiplyXpReceivedLevel;
    weapHitForceLevel = gameData.weapHitForceLevel;
    weapMultiplRotationLevel = gameData.weapMultiplRotationLevel;
    weapAttackSpeedLevel = gameData.weapAttackSpeedLevel;
    weapDamageLevel = gameData.weapDamageLevel;
}

}  // namespace wg
