#include "game/menu/InstGemsAdd.h"

#include "engine/core/GameObject.h"
#include "game/profile/PrefsManager.h"

namespace wg {

bool InstGemsAdd::SpendGems(int price) {
    if (PrefsManager::GetGems() < price) {
        if (addGemsScreen) addGemsScreen->SetActive(true);
        return false;
    }
    PrefsManager::ChangeGems(-price);
    return true;
}

}  // namespace wg
