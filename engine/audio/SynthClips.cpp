/*
 * Synthesises the game's sounds in memory and hands them out as shared, read-only clips. Get is
 * the way in: on the first request for a sound it calls Make, which writes notes and noise into a
 * Buffer and turns it into a clip with Finish; later requests return the same clip from a cache.
 * Music tracks take the same path through Music, which composes bars from chords. Find maps a text
 * name to a sound through Name and then goes through Get.
 */
#include "engine/audio/SynthClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>

namespace wg::SynthClips {

namespace {

constexpr float kTau = 6.2831853f;
constexpr int R = kSampleRate;

// Starts as silence, and its length is fixed here: Tone and Noise add to samples inside it and
// drop the rest, so a recipe must make it long enough for its last note.
struct Buffer {
    std::vector<float> s;
    explicit Buffer(float seconds) : s(static_cast<std::size_t>(seconds * R), 0.0f) {}
    int size() const { return static_cast<int>(s.size()); }
};

// Twelve note numbers make an octave, so 84 sounds at twice the frequency of 72.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

enum class Wave { Sine, Square, Triangle, Saw };

// Phase counts cycles and only its fraction matters. Square stays at 0.6 and saw within 0.7 of
// zero, while sine and triangle use the full -1..1.
float Osc(Wave w, float phase) {
    const float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(p * kTau);
        case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
        case Wave::Triangle: return 4.0f * std::abs(p - 0.5f) - 1.0f;
        case Wave::Saw: return 0.7f * (2.0f * p - 1.0f);
    }
    return 0.0f;
}

// A note with a quick attack and an exponential fall, its pitch sliding from f0 to f1.
void Tone(Buffer& b, float start, float length, float f0, float f1, float gain, Wave wave, float decay = 6.0f) {
    const int first = static_cast<int>(start * R);
    const int count = static_cast<int>(length * R);
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const int k = first + i;
        if (k < 0 || k >= b.size()) continue;
        const float t = static_cast<float>(i) / R;
        const float u = static_cast<float>(i) / static_cast<float>(count);
        const float f = f0 + (f1 - f0) * u;
        // The pitch changes at every sample, so phase is accumulated; computing it as f * t would
        // bend the slide wrongly.
        phase += f / R;
        // Three factors shape the level: a 4 ms rise, a 10 ms fade at the end and the exponential
        // fall. With decay 10, the fall alone leaves about 37% after 0.1 s.
        const float attack = std::min(1.0f, t / 0.004f);
        const float release = std::min(1.0f, (length - t) / 0.01f);  // no click at the end
        b.s[static_cast<std::size_t>(k)] += Osc(wave, phase) * gain * attack * release * std::exp(-decay * t);
    }
}

// Filtered noise: a thud or a swish.
void Noise(Buffer& b, float start, float length, float gain, float smooth, std::uint32_t seed, float decay = 12.0f) {
    const int first = static_cast<int>(start * R);
    const int count = static_cast<int>(length * R);
    float low = 0.0f;
    for (int i = 0; i < count; ++i) {
        const int k = first + i;
        if (k < 0 || k >= b.size()) continue;
        // Unsigned arithmetic wraps, so the same seed gives the same noise on every run.
        seed = seed * 1664525u + 1013904223u;
        const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
        // A one-pole low-pass: at smooth 0.08 each sample closes 8% of the gap to the new value,
        // which dulls the noise; at 0.9 it follows almost fully.
        low += (white - low) * smooth;
        const float t = static_cast<float>(i) / R;
        const float release = std::min(1.0f, (length - t) / 0.01f);
        b.s[static_cast<std::size_t>(k)] += low * gain * release * std::exp(-decay * t);
    }
}

// Scales the loudest sample to peak.
AudioClipRef Finish(const char* name, Buffer& b, float peak) {
    float m = 0.0f;
    for (float v : b.s) m = std::max(m, std::abs(v));
    // A silent buffer is left alone, since dividing by a zero maximum would fill it with invalid
    // numbers.
    if (m > 0.0f)
        for (float& v : b.s) v *= peak / m;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = R;
    // Takes the samples without a copy, so the buffer must not be used after this.
    clip->samples = std::move(b.s);
    return clip;
}

// A loop of bars: chords as a bass line and an arpeggio, and a kick and hat when drums is
// set. Every note ends inside the loop, so the end joins the start without a click.
AudioClipRef Music(const char* name, float bpm, const std::vector<std::array<float, 3>>& chords, Wave lead,
                   bool drums, float leadGain, float peak) {
    // At 128 bpm a beat is 0.46875 s and a bar 1.875 s, so four chords make a 7.5 s loop.
    const float beat = 60.0f / bpm;
    const float bar = beat * 4.0f;
    Buffer b(bar * static_cast<float>(chords.size()));
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const float t0 = bar * static_cast<float>(c);
        const auto& ch = chords[c];
        // The bass plays the chord's first note an octave down on each beat, stopping at 95% of
        // the beat so that it ends before the next.
        for (int q = 0; q < 4; ++q)
            Tone(b, t0 + beat * q, beat * 0.95f, Midi(ch[0] - 12), Midi(ch[0] - 12), 0.35f, Wave::Triangle, 2.5f);
        for (int e = 0; e < 8; ++e) {
            // Cycles through the three chord notes and moves up an octave for the second half of
            // the bar: at e = 5 the chord 57, 60, 64 gives 64 + 12 = 76.
            const float note = ch[static_cast<std::size_t>(e % 3)] + (e >= 4 ? 12.0f : 0.0f);
            Tone(b, t0 + beat * 0.5f * e, beat * 0.45f, Midi(note), Midi(note), leadGain, lead, 5.0f);
        }
        if (drums) {
            for (int q = 0; q < 4; ++q) {
                // The kick falls from 120 to 45 Hz on the beat; the noise hat lands half a beat
                // later, with a different seed for each beat.
                Tone(b, t0 + beat * q, 0.18f, 120.0f, 45.0f, 0.6f, Wave::Sine, 14.0f);
                Noise(b, t0 + beat * (q + 0.5f), 0.05f, 0.12f, 0.9f, 77u + static_cast<std::uint32_t>(c * 4 + q), 40.0f);
            }
        }
    }
    return Finish(name, b, peak);
}

// Builds a new clip on every call; Get is what keeps each one. The name given to Finish repeats
// the entry in Name's table, so a rename has to change both.
AudioClipRef Make(Sound sound) {
    switch (sound) {
        // Heavily filtered noise under a falling square gives a dull thud; EnemyHit below is
        // shorter, brighter and higher.
        case Sound::Hit: {
            Buffer b(0.3f);
            Noise(b, 0, 0.25f, 0.8f, 0.15f, 11u, 14.0f);
            Tone(b, 0, 0.25f, 220.0f, 90.0f, 0.7f, Wave::Square, 10.0f);
            return Finish("hit", b, 0.8f);
        }
        case Sound::EnemyHit: {
            Buffer b(0.12f);
            Noise(b, 0, 0.1f, 0.8f, 0.5f, 23u, 30.0f);
            Tone(b, 0, 0.1f, 600.0f, 300.0f, 0.4f, Wave::Triangle, 25.0f);
            return Finish("enemy_hit", b, 0.55f);
        }
        case Sound::Pickup: {
            Buffer b(0.16f);
            Tone(b, 0, 0.07f, Midi(84), Midi(84), 0.6f, Wave::Sine, 8.0f);
            // Starts 10 ms before the first note ends, so the two overlap, and it ends at 0.16 s,
            // the buffer's full length.
            Tone(b, 0.06f, 0.1f, Midi(91), Midi(91), 0.6f, Wave::Sine, 12.0f);
            return Finish("pickup", b, 0.5f);
        }
        case Sound::SpecialPickup: {
            Buffer b(0.6f);
            const float notes[] = {72, 76, 79, 84};
            // Notes start 0.08 s apart and ring over each other; the last runs from 0.24 to 0.54
            // s, inside the 0.6 s buffer.
            for (int i = 0; i < 4; ++i)
                Tone(b, 0.08f * i, 0.3f, Midi(notes[i]), Midi(notes[i]), 0.5f, Wave::Triangle, 5.0f);
            return Finish("special_pickup", b, 0.7f);
        }
        case Sound::LevelUp: {
            Buffer b(1.0f);
            const float notes[] = {67, 72, 76, 79, 84};
            for (int i = 0; i < 5; ++i)
                Tone(b, 0.09f * i, 0.5f, Midi(notes[i]), Midi(notes[i]), 0.5f, Wave::Square, 4.0f);
            // Joins while the last notes still ring and slides up four semitones, ending at 0.95
            // s.
            Tone(b, 0.45f, 0.5f, Midi(84), Midi(88), 0.3f, Wave::Sine, 3.0f);
            return Finish("level_up", b, 0.75f);
        }
        case Sound::Step: {
            Buffer b(0.08f);
            Noise(b, 0, 0.07f, 0.7f, 0.08f, 5u, 45.0f);
            return Finish("step", b, 0.3f);
        }
        case Sound::Skill: {
            Buffer b(0.7f);
            // Rising pitch, unlike the falling tones of the hits, with noise running alongside for
            // the same 0.6 s.
            Tone(b, 0, 0.6f, 150.0f, 900.0f, 0.5f, Wave::Saw, 3.0f);
            Noise(b, 0, 0.6f, 0.4f, 0.3f, 31u, 4.0f);
            return Finish("skill", b, 0.7f);
        }
        case Sound::Attack: {
            Buffer b(0.2f);
            Noise(b, 0, 0.18f, 0.9f, 0.35f, 41u, 16.0f);
            Tone(b, 0, 0.15f, 900.0f, 400.0f, 0.2f, Wave::Sine, 15.0f);
            return Finish("attack", b, 0.45f);
        }
        case Sound::ButtonTap: {
            Buffer b(0.06f);
            Tone(b, 0, 0.05f, 1200.0f, 900.0f, 0.6f, Wave::Sine, 40.0f);
            return Finish("button_tap", b, 0.45f);
        }
        case Sound::Star: {
            Buffer b(0.5f);
            Tone(b, 0, 0.45f, Midi(88), Midi(88), 0.5f, Wave::Sine, 6.0f);
            // Seven semitones above the first note, at half its gain and fading faster, so it
            // colours the start more than the tail.
            Tone(b, 0, 0.45f, Midi(95), Midi(95), 0.25f, Wave::Sine, 8.0f);
            return Finish("star", b, 0.6f);
        }
        case Sound::WinJingle: {
            Buffer b(2.0f);
            const float notes[] = {72, 76, 79, 84, 79, 84};
            // Start times in seconds, one per entry of notes. The last note is held for 1 s with a
            // slower decay, and the low note added after the loop starts with it; both end at 1.9
            // s.
            const float at[] = {0.0f, 0.15f, 0.3f, 0.45f, 0.75f, 0.9f};
            for (int i = 0; i < 6; ++i)
                Tone(b, at[i], i == 5 ? 1.0f : 0.3f, Midi(notes[i]), Midi(notes[i]), 0.5f, Wave::Square,
                     i == 5 ? 2.0f : 5.0f);
            Tone(b, 0.9f, 1.0f, Midi(60), Midi(60), 0.4f, Wave::Triangle, 2.0f);
            return Finish("win_jingle", b, 0.8f);
        }
        case Sound::MusicMenu:
            return Music("music_menu", 96, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, Wave::Sine, false,
                         0.25f, 0.45f);
        case Sound::MusicBattle:
            return Music("music_battle", 128, {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
                         Wave::Square, true, 0.18f, 0.5f);
        case Sound::MusicBoss:
            return Music("music_boss", 150, {{52, 55, 59}, {53, 56, 60}, {52, 55, 59}, {50, 53, 57}}, Wave::Saw,
                         true, 0.2f, 0.55f);
        case Sound::MusicLose:
            return Music("music_lose", 70, {{57, 60, 64}, {53, 56, 60}}, Wave::Triangle, false, 0.25f, 0.4f);
        // Count is the number of sounds, not a sound, so it falls through to the null result.
        case Sound::Count: break;
    }
    return nullptr;
}

}  // namespace

// Relies on the enum's order: the music entries must stand together, from MusicMenu up to Count.
bool IsMusic(Sound sound) { return sound >= Sound::MusicMenu && sound < Sound::Count; }

const char* Name(Sound sound) {
    // Indexed by the enum's value, so the order here must follow the enum; a new sound needs its
    // name at the matching place.
    static const char* const names[] = {"hit",    "enemy_hit", "pickup",      "special_pickup", "level_up",
                                        "step",   "skill",     "attack",      "button_tap",     "star",
                                        "win_jingle", "music_menu", "music_battle", "music_boss", "music_lose"};
    const auto i = static_cast<std::size_t>(sound);
    return i < std::size(names) ? names[i] : "";
}

// Compares names without building anything; only the matching sound is synthesised, and an unknown
// name gives null.
AudioClipRef Find(std::string_view name) {
    for (int i = 0; i < static_cast<int>(Sound::Count); ++i)
        if (name == Name(static_cast<Sound>(i))) return Get(static_cast<Sound>(i));
    return nullptr;
}

AudioClipRef Get(Sound sound) {
    static std::mutex mutex;
    static std::array<AudioClipRef, static_cast<std::size_t>(Sound::Count)> made;
    const auto i = static_cast<std::size_t>(sound);
    // Rejects Count and values beyond it before they can index the array.
    if (i >= made.size()) return nullptr;
    // Held while Make runs, so two threads asking at once share one clip; the cost is that a
    // request for another sound waits too.
    std::lock_guard lock(mutex);
    if (!made[i]) made[i] = Make(sound);
    return made[i];
}

}  // namespace wg::SynthClips
