/*
 * Builds a JSON snapshot of the running game for readers outside it. Describe gathers the scene,
 * clocks, hero, enemies and weapons from the runtime and the managers' static instances, and walks
 * the object trees for buttons. Rectangles go through one conversion from canvas units to CSS
 * pixels, which relies on the outermost canvas for scale and height. Absent parts become null,
 * zero or a missing key, depending on the part.
 */
#include "app/web/PageProbe.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

using nlohmann::ordered_json;

// The outermost canvas holds the scale of the whole tree (a nested one is part of it).
const Canvas* RootCanvas(const GameObject& object) {
    const Canvas* found = nullptr;
    // Climbing to the top and overwriting the find leaves the outermost canvas, or null when there
    // is none.
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* canvas = o->GetComponent<Canvas>()) found = canvas;
    return found;
}

// The last layout's rectangle (canvas units, y up) in CSS pixels with y down.
ordered_json CssRect(const GameObject& object, float pixelsPerCssPixel) {
    const auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = RootCanvas(object);
    // Only screen canvases have a place on the page; for others the rectangle is JSON null, and
    // the button is still listed.
    if (!rect || !canvas || canvas->mode != CanvasMode::Screen) return nullptr;
    const float k = canvas->scaleFactor() / pixelsPerCssPixel;
    const UiRect& r = rect->rect();
    // With a scale of 3 and 2 pixels per CSS pixel, k is 1.5. On a canvas 800 high, a rectangle
    // from y 700 to 760 has its top at (800 - 760) * 1.5 = 60 and a height of 90.
    return {r.min.x * k, (canvas->size().y - r.max.y) * k, r.Width() * k, r.Height() * k};
}

void AddButtons(const GameObject& object, float pixelsPerCssPixel, ordered_json& out) {
    // An inactive object hides its whole subtree, while a disabled button further down is merely
    // left out and its children are still searched.
    if (!object.activeInHierarchy()) return;
    if (const auto* button = object.GetComponent<Button>(); button && button->isActiveAndEnabled())
        out.push_back({{"name", object.name}, {"rect", CssRect(object, pixelsPerCssPixel)}});
    for (const auto& child : object.children()) AddButtons(*child, pixelsPerCssPixel, out);
}

ordered_json Item(const WeaponTypeParent& type) {
    return {{"id", type.id}, {"level", type._level}, {"weapon", type.active}};
}

}  // namespace

std::string PageProbe::Describe(Runtime& runtime, float pixelsPerCssPixel) {
    ordered_json state;
    state["scene"] = runtime.activeSceneName();
    state["gameTime"] = runtime.clock().gameTime;
    state["timeScale"] = Time::timeScale();

    if (const PlayerMoveController* hero = PlayerMoveController::Instance) {
        const glm::vec3 p = hero->transform().position();
        state["hero"] = {
            {"position", {p.x, p.y, p.z}}, {"level", hero->_level}, {"health", hero->_curHealth}};
    } else {
        state["hero"] = nullptr;
    }

    // Every button a tap could reach now, the screens' and the HUD's.
    ordered_json buttons = ordered_json::array();
    runtime.ForEachObject([&](GameObject& o) {
        const auto* canvas = o.GetComponent<Canvas>();
        // Start only at outermost canvases: the walk from there reaches nested ones, whose buttons
        // would otherwise be listed twice.
        if (canvas && RootCanvas(o) == canvas) AddButtons(o, pixelsPerCssPixel, buttons);
    });
    state["buttons"] = buttons;

    state["enemies"] = EnemySpawner::Instance ? static_cast<int>(EnemySpawner::Instance->curEnemy) : 0;

    const auto* stack = runtime.FindObjectOfType<ScreenStack>();
    const Screen* top = stack ? stack->top() : nullptr;
    if (top) {
        ordered_json own = ordered_json::array();
        AddButtons(top->gameObject(), pixelsPerCssPixel, own);
        state["top"] = {{"name", top->gameObject().name}, {"buttons", own}};
    } else {
        state["top"] = nullptr;
    }

    // Without a weapons manager both "owned" and "cards" are missing, not null, so a reader must
    // test for the keys.
    if (const WeaponsManager* weapons = WeaponsManager::Instance) {
        ordered_json owned = ordered_json::array();
        for (const WeaponTypeParent* type : weapons->_boughtWeapons) owned.push_back(Item(*type));
        state["owned"] = owned;
        ordered_json cards = ordered_json::array();
        // A closed choice gives an empty "cards" array.
        if (weapons->isChoiceOpen())
            for (const Button* card : {weapons->but1, weapons->but2, weapons->but3}) {
                const WeaponTypeParent* offered = card ? weapons->OfferedBy(card) : nullptr;
                // Buttons that are unset or offer nothing are skipped, so an entry's index need
                // not match its button's number.
                if (!offered) continue;
                ordered_json entry = Item(*offered);
                entry["rect"] = CssRect(card->gameObject(), pixelsPerCssPixel);
                cards.push_back(entry);
            }
        state["cards"] = cards;
    }
    // The library throws here on a string that is not valid UTF-8, so object names must be.
    return state.dump();
}

}  // namespace wg
