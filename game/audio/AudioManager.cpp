/*
 * Plays music through one looping source and effects as one-shots through a second. Create wires
 * both sources and fills in the clips; the first activation then connects buttons, hero and enemy
 * sounds and settings, sets the volumes and starts the music the scene's name calls for. Later
 * events each end in a one-shot, an immediate music change or a fading one. The _soundOff flag
 * links the sound switch to the fade, which stands still while it is set.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundRegistry.h"
#include "game/enemies/EnemySounds.h"
#include "game/hero/HeroSounds.h"
#include "game/profile/GameSettings.h"
#include "game/profile/PrefsManager.h"

namespace wg {

AudioManager* AudioManager::Create(Runtime& runtime, GameObject* parent) {
    GameObject* object = runtime.CreateObject("AudioManager", parent);
    auto* music = object->AddComponent<SoundSource>();
    music->loop = true;
    music->group = AudioGroup::Music;
    auto* effects = object->AddComponent<SoundSource>();
    auto* manager = object->AddComponent<AudioManager>();
    manager->audioSource1 = music;
    manager->audioSource2 = effects;
    manager->UseBuiltInClips();
    return manager;
}

void AudioManager::UseBuiltInClips() {
    const auto get = &SoundRegistry::Get;
    _startBattle = get("music_battle");
    _bossFight = get("music_boss");
    _lose = get("music_lose");
    _win = get("win_jingle");
    _menu = get("music_menu");
    _takeXP = get("pickup");
    _takeSpecial = get("special_pickup");
    _levelUp = get("level_up");
    _skill = get("skill");
    _baseAttack = get("attack");
    _buttonTap = get("button_tap");
    // The steps and hits are lists because OneShotOf picks one at random; with a single entry
    // each, the same clip plays every time.
    _steps = {get("step")};
    _getHit = {get("hit")};
    _enemyGetHit = {get("enemy_hit")};
    _starAppear = get("star");
}

// Only collects the buttons: the tap listeners are attached in OnFirstActive, so call this before
// then. Duplicates are skipped, as a button listed twice would tap twice.
void AudioManager::AddTapButtons(const GameObject& root, const Button* except) {
    for (Button* button : root.GetComponentsInChildren<Button>(true))
        if (button != except && std::find(_buttons.begin(), _buttons.end(), button) == _buttons.end())
            _buttons.push_back(button);
}

// Settings are percentages, so 75 becomes a group volume of 0.75. These are separate from the
// source volumes that the sound switch and the fades set.
void AudioManager::ApplyVolumes() {
    AudioSystem& audio = runtime().system<AudioSystem>();
    audio.SetGroupVolume(AudioGroup::Music, static_cast<float>(GameSettings::MusicVolume()) / 100.0f);
    audio.SetGroupVolume(AudioGroup::Effects, static_cast<float>(GameSettings::EffectsVolume()) / 100.0f);
}

// Reachable from the moment it exists, so objects of the same scene set up before it
// (a starting weapon giving its attack clip) find it.
void AudioManager::OnCreated() {
    Instance = this;
}

void AudioManager::OnFirstActive() {
    Instance = this;
    for (Button* button : _buttons)
        // Before the button's own listeners: one that leaves the scene still taps.
        if (button) button->onClick.AddListenerFirst(*this, [this] { OnButtonTap(); });
    HeroSounds::played.AddListener(*this, [this](HeroSound sound) {
        switch (sound) {
            case HeroSound::Step:
                OnStep();
                break;
            case HeroSound::GetHit:
                OnGetHit();
                break;
            case HeroSound::TakeXP:
                OnTakeXP();
                break;
            case HeroSound::LevelUp:
                OnLevelUp();
                break;
            case HeroSound::TakeSpecial:
                OnTakeSpecial();
                break;
            case HeroSound::StartBattle:
                StartBattle();
                break;
        }
    });
    EnemySounds::getHit.AddListener(*this, [this] { OnEnemyGetHit(); });
    ApplyVolumes();
    GameSettings::changed.AddListener(*this, [this] { ApplyVolumes(); });

    // SwitchSound saves 1 for on and 0 for off, so the number serves directly as a volume.
    const int sound = PrefsManager::GetSound();
    const float volume = static_cast<float>(sound);
    if (audioSource1) audioSource1->SetVolume(volume);
    if (audioSource2) audioSource2->SetVolume(volume);
    _soundOff = sound != 1;
    // Child 1 shows while the sound is on and child 0 while it is off; with fewer than two
    // children nothing is touched.
    if (_musicCheck && _musicCheck->childCount() >= 2) {
        _musicCheck->GetChild(1).gameObject().SetActive(!_soundOff);
        _musicCheck->GetChild(0).gameObject().SetActive(_soundOff);
    }
    // The music starts after the volumes are set, so a player with the sound off never
    // hears its first moment.
    // Every battle scene starts its music, the shipped ones ("BattleSceneForest 1",
    // "BattleSceneIce 1") too; matching only "BattleScene" and "BattleSceneIce"
    // would leave a match's first wave silent.
    const std::string& scene = runtime().activeSceneName();
    if (scene.starts_with("BattleScene"))
        StartBattle();
    else if (scene == "MenuScene")
        OnMenu();
}

void AudioManager::OnDestroyed() {
    // Another manager may have taken Instance since, and it must not be cleared by the old one
    // going away.
    if (Instance == this) Instance = nullptr;
}

// Changes the music at once, without the fade that BossFight and OnLose go through. The wish is
// noted in _wanted even when there is no source to play it.
void AudioManager::StartBattle() {
    _wanted = _startBattle;
    if (!audioSource1) return;
    audioSource1->clip = _startBattle;
    audioSource1->Play();
}

void AudioManager::OnMenu() {
    _wanted = _menu;
    if (!audioSource1) return;
    audioSource1->clip = _menu;
    audioSource1->Play();
}

void AudioManager::BossFight() {
    SwitchAudio(_bossFight);
}
void AudioManager::OnLose() {
    SwitchAudio(_lose);
}
// Goes through the effects source, so the current music is neither stopped nor replaced.
void AudioManager::OnWin() {
    OneShot(_win);
}
void AudioManager::OnButtonTap() {
    OneShot(_buttonTap);
}
void AudioManager::OnStarAppear() {
    OneShot(_starAppear);
}
void AudioManager::OnStep() {
    OneShotOf(_steps);
}
void AudioManager::OnGetHit() {
    OneShotOf(_getHit);
}
void AudioManager::OnTakeXP() {
    OneShot(_takeXP);
}
void AudioManager::OnSkill() {
    OneShot(_skill);
}
// An empty name, or one for which the registry returns no clip, falls back to the usual skill
// sound.
void AudioManager::OnSkill(std::string_view sound) {
    const AudioClipRef clip = sound.empty() ? AudioClipRef{} : SoundRegistry::Get(sound);
    OneShot(clip ? clip : _skill);
}
void AudioManager::OnLevelUp() {
    OneShot(_levelUp);
}
void AudioManager::OnEnemyGetHit() {
    OneShotOf(_enemyGetHit);
}
void AudioManager::OnTakeSpecial() {
    OneShot(_takeSpecial);
}
void AudioManager::BaseAttack() {
    OneShot(_baseAttack);
}

// Sets both volumes and saves the choice without stopping either source. Clearing _soundOff also
// lets a waiting fade move on.
void AudioManager::SwitchSound() {
    const bool wasOff = _soundOff;
    _soundOff = !_soundOff;
    const float volume = wasOff ? 1.0f : 0.0f;
    if (audioSource1) audioSource1->SetVolume(volume);
    if (audioSource2) audioSource2->SetVolume(volume);
    PrefsManager::ChangeSound(_soundOff ? 0 : 1);
}

// An unset clip or a missing source simply means silence, so callers need no checks of their own.
void AudioManager::OneShot(const AudioClipRef& clip) {
    if (audioSource2 && clip) audioSource2->PlayOneShot(clip);
}

void AudioManager::OneShotOf(const std::vector<AudioClipRef>& clips) {
    if (clips.empty()) return;
    OneShot(clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

void AudioManager::SwitchAudio(AudioClipRef clip) {
    // Noted at once, although the clip itself starts only after the fade-out. It must be copied
    // here, since the next line moves the parameter away.
    _wanted = clip;
    StartRoutine(ISwitchAudio(std::move(clip)));
}

// Lowers the old music over one second of game time, swaps the clip, then raises the new one from
// silence over another second.
Routine AudioManager::ISwitchAudio(AudioClipRef clip) {
    // While the sound is off the fade does not advance, so the new music waits for the
    // switch; a time scale of 0 holds it too.
    float elapsed = 0.0f;
    // With frames of 0.25 s the volume steps through 1, 0.75, 0.5 and 0.25, then elapsed reaches 1
    // and the clip is swapped.
    while (elapsed < 1.0f) {
        if (!_soundOff) {
            if (audioSource1) audioSource1->SetVolume(1.0f - elapsed);
            elapsed += Time::deltaTime();
        }
        // Outside the check on purpose: the routine has to yield each frame with the sound off
        // too, or this loop would never hand control back.
        co_await NextFrame();
    }
    if (audioSource1) {
        audioSource1->clip = clip;
        audioSource1->Play();
        // The last fade-out step leaves some volume, 0.25 in the example above, so it is brought
        // to 0 before the rise.
        audioSource1->SetVolume(0.0f);
    }
    elapsed = 0.0f;
    while (elapsed < 1.0f) {
        if (!_soundOff) {
            if (audioSource1) audioSource1->SetVolume(elapsed);
            elapsed += Time::deltaTime();
        }
        co_await NextFrame();
    }
}

}  // namespace wg
