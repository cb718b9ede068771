/*
 * Bounces an interface object from the rest position read on enable, which disabling puts back.
 */
#include "game/ui/Bob.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace wg {

void Bob::OnEnabled() {
    if (auto* rt = GetComponent<RectTransform>()) _rest = rt->anchoring.anchoredPosition;
    _clock = 0.0f;
}

void Bob::OnDisabled() {
    if (auto* rt = GetComponent<RectTransform>()) rt->anchoring.anchoredPosition = _rest;
}

void Bob::OnFrame() {
    _clock += Time::unscaledDeltaTime();
    // One period is half a sine turn: 0.9 s peaks at 0.45 s.
    const float phase = _clock / period * 3.14159265f;
    if (auto* rt = GetComponent<RectTransform>())
        rt->anchoring.anchoredPosition = _rest + direction * (distance * std::abs(std::sin(phase)));
}

}  // namespace wg
