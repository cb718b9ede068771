/*
 * Builds the settings rows and keeps them in step with GameSettings. Build only creates widgets
 * and stores their pointers; the listeners are added in OnFirstActive. A press then writes the new
 * value to GameSettings and calls Refresh, which reads the values back into the bars, texts and
 * toggles, so the widgets hold no settings of their own. The sound switch stands apart: it gets no
 * listener here, and its look changes only through ShowSound.
 */
#include "game/ui/screens/SettingsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/profile/GameSettings.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

namespace {

// Distance from one row's top to the next. Rows are 116 high, which leaves a gap of 12, and the
// five of them make the panel 5 * 128 = 640 high.
constexpr float kRow = 128.0f;

// The index counts from 0 at the top: row 2 sits at -128 * 2 = -256.
GameObject* Row(GameObject& panel, const char* name, const char* text, int index) {
    GameObject* row = UiFactory::MakeRect(
        panel, name, AnchoredBox({0.5f, 1.0f}, {820.0f, 116.0f}, {0.0f, -kRow * static_cast<float>(index)}));
    Label* caption = Text(*row, "Name", AnchoredBox({0.0f, 0.5f}, {320.0f, 116.0f}), text, UiStyle::kFontBody,
                          TextAlign::MiddleLeft);
    // A caption has 320 units before the volume controls begin at 330, so a long one such as
    // DAMAGE NUMBERS must stay on one line and shrink.
    caption->wrap = false;
    caption->autoShrink = true;
    return row;
}

Button* Toggle(GameObject& row) {
    return ButtonOf(UiFactory::MakeButton(row, "Toggle", AnchoredBox({1.0f, 0.5f}, {220.0f, 104.0f}), "ON",
                                          UiStyle::kGreen));
}

// Finds the text by the child name "Label"; without such a child only the colour changes. The "ON"
// a toggle is built with is a placeholder until this runs.
void ShowToggle(Button* toggle, bool on) {
    if (!toggle) return;
    toggle->GetComponent<Image>()->color = on ? UiStyle::kGreen : UiStyle::kPanelLight;
    if (GameObject* label = toggle->gameObject().FindChild("Label"))
        label->GetComponent<Label>()->text = on ? "ON" : "OFF";
}

struct Volume {
    Button* down;
    Slider* bar;
    Label* value;
    Button* up;
};

// From left to right: down covers 330 to 426, the bar 440 to 600 and up 614 to 710, while the
// value fills the last 104 of the row's 820 units, from 716. Widening one control means shifting
// the others.
Volume VolumeRow(GameObject& row) {
    Volume v{};
    v.down =
        ButtonOf(UiFactory::MakeButton(row, "Down", AnchoredBox({0.0f, 0.5f}, {96.0f, 96.0f}, {330.0f, 0.0f}),
                                       "", UiStyle::kPanelLight, Icon::Named("arrowLeft")));
    v.bar = UiFactory::MakeSlider(row, "Bar", AnchoredBox({0.0f, 0.5f}, {160.0f, 34.0f}, {440.0f, 0.0f}),
                                  UiStyle::kBlue, 100.0f)
                ->GetComponent<Slider>();
    v.up =
        ButtonOf(UiFactory::MakeButton(row, "Up", AnchoredBox({0.0f, 0.5f}, {96.0f, 96.0f}, {614.0f, 0.0f}),
                                       "", UiStyle::kPanelLight, Icon::Named("arrowRight")));
    v.value = Text(row, "Value", AnchoredBox({1.0f, 0.5f}, {104.0f, 116.0f}), "100%",
                   UiStyle::kFontBody * 0.8f, TextAlign::MiddleRight);
    return v;
}

}  // namespace

SettingsPanel* SettingsPanel::Build(GameObject& parent, float top) {
    GameObject* root = UiFactory::MakeRect(parent, "Settings",
                                           AnchoredBox({0.5f, 1.0f}, {820.0f, kRow * 5.0f}, {0.0f, top}));
    auto* panel = root->AddComponent<SettingsPanel>();

    GameObject* sound = Row(*root, "Sound", "SOUND", 0);
    panel->soundToggle = ButtonOf(UiFactory::MakeButton(
        *sound, "SoundToggle", AnchoredBox({1.0f, 0.5f}, {220.0f, 104.0f}), "", UiStyle::kPanelLight));
    // The order of these two pictures matters, because ShowSound picks them by index: Off must be
    // child 0 and On child 1.
    GameObject* check = UiFactory::MakeRect(panel->soundToggle->gameObject(), "MusicCheck", FillParent());
    UiFactory::MakeImage(*check, "Off", AnchoredBox({0.5f, 0.5f}, {84.0f, 84.0f}),
                         Picture{Icon::Named("soundOff"), UiStyle::kRed});
    UiFactory::MakeImage(*check, "On", AnchoredBox({0.5f, 0.5f}, {84.0f, 84.0f}),
                         Picture{Icon::Named("soundOn"), UiStyle::kGreen});
    panel->musicCheck = &check->transform();

    const Volume music = VolumeRow(*Row(*root, "Music", "MUSIC", 1));
    panel->musicDown = music.down;
    panel->musicBar = music.bar;
    panel->musicValue = music.value;
    panel->musicUp = music.up;
    const Volume effects = VolumeRow(*Row(*root, "Effects", "EFFECTS", 2));
    panel->effectsDown = effects.down;
    panel->effectsBar = effects.bar;
    panel->effectsValue = effects.value;
    panel->effectsUp = effects.up;
    panel->damageNumbers = Toggle(*Row(*root, "DamageNumbers", "DAMAGE NUMBERS", 3));
    panel->screenShake = Toggle(*Row(*root, "ScreenShake", "SCREEN SHAKE", 4));
    return panel;
}

void SettingsPanel::OnFirstActive() {
    using S = GameSettings;
    constexpr int step = S::kVolumeStep;
    // The action is copied into the listener, since the listener outlives this call. Refresh runs
    // after the action, so the row shows what GameSettings reports and not what was asked for.
    auto bind = [this](Button* button, auto action) {
        if (button)
            button->onClick.AddListener(*this, [this, action] {
                action();
                Refresh();
            });
    };
    // No range is applied here: a press at 0 asks for 0 minus the step, and the row then shows
    // whatever the getter returns.
    bind(musicDown, [] { S::SetMusicVolume(S::MusicVolume() - step); });
    bind(musicUp, [] { S::SetMusicVolume(S::MusicVolume() + step); });
    bind(effectsDown, [] { S::SetEffectsVolume(S::EffectsVolume() - step); });
    bind(effectsUp, [] { S::SetEffectsVolume(S::EffectsVolume() + step); });
    bind(damageNumbers, [] { S::SetDamageNumbers(!S::DamageNumbers()); });
    bind(screenShake, [] { S::SetScreenShake(!S::ScreenShake()); });
    Refresh();
}

// Each widget is checked for null, so a panel with some rows left out still refreshes.
void SettingsPanel::Refresh() {
    auto volume = [](Slider* bar, Label* value, int percent) {
        if (bar) bar->SetValue(static_cast<float>(percent));
        if (value) value->text = std::to_string(percent) + "%";
    };
    volume(musicBar, musicValue, GameSettings::MusicVolume());
    volume(effectsBar, effectsValue, GameSettings::EffectsVolume());
    ShowToggle(damageNumbers, GameSettings::DamageNumbers());
    ShowToggle(screenShake, GameSettings::ScreenShake());
}

// Exactly one of the two pictures is left active. Refresh does not touch them, so the owner has to
// call this whenever the sound state changes.
void SettingsPanel::ShowSound(bool on) {
    if (!musicCheck || musicCheck->childCount() < 2) return;
    musicCheck->GetChild(0).gameObject().SetActive(!on);
    musicCheck->GetChild(1).gameObject().SetActive(on);
}

}  // namespace wg
