#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace wg {

class Button;
class RewardCell;

// The daily reward on the menu's object: a cycle of six days. Each time it is enabled
// it offers today's reward if the screen was last shown a day ago or more, or if no
// reward of the current cycle has been claimed yet ("rewardDate" and "streak" in the
// stored settings). A missed day does not break the streak; after the sixth claim
// the next offer starts a new cycle.
class RewardsManager : public Component {
public:
    static constexpr int kDays = 6;

    GameObject* rewardScreen = nullptr;
    std::vector<RewardCell*> rewardCell;  // the six days in order
    Button* claim = nullptr;              // bound by the scene to Claim
    DateTime lastReward;                  // the parsed "rewardDate"; the zero date until read
    int days = 0;                         // today's cell

    // Pays today's reward once (mirrored to the profile file, so the menu's next load
    // of the file keeps it), closes the screen and advances the streak. Pressed again
    // before the screen is offered anew, it pays nothing.
    void Claim();
    // Every cell unmarked and not today.
    void Clear();

    bool offered() const { return _offered; }

    void OnEnabled() override;

private:
    void Offer();

    bool _offered = false;
};

}  // namespace wg
