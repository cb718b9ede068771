#pragma once

#include "engine/core/Event.h"

namespace wg {

// The player's settings beside the sound switch, kept in the stored settings:
// the music and the sound-effect volumes (each in percent, 0 to 100), whether damage
// numbers float over hit enemies and whether the camera shakes. A setting changed
// here is stored at once and `changed` is raised, so whatever shows it applies it
// there and then. Stored values out of range (a hand edit) are read within it.
class GameSettings {
public:
    struct Keys {
        static constexpr const char* musicVolume = "musicVolume";
        static constexpr const char* effectsVolume = "effectsVolume";
        static constexpr const char* damageNumbers = "damageNumbers";
        static constexpr const char* screenShake = "screenShake";
    };
    static constexpr int kVolumeStep = 10;

    static int MusicVolume();     // 100 until set
    static int EffectsVolume();   // 100 until set
    static bool DamageNumbers();  // on until set
    static bool ScreenShake();    // on until set

    static void SetMusicVolume(int percent);
    static void SetEffectsVolume(int percent);
    static void SetDamageNumbers(bool on);
    static void SetScreenShake(bool on);

    static inline Event<> changed;
};

}  // namespace wg
