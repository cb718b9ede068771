#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/storage/SaveHealth.h"
#include "engine/ui/UiRect.h"

namespace wg {

class GameObject;
class Label;

// A short notice at the top of the interface while the player's progress
// could not be saved: what failed and in which folder. It follows
// SaveHealth each frame and goes away once a write succeeds again. Without
// it a player would play on, believing his coins safe.
class SaveNotice : public Component {
public:
    // The notice, hidden, as the last child of `canvas` so it draws over the
    // rest of the interface; it never takes a tap. By default it sits under
    // the battle's pause button, right of its counters.
    static SaveNotice* Build(GameObject& canvas, const RectAnchoring& at = BattlePlace());
    static RectAnchoring BattlePlace();
    // "Progress could not be saved" and where, for the failures standing now.
    static std::string Text(const std::vector<SaveHealth::Failure>& failures);

    GameObject* _panel = nullptr;
    Label* _text = nullptr;

    void OnFirstActive() override { Refresh(); }
    void OnFrame() override;

private:
    void Refresh();

    std::uint64_t _shown = 0;
};

}  // namespace wg
