#include "game/ui/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace wg {

RectAnchoring SaveNotice::BattlePlace() {
    // Under the pause button, right of the counters, above the wave banners:
    // it hides nothing the player needs.
    return AnchoredBox({1.0f, 1.0f}, {820.0f, 200.0f}, {-40.0f, -300.0f});
}

SaveNotice* SaveNotice::Build(GameObject& canvas, const RectAnchoring& at) {
    GameObject* holder = UiFactory::MakeRect(canvas, "SaveNotice", FillParent());
    auto* notice = holder->AddComponent<SaveNotice>();
    notice->_panel = UiFactory::MakePanel(*holder, "Panel", at, UiStyle::kRed);
    notice->_panel->GetComponent<Image>()->raycastTarget = false;
    GameObject* text = UiFactory::MakeLabel(*notice->_panel, "Text", FillParent(24.0f), "",
                                            UiStyle::kFontBody, TextAlign::MiddleCenter, UiStyle::kText);
    notice->_text = text->GetComponent<Label>();
    notice->_text->autoShrink = true;
    notice->_panel->SetActive(false);
    return notice;
}

std::string SaveNotice::Text(const std::vector<SaveHealth::Failure>& failures) {
    if (failures.empty()) return "";
    // Where first: that is what a player can act on (a full disk, a folder
    // without rights).
    const SaveHealth::Failure& first = failures.front();
    std::string text = "PROGRESS COULD NOT BE SAVED\nin ";
    text += first.file.parent_path().string();
    // The reason as the system gives it ("No space left on device").
    const std::size_t colon = first.reason.rfind(": ");
    if (colon != std::string::npos) {
        text += '\n';
        text.append(first.reason, colon + 2);
    }
    return text;
}

void SaveNotice::OnFrame() {
    if (SaveHealth::Version() != _shown) Refresh();
}

void SaveNotice::Refresh() {
    _shown = SaveHealth::Version();
    const std::vector<SaveHealth::Failure> failures = SaveHealth::Failures();
    if (_text) _text->SetText(Text(failures));
    if (_panel) _panel->SetActive(!failures.empty());
}

}  // namespace wg
