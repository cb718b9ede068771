/*
 * Opens an SDL output device whose callback has the attached mixer write stereo float frames
 * straight into SDL's buffer. Attach drops any earlier device first, sets the mixer before opening
 * and unpauses only once the mixer has the real rate. Detach closes the device before clearing the
 * mixer, so a running callback cannot lose it midway.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace wg {

bool SdlAudioBackend::Attach(Mixer& mixer) {
    Detach();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("no sound: ") + SDL_GetError());
            return false;
        }
        _ownsSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    _mixer = &mixer;
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        Log::Warning(std::string("no sound device: ") + SDL_GetError());
        _mixer = nullptr;
        if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _ownsSubsystem = false;
        return false;
    }
    // Only the frequency may differ from what was asked, so a device running at 48000 is passed on
    // here.
    mixer.SetOutputRate(got.freq);
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioBackend::Detach() {
    if (_device) {
        SDL_CloseAudioDevice(_device);  // waits for a running callback
        _device = 0;
    }
    _mixer = nullptr;
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _ownsSubsystem = false;
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A frame is two 4-byte floats: 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (backend->_mixer)
        backend->_mixer->Mix(reinterpret_cast<float*>(stream), frames);
    else
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
}

}  // namespace wg
