/*
 * Turns the listed bars and damage numbers into canvas shapes. Place projects each item that is to
 * show, works out its size and fade and sorts the result; Draw paints that list in order, with
 * NumberLayout shaping the text. An item's own slot and its pointer back here must agree with the
 * lists: Add sets both, while Unlist and OnDestroyed clear the pointer. OnFrame drops the finished
 * numbers, yet Place still checks for itself what is showing.
 */
#include "game/enemies/EnemyFeedback.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/CameraLens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/DamageText.h"
#include "game/enemies/EnemyHPSlider.h"
#include "game/profile/GameSettings.h"

namespace wg {

EnemyFeedback* EnemyFeedback::Instance = nullptr;

namespace {

// A thick dark rim and a drop shadow: numbers read on snow as on grass.
constexpr glm::vec4 kNumberOutline{0.07f, 0.06f, 0.14f, 0.95f};
constexpr float kNumberOutlineWidth = 0.26f;
constexpr glm::vec4 kNumberShadow{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec2 kNumberShadowOffset{0.0f, -5.0f};
// A bar's dark rim, in its own units.
constexpr float kBarRim = 2.0f;
// Items whose centre is this far off the screen (in canvas units) are not drawn.
constexpr float kOffScreenMargin = 120.0f;

}  // namespace

// Removes without shifting the rest: with five listed, taking out slot 1 moves the one at slot 4
// into 1 and rewrites its slot. The pointer check leaves the list alone when the slot is stale.
// List order is therefore not kept.
template <class T>
void EnemyFeedback::Unlist(std::vector<T*>& list, T& item) {
    // The last one takes the leaving one's place.
    const std::size_t slot = item._slot;
    if (slot < list.size() && list[slot] == &item) {
        list[slot] = list.back();
        list[slot]->_slot = slot;
        list.pop_back();
    }
    item._feedback = nullptr;
}

void EnemyFeedback::OnCreated() {
    Instance = this;
    showNumbers = GameSettings::DamageNumbers();
    GameSettings::changed.AddListener(*this, [this] { showNumbers = GameSettings::DamageNumbers(); });
}

void EnemyFeedback::OnDestroyed() {
    // Enemies may outlive this object while the scene unloads: they must not call back.
    for (EnemyHPSlider* bar : _bars) bar->_feedback = nullptr;
    for (DamageText* number : _numbers) number->_feedback = nullptr;
    _bars.clear();
    _numbers.clear();
    // A newer instance may have taken the place already, and then it stays.
    if (Instance == this) Instance = nullptr;
}

void EnemyFeedback::Add(EnemyHPSlider& bar) {
    // A bar already listed keeps its one slot; a second entry would stay behind as a stale pointer
    // after Remove.
    if (bar._feedback) return;
    bar._feedback = this;
    bar._slot = _bars.size();
    _bars.push_back(&bar);
}

void EnemyFeedback::Remove(EnemyHPSlider& bar) {
    Unlist(_bars, bar);
}

void EnemyFeedback::Add(DamageText& number) {
    if (number._feedback) return;
    number._feedback = this;
    number._slot = _numbers.size();
    _numbers.push_back(&number);
}

void EnemyFeedback::Remove(DamageText& number) {
    Unlist(_numbers, number);
}

void EnemyFeedback::OnFrame() {
    // Backwards, since Remove fills slot i with the last number, which this loop has already
    // looked at; going forwards would skip it.
    for (std::size_t i = _numbers.size(); i-- > 0;) {
        DamageText& number = *_numbers[i];
        if (number.showing()) continue;
        number._shown = false;
        Remove(number);
    }
}

std::vector<EnemyFeedback::Placed> EnemyFeedback::Place(const CameraView& camera, glm::vec2 screen,
                                                        float canvasScale) const {
    std::vector<Placed> placed;
    if (canvasScale <= 0.0f) return placed;
    placed.reserve(_bars.size() + _numbers.size());
    const glm::vec2 canvasSize = screen / canvasScale;
    auto put = [&](const glm::vec3& world, Placed item, const glm::vec3* column = nullptr) {
        const float depth = (camera.view * glm::vec4(world, 1.0f)).z;
        // Drops points behind the camera or almost on it, where dividing by the depth would blow
        // the size up.
        if (depth <= 0.05f) return;
        glm::vec3 pixel = WorldToScreen(camera, world, screen.x, screen.y);
        if (column) pixel.x = WorldToScreen(camera, *column, screen.x, screen.y).x;
        // Pixels count down from the top, canvas units up from the bottom.
        item.centre = {pixel.x / canvasScale, (screen.y - pixel.y) / canvasScale};
        if (item.centre.x < -kOffScreenMargin || item.centre.y < -kOffScreenMargin ||
            item.centre.x > canvasSize.x + kOffScreenMargin ||
            item.centre.y > canvasSize.y + kOffScreenMargin)
            return;
        // Pixels that one world unit covers at this depth. With projection[1][1] of 2, a screen
        // 1080 high and depth 10 that is 108; times 0.02 over a canvas scale of 1.5 gives a scale
        // of 1.44, so a bar 70 wide spans 100.8 canvas units.
        const float pixelsPerUnit = camera.projection[1][1] * screen.y / (2.0f * depth);
        item.scale = pixelsPerUnit * kWorldUnitsPerUnit / canvasScale;
        item.depth = depth;
        placed.push_back(item);
    };
    for (const EnemyHPSlider* bar : _bars) {
        if (!bar->shown() || !bar->overHead) continue;
        Placed item;
        item.bar = bar;
        item.fill = bar->value() / bar->maxValue();
        const glm::vec3 body = bar->bodyCentre();
        put(bar->anchor(), item, &body);
    }
    for (const DamageText* number : _numbers) {
        if (!showNumbers || !number->showing()) continue;
        const float life = std::clamp(number->age() / DamageText::kShowTime, 0.0f, 1.0f);
        // Fast at first, slowing to a stop: halfway through its life a number has risen 0.6 of its
        // 0.8 units.
        const float rise = kNumberRise * (1.0f - (1.0f - life) * (1.0f - life));
        Placed item;
        item.number = number;
        // Opaque for the first two thirds, then falling evenly: at five sixths of its life the
        // alpha is 0.5.
        item.alpha = std::clamp((1.0f - life) / kNumberFade, 0.0f, 1.0f);
        put(number->initPos + glm::vec3(0.0f, rise, 0.0f), item);
    }
    // Nearer ones cover farther ones, as they would in the world.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
    return placed;
}

void EnemyFeedback::Draw(UiDrawContext& ctx, const UiRect&) const {
    if (_bars.empty() && _numbers.empty()) return;
    const UiSystem& ui = runtime().system<UiSystem>();
    const CameraView* camera = ui.camera();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (!camera || !canvas) return;
    const Font& font = ctx.resources.font();
    for (const Placed& p : Place(*camera, ui.screenSize(), canvas->scaleFactor())) {
        if (p.bar) {
            const glm::vec2 half = p.bar->size * 0.5f * p.scale;
            const UiRect back{p.centre - half, p.centre + half};
            const float radius = half.y;
            const glm::vec2 rim(kBarRim * p.scale);
            // Rim, back, then fill, each over the last. The rim's corner radius grows by its
            // width, which keeps the border even around the rounded ends.
            ctx.builder.Solid({back.min - rim, back.max + rim}, kNumberOutline * ctx.tint, radius + rim.x);
            ctx.builder.Solid(back, UiStyle::kBarBack * ctx.tint, radius);
            if (p.fill > 0.0f) {
                const UiRect fill{back.min, {back.min.x + (back.max.x - back.min.x) * p.fill, back.max.y}};
                ctx.builder.Solid(fill, UiStyle::kRed * ctx.tint, radius);
            }
            continue;
        }
        const TextLayout layout = NumberLayout(p, font);
        const glm::vec4 fade(1.0f, 1.0f, 1.0f, p.alpha * ctx.tint.w);
        const glm::vec2 drop = kNumberShadowOffset * p.scale;
        // Three passes over the whole text, so the shadow or outline of one digit cannot cover its
        // neighbour's face.
        for (const PlacedGlyph& g : layout.glyphs)
            ctx.builder.Glyph({g.quad.min + drop, g.quad.max + drop}, g.uv, kNumberShadow * fade,
                              kNumberOutlineWidth);
        for (const PlacedGlyph& g : layout.glyphs)
            ctx.builder.Glyph(g.quad, g.uv, kNumberOutline * fade, kNumberOutlineWidth);
        for (const PlacedGlyph& g : layout.glyphs) ctx.builder.Glyph(g.quad, g.uv, g.color * fade);
    }
}

TextLayout EnemyFeedback::NumberLayout(const Placed& p, const Font& font) const {
    TextStyle style;
    style.fontSize = kNumberFont;
    style.color = p.number->shownColor;
    // Laid out around the origin in the number's own units (x -90 to 90, y -45 to 45), then scaled
    // and moved to its centre. The item must be a number; a bar's item has a null pointer here.
    TextLayout layout = LayoutText(font, p.number->shownText, {-kNumberBox * 0.5f, kNumberBox * 0.5f}, style);
    for (PlacedGlyph& g : layout.glyphs)
        g.quad = {p.centre + g.quad.min * p.scale, p.centre + g.quad.max * p.scale};
    return layout;
}

}  // namespace wg
