#include "game/enemies/EnemyHPSlider.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/ui/Slider.h"
#include "game/core/Ticker.h"

namespace wg {

void EnemyHPSlider::OnCreated() {
    if (!_canvas) _canvas = &gameObject();
    if (!_slider) _slider = GetComponentInChildren<Slider>(true);
}

void EnemyHPSlider::OnEnabled() {
    Ticker::OnTick += TickDelegate::Bind<EnemyHPSlider, &EnemyHPSlider::UpdateLogic>(this);
}

void EnemyHPSlider::OnDisabled() {
    Ticker::OnTick -= TickDelegate::Bind<EnemyHPSlider, &EnemyHPSlider::UpdateLogic>(this);
}

void EnemyHPSlider::UpdateLogic() {
    if (_canvas) _canvas->transform().SetRotation(QuatFromEuler(_rotation));
}

void EnemyHPSlider::SetValue(float value) {
    _value = std::clamp(value, 0.0f, kMax);
    // Looked up here too: a bar first shown by its value has not been created yet.
    if (!_slider) _slider = GetComponentInChildren<Slider>(true);
    if (_slider) _slider->SetValue(_value);
}

void EnemyHPSlider::Show(bool shown) { gameObject().SetActive(shown); }

}  // namespace wg
