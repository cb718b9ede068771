/*
 * Shows the hero's experience and level by listening to his static events. Experience is copied
 * from the hero at each change, while the threshold is worked out here, so each level-up event
 * must arrive exactly once for the bar to stay in step.
 */
#include "game/hero/XPSlider.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/hero/PlayerMoveController.h"

namespace wg {

void XPSlider::OnFirstActive() {
    _slider = GetComponent<Slider>();
    _level = GetComponentInChildren<Label>(true);
    PlayerMoveController::xpChange.AddListener(*this, [this] { UpdateXP(); });
    PlayerMoveController::levelUpChange.AddListener(*this, [this] { LevelUp(); });
    PlayerMoveController::getMaxLevel.AddListener(*this, [this] { GetMaxLevel(); });
    _maxXP = 50.0f;
    _curXP = 0.0f;
    if (_slider) {
        _slider->SetMaxValue(_maxXP);
        _slider->SetValue(_curXP);
    }
    if (_level) _level->SetText("1");
}

void XPSlider::UpdateXP() {
    const PlayerMoveController* hero = PlayerMoveController::Instance;
    if (!hero) return;
    _curXP = hero->_curXP;
    if (_slider) _slider->SetValue(_curXP);
}

void XPSlider::LevelUp() {
    const PlayerMoveController* hero = PlayerMoveController::Instance;
    if (!hero) return;
    // Uses the hero's level as it stands when the event arrives: at level 2, 50 grows to 100, then
    // at level 3 to 175.
    _maxXP += hero->_level * 25.0f;
    _curXP = 0.0f;
    if (_slider) {
        _slider->SetMaxValue(_maxXP);
        _slider->SetValue(_curXP);
    }
    if (_level) _level->SetText(std::to_string(static_cast<int>(hero->_level)));
}

void XPSlider::GetMaxLevel() {
    if (_level) _level->SetText("MAX");
}

}  // namespace wg
