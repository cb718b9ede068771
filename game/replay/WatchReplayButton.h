#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace wg {

class GameObject;

// The "WATCH REPLAY" button of a result screen. It stays hidden unless the match has a
// replay (it is being recorded, or is itself a replay); a press ends the match, which
// saves its replay, and asks the program to play that replay in the window.
class WatchReplayButton : public Component {
public:
    static WatchReplayButton* AddTo(GameObject& parent, const RectAnchoring& at);

    // The match has a replay: the button shows.
    void Offer();
    void Press();

    void OnCreated() override;
};

}  // namespace wg
