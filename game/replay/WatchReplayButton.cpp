/*
 * Makes a result screen's replay button hidden, shows it once Offer is called, and turns a press
 * into a request to the ReplayDesk of the runtime to play the current match back.
 */
#include "game/replay/WatchReplayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/replay/ReplayDesk.h"

namespace wg {

WatchReplayButton* WatchReplayButton::AddTo(GameObject& parent, const RectAnchoring& at) {
    GameObject* object = UiFactory::MakeButton(parent, "WatchReplay", at, "WATCH REPLAY", UiStyle::kPurple,
                                               Icon::Named("play"));
    object->SetActive(false);
    return object->AddComponent<WatchReplayButton>();
}

void WatchReplayButton::OnCreated() {
    // The component sits on the button's own object, so its Button is found there.
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener(*this, [this] { Press(); });
}

void WatchReplayButton::Offer() {
    gameObject().SetActive(true);
}

void WatchReplayButton::Press() {
    ReplayDesk::Of(runtime()).WatchCurrentMatch();
}

}  // namespace wg
