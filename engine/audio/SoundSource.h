#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace wg {

// A sound on a scene object: its clip plays (from the start, replacing what it played),
// loops if asked, and one-shots play over it without stopping it.
class SoundSource : public Component {
public:
    SoundSource() = default;
    explicit SoundSource(AudioClipRef c, bool loopClip = false) : clip(std::move(c)), loop(loopClip) {}

    AudioClipRef clip;
    bool loop = false;
    bool playOnEnable = false;
    AudioGroup group = AudioGroup::Effects;

    void Play();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    // Stops the clip; one-shots already out finish.
    void Stop();
    bool isPlaying() const;

    // Applies at once to the clip that is playing.
    void SetVolume(float v);
    float volume() const { return _volume; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _volume = 1.0f;
    VoiceId _voice = 0;
};

}  // namespace wg
