#pragma once

#include "engine/core/Component.h"
#include "game/menu/PriceType.h"

namespace wg {

// One day's cell of the daily reward screen: its amount and currency, the mark of a
// claimed day, the highlight of today and the background of a day not yet claimed.
class RewardCell : public Component {
public:
    GameObject* check = nullptr;
    GameObject* choose = nullptr;
    GameObject* lastBG = nullptr;
    int rewardNum = 0;
    int priceType = static_cast<int>(PriceType::Coins);  // 0 gems, 1 coins

    void Choosed();        // claimed: the mark instead of the background
    void UnChoosed();      // not claimed: the background instead of the mark
    void ActiveCell();     // today
    void DisActiveCell();  // not today
};

}  // namespace wg
