#pragma once

#include "engine/core/Component.h"
#include "game/weapons/WeaponInfo.h"

namespace wg {

class Image;
class Label;

// The card on one of the three buttons of the choice screen.
class WeaponPanel : public Component {
public:
    Image* _image = nullptr;
    Label* _name = nullptr;
    Label* _descr = nullptr;
    GameObject* _star1 = nullptr;
    GameObject* _star2 = nullptr;
    GameObject* _newLabel = nullptr;

    void UpdateCard(const WeaponInfo& info);
};

}  // namespace wg
