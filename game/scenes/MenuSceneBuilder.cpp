#include "game/scenes/MenuSceneBuilder.h"

#include <cctype>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/AudioManager.h"
#include "game/match/MatchManager.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/ScreenStack.h"

namespace wg {

namespace {

void Balance(GameObject& parent, const std::string& name, Icon icon, glm::vec4 tint, int amount, float x) {
    GameObject* row =
        UiFactory::MakeRect(parent, name, AnchoredBox({0.5f, 0.5f}, {300.0f, 90.0f}, {x, 0.0f}));
    UiFactory::MakeImage(*row, "Icon", AnchoredBox({0.0f, 0.5f}, {80.0f, 80.0f}), Picture{icon, tint});
    UiFactory::MakeLabel(*row, "Text", AnchoredBox({0.0f, 0.5f}, {200.0f, 90.0f}, {100.0f, 0.0f}),
                         std::to_string(amount), UiStyle::kFontTitle, TextAlign::MiddleLeft);
}

// The level a battle scene will play, as the match picks it (1-based).
int LevelShown(const BattleSceneData& battle) {
    int level = battle.level;
    if (battle.name == MatchManager::kForestScene) level = PrefsManager::GetChosenLevelCharter1();
    if (battle.name == MatchManager::kIceScene) level = PrefsManager::GetChosenLevelCharter2();
    const int levels = battle.charterData ? static_cast<int>(battle.charterData->levelData.size()) : 1;
    if (level >= levels) level = levels - 1;
    if (level < 0) level = 0;
    return level + 1;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void MenuSceneBuilder::Build(Runtime& runtime,
                             const std::vector<std::shared_ptr<const BattleSceneData>>& battles) {
    // The profile file is the master copy: every visit to the menu takes its
    // values into the stored settings again.
    JSONSaver::CheckFile();
    AudioManager* audio = AudioManager::Create(runtime);
    GameObject* canvas = UiFactory::MakeCanvas(runtime, "Canvas");
    // The menu's panels open on its stack, which also lets game time flow on arrival.
    ScreenStack::Of(*canvas);
    UiFactory::MakeLabel(*canvas, "Title", AnchoredBox({0.5f, 1.0f}, {1000.0f, 200.0f}, {0.0f, -220.0f}),
                         "WAVEGUARD", UiStyle::kFontTitle * 1.6f, TextAlign::MiddleCenter, UiStyle::kYellow);

    GameObject* balances = UiFactory::MakeRect(*canvas, "Balances",
                                               AnchoredBox({0.5f, 1.0f}, {700.0f, 100.0f}, {0.0f, -420.0f}));
    Balance(*balances, "Coins", Icon::Named("coin"), UiStyle::kYellow, PrefsManager::GetCoins(), -170.0f);
    Balance(*balances, "Gems", Icon::Named("gem"), UiStyle::kBlue, PrefsManager::GetGems(), 170.0f);

    GameObject* list =
        UiFactory::MakeRect(*canvas, "Battles", AnchoredBox({0.5f, 0.5f}, {760.0f, 900.0f}, {0.0f, -100.0f}));
    float y = 0.0f;
    for (const auto& battle : battles) {
        const std::string chapter = battle->charterData ? Upper(battle->charterData->id) : battle->name;
        const std::string text = chapter + "  LEVEL " + std::to_string(LevelShown(*battle));
        GameObject* button =
            UiFactory::MakeButton(*list, battle->name, AnchoredBox({0.5f, 1.0f}, {760.0f, 170.0f}, {0.0f, y}),
                                  text, UiStyle::kGreen, Icon::Named("play"));
        const std::string scene = battle->name;
        Runtime* rt = &runtime;
        button->GetComponent<Button>()->onClick.AddListener(*button, [rt, scene] { rt->LoadScene(scene); });
        y -= 210.0f;
    }
    SaveNotice::Build(*canvas,
                      AnchoredBox({0.5f, 0.0f}, {1000.0f, 200.0f}, {0.0f, 120.0f}));  // below the list
    audio->AddTapButtons(*canvas);  // every button of the menu taps
}

}  // namespace wg
