#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wg {

using VoiceId = std::uint32_t;

// Sums the playing voices into interleaved stereo. Safe to call from the sound card's
// thread while the game starts and stops voices. Finished one-shot voices are dropped;
// the sum is limited to -1..1 so a loud moment clips instead of wrapping around.
class Mixer {
public:
    explicit Mixer(int outputRate = 44100) : _rate(outputRate) {}

    int outputRate() const { return _rate; }
    void SetOutputRate(int rate);

    VoiceId Start(AudioClipRef clip, float volume, bool loop, AudioGroup group);
    void Stop(VoiceId id);
    void StopAll();
    void SetVolume(VoiceId id, float volume);
    bool IsPlaying(VoiceId id) const;
    int voiceCount() const;

    void SetMasterVolume(float v);
    void SetGroupVolume(AudioGroup group, float v);
    float groupVolume(AudioGroup group) const;

    // Writes frames stereo frames (2 floats each) into out and moves every voice on.
    void Mix(float* out, int frames);
    // Moves every voice on by this many output frames without producing sound (for a
    // device that does not pull, so sounds still end).
    void Skip(std::int64_t frames);

private:
    struct Voice {
        VoiceId id = 0;
        AudioClipRef clip;
        double position = 0.0;  // in the clip's samples
        float volume = 1.0f;
        bool loop = false;
        AudioGroup group = AudioGroup::Effects;
    };
    Voice* FindLocked(VoiceId id);
    const Voice* FindLocked(VoiceId id) const;

    mutable std::mutex _mutex;
    int _rate;
    std::vector<Voice> _voices;
    VoiceId _next = 1;
    float _master = 1.0f;
    float _groups[2] = {1.0f, 1.0f};
};

}  // namespace wg
