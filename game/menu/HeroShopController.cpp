/*
 * Runs the hero shop: looking at a hero, buying him and selecting him. The card buttons lead to
 * ChooseCard, which sets mainId and choosenCard together and redraws the large view; Select and
 * Buy then act on that card. Ownership and the hero in use live in the stored settings, so both
 * methods write there first and redraw through ChooseCard afterwards.
 */
#include "game/menu/HeroShopController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hero/HeroManager.h"
#include "game/menu/HeroShopData.h"
#include "game/menu/InstGemsAdd.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuShowcase.h"
#include "game/profile/PrefsManager.h"
#include "game/weapons/WeaponsList.h"

namespace wg {

namespace {

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Shows child `shown` of a two-state transform and hides the other.
void ShowChild(Transform* parent, int shown) {
    if (!parent) return;
    // An index that matches no child hides them all.
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i).gameObject().SetActive(i == shown);
}

HeroShopData* CardOf(Button* button) {
    return button ? button->GetComponent<HeroShopData>() : nullptr;
}

}  // namespace

void HeroShopController::OnCreated() {
    Init();
}

void HeroShopController::OnEnabled() {
    Refresh();
    // The shop opens on the hero who fights.
    ChooseCard(HeroManager::StoredHero(static_cast<int>(heroesButtons.size())));
    ShowBalances();
}

void HeroShopController::Init() {
    // Init can be called again, and a second set of listeners would run Select or Buy twice for
    // one press.
    if (!_wired) {
        _wired = true;
        if (select) select->onClick.AddListener(*this, [this] { Select(); });
        if (buy) buy->onClick.AddListener(*this, [this] { Buy(); });
        // Each listener keeps the card's id as it was at wiring, and ChooseCard uses that id as an
        // index into heroesButtons, so a card's id must equal its place in the list.
        for (Button* button : heroesButtons)
            if (HeroShopData* card = CardOf(button))
                button->onClick.AddListener(*this, [this, id = card->id] { ChooseCard(id); });
    }
    // Outside the wiring guard, so each Init writes hero 0's ownership again, even after the
    // settings were cleared.
    Settings::SetInt(PrefsManager::HeroOwnedKey(0), 1);
    Refresh();
}

void HeroShopController::Refresh() {
    for (Button* button : heroesButtons)
        if (HeroShopData* card = CardOf(button)) card->Init();
}

void HeroShopController::ShowBalances() {
    for (Label* label : coins)
        if (label) label->SetText(std::to_string(PrefsManager::GetCoins()));
    for (Label* label : gems)
        if (label) label->SetText(std::to_string(PrefsManager::GetGems()));
    if (_menuManager) _menuManager->UpdateBalances();
}

void HeroShopController::ChooseCard(int id) {
    // An id without a card leaves the hero on view unchanged.
    if (id < 0 || id >= static_cast<int>(heroesButtons.size())) return;
    HeroShopData* card = CardOf(heroesButtons[static_cast<std::size_t>(id)]);
    if (!card) return;
    mainId = id;
    choosenCard = card;
    if (mainImage) mainImage->picture = card->sprite;
    if (mainName) mainName->SetText(card->name);
    if (priceText) priceText->SetText(std::to_string(card->price));
    if (mainSkillImage) mainSkillImage->picture = card->skillSprite;
    if (mainWeapImage) mainWeapImage->picture = card->weaponSprite;
    if (mainSkillName) mainSkillName->SetText(card->skillName);
    if (mainWeapName) mainWeapName->SetText(card->weaponName);
    priceType = card->priceType;
    ShowChild(priceTypeBut, priceType == PriceType::Gems ? 1 : 0);
    // Every card takes its marks from the stored settings again, so the cards and the large view
    // agree.
    Refresh();
    for (std::size_t i = 0; i < viewedFrames.size(); ++i) Show(viewedFrames[i], static_cast<int>(i) == id);
    const bool owned = card->Owned();
    ShowChild(buyButtonParent, owned ? 1 : 0);
    // The hero in use is read from the settings, because the one on view may only be looked at.
    // With hero 0 stored and card 2 opened, chosen is false and the select control stays usable.
    const bool chosen = HeroManager::StoredHero(static_cast<int>(heroesButtons.size())) == id;
    if (select) select->interactable = !chosen;
    if (selectText) selectText->SetText(chosen ? "SELECTED" : "SELECT");
    Show(priceRow, !owned);
    if (ownedText) {
        ownedText->gameObject().SetActive(owned);
        ownedText->SetText(chosen ? "IN USE" : "OWNED");
    }
    if (buyPrice) buyPrice->SetText(std::to_string(card->price));
    ShowChild(buyPriceType, priceType == PriceType::Gems ? 1 : 0);
    if (_showcase) _showcase->ShowHero(id);
}

void HeroShopController::Select() {
    if (!choosenCard || !choosenCard->Owned()) return;
    for (Button* button : heroesButtons)
        if (HeroShopData* card = CardOf(button)) card->UnChoose();
    choosenCard->Choose();
    // Stored before ChooseCard runs, because its Refresh marks the cards from this setting and
    // would otherwise put the mark back on the previous hero.
    Settings::SetInt(PrefsManager::Keys::hero, mainId);
    ChooseCard(mainId);
}

void HeroShopController::Buy() {
    // A hero already owned stops here, so a repeated press cannot charge for him twice.
    if (!choosenCard || choosenCard->Owned()) return;
    const int price = choosenCard->price;
    // The hero is the player's before the price leaves his balance: a process that dies between
    // the two writes leaves him a hero he did not pay for, never a price paid for nothing.
    const std::string ownedKey = PrefsManager::HeroOwnedKey(choosenCard->id);
    Settings::SetInt(ownedKey, 1);
    // Gem prices go through _instGemsAdd when it is set, since it also offers more gems on a
    // shortfall; coin prices, and gem prices without it, go straight to the profile.
    const bool paid = choosenCard->priceType == PriceType::Gems && _instGemsAdd
                          ? _instGemsAdd->SpendGems(price)
                          : PrefsManager::Pay(choosenCard->priceType, price);
    // A refused payment takes the ownership back. Owned reads a missing key as 0, so deleting it
    // is enough.
    if (!paid) Settings::DeleteKey(ownedKey);
    if (paid) {
        ShowChild(buyButtonParent, 1);
        choosenCard->RemovePrice();
        // The new hero's weapon joins the list once; the search prevents a duplicate entry.
        if (wpl && choosenCard->weaponParent) {
            auto& available = wpl->availableWeapons;
            if (std::find(available.begin(), available.end(), choosenCard->weaponParent) == available.end())
                available.push_back(choosenCard->weaponParent);
        }
        // Redraws the same hero, now owned, with the select control in place of the buy control.
        // The hero in use does not change.
        ChooseCard(mainId);
    }
    ShowBalances();
}

}  // namespace wg
