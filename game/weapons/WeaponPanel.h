#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/weapons/WeaponInfo.h"

namespace wg {

// The card on one of the three buttons of the choice screen.
class WeaponPanel : public Component {
public:
    GameObject* _image = nullptr;
    GameObject* _name = nullptr;
    GameObject* _descr = nullptr;
    GameObject* _star1 = nullptr;
    GameObject* _star2 = nullptr;
    GameObject* _newLabel = nullptr;

    // What the card shows now (the widgets mirror these).
    std::string shownImage;
    std::string shownName;
    std::string shownDescr;

    void UpdateCard(const WeaponInfo& info);
};

}  // namespace wg
