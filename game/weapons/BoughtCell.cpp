/*
 * Shows or empties one cell by switching its objects; unset ones are skipped.
 */
#include "game/weapons/BoughtCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace wg {

namespace {
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// Level 1 or lower shows one star, 2 two, 3 and above three. Hiding first lets a cell go down a
// level.
void BoughtCell::ShowLevel(int level) {
    if (image) Show(&image->gameObject(), true);
    Show(_star2, false);
    Show(_star3, false);
    Show(_star1, true);
    if (level >= 2) Show(_star2, true);
    if (level > 2) Show(_star3, true);
}

void BoughtCell::Reset() {
    Show(_star1, false);
    Show(_star2, false);
    Show(_star3, false);
    if (image) Show(&image->gameObject(), false);
}

}  // namespace wg
