#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiStyle.h"

namespace wg {

class GameObject;
class Runtime;

// Builders for the usual widgets in the house style. Each returns the new object; the
// widget's components are on it (a slider's fill is its child named "Fill").
namespace UiFactory {

GameObject* MakeCanvas(Runtime& runtime, const std::string& name, GameObject* parent = nullptr,
                       glm::vec2 referenceResolution = {1080.0f, 1920.0f});
// An object with only a RectTransform (a container or a layout row).
GameObject* MakeRect(GameObject& parent, const std::string& name, const RectAnchoring& anchoring);
GameObject* MakePanel(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                      glm::vec4 color = UiStyle::kPanel, float corner = UiStyle::kCorner);
// A panel laid flat on what is under it, without the drop shadow.
GameObject* MakeFlatPanel(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                          glm::vec4 color, float corner);
GameObject* MakeImage(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                      Picture picture);
GameObject* MakeLabel(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                      const std::string& text, float fontSize = UiStyle::kFontBody,
                      TextAlign align = TextAlign::MiddleCenter, glm::vec4 color = UiStyle::kText);
// A rounded button with a label child ("Label") and an optional icon child ("Icon").
GameObject* MakeButton(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                       const std::string& text, glm::vec4 color = UiStyle::kGreen, Icon icon = {});
// A horizontal bar: background, fill child "Fill"; range 0..max.
GameObject* MakeSlider(GameObject& parent, const std::string& name, const RectAnchoring& anchoring,
                       glm::vec4 fillColor = UiStyle::kGreen, float maxValue = 1.0f);

}  // namespace UiFactory

}  // namespace wg
