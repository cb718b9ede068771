#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/menu/PriceType.h"

namespace wg {

class Button;
class GameObject;
class HeroShopData;
class Image;
class InstGemsAdd;
class Label;
class MenuManager;
class MenuShowcase;
class Transform;
struct WeaponsList;

// The hero shop: a card per hero and a large view of the one the player looks at
// (his picture, name, price, skill and weapon, and on the menu's stage the hero
// himself). Heroes are bought with coins or gems, then selected for the next match;
// hero 0 is every player's. Buying pays from the profile (the file too) and never
// selects; the bought hero's weapon joins the weapons battles can offer.
class HeroShopController : public Component {
public:
    Image* mainImage = nullptr;
    Label* mainName = nullptr;
    Label* priceText = nullptr;
    Image* mainSkillImage = nullptr;
    Label* mainSkillName = nullptr;
    Image* mainWeapImage = nullptr;
    Label* mainWeapName = nullptr;
    int mainId = 0;  // the hero on view
    PriceType priceType = PriceType::Coins;
    Transform* priceTypeBut = nullptr;     // child 0 the coin sign, child 1 the gem sign
    std::vector<Button*> heroesButtons;    // the cards, by hero id
    Transform* buyButtonParent = nullptr;  // child 0 the buy control, child 1 the select control
    Button* select = nullptr;
    Button* buy = nullptr;
    HeroShopData* choosenCard = nullptr;
    std::vector<Label*> coins;
    std::vector<Label*> gems;
    GameObject* addGemsPanel = nullptr;
    WeaponsList* wpl = nullptr;  // the run's weapons a battle can offer

    // Beside the cards: the select control's caption ("SELECT", "SELECTED"), the frame
    // of the card on view, the menu (its balances) and its stage, and the gem payment
    // that offers more gems when they are too few.
    Label* selectText = nullptr;
    std::vector<GameObject*> viewedFrames;
    GameObject* priceRow = nullptr;  // hidden, and ownedText shown, for an owned hero
    Label* ownedText = nullptr;      // "OWNED", "IN USE"
    Label* buyPrice = nullptr;       // the price on the buy control, with its currency's sign
    Transform* buyPriceType = nullptr;
    MenuManager* _menuManager = nullptr;
    MenuShowcase* _showcase = nullptr;
    InstGemsAdd* _instGemsAdd = nullptr;

    // Wires the cards and the select control; refreshes every card; hero 0 is owned.
    void Init();
    void ChooseCard(int id);
    // Makes the hero on view the chosen one, if he is owned.
    void Select();
    // Buys the hero on view, if he is not owned yet and the balance pays for him.
    void Buy();

    void OnCreated() override;
    void OnEnabled() override;

private:
    void Refresh();
    void ShowBalances();
    bool _wired = false;
};

}  // namespace wg
