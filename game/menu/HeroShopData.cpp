#include "game/menu/HeroShopData.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "game/hero/HeroContentReader.h"
#include "game/hero/HeroManager.h"
#include "game/profile/PrefsManager.h"

namespace wg {

namespace {

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool HeroShopData::Owned() const {
    return id == 0 || Settings::GetInt(PrefsManager::HeroOwnedKey(id), 0) == 1;
}

void HeroShopData::Init() {
    // A stored id that names no hero plays hero 0, so his card shows as the chosen one.
    if (HeroManager::StoredHero(HeroContentReader::kHeroes) == id)
        Choose();
    else
        UnChoose();
    if (Owned()) RemovePrice();
}

void HeroShopData::Choose() {
    Show(chooseBG, true);
    Show(unchooseBG, false);
    if (ownedText) ownedText->SetText("IN USE");
}

void HeroShopData::UnChoose() {
    Show(chooseBG, false);
    Show(unchooseBG, true);
    if (ownedText) ownedText->SetText("OWNED");
}

void HeroShopData::RemovePrice() {
    Show(priceOnCard, false);
}

}  // namespace wg
