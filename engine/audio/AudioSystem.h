#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace wg {

class Runtime;

// The sound of one runtime: the mixer, the back-end it plays through and the volumes.
// Without a sound card (headless, tests) the null back-end records every play and the
// voices still move on with real time, so one-shots end and isPlaying tells the truth.
class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();

    // Takes the back-end; a null argument (or one that cannot start) means the null one.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *_backend; }

    Mixer& mixer() { return _mixer; }

    void SetMuted(bool muted);
    bool muted() const { return _muted; }
    void SetMasterVolume(float v);
    float masterVolume() const { return _master; }
    void SetGroupVolume(AudioGroup group, float v) { _mixer.SetGroupVolume(group, v); }

    VoiceId Play(const AudioClipRef& clip, float volume, bool loop, AudioGroup group, bool oneShot);
    void Stop(VoiceId id) { _mixer.Stop(id); }
    bool IsPlaying(VoiceId id);
    void SetVolume(VoiceId id, float volume) { _mixer.SetVolume(id, volume); }

private:
    // Moves the voices on by the real time since the last call, when nothing pulls them.
    void CatchUp();

    Runtime& _runtime;
    Mixer _mixer;
    std::unique_ptr<AudioBackend> _backend;
    double _lastTime = 0.0;
    bool _muted = false;
    float _master = 1.0f;
};

}  // namespace wg
