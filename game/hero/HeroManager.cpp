/*
 * Turns the stored hero id into a visible model and a starting weapon. OnCreated settles heroId
 * first, because ChooseSkin indexes heroModels with it and ChooseWeapon logs it.
 */
#include "game/hero/HeroManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/hero/PlayerMoveController.h"
#include "game/profile/PrefsManager.h"
#include "game/weapons/StartingWeapon.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponTypeParent.h"

namespace wg {

int HeroManager::StoredHero(int count) {
    const int stored = Settings::GetInt(PrefsManager::Keys::hero, 0);
    // With four heroes a stored 3 stays 3, while 4 or -1 gives 0.
    return stored >= 0 && stored < count ? stored : 0;
}

void HeroManager::OnCreated() {
    heroId = static_cast<float>(StoredHero(static_cast<int>(heroModels.size())));
    ChooseSkin();
    ChooseWeapon();
}

void HeroManager::ChooseSkin() {
    // StoredHero returns 0 even for a count of 0, so an empty list must stop here before it is
    // indexed.
    if (heroModels.empty()) return;
    for (GameObject* model : heroModels) model->SetActive(false);
    GameObject& chosen = *heroModels[static_cast<std::size_t>(heroId)];
    chosen.SetActive(true);
    if (hero) hero->_meshObj = &chosen;
}

void HeroManager::ChooseWeapon() {
    if (!hero || !weapons) return;
    if (WeaponTypeParent* weapon = StartingWeapon::Choose(*hero, *weapons))
        Log::Info("Hero " + std::to_string(static_cast<int>(heroId)) + " starts with " + weapon->id);
}

}  // namespace wg
