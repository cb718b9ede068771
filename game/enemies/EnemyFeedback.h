#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace wg {

class DamageText;
class EnemyHPSlider;

// Every enemy's health bar and damage number, drawn by this one graphic of a screen
// canvas under the match interface. An enemy holds only the state of its bar and its
// number; while shown they are listed here (the lists keep their storage from frame to
// frame), and all of them go into the interface's one draw call, however big the crowd.
// Each stands over its point of the world at the size it would have there, nearer ones
// over farther ones; numbers float up a little and fade before they go.
class EnemyFeedback : public UiGraphic {
public:
    static EnemyFeedback* Instance;

    // World units per unit of a bar's or number's size.
    static constexpr float kWorldUnitsPerUnit = 0.02f;
    // The number's text box and size, in those units.
    static constexpr glm::vec2 kNumberBox{180.0f, 90.0f};
    static constexpr float kNumberFont = 30.0f;
    // How far a number floats up over its life, in world units, and the share of its
    // life it takes to fade at the end.
    static constexpr float kNumberRise = 0.8f;
    static constexpr float kNumberFade = 1.0f / 3.0f;

    // One bar or number as this frame shows it, in canvas units of its canvas (y up).
    struct Placed {
        const EnemyHPSlider* bar = nullptr;  // a bar, or
        const DamageText* number = nullptr;  // a number
        glm::vec2 centre{0.0f};
        // Canvas units per unit of the item's size at its depth.
        float scale = 0.0f;
        float depth = 0.0f;
        // A bar's filled share (0 to 1); a number's opacity.
        float fill = 0.0f;
        float alpha = 1.0f;
    };

    // The player's setting: damage numbers float over hit enemies. Off, they are
    // still kept (the hits count the same), only not drawn.
    bool showNumbers = true;

    EnemyFeedback() { raycastTarget = false; }

    // Where each shown bar and number lands for this view on a screen of `screen` pixels
    // under a canvas of `canvasScale` pixels per unit, farthest first; those behind the
    // camera or well off the screen are left out.
    std::vector<Placed> Place(const CameraView& camera, glm::vec2 screen, float canvasScale) const;

    // A placed number's glyphs, in canvas units of its canvas (y up), as they are drawn.
    TextLayout NumberLayout(const Placed& number, const Font& font) const;

    std::size_t barCount() const { return _bars.size(); }
    std::size_t numberCount() const { return _numbers.size(); }

    void Add(EnemyHPSlider& bar);
    void Remove(EnemyHPSlider& bar);
    void Add(DamageText& number);
    void Remove(DamageText& number);

    void OnCreated() override;
    void OnDestroyed() override;
    // Lets go of the numbers whose time is up.
    void OnFrame() override;
    void Draw(UiDrawContext& context, const UiRect& rect) const override;

private:
    template <class T>
    static void Unlist(std::vector<T*>& list, T& item);

    std::vector<EnemyHPSlider*> _bars;
    std::vector<DamageText*> _numbers;
};

}  // namespace wg
