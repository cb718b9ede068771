#pragma once

#include <memory>
#include <vector>

#include "game/scenes/BattleSceneData.h"

namespace wg {

class GameContent;
class Runtime;

// The menu scene ("MenuScene"): the scene switcher, the hero's stage behind the
// panels, the audio, the bars with the balances and the tabs, the base panels (home
// with a card per chapter, levels, upgrades, heroes), the screens that come over them
// (no energy, loading, daily reward, get coins, get gems, settings) and the menu's
// object with MenuManager, EnergyManager, RewardsManager, InstGemsAdd and
// LevelsManager. The heroes, upgrades and weapons come from the content.
class MenuSceneBuilder {
public:
    // The six days of the daily reward: amount and currency (0 gems, 1 coins).
    struct RewardDay {
        int amount = 0;
        int priceType = 1;
    };
    static const std::vector<RewardDay>& RewardDays();
    // The gem counts the coin exchange offers.
    static const std::vector<int>& ExchangeOffers();

    static void Build(Runtime& runtime, const std::vector<std::shared_ptr<const BattleSceneData>>& battles,
                      const std::shared_ptr<const GameContent>& content);
};

}  // namespace wg
