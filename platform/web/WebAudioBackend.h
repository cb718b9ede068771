#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace wg {

// The page's sound through the browser's OpenAL: a streaming source whose few queued
// buffers are refilled from the mixer on a short timer, the browser's stand-in for a
// sound card's thread. Open it from a gesture of the player's, as browsers start sound
// only then.
class WebAudioBackend : public AudioBackend {
public:
    WebAudioBackend() = default;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;
    ~WebAudioBackend() override { Detach(); }

    bool Attach(Mixer& mixer) override;
    void Detach() override;
    bool pullsMixer() const override { return _mixer != nullptr; }

private:
    static void Refill(void* self);
    void Queue(ALuint buffer);

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    ALuint _source = 0;
    std::vector<ALuint> _buffers;
    std::vector<float> _samples;
    Mixer* _mixer = nullptr;
    long _timer = 0;
    int _rate = 44100;
};

}  // namespace wg
