#include "game/enemies/DamageText.h"

#include "game/core/Ticker.h"

namespace wg {

void DamageText::OnCreated() {}
void DamageText::OnEnabled() { Ticker::OnTick += TickDelegate::Bind<DamageText, &DamageText::UpdateLogic>(this); }
void DamageText::OnDisabled() { Ticker::OnTick -= TickDelegate::Bind<DamageText, &DamageText::UpdateLogic>(this); }
void DamageText::UpdateLogic() {}
void DamageText::Show(float, bool) {}
void DamageText::Stop() {}
std::string DamageText::Format(float, bool) { return {}; }
glm::vec4 DamageText::Colour(bool) { return glm::vec4(1.0f); }
Routine DamageText::ShowCor() { co_return; }

}  // namespace wg
