/*
 * Mixes mono clips of differing rates into clamped stereo and tracks each voice's place in its
 * clip. Voices enter through Start, move on in Mix or Skip, and leave when they end or are
 * stopped. One mutex guards the voice list and the volumes, so control calls and the device thread
 * can overlap. Ids are handles, and 0 means no voice.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {
// Non-finite or negative volumes become 0; there is no upper limit, as Mix clamps the sum.
float Sane(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}
}  // namespace

void Mixer::SetOutputRate(int rate) {
    std::lock_guard lock(_mutex);
    if (rate > 0) _rate = rate;
}

VoiceId Mixer::Start(AudioClipRef clip, float volume, bool loop, AudioGroup group) {
    // An empty clip would make the loop wrap take a remainder by zero, so it does not become a
    // voice.
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    std::lock_guard lock(_mutex);
    Voice v;
    v.id = _next++;
    // When the counter overflows it skips 0, which callers read as failure.
    if (_next == 0) _next = 1;
    v.clip = std::move(clip);
    v.volume = Sane(volume);
    v.loop = loop;
    v.group = group;
    _voices.push_back(std::move(v));
    return _voices.back().id;
}

// The caller must hold _mutex, and the pointer is good only while it does, since the list may
// move.
Mixer::Voice* Mixer::FindLocked(VoiceId id) {
    for (Voice& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::FindLocked(VoiceId id) const {
    for (const Voice& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [id](const Voice& v) { return v.id == id; });
}

void Mixer::StopAll() {
    std::lock_guard lock(_mutex);
    _voices.clear();
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(_mutex);
    if (Voice* v = FindLocked(id)) v->volume = Sane(volume);
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(_mutex);
    return id != 0 && FindLocked(id) != nullptr;
}

int Mixer::voiceCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_voices.size());
}

void Mixer::SetMasterVolume(float v) {
    std::lock_guard lock(_mutex);
    _master = Sane(v);
}

void Mixer::SetGroupVolume(AudioGroup group, float v) {
    std::lock_guard lock(_mutex);
    _groups[static_cast<int>(group)] = Sane(v);
}

float Mixer::groupVolume(AudioGroup group) const {
    std::lock_guard lock(_mutex);
    return _groups[static_cast<int>(group)];
}

void Mixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        const std::vector<float>& s = v.clip->samples;
        const double n = static_cast<double>(s.size());
        // A 22050 Hz clip on a 44100 Hz output advances half a sample a frame.
        const double step = static_cast<double>(v.clip->sampleRate) / _rate;
        const float gain = v.volume * _groups[static_cast<int>(v.group)] * _master;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= n) {
                if (!v.loop) break;
                // fmod keeps the fraction past the end, so loops do not drift.
                v.position = std::fmod(v.position, n);
            }
            // Linear interpolation between neighbours; a loop wraps to its start.
            const auto i = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(i));
            // At position 2.5 the result is midway between samples 2 and 3; a one-shot's last
            // sample is its own neighbour.
            const std::size_t j = i + 1 < s.size() ? i + 1 : (v.loop ? 0 : i);
            const float sample = (s[i] + (s[j] - s[i]) * frac) * gain;
            out[2 * f] += sample;
            out[2 * f + 1] += sample;
            v.position += step;
        }
    }
    std::erase_if(_voices, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.clip->samples.size());
    });
    for (int k = 0; k < 2 * frames; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

void Mixer::Skip(std::int64_t frames) {
    if (frames <= 0) return;
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        const double n = static_cast<double>(v.clip->samples.size());
        // Same advance as Mix makes, done in one multiplication.
        v.position += static_cast<double>(frames) * v.clip->sampleRate / _rate;
        if (v.loop) v.position = std::fmod(v.position, n);
    }
    std::erase_if(_voices, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.clip->samples.size());
    });
}

}  // namespace wg
