#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wg {

class Button;
class GameObject;
class SoundSource;
class Transform;

// The scene's sound: background music on one source (switched with a fade), short
// effects played over it on the other, and the game-wide sound switch kept in the
// profile ("soundOn").
class AudioManager : public Component {
public:
    static inline AudioManager* Instance = nullptr;

    SoundSource* audioSource1 = nullptr;  // music
    SoundSource* audioSource2 = nullptr;  // effects

    AudioClipRef _startBattle;
    AudioClipRef _bossFight;
    AudioClipRef _lose;
    AudioClipRef _win;
    AudioClipRef _menu;
    AudioClipRef _takeXP;
    AudioClipRef _takeSpecial;
    AudioClipRef _levelUp;
    AudioClipRef _skill;
    AudioClipRef _baseAttack;
    AudioClipRef _buttonTap;
    std::vector<AudioClipRef> _steps;
    std::vector<AudioClipRef> _getHit;
    std::vector<AudioClipRef> _enemyGetHit;
    std::vector<Button*> _buttons;
    AudioClipRef _starAppear;
    std::vector<Button*> _soundOffButs;
    bool _soundOff = false;
    Transform* _musicCheck = nullptr;

    // A manager with its two sources on a new object and every clip from the game's
    // registered sounds, as the scenes use it.
    static AudioManager* Create(Runtime& runtime, GameObject* parent = nullptr);
    // Fills every clip from the game's registered sounds (game/audio/sounds/).
    void UseBuiltInClips();
    // Every button under `root`, shown or hidden, taps when pressed (but `except`).
    // Called while the scene is built, before the manager is first active.
    void AddTapButtons(const GameObject& root, const Button* except = nullptr);
    // The music and effects volumes of the player's settings, on the mixer's groups
    // (the sound switch works on the sources, so the two multiply).
    void ApplyVolumes();

    void StartBattle();
    void OnMenu();
    void BossFight();
    void OnLose();
    void OnWin();
    void OnButtonTap();
    void OnStarAppear();
    void OnStep();
    void OnGetHit();
    void OnTakeXP();
    void OnSkill();
    // A skill with a sound of its own (a registered name); the common one otherwise.
    void OnSkill(std::string_view sound);
    void OnLevelUp();
    void OnEnemyGetHit();
    void OnTakeSpecial();
    void BaseAttack();
    // Any effect clip, over the music like the others (a passive item taken).
    void PlayEffect(const AudioClipRef& clip) { OneShot(clip); }
    void SwitchSound();

    // The music last asked for: the clip playing, or the one a fade is on its way to.
    const AudioClipRef& musicWanted() const { return _wanted; }

    void OnCreated() override;
    void OnFirstActive() override;
    void OnDestroyed() override;

private:
    void SwitchAudio(AudioClipRef clip);
    Routine ISwitchAudio(AudioClipRef clip);
    void OneShot(const AudioClipRef& clip);
    void OneShotOf(const std::vector<AudioClipRef>& clips);

    AudioClipRef _wanted;
};

}  // namespace wg
