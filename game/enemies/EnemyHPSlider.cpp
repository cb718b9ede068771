/*
 * Keeps a bar's value and shown flag, and lists or unlists it with EnemyFeedback as it is shown,
 * hidden or destroyed, so that no list keeps a pointer to a dead bar.
 */
#include "game/enemies/EnemyHPSlider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyFeedback.h"

namespace wg {

EnemyHPSlider::~EnemyHPSlider() {
    if (_feedback) _feedback->Remove(*this);
}

void EnemyHPSlider::SetValue(float value) {
    _value = std::clamp(value, 0.0f, kMax);
}

void EnemyHPSlider::Show(bool shown) {
    _shown = shown;
    // With no EnemyFeedback yet, the bar is flagged as shown but stays unlisted until the next
    // Show(true).
    if (shown && !_feedback && EnemyFeedback::Instance) EnemyFeedback::Instance->Add(*this);
    if (!shown && _feedback) _feedback->Remove(*this);
}

glm::vec3 EnemyHPSlider::anchor() const {
    const glm::vec3 base = _enemy ? _enemy->transform().position() : glm::vec3(0.0f);
    return base + glm::vec3(0.0f, height, 0.0f);
}

glm::vec3 EnemyHPSlider::bodyCentre() const {
    const glm::vec3 base = _enemy ? _enemy->transform().position() : glm::vec3(0.0f);
    return base + glm::vec3(0.0f, height * 0.4f, 0.0f);
}

}  // namespace wg
