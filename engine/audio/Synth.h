#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace wg {

// The synthesiser the game's sounds are made with: oscillators, enveloped notes,
// filtered noise and a bar-loop composer, writing mono samples at kSampleRate.
// The engine has no sounds of its own; the game registers each of its sounds with
// a recipe written with these.
namespace Synth {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw };

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
float Midi(float note);
// One cycle of the wave at phase (cycles; only the fraction counts), in -1..1.
float Osc(Wave wave, float phase);

// Samples being written: silence of a set length, added to by notes and noise.
class Buffer {
public:
    explicit Buffer(float seconds);

    // A note with a quick attack and an exponential fall, its pitch sliding from f0
    // to f1; whatever falls outside the buffer is dropped.
    void Tone(float start, float length, float f0, float f1, float gain, Wave wave, float decay = 6.0f);
    // Filtered noise, from a seed so it is the same every time: a thud or a swish.
    // `smooth` near 0 is dull, near 1 bright.
    void Noise(float start, float length, float gain, float smooth, std::uint32_t seed, float decay = 12.0f);

    // Scales the loudest sample to peak and hands the samples over, leaving the
    // buffer empty.
    std::vector<float> Finish(float peak);

    int size() const { return static_cast<int>(_samples.size()); }

private:
    std::vector<float> _samples;
};

// A loop of bars at a tempo, one chord (three notes) a bar: a bass line on the
// chord's root and an arpeggio on `lead`, and a kick and hat when `drums` is set.
// Every note ends inside the loop, so the end joins the start without a click.
Buffer Loop(float bpm, const std::vector<std::array<float, 3>>& chords, Wave lead, bool drums,
            float leadGain);

}  // namespace Synth

}  // namespace wg
