#pragma once

#include <SDL.h>

#include "engine/audio/AudioBackend.h"

namespace wg {

// The sound card through SDL: a float stereo device whose callback pulls the mixer.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override { Detach(); }

    bool Attach(Mixer& mixer) override;
    void Detach() override;
    bool pullsMixer() const override { return _device != 0; }

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    Mixer* _mixer = nullptr;
    bool _ownsSubsystem = false;
};

}  // namespace wg
