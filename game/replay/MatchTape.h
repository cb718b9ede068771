#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/replay/ReplayFile.h"

namespace wg {

class Button;
class GameObject;

// A replay's hands in a battle scene. It sits on the scene's first object, so that each
// fixed step and frame reaches it before the match's own components.
//
// Recording, it notes the runtime and the profile as the match finds them, then every
// frame's time, the stick as the hero read it each step, every button press, pause
// request and action request with the moment it came, and the state hash every few
// seconds of game time;
// when the match ends (its scene goes, the program ends) the replay is saved in the data
// folder, and a match that hit an uncaught error leaves a copy beside the log.
//
// Playing, it puts the runtime's clock and random source back where they stood, answers
// the hero's stick from the replay, presses what was pressed when it was pressed, and
// compares each checkpoint; what it finds goes to the desk's playbackResult.
class MatchTape : public Component {
public:
    static constexpr std::uint32_t kCheckpointTicks = 250;  // 5 s of 0.02 s steps

    // The battle scene's builder calls it first: adds a tape when the runtime's desk
    // records matches or has a replay to play, and returns it (null otherwise).
    static MatchTape* AddTo(Runtime& runtime);

    bool playing() const { return static_cast<bool>(_replay); }
    std::uint64_t ticks() const { return _ticks; }

    // The hero's reading of the stick, already on the grid: noted, or answered.
    glm::vec2 StickRead(glm::vec2 snapped);
    // Playing: the platform's events of a frame are over (its before-steps presses now).
    void BeginFrame();
    // Playing: every recorded frame has been begun.
    bool exhausted() const;
    // The recorded frame time of the next frame, or 0 when there is none.
    float nextFrameTime() const;
    // The match is over: its closing report is taken; recording, the replay is saved.
    void Finish();

    void OnFirstActive() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    void Start();
    void Restore();
    // Recording.
    void EnsureFrame();
    void CloseStep();
    void Note(ReplayAction action);
    // Playing.
    void PlayStep();
    void Perform(const std::vector<ReplayAction>& actions);
    void Diverge(const std::string& what);
    void Compare(const ReplayCheckpoint& checkpoint);

    std::string Report() const;

    // Where the match started, taken as the scene is built.
    ReplayHeader _header;
    double _startGameTime = 0.0;

    std::unique_ptr<ReplayWriter> _writer;
    std::uint64_t _frameSeen = 0;
    bool _stepOpen = false;
    bool _stepRead = false;
    std::int16_t _stepX = 0;
    std::int16_t _stepY = 0;
    std::vector<ReplayAction> _stepActions;
    int _uncaughtErrors = 0;
    std::string _stamp;  // the start time in file names

    std::shared_ptr<const Replay> _replay;
    std::size_t _frameIndex = 0;  // frames begun
    const ReplayFrame* _frame = nullptr;
    std::size_t _stepInFrame = 0;
    const ReplayStep* _step = nullptr;
    bool _readPending = false;
    std::size_t _nextCheckpoint = 0;

    std::uint64_t _ticks = 0;
    bool _started = false;
    bool _finished = false;
};

}  // namespace wg
