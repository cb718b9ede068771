/*
 * Maps each setting to an integer in the stored settings: reads fall back to a default, writes go
 * through Store, which also tells the listeners.
 */
#include "game/profile/GameSettings.h"

#include <algorithm>

#include "engine/storage/Settings.h"

namespace wg {

namespace {

int Percent(const char* key) {
    return std::clamp(Settings::GetInt(key, 100), 0, 100);
}

// Any stored value but 0 counts as on.
bool Flag(const char* key) {
    return Settings::GetInt(key, 1) != 0;
}

// Stores before raising the event, so a listener that reads the setting back gets the new value.
// The event is raised even when the value is unchanged.
void Store(const char* key, int value) {
    Settings::SetInt(key, value);
    GameSettings::changed.Invoke();
}

}  // namespace

int GameSettings::MusicVolume() {
    return Percent(Keys::musicVolume);
}
int GameSettings::EffectsVolume() {
    return Percent(Keys::effectsVolume);
}
bool GameSettings::DamageNumbers() {
    return Flag(Keys::damageNumbers);
}
bool GameSettings::ScreenShake() {
    return Flag(Keys::screenShake);
}

void GameSettings::SetMusicVolume(int percent) {
    Store(Keys::musicVolume, std::clamp(percent, 0, 100));
}
void GameSettings::SetEffectsVolume(int percent) {
    Store(Keys::effectsVolume, std::clamp(percent, 0, 100));
}
void GameSettings::SetDamageNumbers(bool on) {
    Store(Keys::damageNumbers, on ? 1 : 0);
}
void GameSettings::SetScreenShake(bool on) {
    Store(Keys::screenShake, on ? 1 : 0);
}

}  // namespace wg
