#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/profile/JSONSaver.h"

namespace wg {

class Button;
class GameObject;
class Image;
class Label;
class MenuManager;
class Slider;
struct HeroData;
struct ShopData;
struct UpgradePerLevel;

// The upgrade shop: ten lasting upgrades of the hero and his weapons bought with
// coins. It shows each upgrade's owned level on its button and the name, text,
// picture, level and price of the chosen one, with a buy button that looks usable
// only while the upgrade is below its maximum and affordable. A purchase raises the
// level in the shared ShopData, which every later match reads, and writes the coins
// and the level to the profile file together.
class ShopController : public Component {
public:
    // One upgrade's button and the parts of it the shop changes.
    struct Cell {
        Button* button = nullptr;
        GameObject* effect = nullptr;     // shown for a moment after a purchase
        Image* icon = nullptr;            // the picture copied to the chosen upgrade's view
        GameObject* highlight = nullptr;  // the frame of the chosen button
        Label* level = nullptr;           // "Lvl.3"
    };

    // One row of the shop: what an upgrade is called, what it promises, where its
    // level lives and what its increment is.
    struct Row {
        const char* title;
        // The description with "{}" where the increment goes, as a plain amount or a
        // percentage of the base.
        const char* descr;
        std::int32_t ShopData::*level;
        int ShopController::*maxLevel;  // null: move speed, whose maximum is kMaxLvlSpeed
        JSONSaver::DataTypes dataType;
        Cell ShopController::*cell;
        float UpgradePerLevel::*increment;
        bool percent;
    };
    static const std::vector<Row>& Rows();
    static constexpr int kMaxLvlSpeed = 3;

    // The chosen upgrade's view.
    Label* _upgradeName = nullptr;
    Label* _upgradeDescr = nullptr;
    Label* _upgradeCost = nullptr;
    Label* _upgradeLevel = nullptr;  // "Lvl.3 / 30"
    Slider* _levelBar = nullptr;     // the level of its maximum
    Label* _gainNow = nullptr;       // what the owned levels add: "+60", "+30%"
    Label* _gainNext = nullptr;      // and with the next one
    Image* _chosenImage = nullptr;

    ShopData* _shopData = nullptr;
    const HeroData* _heroData = nullptr;  // no rule of the shop reads it
    const UpgradePerLevel* _upgradesData = nullptr;
    MenuManager* _menuManager = nullptr;

    Cell _hp, _regen, _speed, _armor, _damage, _attackSpeed, _rotate, _hitForce, _xp, _coins;
    Button* _select = nullptr;  // buys the chosen upgrade
    GameObject* _canBuyBut = nullptr;
    GameObject* _noCanBuyBut = nullptr;
    Label* _noCanBuyWhy = nullptr;  // "MAX LEVEL" or "NOT ENOUGH COINS" on the unusable look
    // The first-play tutorial's pointer at the health purchase (hidden by any
    // purchase); the press of its bubble is BuyTutor.
    GameObject* _tutorPointer = nullptr;
    Button* _tutorBuy = nullptr;

    int maxLvlHP = 30;
    int maxLvlReg = 10;
    int maxLvlArm = 30;
    int maxLvlDam = 30;
    int maxLvlAttSpeed = 30;
    int maxLvlRotate = 30;
    int maxLvlHitForce = 10;
    int maxLvlXP = 30;
    int maxLvlCoins = 30;

    std::vector<Cell*> _buttons;  // in the order of Rows()
    Cell* _chosenButton = nullptr;
    std::int64_t _chosenPrice = 0;

    // Coins for the next level after `ownedLevel`: 20, 50, 150, 300, 900, 1500, 5000,
    // then 12500 for each level past 6.
    static std::int64_t Price(int ownedLevel);
    // A row's description with its increment from the records: "Increase health by 20
    // per level".
    static std::string Describe(const Row& row, const UpgradePerLevel& upgrades);
    // What `level` levels of a row add: "+60", "+0.9 HP/s", "+30%".
    static std::string Gain(const Row& row, const UpgradePerLevel& upgrades, int level);

    int MaxLevel(const Row& row) const;
    // Copies the ten levels of the profile file into ShopData and shows them.
    void InitLevels();
    void ShowLevel(Cell& cell, int level);
    void ChooseUpgrade(Button* but);
    void HighlightBut(Button* but);
    void DrawInfoOnChoose(const std::string& name, const std::string& descr, int level, int maxLevel,
                          const Image* icon);
    // The buy button: buys the next level of the chosen upgrade.
    void SelectUpgrade();
    // Buys the next level of one upgrade if it is below `maxLevel` and the coins pay
    // for it; true when bought.
    bool UpgradeField(std::int32_t& curlevel, int maxLevel, Cell& cell, JSONSaver::DataTypes dataType);
    // The tutorial's purchase of the first health level, on the same terms as any other.
    void BuyTutor(Button* button);

    void OnFirstActive() override;

private:
    Routine ShowEffect(GameObject* go);
    const Row* RowOf(const Button* but) const;
};

}  // namespace wg
