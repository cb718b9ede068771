#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiRect.h"

namespace wg {

class GameObject;
class RectTransform;

// The track of a level's waves on a result screen: a star for each wave passed, a bar
// between consecutive waves and a sword on each wave still to fight. Shown for the
// wave just finished, it puts the new star up and, when a wave is still ahead, empties
// the bar toward it and lights its sword with a sound. The lose screen's track marks
// the lost wave instead. The step runs on real time: the win screen freezes the game
// and the lose screen slows it, and the track must play the same under both.
class WinScreenFlow : public Component {
public:
    static constexpr int kMaxWaves = 7;
    // The animated step: the star, then the bar empties, then the sword lights.
    static constexpr float kStarPause = 1.5f;
    static constexpr float kBarTime = 1.0f;
    static constexpr float kSwordPause = 0.1f;
    static constexpr float kStepSeconds = kStarPause + kBarTime + kSwordPause;
    static constexpr float kBarHeight = 30.0f;
    static constexpr float kTrackWidth = 900.0f;  // the width the track is laid out in

    float _waves = 1.0f;            // waves of the level this track shows, 1 to 7
    float _curWaveFinished = 0.0f;  // 1-based, set by ShowWinWave
    bool _loseFlow = false;         // the lose screen's track
    // Index k - 1 holds wave k's object; wave 1 has no sword.
    std::array<GameObject*, kMaxWaves> _stars{};
    std::array<GameObject*, kMaxWaves> _lose{};
    std::array<GameObject*, kMaxWaves> _swordBG{};
    std::array<GameObject*, kMaxWaves> _sword{};
    // Index k - 1 holds the bar between waves k and k + 1; its width shows it.
    std::array<RectTransform*, kMaxWaves - 1> _bars{};
    std::array<GameObject*, kMaxWaves> _nodes{};  // each wave's place on the track

    // A hidden track of seven places under `parent`.
    static WinScreenFlow* Build(GameObject& parent, const RectAnchoring& at, bool loseFlow);

    // Shows the track for wave `curWave` (1-based) just finished.
    void ShowWinWave(float curWave);
    void Flow1();
    void OpenUnlocked();
    void OpenNextLevel(GameObject* stars, RectTransform* bar, GameObject* swordBG, GameObject* sword);
    Routine Flow(GameObject* stars, RectTransform* bar, GameObject* swordBG, GameObject* sword);

    // The step for the wave just finished is still playing.
    bool animating() const { return _animating; }
    // Real seconds until the track shows all it will, from now.
    float secondsToShow() const { return _animating ? _left : 0.0f; }
    // The width of a full bar for the level's number of waves.
    float FullBarWidth() const;

    void OnFrame() override;

private:
    // The track as a level of `_waves` waves starts it: every wave ahead under its
    // unlit sword, every bar full, no star and no mark.
    void Reset();

    bool _animating = false;
    float _left = 0.0f;
};

}  // namespace wg
