/*
 * Copies the hero's health into a slider whenever the static health event fires, keeping the last
 * values when there is no hero.
 */
#include "game/hero/HPSlider.h"

#include "engine/ui/Slider.h"
#include "game/hero/PlayerMoveController.h"

namespace wg {

void HPSlider::OnFirstActive() {
    _slider = GetComponent<Slider>();
    PlayerMoveController::healthChange.AddListener(*this, [this] { UpdateHealth(); });
    // The listener hears only later changes, so the bar is filled once here.
    UpdateHealth();
}

void HPSlider::UpdateHealth() {
    const PlayerMoveController* hero = PlayerMoveController::Instance;
    if (!hero) return;
    _maxHealth = hero->_maxHealth;
    _curHealth = hero->_curHealth;
    if (!_slider) return;
    _slider->SetMaxValue(_maxHealth);
    _slider->SetValue(_curHealth);
}

}  // namespace wg
