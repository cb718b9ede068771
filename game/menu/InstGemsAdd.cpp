/*
 * Takes a gem price from the profile or, when the balance is too low, leaves it untouched and
 * opens the offer for more gems.
 */
#include "game/menu/InstGemsAdd.h"

#include "engine/core/GameObject.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/screens/GetGemsScreen.h"

namespace wg {

bool InstGemsAdd::SpendGems(int price) {
    const int balance = PrefsManager::GetGems();
    // A balance equal to the price is enough: 50 gems pay a price of 50 and leave 0, while 49 open
    // the offer.
    if (balance < price) {
        if (auto* screen = addGemsScreen ? addGemsScreen->GetComponent<GetGemsScreen>() : nullptr)
            screen->Offer(price, balance);
        else if (addGemsScreen)
            addGemsScreen->SetActive(true);
        return false;
    }
    PrefsManager::ChangeGems(-price);
    // A payment that goes through answers the notice of one that fell short.
    if (auto* screen = addGemsScreen ? addGemsScreen->GetComponent<GetGemsScreen>() : nullptr)
        screen->Close();
    else if (addGemsScreen)
        addGemsScreen->SetActive(false);
    return true;
}

}  // namespace wg
