/*
 * Times an effect: Play restarts the clock, OnFrame ends it at the duration, Stop keeps the age
 * reached and Clear zeroes it.
 */
#include "game/hero/EffectPlayer.h"

#include "engine/core/Time.h"

namespace wg {

void EffectPlayer::Play() {
    _playing = true;
    _age = 0.0f;
    ++_plays;
}

void EffectPlayer::Stop() { _playing = false; }

void EffectPlayer::Clear() {
    _playing = false;
    _age = 0.0f;
}

void EffectPlayer::OnFrame() {
    if (!_playing) return;
    _age += Time::deltaTime();
    if (_age >= duration) _playing = false;
}

}  // namespace wg
