/*
 * Fills both chapter cards from the profile in a single pass. Redraw keeps no state of its own, so
 * it can be called at any time and in any order, and it skips controls that are not set.
 */
#include "game/menu/LevelsManagerNew.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/profile/PrefsManager.h"

namespace wg {

namespace {

// The level number a chapter's card shows: the chosen level + 1, at most 4.
int Shown(int chosen) {
    // Stored levels count from 0: a choice of 1 shows as 2, and a choice of 4, past the last
    // level, still shows as 4.
    return std::clamp(chosen + 1, 1, 4);
}

}  // namespace

void LevelsManagerNew::Redraw() {
    const int unlocked1 = PrefsManager::GetUnlockedLevelCharter1();
    const int unlocked2 = PrefsManager::GetUnlockedLevelCharter2();
    if (charter1Slider) charter1Slider->SetValue(static_cast<float>(unlocked1));
    if (charter2Slider) charter2Slider->SetValue(static_cast<float>(unlocked2));
    // Each unlocked step is worth 25 percent, so 3 gives "75%" and 4 gives "100%".
    if (text1) text1->SetText(std::to_string(unlocked1 * 25) + "%");
    if (text2) text2->SetText(std::to_string(unlocked2 * 25) + "%");
    if (name1)
        name1->SetText("Charter 1-" + std::to_string(Shown(PrefsManager::GetChosenLevelCharter1())) +
                       "\nHidden Forest");
    if (name2)
        name2->SetText("Charter 2-" + std::to_string(Shown(PrefsManager::GetChosenLevelCharter2())) +
                       "\nFrozen Island");
    const bool locked = unlocked1 < PrefsManager::kAllLevelsWon;
    // The covers are switched both ways, so they return if the profile's progress is reset.
    for (GameObject* cover : {picUnavail, butUnavail, textUnavail})
        if (cover) cover->SetActive(locked);
}

}  // namespace wg
