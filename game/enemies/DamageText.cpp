/*
 * Keeps the state of one enemy's damage number. Attach must come first, since Show needs the enemy
 * for place and clock. Nothing counts down: showing() and age() compare the clock with the moment
 * of the last Show.
 */
#include "game/enemies/DamageText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemyFeedback.h"

namespace wg {

// Leaves the drawer's list, which would otherwise keep pointing at a destroyed number.
DamageText::~DamageText() {
    if (_feedback) _feedback->Remove(*this);
}

void DamageText::Attach(const GameObject& enemy) {
    _enemy = &enemy;
    goTop = enemy.GetComponentInParent<BossController>() ? 10 : 6;
}

double DamageText::Now() const {
    return _enemy ? _enemy->runtime().clock().gameTime : 0.0;
}

// 2.5 reads "2" and 3.5 reads "4".
std::string DamageText::Format(float dam, bool crit) {
    // lrint follows the rounding mode, to-nearest-even unless someone changed it.
    long whole = std::lrint(dam);
    std::string number = std::to_string(whole);
    return crit ? "Crit!\n" + number : number;
}

glm::vec4 DamageText::Colour(bool crit) {
    return crit ? glm::vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f) : glm::vec4(1.0f);
}

bool DamageText::showing() const {
    return _shown && Now() - _shownAt < kShowTime;
}

float DamageText::age() const {
    return _shown ? static_cast<float>(Now() - _shownAt) : 0.0f;
}

void DamageText::Show(float dam, bool crit) {
    // A hit while a number is up is not displayed; the earlier one runs out its time.
    if (showing() || !_enemy || !_enemy->activeInHierarchy()) return;
    shownColor = Colour(crit);
    shownText = Format(dam, crit);
    // It stays where the hit landed and does not follow the enemy.
    initPos = _enemy->transform().position() + glm::vec3(0.0f, static_cast<float>(goTop), 0.0f);
    _shownAt = Now();
    _shown = true;
    // A number already linked to the drawer is not added again.
    if (!_feedback && EnemyFeedback::Instance) EnemyFeedback::Instance->Add(*this);
}

void DamageText::Stop() {
    _shown = false;
    if (_feedback) _feedback->Remove(*this);
}

}  // namespace wg
