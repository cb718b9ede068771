/*
 * Fills one weapon card from a WeaponInfo, skipping widgets whose pointer is null.
 */
#include "game/weapons/WeaponPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wg {

namespace {
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void WeaponPanel::UpdateCard(const WeaponInfo& info) {
    if (_image) _image->picture = Picture::Named(info.Image);
    if (_name) _name->SetText(info.Name);
    if (_descr) _descr->SetText(WeaponInfo::ShownText(info.Descr));
    // Both stars are cleared first so that none lingers from an earlier card: level 2 lights one,
    // level 3 both, and level 1 shows the new label instead.
    Show(_star1, false);
    Show(_star2, false);
    if (info.Level - 1 > 0) {
        Show(_star1, true);
        Show(_newLabel, false);
    }
    if (info.Level - 1 > 1) {
        Show(_star2, true);
        Show(_newLabel, false);
    }
    if (info.Level == 1) Show(_newLabel, true);
}

}  // namespace wg
