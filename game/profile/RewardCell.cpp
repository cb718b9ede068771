/*
 * Switches a reward cell's scene objects: check and lastBG change together as opposites, choose
 * changes independently, and an unset object is skipped.
 */
#include "game/profile/RewardCell.h"

#include "engine/core/GameObject.h"

namespace wg {

namespace {

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void RewardCell::Choosed() {
    Show(check, true);
    Show(lastBG, false);
}

void RewardCell::UnChoosed() {
    Show(check, false);
    Show(lastBG, true);
}

void RewardCell::ActiveCell() {
    Show(choose, true);
}

void RewardCell::DisActiveCell() {
    Show(choose, false);
}

}  // namespace wg
