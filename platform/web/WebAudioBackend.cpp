/*
 * Streams the mixer's output through an OpenAL source by keeping a ring of buffers queued on it.
 * Attach opens the device and context, makes the source and buffers, fills and queues each one,
 * starts playing and then sets the timer; Refill takes back played buffers and Queue mixes into
 * them again. Detach undoes whatever part of this exists, which also lets Attach call it after a
 * failure.
 */
#include "platform/web/WebAudioBackend.h"

#include <emscripten/eventloop.h>

#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace wg {

namespace {

constexpr ALenum kStereoFloat = 0x10011;  // AL_FORMAT_STEREO_FLOAT32 (AL_EXT_float32)
constexpr int kBufferFrames = 1024;       // about 23 ms each at 44.1 kHz
// Four buffers hold 4096 frames, about 93 ms at 44.1 kHz, so a refill may come several 10 ms ticks
// late before the sound breaks off.
constexpr int kBufferCount = 4;
constexpr double kRefillMs = 10.0;

}  // namespace

bool WebAudioBackend::Attach(Mixer& mixer) {
    Detach();
    _device = alcOpenDevice(nullptr);
    if (!_device) {
        Log::Warning("no sound: the browser offers no audio device");
        return false;
    }
    _context = alcCreateContext(_device, nullptr);
    if (!_context || !alcMakeContextCurrent(_context)) {
        Log::Warning("no sound: cannot start the browser's audio");
        Detach();
        return false;
    }
    ALCint rate = 0;
    alcGetIntegerv(_device, ALC_FREQUENCY, 1, &rate);
    if (rate > 0) _rate = rate;
    alGenSources(1, &_source);
    // Zeros until alGenBuffers fills them in, which is how Detach tells whether there is anything
    // to delete.
    _buffers.assign(kBufferCount, 0);
    alGenBuffers(kBufferCount, _buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("no sound: cannot make the browser's audio buffers");
        Detach();
        return false;
    }
    _mixer = &mixer;
    mixer.SetOutputRate(_rate);
    _samples.assign(static_cast<std::size_t>(kBufferFrames) * 2, 0.0f);
    for (ALuint buffer : _buffers) Queue(buffer);
    alSourcePlay(_source);
    _timer = emscripten_set_interval(&WebAudioBackend::Refill, kRefillMs, this);
    return true;
}

void WebAudioBackend::Detach() {
    // The timer goes first, so no later Refill meets released handles.
    if (_timer) emscripten_clear_interval(_timer);
    _timer = 0;
    _mixer = nullptr;
    if (_source) {
        alSourceStop(_source);
        // A buffer still attached to a source cannot be deleted, so the queue is emptied first.
        alSourcei(_source, AL_BUFFER, 0);
        alDeleteSources(1, &_source);
        _source = 0;
    }
    if (!_buffers.empty() && _buffers.front())
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    _buffers.clear();
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        _context = nullptr;
    }
    if (_device) {
        alcCloseDevice(_device);
        _device = nullptr;
    }
}

void WebAudioBackend::Queue(ALuint buffer) {
    // alBufferData copies, so one scratch array of 1024 * 2 floats serves each buffer in turn.
    _mixer->Mix(_samples.data(), kBufferFrames);
    alBufferData(buffer, kStereoFloat, _samples.data(), static_cast<ALsizei>(_samples.size() * sizeof(float)),
                 _rate);
    alSourceQueueBuffers(_source, 1, &buffer);
}

void WebAudioBackend::Refill(void* self) {
    auto& backend = *static_cast<WebAudioBackend*>(self);
    if (!backend._mixer) return;
    ALint done = 0;
    alGetSourcei(backend._source, AL_BUFFERS_PROCESSED, &done);
    while (done-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(backend._source, 1, &buffer);
        backend.Queue(buffer);
    }
    // A starved source stops; once its buffers are full again it plays on.
    ALint state = 0;
    alGetSourcei(backend._source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(backend._source);
}

}  // namespace wg
