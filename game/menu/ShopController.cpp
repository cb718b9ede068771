/*
 * Sells permanent upgrades for coins, driven by one table that ties each upgrade's texts, owned
 * level, ceiling, saved field and widgets together. The first activation connects the buttons,
 * reads the saved levels and puts health on view. Pressing an upgrade only selects and describes
 * it; the separate select button buys whatever _chosenButton points to. Both that purchase and the
 * tutorial's go through UpgradeField, which checks ceiling and price, records the purchase in the
 * profile, and only then raises the level in memory and redraws.
 */
#include "game/menu/ShopController.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/menu/MenuManager.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/ShopData.h"
#include "game/profile/UpgradePerLevel.h"

namespace wg {

namespace {

using DT = JSONSaver::DataTypes;
using SC = ShopController;

// Lets the callers pass widgets that were never assigned.
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// 20, 0.3, 10: as short as the number allows.
std::string Amount(float value) {
    // Four significant digits hide float noise, so 0.05f * 100 reads 5, and trailing zeros are
    // dropped. From 10000 up the stream would switch to the form 1e+04.
    std::ostringstream text;
    text << std::setprecision(4) << value;
    return text.str();
}

}  // namespace

const std::vector<ShopController::Row>& ShopController::Rows() {
    // The entries are pointers to members, not to one shop's widgets, so a single table serves any
    // controller. A null ceiling means kMaxLvlSpeed, and the last flag marks increments stored as
    // fractions and displayed as percentages.
    static const std::vector<Row> rows = {
        {"HEALTH", "Increase health by {} per level", &ShopData::heroMaxHealthLevel, &SC::maxLvlHP,
         DT::heroMaxHealthLevel, &SC::_hp, &UpgradePerLevel::MaxHealth, false},
        {"REGENERATION", "Increase regeneration by {} HP/second per level", &ShopData::heroRegenerateLevel,
         &SC::maxLvlReg, DT::heroRegenerateLevel, &SC::_regen, &UpgradePerLevel::Regenerate, false},
        {"MOVE SPEED", "Increase move speed by {}% per level", &ShopData::heroSpeedLevel, nullptr,
         DT::heroSpeedLevel, &SC::_speed, &UpgradePerLevel::Speed, true},
        {"ARMOR", "Increase armor by {}% per level", &ShopData::heroDefenceLevel, &SC::maxLvlArm,
         DT::heroDefenceLevel, &SC::_armor, &UpgradePerLevel::Defence, true},
        {"DAMAGE", "Increase damage by {}% per level", &ShopData::weapDamageLevel, &SC::maxLvlDam,
         DT::weapDamageLevel, &SC::_damage, &UpgradePerLevel::Damage, true},
        {"ATTACK SPEED", "Increase attack speed by {}% per level", &ShopData::weapAttackSpeedLevel,
         &SC::maxLvlAttSpeed, DT::weapAttackSpeedLevel, &SC::_attackSpeed, &UpgradePerLevel::AttackSpeed,
         true},
        {"ROTATION", "Increase speed of rotating weapons by {}% per level",
         &ShopData::weapMultiplRotationLevel, &SC::maxLvlRotate, DT::weapMultiplRotationLevel, &SC::_rotate,
         &UpgradePerLevel::MultiplRotation, true},
        {"HIT FORCE", "Increase force of pushing enemies by {}% per level", &ShopData::weapHitForceLevel,
         &SC::maxLvlHitForce, DT::weapHitForceLevel, &SC::_hitForce, &UpgradePerLevel::HitForce, true},
        {"EXPERIENCE", "Increase amount of collected XP by {}% per level",
         &ShopData::heroMultiplyXpReceivedLevel, &SC::maxLvlXP, DT::heroMultiplyXpReceivedLevel, &SC::_xp,
         &UpgradePerLevel::MultiplyXpReceived, true},
        {"COINS", "Increase amount of collected coins by {}% per level",
         &ShopData::heroMultiplyCoinCollectLevel, &SC::maxLvlCoins, DT::heroMultiplyCoinCollectLevel,
         &SC::_coins, &UpgradePerLevel::MultiplyCoinCollect, true},
    };
    return rows;
}

// The price of the next level, given the level owned. The table covers owned levels 0 to 6, from
// 20 to 5000; after that it grows by 12500 a level: 12500 at 7, 25000 at 8.
std::int64_t ShopController::Price(int ownedLevel) {
    static constexpr std::int64_t kFirst[] = {20, 50, 150, 300, 900, 1500, 5000};
    if (ownedLevel < 0) ownedLevel = 0;  // an edited file: the first price
    if (ownedLevel < 7) return kFirst[ownedLevel];
    // Widened to 64 bits before the multiplication, so a huge level from the file cannot overflow
    // int.
    return (std::int64_t{ownedLevel} - 6) * 12500;
}

std::string ShopController::Describe(const Row& row, const UpgradePerLevel& upgrades) {
    const float increment = upgrades.*row.increment;
    std::string text = row.descr;
    // Every description in the table must contain "{}": without it find returns npos and replace
    // throws.
    text.replace(text.find("{}"), 2, Amount(row.percent ? increment * 100.0f : increment));
    return text;
}

// The total bonus at a level, not the step: an increment of 0.05 at level 3 gives "+15%", and a
// flat 20 gives "+60". Negative levels count as 0.
std::string ShopController::Gain(const Row& row, const UpgradePerLevel& upgrades, int level) {
    const float added = static_cast<float>(std::max(level, 0)) * (upgrades.*row.increment);
    if (row.percent) return "+" + Amount(added * 100.0f) + "%";
    return "+" + Amount(added) + (row.increment == &UpgradePerLevel::Regenerate ? " HP/s" : "");
}

int ShopController::MaxLevel(const Row& row) const {
    return row.maxLevel ? this->*row.maxLevel : kMaxLvlSpeed;
}

void ShopController::OnFirstActive() {
    // A ShopData assigned beforehand is kept; the shared one is only the fallback.
    if (!_shopData) _shopData = &ShopData::Shared();
    _buttons.clear();
    for (const Row& row : Rows()) {
        Cell& cell = this->*row.cell;
        _buttons.push_back(&cell);
        if (Button* button = cell.button)
            button->onClick.AddListener(*this, [this, button] { ChooseUpgrade(button); });
    }
    if (_select) _select->onClick.AddListener(*this, [this] { SelectUpgrade(); });
    if (_tutorBuy) _tutorBuy->onClick.AddListener(*this, [this] { BuyTutor(_hp.button); });
    // Levels are loaded before the first selection, because ChooseUpgrade draws the owned level
    // and its price from them.
    InitLevels();
    ChooseUpgrade(_hp.button);
}

void ShopController::InitLevels() {
    // With no record to load, the levels already in memory stay and are shown.
    if (const std::optional<GameData> record = JSONSaver::LoadJsonFromFile())
        _shopData->CopyLevelsFrom(*record);
    for (const Row& row : Rows()) ShowLevel(this->*row.cell, _shopData->*row.level);
}

void ShopController::ShowLevel(Cell& cell, int level) {
    // At level 0 the label is left as it is, so this shows a level but does not hide one again.
    if (level <= 0 || !cell.level) return;
    cell.level->gameObject().SetActive(true);
    cell.level->SetText("Lvl." + std::to_string(level));
}

const ShopController::Row* ShopController::RowOf(const Button* but) const {
    for (const Row& row : Rows())
        if (but && (this->*row.cell).button == but) return &row;
    return nullptr;
}

// All highlights are cleared first, so a button outside the table, or null, leaves none lit.
void ShopController::HighlightBut(Button* but) {
    for (Cell* cell : _buttons) Show(cell->highlight, false);
    if (const Row* row = RowOf(but)) Show((this->*row->cell).highlight, true);
}

void ShopController::ChooseUpgrade(Button* but) {
    HighlightBut(but);
    if (const Row* row = RowOf(but)) {
        static const UpgradePerLevel kNone{};
        // Without upgrade data the default increments stand in, so the panel can still be drawn.
        const UpgradePerLevel& upgrades = _upgradesData ? *_upgradesData : kNone;
        const int level = _shopData->*row->level;
        const int maxLevel = MaxLevel(*row);
        DrawInfoOnChoose(row->title, Describe(*row, upgrades), level, maxLevel, (this->*row->cell).icon);
        if (_levelBar) {
            // The range goes first, so the level is set against this upgrade's ceiling and not the
            // previous one's.
            _levelBar->SetMaxValue(static_cast<float>(maxLevel));
            _levelBar->SetValue(static_cast<float>(level));
        }
        if (_gainNow) _gainNow->SetText(Gain(*row, upgrades, level));
        // At the ceiling there is no next level to preview.
        if (_gainNext) _gainNext->SetText(level < maxLevel ? Gain(*row, upgrades, level + 1) : "MAX");
        _chosenButton = &(this->*row->cell);
    } else {
        _chosenButton = nullptr;
    }
}

void ShopController::DrawInfoOnChoose(const std::string& name, const std::string& descr, int level,
                                      int maxLevel, const Image* icon) {
    if (_upgradeName) _upgradeName->SetText(name);
    if (_upgradeDescr) _upgradeDescr->SetText(descr);
    if (_chosenImage && icon) _chosenImage->picture = icon->picture;
    if (_upgradeLevel)
        _upgradeLevel->SetText("Lvl." + std::to_string(level) + " / " + std::to_string(maxLevel));
    _chosenPrice = Price(level);
    if (_upgradeCost) _upgradeCost->SetText(std::to_string(_chosenPrice));
    // The two button states are exact opposites, so one of them shows at a time. Reaching the
    // ceiling wins over lacking coins in the caption: at level 2 with 149 coins the price of 150
    // gives "NOT ENOUGH COINS", but at the ceiling it reads "MAX LEVEL" whatever the balance.
    const bool maxed = level >= maxLevel;
    const bool affordable = _chosenPrice <= PrefsManager::GetCoins();
    Show(_canBuyBut, affordable && !maxed);
    Show(_noCanBuyBut, !affordable || maxed);
    if (_noCanBuyWhy) _noCanBuyWhy->SetText(maxed ? "MAX LEVEL" : affordable ? "" : "NOT ENOUGH COINS");
}

// Finds the row by the address of its cell. With nothing chosen no address matches, and nothing is
// bought.
void ShopController::SelectUpgrade() {
    for (const Row& row : Rows()) {
        Cell& cell = this->*row.cell;
        if (&cell != _chosenButton) continue;
        UpgradeField(_shopData->*row.level, MaxLevel(row), cell, row.dataType);
        return;
    }
}

// Returns whether the level was bought. curlevel refers to the field in _shopData itself, so
// raising it here is what the rest of the shop sees. With level 1 owned, the call charges 50 and
// stores level 2.
bool ShopController::UpgradeField(std::int32_t& curlevel, int maxLevel, Cell& cell,
                                  JSONSaver::DataTypes dataType) {
    if (curlevel > maxLevel - 1) return false;
    // The price of the level owned now, whichever upgrade is on view.
    const std::int64_t price = Price(curlevel);
    // The second test protects the cast to int below, since prices are 64-bit.
    if (price > PrefsManager::GetCoins() || price > std::numeric_limits<int>::max()) return false;
    const int level = curlevel + 1;
    // The profile comes first: if it refuses, the level in memory, the labels and the balances all
    // stay as they were.
    if (!PrefsManager::BuyUpgrade(static_cast<int>(price), dataType, level)) return false;
    curlevel = level;
    ++_shopData->priceModif;
    if (cell.effect) StartRoutine(ShowEffect(cell.effect));
    ShowLevel(cell, level);
    Show(_tutorPointer, false);
    if (_menuManager) _menuManager->UpdateBalances();
    // Redraws the upgrade on view, since the smaller balance can make it unaffordable even when
    // the tutorial bought a different one.
    ChooseUpgrade(_chosenButton ? _chosenButton->button : nullptr);
    return true;
}

void ShopController::BuyTutor(Button* button) {
    // The tutorial buys the first health level only, and pays for it like anyone.
    if (button == _hp.button && _shopData->heroMaxHealthLevel == 0)
        UpgradeField(_shopData->heroMaxHealthLevel, maxLvlHP, _hp, DT::heroMaxHealthLevel);
    // Hidden on every path, including when the purchase was refused.
    Show(_tutorPointer, false);
}

// The caller checks go for null. It is used again after the one-second wait, so it has to outlive
// that wait.
Routine ShopController::ShowEffect(GameObject* go) {
    go->SetActive(true);
    co_await WaitForSeconds{1.0f};
    go->SetActive(false);
}

}  // namespace wg
