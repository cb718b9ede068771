/*
 * Draws the row of wave places on a result screen and plays the step from the wave just won to the
 * next. Build makes the places, bars and marks once and leaves the track hidden. The caller then
 * sets _waves and calls ShowWinWave, which lays the row out afresh through Reset and marks the
 * waves. On the win track Flow then shows a star, empties the bar and lights the next sword,
 * unless that was the last wave; the lose track puts a cross on the current wave instead. The
 * animation runs on real time, so frozen game time does not stop it.
 */
#include "game/ui/WinScreenFlow.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/AudioManager.h"

namespace wg {

namespace {

constexpr float kNode = 84.0f;
constexpr float kTrackWidth = WinScreenFlow::kTrackWidth;

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Marks are centred on their place, and a size above kNode, such as the star's 1.15 times, reaches
// past its edge.
GameObject* Mark(GameObject& node, const char* name, const char* icon, glm::vec4 tint, float size = kNode) {
    return UiFactory::MakeImage(node, name, AnchoredBox({0.5f, 0.5f}, {size, size}),
                                Picture{Icon::Named(icon), tint});
}

// Fractions are cut off and the result held to 1..kMaxWaves, so 0 counts as one wave and the
// arrays are not overrun.
int Count(float waves) {
    return std::clamp(static_cast<int>(waves), 1, WinScreenFlow::kMaxWaves);
}

}  // namespace

WinScreenFlow* WinScreenFlow::Build(GameObject& parent, const RectAnchoring& at, bool loseFlow) {
    GameObject* track = UiFactory::MakeRect(parent, loseFlow ? "LoseTrack" : "WinTrack", at);
    auto* flow = track->AddComponent<WinScreenFlow>();
    flow->_loseFlow = loseFlow;
    // Bars first, so the places are drawn over their ends.
    for (int k = 0; k < kMaxWaves - 1; ++k) {
        GameObject* bar =
            UiFactory::MakePanel(*track, "Bar" + std::to_string(k + 1) + std::to_string(k + 2),
                                 AnchoredBox({0.0f, 0.5f}, {0.0f, kBarHeight}), UiStyle::kYellow, 8.0f);
        bar->GetComponent<RectTransform>()->pivot() = {1.0f, 0.5f};  // it empties toward the wave ahead
        flow->_bars[static_cast<std::size_t>(k)] = bar->GetComponent<RectTransform>();
    }
    for (int k = 0; k < kMaxWaves; ++k) {
        const auto i = static_cast<std::size_t>(k);
        GameObject* node =
            UiFactory::MakePanel(*track, "Wave" + std::to_string(k + 1),
                                 AnchoredBox({0.0f, 0.5f}, {kNode, kNode}), UiStyle::kPanelLight);
        node->GetComponent<RectTransform>()->pivot() = {0.5f, 0.5f};
        node->GetComponent<Image>()->shape = ImageShape::Circle;
        flow->_nodes[i] = node;
        // The first wave is never the one ahead, so it gets no swords; its two entries stay unset
        // and Show skips them.
        if (k > 0) {
            flow->_swordBG[i] = Mark(*node, "SwordBG", "sword", Rgb(0x615A8C), kNode * 0.7f);
            flow->_sword[i] = Mark(*node, "Sword", "sword", Rgb(0xFFFFFF), kNode * 0.8f);
        }
        flow->_stars[i] = Mark(*node, "Star", "star", UiStyle::kYellow, kNode * 1.15f);
        flow->_lose[i] = Mark(*node, "Lose", "cross", UiStyle::kRed, kNode * 0.85f);
    }
    flow->Reset();
    track->SetActive(false);
    return flow;
}

float WinScreenFlow::FullBarWidth() const {
    const int w = Count(_waves);
    if (w < 2) return 0.0f;
    // The distance between two neighbouring centres, less one place's width, is the gap between
    // their edges. The extra 12 tucks the bar 6 under the place at either end: centres 200 apart
    // give 200 - 84 + 12 = 128.
    return (kTrackWidth - kNode) / static_cast<float>(w - 1) - kNode + 12.0f;
}

void WinScreenFlow::Reset() {
    // A routine from an earlier showing must stop first, or it would go on shrinking a bar that is
    // being restored here.
    StopAllRoutines();
    _animating = false;
    const int w = Count(_waves);
    const float step = w > 1 ? (kTrackWidth - kNode) / static_cast<float>(w - 1) : 0.0f;
    for (int k = 0; k < kMaxWaves; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool used = k < w;
        Show(_nodes[i], used);
        if (_nodes[i])
            _nodes[i]->GetComponent<RectTransform>()->anchoredPosition() = {
                // The first and last centres lie half a place inside the track's ends; a single
                // wave sits in the middle.
                w > 1 ? kNode * 0.5f + step * static_cast<float>(k) : kTrackWidth * 0.5f, 0.0f};
        Show(_stars[i], false);
        Show(_lose[i], false);
        Show(_swordBG[i], used);
        Show(_sword[i], false);
        // There is one bar fewer than places, so the index is tested before _bars is read.
        if (k < kMaxWaves - 1 && _bars[i]) {
            const bool between = k + 1 < w;
            Show(&_bars[i]->gameObject(), between);
            // From just inside wave k + 2's place back to just inside wave k + 1's.
            _bars[i]->anchoredPosition() = {step * static_cast<float>(k + 1) + 6.0f, 0.0f};
            // Flow leaves its bar at zero width, so the full width is set again for the next
            // showing.
            _bars[i]->sizeDelta() = {FullBarWidth(), kBarHeight};
        }
    }
}

void WinScreenFlow::ShowWinWave(float curWave) {
    // Build left the track inactive, so it is switched on before anything is laid out or started.
    gameObject().SetActive(true);
    _curWaveFinished = curWave;
    Reset();
    if (Count(_waves) == 1)
        Flow1();
    else
        OpenUnlocked();
}

void WinScreenFlow::Flow1() {
    Show(_loseFlow ? _lose[0] : _stars[0], true);
}

void WinScreenFlow::OpenUnlocked() {
    const float f = _curWaveFinished;
    const float w = _waves;
    // With one wave finished there are no earlier places to mark, and the loop below, which starts
    // at wave 2, does nothing.
    if (f == 1.0f) {
        if (_loseFlow)
            Show(_lose[0], true);
        else
            OpenNextLevel(_stars[0], _bars[0], _swordBG[1], _sword[1]);
    }
    for (int k = 2; k <= kMaxWaves; ++k) {
        const auto kf = static_cast<float>(k);
        // Passes for waves 2 up to the finished one, as far as the level has them. With 3 of 5
        // finished, k = 2 stars wave 1 and hides the bar after it, k = 3 does the same for wave 2,
        // then wave 3 gets its cross or starts the step to wave 4.
        if (!(f > kf - 1.0f && w > kf - 1.0f)) continue;
        const auto i = static_cast<std::size_t>(k - 1);  // wave k
        Show(_stars[i - 1], true);
        Show(&_bars[i - 1]->gameObject(), false);
        Show(_swordBG[i], false);
        Show(_sword[i], false);
        if (f != kf) continue;
        if (_loseFlow) {
            Show(_lose[i], true);
        } else if (k < kMaxWaves) {
            OpenNextLevel(_stars[i], _bars[i], _swordBG[i + 1], _sword[i + 1]);
        } else {
            // The seventh wave has none after it: its own bar and sword stand in.
            OpenNextLevel(_stars[i], _bars[i - 1], _swordBG[i], _sword[i]);
        }
    }
}

void WinScreenFlow::OpenNextLevel(GameObject* stars, RectTransform* bar, GameObject* swordBG,
                                  GameObject* sword) {
    // When the last wave of the level is finished there is nothing to open, so the star appears
    // without the animation.
    if (_waves != _curWaveFinished) {
        _animating = true;
        _left = kStepSeconds;
        StartRoutine(Flow(stars, bar, swordBG, sword));
    } else {
        Show(stars, true);
    }
}

Routine WinScreenFlow::Flow(GameObject* stars, RectTransform* bar, GameObject* swordBG, GameObject* sword) {
    Show(stars, true);
    co_await WaitForRealSeconds{kStarPause};
    float t = 0.0f;
    // The width is read once, before shrinking starts, because the loop overwrites it. From 128,
    // half of kBarTime leaves 64.
    const float s = bar ? bar->sizeDelta().x : 0.0f;
    const float height = bar ? bar->sizeDelta().y : kBarHeight;
    while (t < kBarTime) {
        if (bar) bar->sizeDelta() = {s + std::clamp(t / kBarTime, 0.0f, 1.0f) * (0.0f - s), height};
        t += Time::unscaledDeltaTime();
        co_await NextFrame{};
    }
    if (bar) bar->sizeDelta() = {0.0f, height};  // used up, not a sliver short of it
    co_await WaitForRealSeconds{kSwordPause};
    // The dim sword gives way to the bright one only after the bar is empty, with the sound at the
    // same moment.
    Show(swordBG, false);
    Show(sword, true);
    if (AudioManager::Instance) AudioManager::Instance->OnStarAppear();
    _animating = false;
}

void WinScreenFlow::OnFrame() {
    // Counts down in unscaled time beside Flow and stops at zero; Flow itself does not read it.
    if (_animating) _left = std::max(0.0f, _left - Time::unscaledDeltaTime());
}

}  // namespace wg
