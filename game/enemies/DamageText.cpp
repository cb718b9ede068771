#include "game/enemies/DamageText.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/Ticker.h"
#include "game/enemies/BossController.h"

namespace wg {

void DamageText::OnCreated() {
    text = GetComponentInChildren<Label>(true);
    goTop = GetComponentInParent<BossController>() ? 10 : 6;
}

void DamageText::OnEnabled() { Ticker::OnTick += TickDelegate::Bind<DamageText, &DamageText::UpdateLogic>(this); }

void DamageText::OnDisabled() {
    Ticker::OnTick -= TickDelegate::Bind<DamageText, &DamageText::UpdateLogic>(this);
    // The runtime stops our routines on disabling anyway; forget the id too.
    _showRoutine = 0;
}

void DamageText::UpdateLogic() { transform().SetRotation(QuatFromEuler(_rotation)); }

std::string DamageText::Format(float dam, bool crit) {
    // lrint follows the rounding mode, to-nearest-even unless someone changed it.
    long whole = std::lrint(dam);
    std::string number = std::to_string(whole);
    return crit ? "Crit!\n" + number : number;
}

glm::vec4 DamageText::Colour(bool crit) {
    return crit ? glm::vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f) : glm::vec4(1.0f);
}

bool DamageText::showing() const { return gameObject().activeSelf(); }

void DamageText::Show(float dam, bool crit) {
    GameObject* parent = gameObject().parent();
    if (showing() || (parent && !parent->activeInHierarchy())) return;
    shownColor = Colour(crit);
    shownText = Format(dam, crit);
    if (text) {
        text->text = shownText;
        text->color = shownColor;
    }
    gameObject().SetActive(true);
    if (isActiveAndEnabled()) _showRoutine = StartRoutine(ShowCor());
}

void DamageText::Stop() {
    if (_showRoutine) StopRoutine(_showRoutine);
    _showRoutine = 0;
    gameObject().SetActive(false);
}

Routine DamageText::ShowCor() {
    GameObject* parent = gameObject().parent();
    glm::vec3 base = parent ? parent->transform().position() : transform().position();
    initPos = base + glm::vec3(0.0f, static_cast<float>(goTop), 0.0f);
    float elapsed = 0.0f;
    for (;;) {
        if (elapsed >= kShowTime) {
            _showRoutine = 0;
            gameObject().SetActive(false);
            co_return;
        }
        transform().SetPosition(initPos);
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
}

}  // namespace wg
