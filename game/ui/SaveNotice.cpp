#include "game/ui/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace wg {

SaveNotice* SaveNotice::Build(GameObject& canvas) {
    GameObject* holder = UiFactory::MakeRect(canvas, "SaveNotice", FillParent());
    auto* notice = holder->AddComponent<SaveNotice>();
    notice->_panel = UiFactory::MakePanel(
        *holder, "Panel", AnchoredBox({0.5f, 1.0f}, {1000.0f, 210.0f}, {0.0f, -240.0f}), UiStyle::kRed);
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
