/*
 * Checks how voices are mixed into interleaved stereo floats and how a sound source drives that
 * mixer. The first tests feed a bare mixer clips of a few samples, so the expected output can be
 * worked out by hand. There, time moves by the number of frames asked for, so each call carries on
 * where the last one stopped. The fixture tests go through a whole headless runtime instead, and
 * read voice counts and the null backend's record of what was played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/HeadlessRunner.h"

namespace wg {
namespace {

// The default rate equals the output rate of Mixer(100), so one clip sample becomes one output
// frame with nothing interpolated.
AudioClipRef Clip(const char* name, std::vector<float> samples, int rate = 100) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = rate;
    c->samples = std::move(samples);
    return c;
}

// Left channel of frames stereo frames.
std::vector<float> MixLeft(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        // The clips are mono, so both channels must agree; checking that here lets the callers
        // look at the left one alone.
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
        left.push_back(out[2 * i]);
    }
    return left;
}

TEST(Mixer, OneShotSumsOverMusicWhichCarriesOnUnbroken) {
    Mixer mixer(100);
    const AudioClipRef music = Clip("music", {0.1f, 0.2f, 0.3f, 0.4f});
    const AudioClipRef shot = Clip("shot", {0.5f, 0.5f, 0.5f});
    mixer.SetGroupVolume(AudioGroup::Music, 0.5f);
    mixer.Start(music, 1.0f, true, AudioGroup::Music);
    // The group volume halves the clip: 0.1 and 0.2 become 0.05 and 0.1. The loop now stands at
    // its third sample.
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<float>{0.05f, 0.1f}));
    const VoiceId s = mixer.Start(shot, 1.0f, false, AudioGroup::Effects);
    const std::vector<float> mixed = MixLeft(mixer, 6);
    // The music goes on with 0.3 * 0.5 = 0.15 and 0.2, then wraps to 0.05. The shot adds 0.5 for
    // its three frames, untouched by the music group's volume.
    const float expected[] = {0.15f + 0.5f, 0.2f + 0.5f, 0.05f + 0.5f, 0.1f, 0.15f, 0.2f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(mixed[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(mixer.IsPlaying(s)) << "a finished one-shot leaves";
    EXPECT_EQ(mixer.voiceCount(), 1);
}

TEST(Mixer, LoudMomentsClipInsteadOfWrappingAndVolumesScale) {
    Mixer mixer(100);
    const AudioClipRef loud = Clip("loud", std::vector<float>(10, 0.9f));
    const AudioClipRef low = Clip("low", std::vector<float>(10, -0.9f));
    for (int i = 0; i < 3; ++i) mixer.Start(loud, 1.0f, false, AudioGroup::Effects);
    // Three voices of 0.9 sum to 2.7, which must be held at 1.
    for (float v : MixLeft(mixer, 2)) EXPECT_FLOAT_EQ(v, 1.0f);
    // Only 2 of the 10 frames have been played. Without this stop the loud voices would cancel the
    // low ones to 0.
    mixer.StopAll();
    for (int i = 0; i < 3; ++i) mixer.Start(low, 1.0f, false, AudioGroup::Effects);
    for (float v : MixLeft(mixer, 2)) EXPECT_FLOAT_EQ(v, -1.0f);
    mixer.StopAll();
    const VoiceId v = mixer.Start(loud, 0.5f, false, AudioGroup::Effects);
    mixer.SetMasterVolume(0.5f);
    // Clip, voice and master volumes multiply: 0.9 * 0.5 * 0.5 = 0.225.
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.225f, 1e-6f);
    mixer.SetVolume(v, NAN);
    EXPECT_EQ(MixLeft(mixer, 1)[0], 0.0f) << "a broken volume is silence, not noise";
}

TEST(Mixer, ConvertsTheClipRateToTheOutputRate) {
    Mixer mixer(200);  // twice the clip's rate: every other sample is in between
    mixer.Start(Clip("ramp", {0.0f, 0.2f, 0.4f}), 1.0f, false, AudioGroup::Effects);
    const std::vector<float> out = MixLeft(mixer, 7);
    // Each frame advances half a clip sample, so frame 1 lies midway between 0 and 0.2. Frame 5,
    // at position 2.5, has no next sample to blend with and holds 0.4; frame 6, at position 3, is
    // past the end.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.4f, 0.0f};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
}

struct SourceFixture : ::testing::Test {
    // Members are initialised in the order declared and each one needs those above it, so the
    // runner must stay first.
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    AudioSystem& audio = rt.system<AudioSystem>();
    NullAudioBackend& record = dynamic_cast<NullAudioBackend&>(audio.backend());
    SoundSource* music = rt.CreateObject("Music")->AddComponent<SoundSource>();
};

TEST_F(SourceFixture, OneShotsPlayOverTheClipAndPlayRestartsIt) {
    music->clip = Clip("music_battle", std::vector<float>(2 * 22050, 0.1f), 22050);
    music->loop = true;
    music->group = AudioGroup::Music;
    music->SetVolume(0.6f);
    music->Play();
    music->PlayOneShot(Clip("enemy_hit", std::vector<float>(2646, 0.2f), 22050), 0.5f);  // 0.12 s
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(audio.mixer().voiceCount(), 2);
    runner.RealSeconds(0.5f);
    EXPECT_TRUE(music->isPlaying()) << "the one-shot did not stop the music";
    EXPECT_EQ(audio.mixer().voiceCount(), 1) << "the 0.12 s hit has ended even with no sound card";
    music->Play();
    EXPECT_EQ(audio.mixer().voiceCount(), 1) << "playing again replaces, never stacks";

    // The looping start, the one-shot and the restart each leave one record, in that order.
    ASSERT_EQ(record.played.size(), 3u);
    EXPECT_EQ(record.played[0].clip, "music_battle");
    EXPECT_TRUE(record.played[0].loop);
    EXPECT_FALSE(record.played[0].oneShot);
    EXPECT_EQ(record.played[1].clip, "enemy_hit");
    EXPECT_TRUE(record.played[1].oneShot);
    // The source's volume scales the one-shot's own: 0.6 * 0.5 = 0.3.
    EXPECT_NEAR(record.played[1].volume, 0.3f, 1e-6f);

    music->gameObject().SetActive(false);
    EXPECT_EQ(audio.mixer().voiceCount(), 0) << "a disabled source falls silent";
}

TEST_F(SourceFixture, ClipWithoutLoopEndsAndMutingSilencesButStillRecords) {
    music->clip = Clip("star", std::vector<float>(11025, 0.3f), 22050);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    // 11025 samples at 22050 a second last 0.5 s; the extra 0.1 s carries the clock safely past
    // the end.
    runner.RealSeconds(static_cast<float>(music->clip->seconds()) + 0.1f);
    EXPECT_FALSE(music->isPlaying());

    audio.SetMuted(true);
    music->Play();
    std::vector<float> out(200);
    audio.mixer().Mix(out.data(), 100);
    for (float v : out) EXPECT_EQ(v, 0.0f);
    // A play is recorded even when muted: one entry from before the mute, one from during it.
    EXPECT_EQ(record.played.size(), 2u);
    audio.SetMuted(false);
    // No new Play comes in between, so the voice started under the mute must itself become
    // audible.
    audio.mixer().Mix(out.data(), 100);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.0f) << "unmuting brings the sound back at its volume";
}

}  // namespace
}  // namespace wg
