#pragma once

#include "engine/core/Component.h"

namespace wg {

// Spends gems from the profile, or opens the screen offering more gems.
class InstGemsAdd : public Component {
public:
    GameObject* addGemsScreen = nullptr;

    // True, with the gems taken from the profile (and addGemsScreen closed),
    // when the balance is at least the price; otherwise shows addGemsScreen
    // (with the shortfall, when it is the get-gems screen) and returns false.
    bool SpendGems(int price);
};

}  // namespace wg
