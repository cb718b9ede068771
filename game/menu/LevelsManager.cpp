/*
 * Draws the first chapter's level view from the unlocked and chosen levels in the profile. The map
 * and the button row are children of one parent, told apart only by position, so their order
 * matters. The sliders are set at each enabling, but the map and highlight are drawn at creation
 * and afterwards only when another object calls for them.
 */
#include "game/menu/LevelsManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/profile/PrefsManager.h"

namespace wg {

void LevelsManager::OnCreated() {
    UpdateLevelView();
    ChooseLevel();
}

void LevelsManager::OnEnabled() {
    if (charter1Slider)
        charter1Slider->SetValue(static_cast<float>(PrefsManager::GetUnlockedLevelCharter1()));
    if (charter2Slider)
        charter2Slider->SetValue(static_cast<float>(PrefsManager::GetUnlockedLevelCharter2()));
}

void LevelsManager::UpdateLevelView() {
    if (!parent || parent->childCount() == 0) return;
    // The last child is the button row, so six children mean five maps, at indexes 0 to 4.
    const int maps = parent->childCount() - 1;
    // An edited profile may hold a value past the maps: the nearest one stands for it.
    _curLevel = std::clamp(PrefsManager::GetUnlockedLevelCharter1(), 0, std::max(0, maps - 1));
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->SetActive(false);
    // Without maps, child 0 would be the button row itself, which the next line shows anyway.
    if (maps > 0) parent->GetChild(_curLevel)->SetActive(true);
    parent->GetChild(maps)->SetActive(true);
}

void LevelsManager::ChooseLevel() {
    if (!parent || parent->childCount() == 0) return;
    GameObject& row = *parent->GetChild(parent->childCount() - 1);
    // All highlights go out first, so at most one is lit afterwards; a button without children has
    // none.
    for (int i = 0; i < row.childCount(); ++i)
        if (GameObject* button = row.GetChild(i); button->childCount() > 0)
            button->GetChild(0)->SetActive(false);
    const int chosen = PrefsManager::GetChosenLevelCharter1();
    // Chosen level 4 is the finished chapter, which replays its last level.
    const int shown = std::clamp(chosen, 0, 3);
    // A row too short for the chosen level lights nothing, though the label is still written.
    if (shown < row.childCount() && row.GetChild(shown)->childCount() > 0)
        row.GetChild(shown)->GetChild(0)->SetActive(true);
    if (_levelText) _levelText->SetText("Charter 1-" + std::to_string(shown + 1) + "\nLava Cave");
}

}  // namespace wg
