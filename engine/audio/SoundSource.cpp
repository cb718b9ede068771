/*
 * Ties one tracked mixer voice to a component's life: enabling may start it, disabling stops it.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace wg {

void SoundSource::Play() {
    AudioSystem& audio = runtime().system<AudioSystem>();
    if (_voice) audio.Stop(_voice);
    // Becomes 0 when the clip is null or empty.
    _voice = audio.Play(clip, _volume, loop, group, false);
}

void SoundSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    // The id is not kept, so Stop and SetVolume do not reach a one-shot.
    runtime().system<AudioSystem>().Play(oneShot, _volume * volumeScale, false, group, true);
}

void SoundSource::Stop() {
    if (_voice) runtime().system<AudioSystem>().Stop(_voice);
    _voice = 0;
}

bool SoundSource::isPlaying() const {
    // An ended voice keeps its old id here; the mixer no longer finds it.
    return _voice && runtime().system<AudioSystem>().IsPlaying(_voice);
}

void SoundSource::SetVolume(float v) {
    _volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    if (_voice) runtime().system<AudioSystem>().SetVolume(_voice, _volume);
}

void SoundSource::OnEnabled() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisabled() {
    Stop();
}

}  // namespace wg
