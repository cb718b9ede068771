/*
 * Builds the boss bar and keeps it up to date. The component sits on a root that is left active,
 * with everything visible under its Body child, so OnFrame goes on looking for a boss while the
 * bar is hidden. Once it has one, it shows the body and refreshes the name, both fills and the
 * fade.
 */
#include "game/ui/BossHealthBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiOpacity.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"
#include "game/ui/HudLayout.h"
#include "game/ui/HudWidget.h"

namespace wg {

namespace {

constexpr float kNameHeight = 50.0f;
constexpr float kBar = 40.0f;
constexpr glm::vec4 kLingering = Rgb(0xFFD6A0);

// A fill the width of the bar, from its left edge.
Image* Fill(GameObject& bar, const char* name, glm::vec4 color) {
    // Inset by 4 in the track, so the corner radius is the track's 20 less 4, which is 16.
    GameObject* o = UiFactory::MakeRect(bar, name, FillParent(4.0f));
    auto* image = o->AddComponent<Image>(color, ImageShape::Rounded, kBar * 0.5f - 4.0f);
    image->raycastTarget = false;
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = FillOrigin::Left;
    return image;
}

}  // namespace

BossHealthBar* BossHealthBar::Build(GameObject& parent) {
    using namespace HudLayout;
    // The strip is 96 high: 50 for the name, a gap of 6 and 40 for the bar.
    GameObject* root = UiFactory::MakeRect(
        parent, "BossBar", TopStrip(kProgressSide, kProgressSide, kBossTop, kNameHeight + kBar + 6.0f));
    root->GetComponent<RectTransform>()->maxSize.x = kWideBar;
    auto* bar = root->AddComponent<BossHealthBar>();
    GameObject* body = UiFactory::MakeRect(*root, "Body", FillParent());
    body->AddComponent<HudWidget>();
    bar->_fade = body->AddComponent<UiOpacity>();
    bar->_body = body;

    RectAnchoring nameAt = TopStrip(0.0f, 0.0f, 0.0f, kNameHeight);
    bar->_name = Legible(UiFactory::MakeLabel(*body, "Name", nameAt, "", UiStyle::kFontBody * 1.05f,
                                              TextAlign::MiddleCenter, UiStyle::kYellow)
                             ->GetComponent<Label>());
    // With wrapping off, a long title shrinks to stay on its one line.
    bar->_name->autoShrink = true;
    bar->_name->wrap = false;
    RectAnchoring barAt = nameAt;
    // Negative is downwards: the bar starts 56 below the top, under the name and the gap.
    barAt.anchoredPosition.y = -(kNameHeight + 6.0f);
    barAt.sizeDelta.y = kBar;
    GameObject* track = UiFactory::MakePanel(*body, "Track", barAt, Rgb(0x120F24, 0.9f), kBar * 0.5f);
    track->GetComponent<Image>()->borderWidth = 3.0f;
    track->GetComponent<Image>()->borderColor = UiStyle::kYellow;
    // Made before the health fill so that it lies beneath, showing only where it reaches further.
    bar->_trailFill = Fill(*track, "Lingering", kLingering);
    bar->_fill = Fill(*track, "Health", UiStyle::kRed);
    body->SetActive(false);
    return bar;
}

void BossHealthBar::OnFrame() {
    BossController* boss = _boss.get();
    // The boss on show is kept until it is gone, switched off or dead, so another one arriving
    // does not take over the bar.
    if (!boss || !boss->isActiveAndEnabled() || boss->_dead) {
        boss = nullptr;
        for (BossController* b : BossController::Live())
            if (!b->_dead) {
                boss = b;
                break;
            }
        // Only a change of boss starts the bar afresh, full and faded out; finding the same one
        // again leaves its values alone.
        if (boss != _boss.get()) {
            _boss = Ref<BossController>(boss);
            _health = _trail = 1.0f;
            _shownFor = 0.0f;
        }
    }
    if (_body && _body->activeSelf() != (boss != nullptr)) _body->SetActive(boss != nullptr);
    if (!boss) return;

    const EnemyLook* look = boss->_model ? boss->_model->look() : nullptr;
    // A missing model or look, or an empty title, falls back to the fixed name.
    if (_name) _name->text = look && *look->title ? look->title : "BOSS";
    // A maximum of 0 gives an empty bar instead of a division by zero.
    _health = boss->_maxHealth > 0.0f ? std::clamp(boss->_curHealth / boss->_maxHealth, 0.0f, 1.0f) : 0.0f;
    // The part just lost lingers, then drains down to the health.
    const float dt = Time::unscaledDeltaTime();
    // After a blow from 1.0 to 0.7 the trail takes 0.5 s to catch up. The max stops it at the
    // health and lifts it at once when the boss heals. It drains in real time, but stands still
    // while the game is frozen.
    _trail = std::max(_health, _trail - kDrainRate * dt * (Time::timeScale() > 0.0f ? 1.0f : 0.0f));
    if (_fill) _fill->SetFillAmount(_health);
    if (_trailFill) _trailFill->SetFillAmount(_trail);
    _shownFor += dt;
    if (_fade) _fade->alpha = std::clamp(_shownFor / kFadeIn, 0.0f, 1.0f);
}

}  // namespace wg
