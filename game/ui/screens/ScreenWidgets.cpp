/*
 * Builds the small labels, counters and buttons that screens put together, and gives the boxes
 * that the result screens place their rows in. The label helpers all go through Text, which makes
 * the object with UiFactory and hands back its Label, so a caller can change the words later. The
 * place functions create nothing; they only return anchorings, which have to be kept in step with
 * each other by hand.
 */
#include "game/ui/screens/ScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "game/ui/CountUp.h"

namespace wg::ScreenWidgets {

GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

Button* ButtonOf(GameObject* object) {
    return object->GetComponent<Button>();
}

Label* Text(GameObject& parent, const std::string& name, const RectAnchoring& at, const std::string& text,
            float size, TextAlign align, glm::vec4 color) {
    return UiFactory::MakeLabel(parent, name, at, text, size, align, color)->GetComponent<Label>();
}

Label* Title(GameObject& screen, float width, const std::string& text, glm::vec4 color) {
    return Text(screen, "Title", AnchoredBox({0.5f, 1.0f}, {width, 140.0f}, {0.0f, -40.0f}), text,
                UiStyle::kFontTitle * 1.2f, TextAlign::MiddleCenter, color);
}

// The icon takes the first 70 units of the 320 wide row and the number starts at 90, so the two
// never touch. The returned label is the number, not the row.
Label* Counter(GameObject& parent, const std::string& name, Icon icon, glm::vec4 tint, float y) {
    GameObject* row =
        UiFactory::MakeRect(parent, name, AnchoredBox({0.0f, 1.0f}, {320.0f, 80.0f}, {0.0f, y}));
    UiFactory::MakeImage(*row, "Icon", AnchoredBox({0.0f, 0.5f}, {70.0f, 70.0f}), Picture{icon, tint});
    Label* number = Text(*row, "Text", AnchoredBox({0.0f, 0.5f}, {230.0f, 80.0f}, {90.0f, 0.0f}), "0",
                         UiStyle::kFontBody * 1.2f, TextAlign::MiddleLeft);
    // Results count up as their screen opens.
    number->gameObject().AddComponent<CountUp>();
    return number;
}

}  // namespace wg::ScreenWidgets

namespace wg::ScreenWidgets {

Label* Caption(GameObject& screen) {
    return Text(screen, "Charter", AnchoredBox({0.5f, 1.0f}, {900.0f, 64.0f}, {0.0f, -170.0f}), "",
                UiStyle::kFontBody * 1.1f, TextAlign::MiddleCenter, UiStyle::kText);
}

RectAnchoring TrackPlace() {
    return AnchoredBox({0.5f, 1.0f}, {900.0f, 100.0f}, {0.0f, -250.0f});
}

// Rows measure down from the top: the track ends at 250 + 100 = 350, this box runs from 370 to
// 982, and the offer starts at 1005. Making one taller means moving those below it.
RectAnchoring StatsPlace() {
    return AnchoredBox({0.5f, 1.0f}, {900.0f, 612.0f}, {0.0f, -370.0f});
}

RectAnchoring OfferPlace() {
    return AnchoredBox({0.5f, 1.0f}, {900.0f, 140.0f}, {0.0f, -1005.0f});
}

RectAnchoring GoOnPlace() {
    return AnchoredBox({0.5f, 0.0f}, {560.0f, 150.0f}, {60.0f, 60.0f});
}

Button* ChestButton(GameObject& screen) {
    return ButtonOf(UiFactory::MakeButton(screen, "Chest",
                                          AnchoredBox({0.0f, 0.0f}, {150.0f, 150.0f}, {60.0f, 60.0f}), "",
                                          UiStyle::kPanelLight, Icon::Named("chest")));
}

}  // namespace wg::ScreenWidgets
