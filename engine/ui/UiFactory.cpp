/*
 * Assembles widgets from objects and components, parent before child, and returns the root object
 * of each. MakeCanvas starts a tree; the other builders start from MakeRect, directly or through
 * another builder, and add their graphics and behaviour to the object it made. Button and slider
 * proportions derive from sizeDelta, so their anchoring should give a fixed height, not a
 * stretched one.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Runtime.h"

namespace wg::UiFactory {

GameObject* MakeCanvas(Runtime& runtime, const std::string& name, GameObject* parent, glm::vec2 reference) {
    GameObject* o = runtime.CreateObject(name, parent);
    auto* canvas = o->AddComponent<Canvas>();
    canvas->referenceResolution = reference;
    o->AddComponent<RectTransform>();
    return o;
}

GameObject* MakeRect(GameObject& parent, const std::string& name, const RectAnchoring& anchoring) {
    GameObject* o = parent.runtime().CreateObject(name, &parent);
    o->AddComponent<RectTransform>(anchoring);
    return o;
}

GameObject* MakePanel(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                      glm::vec4 color, float corner) {
    GameObject* o = MakeRect(parent, name, anchoring);
    // A corner of zero or less picks the plain rectangle shape.
    auto* image = o->AddComponent<Image>(color, corner > 0 ? ImageShape::Rounded : ImageShape::Rect, corner);
    image->shadowColor = UiStyle::kShadow;
    return o;
}

GameObject* MakeFlatPanel(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                          glm::vec4 color, float corner) {
    GameObject* o = MakePanel(parent, name, anchoring, color, corner);
    // MakePanel has already set the house shadow, so it is made fully transparent here.
    o->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    return o;
}

GameObject* MakeImage(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                      Picture picture) {
    GameObject* o = MakeRect(parent, name, anchoring);
    o->AddComponent<Image>(picture);
    return o;
}

GameObject* MakeLabel(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                      const std::string& text, float fontSize, TextAlign align, glm::vec4 color) {
    GameObject* o = MakeRect(parent, name, anchoring);
    auto* label = o->AddComponent<Label>(text, fontSize, align);
    label->color = color;
    label->outlineColor = UiStyle::kOutline;
    return o;
}

GameObject* MakeButton(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                       const std::string& text, glm::vec4 color, Icon icon) {
    GameObject* o = MakeRect(parent, name, anchoring);
    auto* image = o->AddComponent<Image>(color, ImageShape::Rounded, UiStyle::kCorner);
    // A darker lip under the face gives the button its pressable depth.
    image->shadowColor = Shade(color, 0.6f);
    image->shadowOffset = {0.0f, -10.0f};
    o->AddComponent<Button>();
    RectAnchoring labelArea = FillParent(12.0f);
    if (icon) {
        RectAnchoring iconArea;
        iconArea.anchorMin = {0, 0};
        iconArea.anchorMax = {0, 1};
        iconArea.pivot = {0, 0.5f};
        // The anchors span the button's height, so the negative delta trims it: at a height of 100
        // the icon is 70 wide and 100 - 30 = 70 high, starting 20 from the left.
        iconArea.sizeDelta = {anchoring.sizeDelta.y * 0.7f, -anchoring.sizeDelta.y * 0.3f};
        iconArea.anchoredPosition = {anchoring.sizeDelta.y * 0.2f, 0};
        MakeImage(*o, "Icon", iconArea, Picture{icon});
        if (text.empty()) {
            iconArea.anchorMin = iconArea.anchorMax = iconArea.pivot = {0.5f, 0.5f};
            iconArea.anchoredPosition = {0, 0};
            iconArea.sizeDelta = anchoring.sizeDelta * 0.7f;
            // The icon is the button's only child at this point, so index 0 finds it; a child made
            // earlier would break this.
            o->GetChild(0)->GetComponent<RectTransform>()->anchoring = iconArea;
        } else {
            // The label shifts right by half of what it loses in width, so its right edge stays
            // put. At a height of 100 it moves 40 and narrows by 80: its left edge goes from 12 to
            // 92, just past the icon's end at 90.
            labelArea.anchoredPosition.x = anchoring.sizeDelta.y * 0.4f;
            labelArea.sizeDelta.x -= anchoring.sizeDelta.y * 0.8f;
        }
    }
    if (!text.empty()) {
        GameObject* label = MakeLabel(*o, "Label", labelArea, text, UiStyle::kFontBody * 1.1f);
        auto* caption = label->GetComponent<Label>();
        caption->autoShrink = true;
        // Light text on a bright face: a thick rim keeps it readable on any colour.
        caption->outlineWidth = 0.22f;
        caption->shadowColor = Rgb(0x000000, 0.35f);
        caption->shadowOffset = {0.0f, -4.0f};
    }
    return o;
}

GameObject* MakeSlider(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                       glm::vec4 fillColor, float maxValue) {
    GameObject* o = MakeRect(parent, name, anchoring);
    // Half the height gives fully round ends.
    const float radius = anchoring.sizeDelta.y * 0.5f;
    o->AddComponent<Image>(UiStyle::kBarBack, ImageShape::Rounded, radius);
    auto* slider = o->AddComponent<Slider>();
    // The fill starts at full size; once fillRect is set, the slider's OnLayout replaces this
    // anchoring with the value's fraction.
    GameObject* fill = MakeRect(*o, "Fill", FillParent());
    fill->AddComponent<Image>(fillColor, ImageShape::Rounded, radius);
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->SetMaxValue(maxValue);
    return o;
}

}  // namespace wg::UiFactory
