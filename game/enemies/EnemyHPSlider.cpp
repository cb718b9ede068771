#include "game/enemies/EnemyHPSlider.h"

#include "game/core/Ticker.h"

namespace wg {

void EnemyHPSlider::OnCreated() {}
void EnemyHPSlider::OnEnabled() { Ticker::OnTick += TickDelegate::Bind<EnemyHPSlider, &EnemyHPSlider::UpdateLogic>(this); }
void EnemyHPSlider::OnDisabled() { Ticker::OnTick -= TickDelegate::Bind<EnemyHPSlider, &EnemyHPSlider::UpdateLogic>(this); }
void EnemyHPSlider::UpdateLogic() {}
void EnemyHPSlider::SetValue(float) {}
float EnemyHPSlider::value() const { return 0.0f; }
float EnemyHPSlider::maxValue() const { return 100.0f; }

}  // namespace wg
