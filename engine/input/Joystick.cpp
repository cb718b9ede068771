/*
 * Builds the on-screen stick and turns a thumb, the keys or a pad into one movement vector. Make
 * creates a full-size area that takes the presses, with the base and the knob as its children.
 * Pointer events feed the FloatingStick in canvas coordinates, Deflection reads it or falls back
 * to the InputSystem, and OnLayout places both pictures from the stick's state. _pointer holds the
 * id of the steering thumb, or -1 when there is none.
 */
#include "engine/input/Joystick.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/IconRegistry.h"
#include "engine/ui/UiFactory.h"

namespace wg {

namespace {
// The stick's ring: the engine's only picture of its own, since nothing else in the
// engine shows one. The game can name it too ("ring").
void PaintRing(IconPainter& p) {
    p.Ring({0.5f, 0.5f}, 0.48f, 0.07f, Rgb(0xFFFFFF));
}
const Icon kRing = IconRegistry::Add("ring", PaintRing);
}  // namespace

Joystick* Joystick::Make(GameObject& canvas, const std::string& name) {
    RectAnchoring full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    GameObject* area = UiFactory::MakeRect(canvas, name, full);
    // An invisible graphic so presses on empty screen land here.
    area->AddComponent<Image>(glm::vec4(0.0f));
    auto* joystick = area->AddComponent<Joystick>();

    RectAnchoring dot;
    dot.anchorMin = dot.anchorMax = {0, 0};
    const float r = joystick->stick.radius;
    // The base is drawn wider than the knob's travel: radius 140 makes it 340 across, against 126
    // for the knob.
    dot.sizeDelta = glm::vec2(r * 2.0f + 60.0f);
    GameObject* base = UiFactory::MakeRect(*area, "Base", dot);
    auto* disc = base->AddComponent<Image>(Rgb(0x1C1733, 0.35f), ImageShape::Circle);
    disc->raycastTarget = false;
    auto* ring = base->AddComponent<Image>(Picture{kRing, Rgb(0xFFFFFF, 0.8f)});
    ring->raycastTarget = false;
    dot.sizeDelta = glm::vec2(r * 0.9f);
    GameObject* knob = UiFactory::MakeRect(*area, "Knob", dot);
    auto* face = knob->AddComponent<Image>(Rgb(0xFFFFFF, 0.92f), ImageShape::Circle);
    face->raycastTarget = false;
    face->shadowColor = UiStyle::kShadow;
    face->shadowOffset = {0, -6};
    joystick->base = base->GetComponent<RectTransform>();
    joystick->knob = knob->GetComponent<RectTransform>();
    // Opacities are saved as built, because OnLayout overwrites color.w. Fading from the saved
    // value keeps it from compounding: the disc's 0.35 rests at 0.35 * 0.4 = 0.14 however often
    // layout runs.
    for (Image* look : {disc, ring, face}) joystick->_looks.emplace_back(Ref<Image>(look), look->color.w);
    return joystick;
}

glm::vec2 Joystick::Deflection() const {
    // A thumb resting inside the dead zone still wins and gives zero; the keys and the pad wait
    // until it lifts.
    if (stick.pressed()) return stick.deflection();
    InputSystem& input = runtime().system<InputSystem>();
    const glm::vec2 keys = input.KeyboardDeflection();
    if (keys != glm::vec2(0.0f)) return keys;
    return input.GamepadDeflection();
}

void Joystick::OnPointerDown(const PointerEventData& event) {
    if (_pointer >= 0) return;  // one thumb steers
    _pointer = event.pointerId;
    stick.Press(event.canvasPosition);
}

void Joystick::OnDrag(const PointerEventData& event) {
    if (event.pointerId == _pointer) stick.Drag(event.canvasPosition);
}

void Joystick::OnPointerUp(const PointerEventData& event) {
    // A second finger lifting must not release the stick under the first.
    if (event.pointerId != _pointer) return;
    _pointer = -1;
    stick.Release();
}

// Forgets the thumb, since a leftover id would make OnPointerDown turn new presses away once the
// joystick is enabled again.
void Joystick::OnDisabled() {
    _pointer = -1;
    stick.Release();
}

void Joystick::OnLayout() {
    const RectTransform* area = GetComponent<RectTransform>();
    if (!area) return;
    const UiRect rect = area->rect();
    const bool visible = stick.pressed() || showAtRest;
    // The fraction is taken per axis: a 1000 by 2000 area is taller than wide, so the stick rests
    // at (500, 360) from its corner.
    const glm::vec2 rest = rect.Size() * (rect.Width() > rect.Height() ? restPositionWide : restPosition);
    // The stick holds canvas positions while the anchors count from the area's own corner, so
    // rect.min is taken off.
    const glm::vec2 basePos = stick.pressed() ? stick.basePosition() - rect.min : rest;
    const glm::vec2 knobPos = stick.pressed() ? stick.knobPosition() - rect.min : rest;
    for (auto [target, pos] : {std::pair{base.get(), basePos}, std::pair{knob.get(), knobPos}}) {
        if (!target) continue;
        target->anchoring.anchorMin = target->anchoring.anchorMax = {0, 0};
        target->anchoring.anchoredPosition = pos;
        if (target->gameObject().activeSelf() != visible) target->gameObject().SetActive(visible);
    }
    // At rest the stick is only a hint.
    for (auto& [look, opacity] : _looks)
        if (Image* image = look.get()) image->color.w = stick.pressed() ? opacity : opacity * idleOpacity;
}

}  // namespace wg
