/*
 * Builds sounds by adding notes and noise into a buffer of silence, then scaling the result. Tone
 * and Noise sum into what is already there, so parts may overlap and exceed 1 until Finish sets
 * the peak. Loop lays out bars with the same two calls and returns the buffer unscaled, leaving
 * Finish to the caller.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace wg::Synth {

namespace {
constexpr float kTau = 6.2831853f;
constexpr int R = kSampleRate;
}  // namespace

float Midi(float note) {
    // Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880.
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

float Osc(Wave w, float phase) {
    // floor brings negative phases into range too: -0.25 becomes 0.75.
    const float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(p * kTau);
        case Wave::Square:
            return p < 0.5f ? 0.6f : -0.6f;
        case Wave::Triangle:
            return 4.0f * std::abs(p - 0.5f) - 1.0f;
        case Wave::Saw:
            return 0.7f * (2.0f * p - 1.0f);
    }
    return 0.0f;
}

Buffer::Buffer(float seconds) : _samples(static_cast<std::size_t>(seconds * R), 0.0f) {}

void Buffer::Tone(float start, float length, float f0, float f1, float gain, Wave wave, float decay) {
    const int first = static_cast<int>(start * R);
    const int count = static_cast<int>(length * R);
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const int k = first + i;
        if (k < 0 || k >= size()) continue;
        const float t = static_cast<float>(i) / R;
        const float u = static_cast<float>(i) / static_cast<float>(count);
        const float f = f0 + (f1 - f0) * u;
        // Adding up the phase step by step keeps the wave continuous while the pitch slides.
        phase += f / R;
        // A 4 ms rise; with decay 6 the level falls to about 5% after half a second.
        const float attack = std::min(1.0f, t / 0.004f);
        const float release = std::min(1.0f, (length - t) / 0.01f);  // no click at the end
        _samples[static_cast<std::size_t>(k)] +=
            Osc(wave, phase) * gain * attack * release * std::exp(-decay * t);
    }
}

void Buffer::Noise(float start, float length, float gain, float smooth, std::uint32_t seed, float decay) {
    const int first = static_cast<int>(start * R);
    const int count = static_cast<int>(length * R);
    float low = 0.0f;
    for (int i = 0; i < count; ++i) {
        const int k = first + i;
        if (k < 0 || k >= size()) continue;
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits scale to 0..2, and the subtraction centres them on zero.
        const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
        // Moves only part of the way to each new value, so a small smooth filters out fast
        // changes.
        low += (white - low) * smooth;
        const float t = static_cast<float>(i) / R;
        const float release = std::min(1.0f, (length - t) / 0.01f);
        _samples[static_cast<std::size_t>(k)] += low * gain * release * std::exp(-decay * t);
    }
}

std::vector<float> Buffer::Finish(float peak) {
    float m = 0.0f;
    for (float v : _samples) m = std::max(m, std::abs(v));
    // Silence stays silent instead of dividing by zero.
    if (m > 0.0f)
        for (float& v : _samples) v *= peak / m;
    return std::move(_samples);
}

Buffer Loop(float bpm, const std::vector<std::array<float, 3>>& chords, Wave lead, bool drums,
            float leadGain) {
    // At 120 bpm a beat is 0.5 s and a bar 2 s.
    const float beat = 60.0f / bpm;
    const float bar = beat * 4.0f;
    Buffer b(bar * static_cast<float>(chords.size()));
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const float t0 = bar * static_cast<float>(c);
        const auto& ch = chords[c];
        for (int q = 0; q < 4; ++q)
            b.Tone(t0 + beat * q, beat * 0.95f, Midi(ch[0] - 12), Midi(ch[0] - 12), 0.35f, Wave::Triangle,
                   2.5f);
        for (int e = 0; e < 8; ++e) {
            // On the chord 60, 64, 67 the eight notes are 60, 64, 67, 60, 76, 79, 72, 76.
            const float note = ch[static_cast<std::size_t>(e % 3)] + (e >= 4 ? 12.0f : 0.0f);
            b.Tone(t0 + beat * 0.5f * e, beat * 0.45f, Midi(note), Midi(note), leadGain, lead, 5.0f);
        }
        if (drums) {
            for (int q = 0; q < 4; ++q) {
                b.Tone(t0 + beat * q, 0.18f, 120.0f, 45.0f, 0.6f, Wave::Sine, 14.0f);
                // The seed changes with each beat, so the hats are not identical.
                b.Noise(t0 + beat * (q + 0.5f), 0.05f, 0.12f, 0.9f,
                        77u + static_cast<std::uint32_t>(c * 4 + q), 40.0f);
            }
        }
    }
    return b;
}

}  // namespace wg::Synth
