/*
 * Checks the game's audio manager inside small scenes built for the purpose: which music a scene
 * name brings, how the stored sound setting reaches volumes and check mark, and how effects, fades
 * and random variants behave. Load stores the setting, builds the scene and runs a frame; after
 * that a test calls the manager, or goes through a button or the hero and enemy sound helpers.
 * Results are read from the null backend's record and from the manager's two sources. The record
 * also holds what loading itself played, so tests that look at later sounds clear it first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundRegistry.h"
#include "game/enemies/EnemySounds.h"
#include "game/hero/HeroSounds.h"
#include "game/profile/PrefsManager.h"
#include "support/DataFolderScope.h"

namespace wg {
namespace {

struct AudioManagerFixture : ::testing::Test {
    // Declared ahead of the runner so that it is set up before the runtime exists and outlives it,
    // members being destroyed in reverse order.
    test::DataFolderScope data;
    HeadlessRunner runner{3};
    Runtime& rt = runner.runtime();
    NullAudioBackend& record = dynamic_cast<NullAudioBackend&>(rt.system<AudioSystem>().backend());
    // These three are filled by the scene builder in Load and not owned here. A further Load
    // points them at the new scene's objects.
    AudioManager* audio = nullptr;
    GameObject* check = nullptr;
    Button* playButton = nullptr;

    // A scene of the given name with the manager, a check mark of two pictures and a button.
    void Load(const std::string& scene, int soundOn) {
        // Stored before the scene is built, so the manager already finds the setting when it
        // starts.
        PrefsManager::ChangeSound(soundOn);
        rt.AddScene(scene, [this](Runtime& r) {
            GameObject* canvas = UiFactory::MakeCanvas(r, "Canvas");
            check = r.CreateObject("Check", canvas);
            // The order of creation matters: Off becomes child 0 and On child 1, and the tests
            // tell them apart by index.
            r.CreateObject("Off", check);
            r.CreateObject("On", check);
            RectAnchoring a;
            a.sizeDelta = {100, 100};
            playButton = UiFactory::MakeButton(*canvas, "Play", a, "Play")->GetComponent<Button>();
            audio = AudioManager::Create(r);
            audio->_musicCheck = &check->transform();
            // The null entry ahead of the real button makes the manager step over an empty slot;
            // the button behind it must still make its sound.
            audio->_buttons = {nullptr, playButton};
        });
        rt.LoadScene(scene);
        runner.Frames(1);
    }
    // Calling back() on an empty record would be undefined, hence the check.
    std::string LastPlayed() const { return record.played.empty() ? "" : record.played.back().clip; }
};

TEST_F(AudioManagerFixture, SceneNamePicksTheMusicAndSoundOnSetsVolumesAndCheckMark) {
    struct Case {
        const char* scene;
        int soundOn;
        const char* music;
    };
    const Case cases[] = {
        {"BattleScene", 1, "music_battle"},
        {"BattleSceneIce", 1, "music_battle"},
        {"MenuScene", 1, "music_menu"},
        {"BattleSceneForest 1", 1, "music_battle"},
        {"BattleSceneIce 1", 1, "music_battle"},
        {"MenuScene", 0, "music_menu"},
        {"Loading", 1, ""},
    };
    // All cases share one runtime, so each load also replaces the scene and manager of the case
    // before.
    for (const Case& c : cases) {
        record.played.clear();
        Load(c.scene, c.soundOn);
        ASSERT_EQ(AudioManager::Instance, audio) << c.scene;
        EXPECT_EQ(LastPlayed(), c.music) << c.scene;
        const float volume = c.soundOn ? 1.0f : 0.0f;
        EXPECT_EQ(audio->audioSource1->volume(), volume);
        EXPECT_EQ(audio->audioSource2->volume(), volume);
        EXPECT_EQ(audio->_soundOff, c.soundOn == 0);
        EXPECT_EQ(check->transform().GetChild(1).gameObject().activeSelf(), c.soundOn == 1) << c.scene;
        EXPECT_EQ(check->transform().GetChild(0).gameObject().activeSelf(), c.soundOn == 0) << c.scene;
        // With the sound off the music is started all the same, at volume 0. Setting the volume
        // only after the start would show up here as a louder record.
        if (c.soundOn == 0) {
            ASSERT_FALSE(record.played.empty());
            EXPECT_EQ(record.played.back().volume, 0.0f) << "silent from its very first moment";
        }
    }
}

TEST_F(AudioManagerFixture, EffectsPlayOverTheMusicAndGameEventsReachTheManager) {
    Load("BattleScene", 1);
    // Drops the battle music that loading started, leaving the effects alone in the list of names.
    record.played.clear();
    audio->OnWin();
    // The helpers are given no manager, so these two calls must find the current one by
    // themselves.
    HeroSounds::Play(HeroSound::TakeXP);
    EnemySounds::PlayGetHit();
    playButton->Click();
    audio->OnStarAppear();
    audio->BaseAttack();
    std::vector<std::string> names;
    for (const PlayRecord& p : record.played) {
        names.push_back(p.clip);
        EXPECT_TRUE(p.oneShot) << p.clip;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"win_jingle", "pickup", "enemy_hit", "button_tap", "star",
                                               "attack"}));
    EXPECT_TRUE(audio->audioSource1->isPlaying()) << "one-shots never stop the music";
    HeroSounds::Play(HeroSound::StartBattle);  // a revival restarts the battle music
    EXPECT_EQ(LastPlayed(), "music_battle");
    // The restart is a proper play on the source, not one more effect laid over it.
    EXPECT_FALSE(record.played.back().oneShot);
}

TEST_F(AudioManagerFixture, SwitchSoundTwiceRestoresVolumesAndTheStoredValue) {
    Load("BattleScene", 1);
    audio->SwitchSound();
    EXPECT_EQ(PrefsManager::GetSound(), 0);
    EXPECT_EQ(audio->audioSource1->volume(), 0.0f);
    EXPECT_EQ(audio->audioSource2->volume(), 0.0f);
    audio->SwitchSound();
    EXPECT_EQ(PrefsManager::GetSound(), 1);
    EXPECT_EQ(audio->audioSource1->volume(), 1.0f);
    EXPECT_EQ(audio->audioSource2->volume(), 1.0f);
}

TEST_F(AudioManagerFixture, BossFadeWaitsWhileSoundIsOffThenFadesOutAndIn) {
    Load("BattleScene", 0);
    EXPECT_EQ(audio->musicWanted(), audio->_startBattle);
    audio->BossFight();
    EXPECT_EQ(audio->musicWanted(), audio->_bossFight) << "asked for at once, heard after the fade";
    // Three seconds would cover the whole fade, a second out and a second in, so an unchanged clip
    // means it waits and is not merely slow.
    runner.GameSeconds(3.0f);
    EXPECT_EQ(audio->audioSource1->clip, audio->_startBattle)
        << "the fade stands still while the sound is off";
    audio->SwitchSound();
    // From here the volume drops by 1 a second: about 0.5 now, about 0.01 at 0.99 s with the old
    // clip still set, and by 1.04 s the clips have been swapped.
    runner.GameSeconds(0.5f);
    EXPECT_NEAR(audio->audioSource1->volume(), 0.5f, 0.05f);
    runner.GameSeconds(0.49f);
    EXPECT_LT(audio->audioSource1->volume(), 0.05f) << "near silence after a second";
    EXPECT_EQ(audio->audioSource1->clip, audio->_startBattle);
    runner.GameSeconds(0.05f);
    EXPECT_EQ(audio->audioSource1->clip, audio->_bossFight);
    EXPECT_LT(audio->audioSource1->volume(), 0.1f) << "the boss music starts from silence";
    runner.GameSeconds(1.0f);
    EXPECT_GT(audio->audioSource1->volume(), 0.95f);
    EXPECT_TRUE(audio->audioSource1->isPlaying());
    EXPECT_TRUE(audio->audioSource1->loop);
}

TEST_F(AudioManagerFixture, RandomVariantsAreChosenUniformly) {
    Load("BattleScene", 1);
    auto variant = [](const char* name) {
        // Copies the registered clip before renaming it, so the registry's own stays as it was.
        // The record tells clips apart by name.
        auto c = std::make_shared<AudioClip>(*SoundRegistry::Get("step"));
        c->name = name;
        return AudioClipRef(c);
    };
    audio->_steps = {variant("a"), variant("b"), variant("c")};
    record.played.clear();
    for (int i = 0; i < 3000; ++i) audio->OnStep();
    std::map<std::string, int> counts;
    for (const PlayRecord& p : record.played) ++counts[p.clip];
    // The loop below sees just the names that occurred, so a variant never chosen has to be caught
    // by this count.
    ASSERT_EQ(counts.size(), 3u);
    // 3000 draws over three variants give 1000 each with a standard deviation of about 26, so 100
    // leaves room for nearly four deviations.
    for (const auto& [name, n] : counts) EXPECT_NEAR(n, 1000, 100) << name;
    audio->_getHit.clear();
    record.played.clear();
    audio->OnGetHit();
    EXPECT_TRUE(record.played.empty()) << "an empty list plays nothing";
}

}  // namespace
}  // namespace wg
