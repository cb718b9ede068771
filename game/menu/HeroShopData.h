#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/menu/PriceType.h"

namespace wg {

class GameObject;
class Label;
class WeaponTypeParent;

// One hero's card in the hero shop (on the card's button): what the shop shows of him
// and whether he is the chosen one. Owned and chosen come from the stored settings.
class HeroShopData : public Component {
public:
    Picture sprite;
    std::string name;
    int price = 0;
    PriceType priceType = PriceType::Coins;
    int id = 0;  // his place in the shop's cards, and his id in the match
    GameObject* chooseBG = nullptr;
    GameObject* unchooseBG = nullptr;
    GameObject* priceOnCard = nullptr;  // hidden once he is owned
    Picture skillSprite;
    Picture weaponSprite;
    std::string skillName;
    std::string weaponName;
    WeaponTypeParent* weaponParent = nullptr;
    Label* ownedText = nullptr;  // under the price: "OWNED", or "IN USE" on the chosen card

    // Hero 0 is every player's; the others once bought ("hero" + id is 1).
    bool Owned() const;
    // Shows the card as chosen or not, and its price unless owned.
    void Init();
    void Choose();
    void UnChoose();
    void RemovePrice();
};

}  // namespace wg
