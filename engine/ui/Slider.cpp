/*
 * Keeps a value inside its range, tells listeners when it changes and sizes the fill bar; the
 * setters go through Clamp, and OnLayout reads the result as a fraction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace wg {

float Slider::normalizedValue() const {
    if (_max <= _min) return 0.0f;
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::Clamp(bool notify) {
    const float before = _value;
    float v = _value;
    // Rounding comes before the clamp, so a fractional limit wins: 2.5 with a maximum of 2.5
    // rounds to 3 and returns to 2.5.
    if (wholeNumbers) v = std::round(v);
    // An inverted range (max below min) pins the value to the minimum.
    v = std::clamp(v, _min, std::max(_min, _max));
    _value = v;
    if (notify && _value != before) onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float v) {
    _min = v;
    Clamp(true);
}

void Slider::SetMaxValue(float v) {
    _max = v;
    Clamp(true);
}

void Slider::SetValue(float v) {
    const float before = _value;
    _value = v;
    // Clamp would compare against the value just assigned, so it stays silent and the event is
    // decided against the earlier one.
    Clamp(false);
    if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::OnLayout() {
    if (RectTransform* fill = fillRect.get()) {
        fill->anchoring.anchorMin = {0.0f, 0.0f};
        fill->anchoring.anchorMax = {normalizedValue(), 1.0f};
        fill->anchoring.pivot = {0.0f, 0.5f};
        fill->anchoring.anchoredPosition = {0.0f, 0.0f};
        fill->anchoring.sizeDelta = {0.0f, 0.0f};
    }
}

}  // namespace wg
