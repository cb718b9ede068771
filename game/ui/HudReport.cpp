/*
 * Walks the live objects of the scene and writes what they show as one JSON string. The passes run
 * in turn: the window, the open screens, the marked widgets, then the texts, each leaving out what
 * is not shown. The damage numbers join the texts by a path of their own, because no Label carries
 * them; their boxes are worked out here from glyph positions instead of being read from a
 * RectTransform.
 */
#include "game/ui/HudReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/DamageText.h"
#include "game/enemies/EnemyFeedback.h"
#include "game/ui/HudWidget.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"

namespace wg::HudReport {

namespace {

using Doc = nlohmann::ordered_json;

// The lower corner first, then the upper one. The damage numbers build their box by hand in the
// same order, so change both together.
Doc Rect(const RectTransform& rt) {
    const UiRect& r = rt.pixelBounds();
    return Doc::array({r.min.x, r.min.y, r.max.x, r.max.y});
}

Doc Colour(const glm::vec4& c) {
    return Doc::array({c.x, c.y, c.z, c.w});
}

// The nearest canvas above decides. A component with no canvas above it counts as not on the
// screen.
bool OnScreenCanvas(const Component& c) {
    const Canvas* canvas = c.GetComponentInParent<Canvas>();
    return canvas && canvas->mode == CanvasMode::Screen;
}

}  // namespace

std::string Json(Runtime& runtime) {
    Doc out;
    const glm::vec2 screen = runtime.system<UiSystem>().screenSize();
    out["window"] = Doc::array({screen.x, screen.y});
    const glm::vec4 safe = runtime.system<UiSystem>().safeInsets();
    out["safe"] = Doc::array({safe.x, safe.y, safe.z, safe.w});

    Doc screens = Doc::array();
    for (const ScreenStack* stack : runtime.FindObjectsOfType<ScreenStack>())
        for (const Screen* s : stack->screens())
            screens.push_back({{"name", s->gameObject().name}, {"dims", s->dimsBelow()}});
    out["screens"] = screens;

    Doc widgets = Doc::array();
    for (const HudWidget* w : runtime.FindObjectsOfType<HudWidget>()) {
        const RectTransform* rt = w->GetComponent<RectTransform>();
        // A widget hidden through a parent is left out too, not just one switched off itself.
        if (!rt || !w->gameObject().activeInHierarchy()) continue;
        widgets.push_back({{"name", w->gameObject().name}, {"rect", Rect(*rt)}});
    }
    out["widgets"] = widgets;

    Doc texts = Doc::array();
    for (const Label* label : runtime.FindObjectsOfType<Label>()) {
        const RectTransform* rt = label->GetComponent<RectTransform>();
        if (!rt || !label->isActiveAndEnabled() || !OnScreenCanvas(*label)) continue;
        // Any alpha above zero keeps a label in the report, while a damage number must be fully
        // opaque.
        if (label->text.empty() || label->color.w <= 0.0f) continue;
        const Screen* on = label->GetComponentInParent<Screen>();
        Doc t{{"name", label->gameObject().name},
              {"text", label->text},
              {"color", Colour(label->color)},
              {"outline", label->outlineColor.w > 0.0f},
              {"screen", on ? Doc(on->gameObject().name) : Doc(nullptr)},
              {"rect", Rect(*rt)}};
        texts.push_back(std::move(t));
    }
    // The damage numbers over the field, while they are fully opaque: drawn by one graphic,
    // not labels, they stand on whatever ground lies under their enemy.
    const UiSystem& ui = runtime.system<UiSystem>();
    // The numbers are placed through the camera, so without one there is nothing to measure.
    if (const EnemyFeedback* feedback = EnemyFeedback::Instance; feedback && ui.camera()) {
        const Canvas* canvas = feedback->GetComponentInParent<Canvas>();
        const float scale = canvas ? canvas->scaleFactor() : 0.0f;
        for (const EnemyFeedback::Placed& p : feedback->Place(*ui.camera(), screen, scale)) {
            if (!p.number || p.alpha < 1.0f || !feedback->isActiveAndEnabled()) continue;
            // The letters' own box: the number's text box is far wider than its glyphs.
            glm::vec2 lo(1e30f), hi(-1e30f);
            for (const PlacedGlyph& g : feedback->NumberLayout(p, ui.resources().font()).glyphs) {
                lo = glm::min(lo, g.quad.min);
                hi = glm::max(hi, g.quad.max);
            }
            // The box starts inside out, so the first glyph sets both corners. With no glyphs it
            // stays inside out and the number is skipped.
            if (lo.x > hi.x) continue;
            // Glyph boxes are in canvas units with y up, so they are scaled and flipped, and the
            // upper edge comes from hi.y. With scale 2 and a window 1000 high, y from 100 to 120
            // becomes 760 to 800.
            texts.push_back({{"name", "DamageNumber"},
                             {"text", p.number->shownText},
                             {"color", Colour(p.number->shownColor)},
                             {"outline", true},
                             {"screen", nullptr},
                             {"rect", Doc::array({lo.x * scale, screen.y - hi.y * scale, hi.x * scale,
                                                  screen.y - lo.y * scale})}});
        }
    }
    out["texts"] = texts;
    return out.dump();
}

}  // namespace wg::HudReport
