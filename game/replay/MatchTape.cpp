/*
 * Records a match as frames, steps and actions, or drives one from such a record. AddTo fixes the
 * starting state, OnEnabled hooks the input events, Start opens the writer, and Finish closes the
 * match from OnDisabled or an earlier call. Recording keeps the current step open until the next
 * step, a frame update or a late press closes it, because its stick reading and presses arrive
 * while it runs. Playing walks the replay through the same step and frame callbacks and reports
 * differences to the desk without stopping. The clock's frameCount tells both sides when a new
 * frame has begun.
 */
#include "game/replay/MatchTape.h"

#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/UncaughtError.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/replay/ButtonPath.h"
#include "game/replay/CrashKeeper.h"
#include "game/replay/ReplayDesk.h"
#include "game/replay/ReplayLibrary.h"
#include "game/replay/ReplayProfile.h"
#include "game/replay/SimulationHash.h"
#include "game/replay/WatchReplayButton.h"
#include "game/skills/SkillController.h"

namespace wg {

namespace {

ReplayClock ClockOf(const Clock& c) {
    return {c.gameTime,       c.realTime,         c.frameCount,     c.stepCount,
            c.timeScale,      c.deltaTime,        c.frameDeltaTime, c.unscaledDeltaTime,
            c.fixedDeltaTime, c.maxStepsPerFrame, c.accumulator};
}

void SetClock(Clock& c, const ReplayClock& r) {
    c.gameTime = r.gameTime;
    c.realTime = r.realTime;
    c.frameCount = r.frameCount;
    c.stepCount = r.stepCount;
    c.timeScale = r.timeScale;
    c.deltaTime = r.deltaTime;
    c.frameDeltaTime = r.frameDeltaTime;
    c.unscaledDeltaTime = r.unscaledDeltaTime;
    c.fixedDeltaTime = r.fixedDeltaTime;
    c.maxStepsPerFrame = r.maxStepsPerFrame;
    c.accumulator = r.accumulator;
    // ReplayClock does not carry this flag, so it is set by hand.
    c.inFixedStep = false;
}

}  // namespace

MatchTape* MatchTape::AddTo(Runtime& runtime) {
    ReplayDesk& desk = ReplayDesk::Of(runtime);
    if (!desk.record && !desk.playback) return nullptr;
    auto* tape = runtime.CreateObject("ReplayTape")->AddComponent<MatchTape>();
    // Everything the match will read is as it is now, before any of its objects wakes.
    if (desk.playback) {
        // A waiting replay wins over recording, and moving it off the desk leaves it to this one
        // tape.
        tape->_replay = std::move(desk.playback);
        tape->_header = tape->_replay->header;
        tape->Restore();
    } else {
        ReplayHeader& h = tape->_header;
        const Clock& clock = runtime.clock();
        h.contentHash = desk.contentHash;
        h.seed = runtime.random().seed();
        h.randomState = runtime.random().state();
        h.randomIncrement = runtime.random().increment();
        h.clock = ClockOf(clock);
        h.scene = runtime.activeSceneName();
        ReplayProfile::Take(h);
        const DateTime now = DateTime::UtcNow();
        h.recordedAt = now.ToString();
        h.checkpointTicks = kCheckpointTicks;
        h.parts = SimulationHash::PartNames();
        tape->_stamp = ReplayLibrary::Stamp(now);
    }
    tape->_startGameTime = tape->_header.clock.gameTime;
    // The frame in which the scene is built counts as already seen, so the first frame recorded or
    // played is a later one.
    tape->_frameSeen = tape->_header.clock.frameCount;
    return tape;
}

void MatchTape::Restore() {
    Runtime& rt = runtime();
    SetClock(rt.clock(), _header.clock);
    rt.random().Restore(_header.seed, _header.randomState, _header.randomIncrement);
}

void MatchTape::OnEnabled() {
    ReplayDesk& desk = ReplayDesk::Of(runtime());
    desk._tape = Ref<MatchTape>(this);
    // Nothing is noted while playing, so presses made by Perform are not taken for new ones.
    runtime().system<UiSystem>().onButtonClicked.AddListener(*this, [this](Button& button) {
        if (!playing()) Note({ReplayAction::Kind::Click, ButtonPath::Of(button.gameObject())});
    });
    runtime().system<InputSystem>().onPauseRequested.AddListener(*this, [this] {
        if (!playing()) Note({ReplayAction::Kind::Pause, {}});
    });
    runtime().system<InputSystem>().onActionRequested.AddListener(*this, [this] {
        if (!playing()) Note({ReplayAction::Kind::Action, {}});
    });
    UncaughtError::onReported.AddListener(*this, [this](const std::string&) { ++_uncaughtErrors; });
}

void MatchTape::OnDisabled() {
    // Its scene goes (or the program ends): the match is over, whatever else is torn down
    // after this first object.
    Finish();
    runtime().system<UiSystem>().onButtonClicked.RemoveListeners(*this);
    runtime().system<InputSystem>().onPauseRequested.RemoveListeners(*this);
    runtime().system<InputSystem>().onActionRequested.RemoveListeners(*this);
    UncaughtError::onReported.RemoveListeners(*this);
    ReplayDesk& desk = ReplayDesk::Of(runtime());
    // Another tape may have taken the desk since, and its entry must stay.
    if (desk._tape.get() == this) desk._tape = Ref<MatchTape>();
}

void MatchTape::OnFirstActive() {
    Start();
}

void MatchTape::Start() {
    if (_started) return;
    _started = true;
    // The match has read its chapter and level from the profile by now.
    if (const auto* match = runtime().FindObjectOfType<MatchManager>(true)) {
        // The match counts from zero, the header from one: charter 0 becomes chapter 1.
        _header.chapter = match->charter + 1;
        _header.level = match->level + 1;
    }
    for (WatchReplayButton* button : runtime().FindObjectsOfType<WatchReplayButton>(true)) button->Offer();
    if (playing()) return;
    // The writer is given the header here, so the chapter and level have to be filled in before.
    _writer = std::make_unique<ReplayWriter>(_header);
    if (CrashKeeper::installed()) {
        // Watch clears the published bytes, so the first Publish has to follow it.
        CrashKeeper::Watch(ReplayLibrary::BesideTheLog("crash", _stamp).string());
        _writer->onMoved = [](const char* data, std::size_t size) { CrashKeeper::Publish(data, size); };
        CrashKeeper::Publish(_writer->Bytes().data(), _writer->Bytes().size());
    }
}

// Recording --------------------------------------------------------------------------

void MatchTape::EnsureFrame() {
    const Clock& clock = runtime().clock();
    if (!_writer || clock.frameCount == _frameSeen) return;
    // An open step belongs to the earlier frame and has to be written before the new frame's
    // record starts.
    if (_stepOpen) CloseStep();
    _frameSeen = clock.frameCount;
    _writer->Frame(clock.unscaledDeltaTime);
}

void MatchTape::CloseStep() {
    _stepOpen = false;
    _writer->Step(_stepRead, _stepX, _stepY);
    for (const ReplayAction& action : _stepActions) _writer->Action(TapePhase::Step, action);
    _stepActions.clear();
    // Counts closed steps, so while a step is open _ticks is its zero-based number.
    ++_ticks;
}

void MatchTape::Note(ReplayAction action) {
    if (!_writer || _finished) return;
    const Clock& clock = runtime().clock();
    // A press before the match's first frame (while its scene is made) has no frame to go with.
    if (clock.frameCount == _header.clock.frameCount) return;
    // A press can be the first thing in a frame, and the frame's record has to exist before the
    // action goes in.
    EnsureFrame();
    if (clock.inFixedStep && _stepOpen) {
        // The step's record is not written yet, so its press waits in _stepActions until
        // CloseStep.
        _stepActions.push_back(std::move(action));
    } else if (runtime().framePhase() == Runtime::FramePhase::Events) {
        _writer->Action(TapePhase::Input, action);
    } else {
        // After the steps: in a frame update (this tape's or an earlier one's, such as an
        // autopilot's that outlives the scenes), a routine, or between frames.
        if (_stepOpen) CloseStep();
        _writer->Action(TapePhase::Frame, action);
    }
    if (CrashKeeper::installed()) CrashKeeper::Publish(_writer->Bytes().data(), _writer->Bytes().size());
}

glm::vec2 MatchTape::StickRead(glm::vec2 snapped) {
    if (_finished) return snapped;
    if (!playing()) {
        if (_stepOpen) {
            // A second reading in the same step replaces the first, as a step holds only one.
            _stepRead = true;
            _stepX = ReplayStick::ToUnits(snapped.x);
            _stepY = ReplayStick::ToUnits(snapped.y);
        }
        return snapped;
    }
    // Each recorded reading answers one call: PlayStep sets _readPending and the answer clears it.
    if (_step && _step->readStick && _readPending) {
        _readPending = false;
        return {ReplayStick::FromUnits(_step->x), ReplayStick::FromUnits(_step->y)};
    }
    Diverge("the hero read the stick where the recording has no reading");
    return glm::vec2(0.0f);
}

void MatchTape::OnFixedStep() {
    if (_finished) return;
    if (playing()) {
        PlayStep();
        return;
    }
    if (!_writer) return;
    EnsureFrame();
    // Closing the previous step raises _ticks, so it comes before the checkpoint test. With 250
    // ticks between checkpoints, hashes are taken as steps 0, 250 and 500 open.
    if (_stepOpen) CloseStep();
    if (_ticks % _header.checkpointTicks == 0)
        _writer->Checkpoint({_ticks, SimulationHash::Parts(runtime())});
    _stepOpen = true;
    _stepRead = false;
    // The published bytes end before the step now starting; its reading and presses join them once
    // it is closed.
    if (CrashKeeper::installed()) CrashKeeper::Publish(_writer->Bytes().data(), _writer->Bytes().size());
}

void MatchTape::OnFrame() {
    if (_finished) return;
    if (playing()) {
        // Does nothing if the platform or a step has already begun this frame; otherwise a frame
        // without steps begins here.
        BeginFrame();
        if (_readPending) Diverge("the recording read the stick in the last step; this run did not");
        _readPending = false;
        if (_frame) {
            // Only a shortfall is tested here, since PlayStep reports a surplus step as it
            // happens.
            if (_stepInFrame < _frame->steps.size())
                Diverge("the recording ran " + std::to_string(_frame->steps.size()) + " steps in frame " +
                        std::to_string(_frameIndex) + "; this run ran " + std::to_string(_stepInFrame));
            Perform(_frame->after);
        }
        return;
    }
    if (!_writer) return;
    // A frame with neither step nor press still gets its record, so that its time can be played
    // back.
    EnsureFrame();
    if (_stepOpen) CloseStep();
}

// Playing ----------------------------------------------------------------------------

bool MatchTape::exhausted() const {
    return !_replay || _frameIndex >= _replay->frames.size();
}

float MatchTape::nextFrameTime() const {
    // The index counts frames begun, so it also points at the next one.
    return exhausted() ? 0.0f : _replay->frames[_frameIndex].dt;
}

void MatchTape::BeginFrame() {
    if (!playing() || _finished) return;
    const Clock& clock = runtime().clock();
    // PollEvents, a fixed step and the frame update can each get here; the first call in a frame
    // does the work.
    if (clock.frameCount == _frameSeen) return;
    _frameSeen = clock.frameCount;
    _stepInFrame = 0;
    _step = nullptr;
    if (exhausted()) {
        _frame = nullptr;
        Diverge("the match runs on past the end of the recording");
        return;
    }
    // After this, _frameIndex is the frame's number counted from one, as the messages give it.
    _frame = &_replay->frames[_frameIndex++];
    // The comparison is exact, so the run has to be fed the time from nextFrameTime rather than a
    // measured one.
    if (clock.unscaledDeltaTime != _frame->dt)
        Diverge("frame " + std::to_string(_frameIndex) + " was given another frame time than recorded");
    Perform(_frame->before);
}

void MatchTape::PlayStep() {
    BeginFrame();
    // Has to be tested before _readPending is set for the new step.
    if (_readPending) Diverge("the recording read the stick in the last step; this run did not");
    // Playing counts a step as it starts, recording as it closes. Finish closes the last open
    // step, so a faithful run ends on the same total.
    const std::uint64_t tick = _ticks++;
    const auto& checkpoints = _replay->checkpoints;
    while (_nextCheckpoint < checkpoints.size() && checkpoints[_nextCheckpoint].tick < tick)
        ++_nextCheckpoint;
    // Compared before the step's actions, since recording takes the hash as the step opens.
    if (_nextCheckpoint < checkpoints.size() && checkpoints[_nextCheckpoint].tick == tick)
        Compare(checkpoints[_nextCheckpoint++]);
    // In a frame with two recorded steps, a third finds _stepInFrame at 2 and is reported as step
    // 3.
    if (!_frame || _stepInFrame >= _frame->steps.size()) {
        _step = nullptr;
        _readPending = false;
        Diverge("the recording has no step " + std::to_string(_stepInFrame + 1) + " in frame " +
                std::to_string(_frameIndex));
        return;
    }
    _step = &_frame->steps[_stepInFrame++];
    _readPending = _step->readStick;
    Perform(_step->actions);
}

void MatchTape::Perform(const std::vector<ReplayAction>& actions) {
    for (const ReplayAction& action : actions) {
        if (action.kind == ReplayAction::Kind::Pause) {
            runtime().system<InputSystem>().RequestPause();
            continue;
        }
        if (action.kind == ReplayAction::Kind::Action) {
            runtime().system<InputSystem>().RequestAction();
            continue;
        }
        GameObject* object = ButtonPath::Find(runtime(), action.button);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        // A press that cannot be made is reported, and the remaining actions still run.
        if (!button || !button->isActiveAndEnabled() || !button->interactable) {
            Diverge("the button " + action.button + " is not there to press");
            continue;
        }
        button->Click();
    }
}

// May only be called while playing, as it reads _replay unchecked.
void MatchTape::Diverge(const std::string& what) {
    // The frame a crash cut short was recorded only up to the crash.
    if (_replay->end.how == ReplayEnd::How::Crashed && _frameIndex == _replay->frames.size()) return;
    PlaybackResult& result = ReplayDesk::Of(runtime()).playbackResult;
    // The first divergence is kept because later ones may merely follow from it.
    if (!result.divergence) result.divergence = "tick " + std::to_string(_ticks) + ": " + what;
}

void MatchTape::Compare(const ReplayCheckpoint& checkpoint) {
    PlaybackResult& result = ReplayDesk::Of(runtime()).playbackResult;
    std::vector<std::uint64_t> played = SimulationHash::Parts(runtime());
    ++result.checkpoints;
    // Every part has to be equal for a match. Only the first mismatch keeps both lists, which show
    // the parts that differ.
    if (played == checkpoint.parts) {
        ++result.matched;
    } else if (!result.firstDifference) {
        result.firstDifference =
            PlaybackResult::Difference{checkpoint.tick, checkpoint.parts, std::move(played)};
    }
}

// The end --------------------------------------------------------------------------

std::string MatchTape::Report() const {
    const Runtime& rt = runtime();
    AutoplayReport report;
    // Stays when neither case below applies, as for a match left midway.
    report.result = "quit";
    report.chapter = _header.chapter;
    report.level = _header.level;
    if (const auto* match = rt.FindObjectOfType<MatchManager>(true)) {
        if (match->_end == MatchManager::End::Lose && match->_stage == MatchManager::Stage::Win)
            report.result = "lose";
        else if (match->WaveWon() && match->finalWave)
            report.result = "win";
        // A current wave already won adds one: _curWave 2 with that wave won gives 3.
        report.wavesWon = match->_curWave + (match->WaveWon() ? 1 : 0);
    }
    if (const EnemySpawner* spawner = EnemySpawner::Instance)
        report.kills = static_cast<int>(spawner->killedEnemy);
    if (const auto* skill = rt.FindObjectOfType<SkillController>(true)) report.skillsUsed = skill->uses;
    if (const PlayerMoveController* hero = PlayerMoveController::Instance) {
        report.coins = static_cast<int>(hero->coins);
        report.gems = hero->gems;
        report.heroLevel = static_cast<int>(hero->_level);
    }
    report.gameSeconds = rt.clock().gameTime - _startGameTime;
    report.ticks = _ticks;
    report.stateHash = SimulationHash::Total(rt);
    return report.ToJson();
}

void MatchTape::Finish() {
    if (_finished || !_started) return;
    // Report reads _ticks, so the last step has to be counted first.
    if (!playing() && _stepOpen) CloseStep();
    const std::string report = Report();
    // Set before the writer closes, so later steps and presses add nothing to the finished replay.
    _finished = true;
    ReplayDesk& desk = ReplayDesk::Of(runtime());
    if (playing()) {
        PlaybackResult& result = desk.playbackResult;
        result.finished = true;
        result.report = report;
        result.recordedReport = _replay->end.report;
        result.ticks = _ticks;
        return;
    }
    if (!_writer) return;
    const std::string file = _writer->Finish({ReplayEnd::How::Finished, report});
    CrashKeeper::Release();
    ReplayDesk::Saved saved;
    saved.report = report;
    const ReplayLibrary::Saved kept = ReplayLibrary::Keep(file, _stamp);
    saved.path = kept.path;
    saved.error = kept.error;
    if (!kept.error.empty()) Log::Error("The match's replay could not be kept: " + kept.error);
    if (_uncaughtErrors > 0) {
        // This copy is made from the bytes in memory, whether or not the library kept its own.
        const ReplayLibrary::Saved copy = ReplayLibrary::KeepBesideTheLog(file, "error", _stamp);
        if (copy.error.empty())
            Log::Error("The match hit " + std::to_string(_uncaughtErrors) +
                       " uncaught error(s); its replay is kept in " + copy.path.string());
        else
            Log::Error("The replay of a match with uncaught errors could not be kept: " + copy.error);
    }
    desk.lastSaved = saved;
    // Called after a failed save too, so a listener has to look at saved.error.
    if (desk.onSaved) desk.onSaved(saved);
}

}  // namespace wg
