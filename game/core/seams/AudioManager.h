#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wg::seam {

// Stands in for the audio manager until it is on main: remembers which
// music the match asked for last.
class AudioManager : public Component {
public:
    static inline AudioManager* Instance = nullptr;

    std::string music;

    void OnCreated() override { Instance = this; }
    void OnDestroyed() override {
        if (Instance == this) Instance = nullptr;
    }

    void BossFight() { music = "boss"; }
    void OnLose() { music = "lose"; }
    void OnWin() { music = "win"; }
    void StartBattle() { music = "battle"; }
};

}  // namespace wg::seam
