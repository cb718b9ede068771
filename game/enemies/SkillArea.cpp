#include "game/enemies/SkillArea.h"

namespace wg {

void SkillArea::OnFirstActive() {}
void SkillArea::OnTriggerStay(Collider&) {}

}  // namespace wg
