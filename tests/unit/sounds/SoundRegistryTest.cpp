/*
 * Compares the sounds SoundRegistry hands out with a table of known sample counts and checksums,
 * then walks the registry's own names so that a sound without a table line fails as well. The two
 * directions together keep table and registry equal. The remaining tests need no table: they look
 * up names that must not match, and measure every registered clip for finite samples, loudness,
 * length and how it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"
#include "support/Checksum.h"

namespace wg {
namespace {

// One line of the table. `samples` counts floats, not bytes, so "hit" with 6615 samples is
// checksummed over 6615 * sizeof(float) bytes. Since the bits are compared, even a rounding
// difference too small to hear changes the checksum.
struct ShippedSound {
    const char* name;
    std::size_t samples;
    std::uint64_t checksum;  // of its float samples, bit for bit
    bool music;
};

// Every sound as the game ships it. A change to the synthesiser or to a recipe
// shows here; a new sound adds its line (the failure prints it).
constexpr ShippedSound kShipped[] = {
    {"hit", 6615, 0x9d1baa12d5b1942eull, false},
    {"enemy_hit", 2646, 0x8b0b3a2cf46f15ecull, false},
    {"pickup", 3528, 0xfff238408c2b0c3bull, false},
    {"special_pickup", 13230, 0xf8277a8defab41b4ull, false},
    {"level_up", 22050, 0x943b64b13a091b9cull, false},
    {"step", 1764, 0xa7f00b5d3149de68ull, false},
    {"skill", 15435, 0x2b1a615c88501994ull, false},
    {"skill_dash", 12127, 0xd89e66507a8d5fc0ull, false},
    {"skill_roar", 17640, 0x489d04be2a72c285ull, false},
    {"skill_bones", 19845, 0x6dec0bf7adf2f8a4ull, false},
    {"skill_blast", 19845, 0xbad872a8ad84b403ull, false},
    {"attack", 4410, 0xd3229f49ad9a0cb3ull, false},
    {"button_tap", 1323, 0x092b1d17ec60cbffull, false},
    {"star", 11025, 0x691bf553c618936eull, false},
    {"win_jingle", 44100, 0x0b7bb2082497b946ull, false},
    {"arrow", 6615, 0xa6e35c9b53196282ull, false},
    {"aura", 11025, 0xe34bd92e017d19d3ull, false},
    {"blades", 6615, 0x1f8f4e804d240156ull, false},
    {"chakram", 8820, 0x7ded89dd0c74db62ull, false},
    {"meteor", 13230, 0x41d9f49fa9dadecfull, false},
    {"powerup", 13230, 0xb3f774f13eec9396ull, false},
    {"swords", 11025, 0x5499ff38644e7c9cull, false},
    {"music_menu", 220500, 0x1012e8672aeb4483ull, true},
    {"music_battle", 165375, 0xf4643a07930f36d9ull, true},
    {"music_boss", 141120, 0x78039b304fe086f6ull, true},
    {"music_lose", 151200, 0x858ad54c91c09a32ull, true},
};

TEST(SoundRegistry, EveryRegisteredSoundIsSynthesisedExactlyAsShipped) {
    std::set<std::string> shipped;
    for (const ShippedSound& sound : kShipped) {
        // Gathered for the second loop, which reports registered names that are not in this set.
        shipped.insert(sound.name);
        const AudioClipRef clip = SoundRegistry::Get(sound.name);
        // Fatal, because the clip is dereferenced below. The first name that is gone therefore
        // ends the test, and the search for unlisted sounds does not run.
        ASSERT_TRUE(clip) << "the sound \"" << sound.name << "\" is no longer registered";
        EXPECT_EQ(clip->sampleRate, Synth::kSampleRate) << sound.name;
        EXPECT_EQ(clip->samples.size(), sound.samples) << sound.name;
        // The byte count comes from the clip, not from the table, so a clip of the wrong length is
        // still read within its own bounds and fails on both size and checksum.
        EXPECT_EQ(test::Checksum(clip->samples.data(), clip->samples.size() * sizeof(float)), sound.checksum)
            << sound.name;
        EXPECT_EQ(SoundRegistry::IsMusic(sound.name), sound.music) << sound.name;
    }
    for (const std::string& name : SoundRegistry::Names()) {
        if (shipped.contains(name)) continue;
        const AudioClipRef clip = SoundRegistry::Get(name);
        // ADD_FAILURE does not stop the loop, so one run prints a line for each unlisted sound.
        // The sample count has to be streamed before std::hex, which stays in force and would
        // print it in hexadecimal.
        ADD_FAILURE() << "the sound \"" << name << "\" has no line here; once it sounds right, add {\""
                      << name << "\", " << clip->samples.size() << ", 0x" << std::hex
                      << test::Checksum(clip->samples.data(), clip->samples.size() * sizeof(float)) << "ull, "
                      << (SoundRegistry::IsMusic(name) ? "true" : "false") << "},";
    }
}

TEST(SoundRegistry, UnknownNamesFindNothing) {
    // "Attack" and "attack " differ from the registered "attack" only by case and a trailing
    // space, and "music" is just the start of "music_menu", so a lookup that folds case, trims or
    // matches prefixes fails here.
    for (const char* name : {"", "Attack", "attack ", "music"}) {
        EXPECT_EQ(SoundRegistry::Get(name), nullptr) << name;
        EXPECT_FALSE(SoundRegistry::Has(name)) << name;
        EXPECT_FALSE(SoundRegistry::IsMusic(name)) << name;
    }
}

TEST(SoundRegistry, EverySoundIsAudibleInRangeMadeOnceAndMusicLoops) {
    const std::vector<std::string> names = SoundRegistry::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const AudioClipRef c = SoundRegistry::Get(name);
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c, SoundRegistry::Get(name)) << "made once, then shared";
        EXPECT_EQ(c->name, name);
        float peak = 0.0f;
        for (float v : c->samples) {
            // Checked before the peak is taken, because std::max(peak, NaN) compares false and
            // returns the old peak: a NaN would otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(v)) << c->name;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, 1.0f) << c->name;
        // A silent clip leaves the peak at 0 and fails here, while the limit above catches samples
        // beyond full scale.
        EXPECT_GT(peak, 0.2f) << c->name;
        if (SoundRegistry::IsMusic(name)) {
            EXPECT_GE(c->seconds(), 5.0) << c->name;
            // The join of a loop is as smooth as the music itself: no click.
            EXPECT_LT(std::abs(c->samples.back() - c->samples.front()), 0.05f) << c->name;
        } else {
            EXPECT_LE(c->seconds(), 2.5) << c->name;
            // A one-shot sound is followed by silence, so a last sample far from zero would be a
            // sudden jump, heard as a click.
            EXPECT_LT(std::abs(c->samples.back()), 0.02f) << c->name << " ends at rest";
        }
    }
}

}  // namespace
}  // namespace wg
