/*
 * Routes play requests to one mixer and keeps its voices in step with real time when the back-end
 * does not pull sound itself. Starting a voice or asking whether one is playing first catches up
 * on elapsed time.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"

namespace wg {

AudioSystem::AudioSystem(Runtime& runtime)
    : _runtime(runtime), _backend(std::make_unique<NullAudioBackend>()), _lastTime(runtime.clock().realTime) {
    _backend->Attach(_mixer);
}

AudioSystem::~AudioSystem() {
    // The device thread must stop reading the mixer before it goes.
    if (_backend) _backend->Detach();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    _backend->Detach();
    _backend = std::move(backend);
    if (!_backend || !_backend->Attach(_mixer)) {
        _backend = std::make_unique<NullAudioBackend>();
        _backend->Attach(_mixer);
    }
    // Time before the switch is not charged to the new back-end.
    _lastTime = _runtime.clock().realTime;
}

void AudioSystem::SetMuted(bool muted) {
    _muted = muted;
    // _master keeps the chosen volume, so unmuting restores it.
    _mixer.SetMasterVolume(_muted ? 0.0f : _master);
}

void AudioSystem::SetMasterVolume(float v) {
    _master = std::isfinite(v) && v > 0.0f ? v : 0.0f;
    _mixer.SetMasterVolume(_muted ? 0.0f : _master);
}

void AudioSystem::CatchUp() {
    const double now = _runtime.clock().realTime;
    // Half a second at 44100 Hz skips 22050 frames.
    if (!_backend->pullsMixer() && now > _lastTime)
        _mixer.Skip(static_cast<std::int64_t>(std::llround((now - _lastTime) * _mixer.outputRate())));
    _lastTime = now;
}

VoiceId AudioSystem::Play(const AudioClipRef& clip, float volume, bool loop, AudioGroup group, bool oneShot) {
    if (!clip) return 0;
    // Catching up first keeps earlier time from being skipped in the new voice.
    CatchUp();
    _backend->Played({clip->name, volume, loop, oneShot, group, _runtime.clock().realTime});
    return _mixer.Start(clip, volume, loop, group);
}

bool AudioSystem::IsPlaying(VoiceId id) {
    CatchUp();
    return _mixer.IsPlaying(id);
}

}  // namespace wg
