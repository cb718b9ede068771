#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace wg {

// A bar showing a value between a minimum and a maximum. The value is kept within the
// range, also when the range changes. The fill rectangle (a child) is stretched from the
// left edge to the value's fraction of the width.
class Slider : public Component, public UiLayoutHook {
public:
    Ref<RectTransform> fillRect;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    float value() const { return _value; }
    // 0..1 along the range; 0 when the range is empty.
    float normalizedValue() const;

    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);

    void OnLayout() override;

private:
    void Clamp(bool notify);

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
};

}  // namespace wg
