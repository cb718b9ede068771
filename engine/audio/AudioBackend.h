#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace wg {

class Mixer;

// What was asked to play, as the headless back-end keeps it.
struct PlayRecord {
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    bool oneShot = false;
    AudioGroup group = AudioGroup::Effects;
    double time = 0.0;  // the runtime's real time
};

// Where the mix goes. A sound card pulls from the mixer on its own thread; a back-end
// without one leaves the audio system to move the voices on with the clock.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts pulling from mixer; false when there is no device to pull.
    virtual bool Attach(Mixer& mixer) = 0;
    virtual void Detach() = 0;
    virtual bool pullsMixer() const = 0;
    virtual void Played(const PlayRecord&) {}
};

}  // namespace wg
