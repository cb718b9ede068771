#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wg {

class BossController;
class GameObject;
class Image;
class Label;
class UiOpacity;

// The boss's own bar at the top of the screen: its name over a wide health bar, whose
// lost part lingers a moment in a lighter shade before it drains, so each blow reads.
// It watches the bosses in the field (the first to come) and shows while one lives,
// fading in as it arrives.
class BossHealthBar : public Component {
public:
    // Built under `parent` (hidden until a boss comes), with its name and bar.
    static BossHealthBar* Build(GameObject& parent);

    static constexpr float kFadeIn = 0.4f;     // seconds
    static constexpr float kDrainRate = 0.6f;  // of the bar per second, for the lingering part

    // The boss shown now, or null.
    const BossController* boss() const { return _boss.get(); }
    float shownHealth() const { return _health; }  // 0 to 1
    float lingering() const { return _trail; }     // 0 to 1, never below the health

    void OnFrame() override;

private:
    Ref<BossController> _boss;
    GameObject* _body = nullptr;  // what shows while a boss lives
    Label* _name = nullptr;
    Image* _fill = nullptr;
    Image* _trailFill = nullptr;
    UiOpacity* _fade = nullptr;
    float _health = 1.0f;
    float _trail = 1.0f;
    float _shownFor = 0.0f;
};

}  // namespace wg
