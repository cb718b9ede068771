#pragma once

#include "engine/ui/UiGraphic.h"

namespace wg {

class GameObject;

// The hero's health running out: the edges of the screen darken to a deep red and a
// heart beats beside the health bar, both beating harder the less is left (see
// SignalLooks: a frame and a beat, dark, unlike any pickup or attack warning). It
// follows the hero each frame and takes no press.
class LowHealthWarning : public UiGraphic {
public:
    // At or below this share of the maximum, and not yet down.
    static constexpr float kShare = 0.3f;
    static constexpr float kBeatsPerSecond = 1.6f;
    static constexpr float kEdge = 70.0f;  // canvas units of each edge

    GameObject* heart = nullptr;

    // Over the whole of `canvas`, hidden, with its heart by the health bar.
    static LowHealthWarning* Build(GameObject& canvas);
    static bool Warns(float health, float maxHealth);

    bool showing() const { return _showing; }
    // How strongly it shows now, 0 to 1.
    float strength() const { return _strength; }

    void OnFrame() override;
    void Draw(UiDrawContext& context, const UiRect& rect) const override;

private:
    bool _showing = false;
    float _time = 0.0f;
    float _strength = 0.0f;
};

}  // namespace wg
