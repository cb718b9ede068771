/*
 * Watches the hero's health and draws a pulsing frame round the screen while it is low. OnFrame
 * reads the hero through Instance, asks Warns, and turns the beat and the missing health into
 * _strength; Draw then only scales the frame's opacity by it. The heart is a separate object that
 * OnFrame switches and scales itself.
 */
#include "game/hero/LowHealthWarning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "game/hero/PlayerMoveController.h"
#include "game/ui/SignalLooks.h"

namespace wg {

LowHealthWarning* LowHealthWarning::Build(GameObject& canvas) {
    GameObject* root = UiFactory::MakeRect(canvas, "LowHealth", FillParent());
    auto* warning = root->AddComponent<LowHealthWarning>();
    warning->raycastTarget = false;
    warning->color = SignalLooks::kLowHealth.color;
    // Left of the health bar along the bottom.
    warning->heart = UiFactory::MakeImage(canvas, "LowHealthHeart",
                                          AnchoredBox({0.5f, 0.0f}, {76.0f, 76.0f}, {-310.0f, 38.0f}),
                                          Picture::Named("heart"));
    warning->heart->GetComponent<Image>()->raycastTarget = false;
    // The heart hangs on the canvas, not under the warning. It must start hidden to match
    // _showing, because OnFrame switches it only when the state changes.
    warning->heart->SetActive(false);
    return warning;
}

bool LowHealthWarning::Warns(float health, float maxHealth) {
    return health > 0.0f && maxHealth > 0.0f && health <= kShare * maxHealth;
}

void LowHealthWarning::OnFrame() {
    const PlayerMoveController* hero = PlayerMoveController::Instance;
    const bool warns = hero != nullptr && Warns(hero->_curHealth, hero->_maxHealth);
    // The clock restarts with each change, so every warning begins at the same point of the beat.
    if (warns != _showing) {
        _showing = warns;
        _time = 0.0f;
        if (heart) heart->SetActive(warns);
    }
    // Past this return the hero exists and his maximum is above zero, which the division below
    // relies on.
    if (!_showing) {
        _strength = 0.0f;
        return;
    }
    // Real time: it keeps beating while a screen holds the game (it is under it).
    _time += Time::unscaledDeltaTime();
    const float beat = 0.5f + 0.5f * stable::Sin(_time * kBeatsPerSecond * 2.0f * 3.14159265f);
    const float left = std::clamp(hero->_curHealth / (kShare * hero->_maxHealth), 0.0f, 1.0f);
    // With 15 of 100 health, left is 0.5 and the strength swings between 0.55 and 0.90 at each
    // beat; close to zero health it swings between about 0.65 and 1.
    _strength = std::clamp(0.45f + 0.35f * beat + 0.2f * (1.0f - left), 0.0f, 1.0f);
    if (heart) heart->transform().SetLocalScale(glm::vec3(1.0f + 0.3f * beat));
}

void LowHealthWarning::Draw(UiDrawContext& context, const UiRect& rect) const {
    if (!_showing || _strength <= 0.0f) return;
    glm::vec4 edge = color * context.tint;
    edge.w *= _strength;
    const glm::vec2 lo = rect.min;
    const glm::vec2 hi = rect.max;
    context.builder.Solid({lo, {hi.x, lo.y + kEdge}}, edge, 0.0f);
    context.builder.Solid({{lo.x, hi.y - kEdge}, hi}, edge, 0.0f);
    // The side strips stop short of the top and bottom ones: overlapping translucent corners would
    // come out darker.
    context.builder.Solid({{lo.x, lo.y + kEdge}, {lo.x + kEdge, hi.y - kEdge}}, edge, 0.0f);
    context.builder.Solid({{hi.x - kEdge, lo.y + kEdge}, {hi.x, hi.y - kEdge}}, edge, 0.0f);
}

}  // namespace wg
