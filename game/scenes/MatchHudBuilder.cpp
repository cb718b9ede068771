#include "game/scenes/MatchHudBuilder.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UIManager.h"

namespace wg {

namespace {

// Canvas units of the 1080 x 1920 portrait reference.

GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

Label* LabelOf(GameObject* object) {
    return object->GetComponent<Label>();
}

Label* Text(GameObject& parent, const std::string& name, const RectAnchoring& at, const std::string& text,
            float size = UiStyle::kFontBody, TextAlign align = TextAlign::MiddleCenter,
            glm::vec4 color = UiStyle::kText) {
    return LabelOf(UiFactory::MakeLabel(parent, name, at, text, size, align, color));
}

Button* ButtonOf(GameObject* object) {
    return object->GetComponent<Button>();
}

// An icon and a number beside it, as one row of the counters.
Label* Counter(GameObject& parent, const std::string& name, Icon icon, glm::vec4 tint, float y) {
    GameObject* row =
        UiFactory::MakeRect(parent, name, AnchoredBox({0.0f, 1.0f}, {320.0f, 80.0f}, {0.0f, y}));
    UiFactory::MakeImage(*row, "Icon", AnchoredBox({0.0f, 0.5f}, {70.0f, 70.0f}), Picture{icon, tint});
    return Text(*row, "Text", AnchoredBox({0.0f, 0.5f}, {230.0f, 80.0f}, {90.0f, 0.0f}), "0",
                UiStyle::kFontBody * 1.2f, TextAlign::MiddleLeft);
}

// Wave markers for a level of `waves` waves: one dot at the end of each wave's stretch of the bar.
GameObject* MarkerLayout(GameObject& group, int waves) {
    GameObject* layout = UiFactory::MakeRect(group, "Waves" + std::to_string(waves), FillParent());
    for (int i = 1; i <= waves; ++i) {
        const float at = static_cast<float>(i) / static_cast<float>(waves);
        UiFactory::MakeImage(*layout, "Marker " + std::to_string(i), AnchoredBox({at, 0.5f}, {44.0f, 44.0f}),
                             Picture{Icon::Named("circle"), i == waves ? UiStyle::kYellow : UiStyle::kText});
    }
    return Hidden(layout);
}

GameObject* Banner(GameObject& parent, const std::string& name, const std::string& text, glm::vec4 color,
                   float y) {
    return Hidden(UiFactory::MakeLabel(parent, name, AnchoredBox({0.5f, 0.5f}, {1000.0f, 160.0f}, {0.0f, y}),
                                       text, UiStyle::kFontTitle * 1.4f, TextAlign::MiddleCenter, color));
}

// A panel with a title and a dismiss button; the panel and its button.
std::pair<GameObject*, Button*> TutorialPanel(GameObject& canvas, const std::string& name,
                                              const std::string& text, bool withButton) {
    GameObject* panel =
        UiFactory::MakePanel(canvas, name, AnchoredBox({0.5f, 0.5f}, {900.0f, 520.0f}, {0.0f, -300.0f}));
    Label* body = Text(*panel, "Text", AnchoredBox({0.5f, 1.0f}, {820.0f, 300.0f}, {0.0f, -40.0f}), text);
    body->autoShrink = true;
    Button* ok = nullptr;
    if (withButton)
        ok = ButtonOf(UiFactory::MakeButton(
            *panel, "Ok", AnchoredBox({0.5f, 0.0f}, {360.0f, 120.0f}, {0.0f, 50.0f}), "OK"));
    Hidden(panel);
    return {panel, ok};
}

void BuildPlay(GameObject& canvas, UIManager& ui) {
    GameObject* game = UiFactory::MakeRect(canvas, "GameBlock", FillParent());
    ui._gameBlock = game;

    // The level's progress along the top, with the wave markers over it.
    const RectAnchoring bar = AnchoredBox({0.5f, 1.0f}, {860.0f, 36.0f}, {0.0f, -70.0f});
    ui._waveSliders.push_back(
        UiFactory::MakeSlider(*game, "WaveSlider", bar, UiStyle::kGreen)->GetComponent<Slider>());
    GameObject* toggles = UiFactory::MakeRect(*game, "WaveToggles", bar);
    for (int waves : {1, 3, 5, 7}) MarkerLayout(*toggles, waves);
    ui._waveTogglesParent.push_back(toggles);

    // The timer and the enemies-left count share a place: one shows at a time.
    const RectAnchoring plate = AnchoredBox({0.5f, 1.0f}, {340.0f, 100.0f}, {0.0f, -130.0f});
    GameObject* timerPanel = UiFactory::MakePanel(*game, "TimerPanel", plate);
    UiFactory::MakeImage(*timerPanel, "Icon", AnchoredBox({0.0f, 0.5f}, {64.0f, 64.0f}, {20.0f, 0.0f}),
                         Picture{Icon::Named("clock"), UiStyle::kText});
    ui._timeText = Text(*timerPanel, "TimeText", AnchoredBox({1.0f, 0.5f}, {230.0f, 90.0f}, {-20.0f, 0.0f}),
                        "00:00", UiStyle::kFontTitle);
    GameObject* enemiesPanel = Hidden(UiFactory::MakePanel(*game, "EnemiesPanel", plate, UiStyle::kRed));
    UiFactory::MakeImage(*enemiesPanel, "Icon", AnchoredBox({0.0f, 0.5f}, {64.0f, 64.0f}, {20.0f, 0.0f}),
                         Picture{Icon::Named("skull"), UiStyle::kText});
    GameObject* enemiesBox = UiFactory::MakeRect(*enemiesPanel, "EnemiesBox",
                                                 AnchoredBox({1.0f, 0.5f}, {230.0f, 90.0f}, {-20.0f, 0.0f}));
    ui._enemiesRemain = Text(*enemiesBox, "EnemiesRemain", FillParent(), "0", UiStyle::kFontTitle);

    GameObject* counters =
        UiFactory::MakeRect(*game, "Counters", AnchoredBox({0.0f, 1.0f}, {320.0f, 260.0f}, {40.0f, -200.0f}));
    ui._coins.push_back(Counter(*counters, "Coins", Icon::Named("coin"), UiStyle::kYellow, 0.0f));
    ui._gems.push_back(Counter(*counters, "Gems", Icon::Named("gem"), UiStyle::kBlue, -90.0f));
    ui._killTexts.push_back(Counter(*counters, "Kills", Icon::Named("skull"), UiStyle::kText, -180.0f));

    ui._pauseBut = ButtonOf(UiFactory::MakeButton(
        *game, "PauseButton", AnchoredBox({1.0f, 1.0f}, {110.0f, 110.0f}, {-40.0f, -180.0f}), "",
        UiStyle::kPanelLight, Icon::Named("pause")));

    ui._startText = LabelOf(Banner(*game, "StartText", "", UiStyle::kText, 300.0f));
    ui._killThemText = Banner(*game, "KillThemText", "KILL THEM ALL!", UiStyle::kRed, 120.0f);
    ui._bossComeScreen = Banner(*game, "BossComeScreen", "BOSS IS COMING!", UiStyle::kPurple, 120.0f);
}

void BuildScreens(GameObject& canvas, UIManager& ui) {
    ui._chestBlock = Hidden(UiFactory::MakeRect(canvas, "ChestBlock", FillParent()));
    ui._winText = Banner(canvas, "WinText", "WAVE COMPLETE!", UiStyle::kYellow, 300.0f);

    // The win screen: the results of the match so far, then on to the next wave or back.
    GameObject* win =
        Hidden(UiFactory::MakePanel(canvas, "WinScreen", AnchoredBox({0.5f, 0.5f}, {900.0f, 1000.0f})));
    ui._winScreen = win;
    Text(*win, "Title", AnchoredBox({0.5f, 1.0f}, {820.0f, 140.0f}, {0.0f, -40.0f}), "VICTORY!",
         UiStyle::kFontTitle * 1.2f, TextAlign::MiddleCenter, UiStyle::kYellow);
    GameObject* results =
        UiFactory::MakeRect(*win, "Results", AnchoredBox({0.5f, 1.0f}, {320.0f, 360.0f}, {0.0f, -220.0f}));
    GameObject* timeRow = UiFactory::MakeRect(*results, "Time", AnchoredBox({0.0f, 1.0f}, {320.0f, 80.0f}));
    UiFactory::MakeImage(*timeRow, "Icon", AnchoredBox({0.0f, 0.5f}, {70.0f, 70.0f}),
                         Picture{Icon::Named("clock"), UiStyle::kText});
    ui._finTime = Text(*timeRow, "Text", AnchoredBox({0.0f, 0.5f}, {230.0f, 80.0f}, {90.0f, 0.0f}), "00:00",
                       UiStyle::kFontBody * 1.2f, TextAlign::MiddleLeft);
    ui._killTexts.push_back(Counter(*results, "Kills", Icon::Named("skull"), UiStyle::kText, -90.0f));
    ui._coins.push_back(Counter(*results, "Coins", Icon::Named("coin"), UiStyle::kYellow, -180.0f));
    ui._gems.push_back(Counter(*results, "Gems", Icon::Named("gem"), UiStyle::kBlue, -270.0f));
    ui._nextWaveObj =
        UiFactory::MakeRect(*win, "NextWave", AnchoredBox({0.5f, 0.0f}, {600.0f, 160.0f}, {0.0f, 60.0f}));
    ui._nextWaveButton =
        ButtonOf(UiFactory::MakeButton(*ui._nextWaveObj, "NextWaveButton", FillParent(), "NEXT WAVE"));
    ui._finWaveObj =
        UiFactory::MakeRect(*win, "FinWave", AnchoredBox({0.5f, 0.0f}, {600.0f, 160.0f}, {0.0f, 60.0f}));
    ui._finLevelButton = ButtonOf(
        UiFactory::MakeButton(*ui._finWaveObj, "FinLevelButton", FillParent(), "FINISH", UiStyle::kBlue));

    GameObject* lose =
        Hidden(UiFactory::MakePanel(canvas, "LoseScreen", AnchoredBox({0.5f, 0.5f}, {900.0f, 800.0f})));
    ui._loseScreen = lose;
    Text(*lose, "Title", AnchoredBox({0.5f, 1.0f}, {820.0f, 140.0f}, {0.0f, -40.0f}), "DEFEAT",
         UiStyle::kFontTitle * 1.2f, TextAlign::MiddleCenter, UiStyle::kRed);
    GameObject* loseResults =
        UiFactory::MakeRect(*lose, "Results", AnchoredBox({0.5f, 1.0f}, {320.0f, 270.0f}, {0.0f, -220.0f}));
    ui._killTexts.push_back(Counter(*loseResults, "Kills", Icon::Named("skull"), UiStyle::kText, 0.0f));
    ui._coins.push_back(Counter(*loseResults, "Coins", Icon::Named("coin"), UiStyle::kYellow, -90.0f));
    ui._gems.push_back(Counter(*loseResults, "Gems", Icon::Named("gem"), UiStyle::kBlue, -180.0f));
    ui._backToMenuBut = ButtonOf(
        UiFactory::MakeButton(*lose, "BackToMenu", AnchoredBox({0.5f, 0.0f}, {600.0f, 160.0f}, {0.0f, 60.0f}),
                              "MENU", UiStyle::kBlue, Icon::Named("home")));

    GameObject* pause =
        Hidden(UiFactory::MakePanel(canvas, "PauseScreen", AnchoredBox({0.5f, 0.5f}, {800.0f, 700.0f})));
    ui._pauseScreen = pause;
    Text(*pause, "Title", AnchoredBox({0.5f, 1.0f}, {720.0f, 140.0f}, {0.0f, -40.0f}), "PAUSE",
         UiStyle::kFontTitle * 1.2f);
    Button* resume = ButtonOf(
        UiFactory::MakeButton(*pause, "Resume", AnchoredBox({0.5f, 0.5f}, {560.0f, 150.0f}, {0.0f, 20.0f}),
                              "RESUME", UiStyle::kGreen, Icon::Named("play")));
    resume->onClick.AddListener(ui, [&ui] { ui.UnmakePause(); });
    ui._backToMenuButPauseMenu = ButtonOf(UiFactory::MakeButton(
        *pause, "BackToMenu", AnchoredBox({0.5f, 0.0f}, {560.0f, 150.0f}, {0.0f, 60.0f}), "MENU",
        UiStyle::kBlue, Icon::Named("home")));
}

void BuildTutorials(GameObject& canvas, UIManager& ui) {
    auto [greet, greetOk] = TutorialPanel(canvas, "TutorGreetScreen", "Welcome! Survive the waves.", true);
    ui._tutorGreetScreen = greet;
    greetOk->onClick.AddListener(ui, [&ui] { ui.DisactTutor(ui._tutorGreetScreen); });
    auto [move, moveOk] = TutorialPanel(canvas, "TutorMoveScreen", "Drag anywhere to walk.", true);
    ui._tutorMoveScreen = move;
    moveOk->onClick.AddListener(ui, [&ui] { ui.DisactTutor(ui._tutorMoveScreen); });
    auto [kill, killOk] = TutorialPanel(
        canvas, "TutorKillScreen", "Your weapons strike by themselves. Stay close and keep moving!", true);
    ui._tutorKillScreen = kill;
    ui._disactTutorKill = killOk;
    auto [kill2, kill2Ok] = TutorialPanel(canvas, "TutorKillScreen2",
                                          "Fallen enemies drop gems. Pick them up to level up.", true);
    ui._tutorKillScreen2 = kill2;
    kill2Ok->onClick.AddListener(ui, [&ui] { ui.DisactTutor(ui._tutorKillScreen2); });
    ui._tutorSkillScreen =
        TutorialPanel(canvas, "TutorSkillScreen", "Your skill is ready. Use it!", false).first;
    auto [levelUp, levelUpOk] = TutorialPanel(
        canvas, "TutorLevelUpScreen", "Level up! Pick a card to get a new weapon or improve one.", true);
    ui._tutorLevelUpScreen = levelUp;
    ui._disactTutorLevel = levelUpOk;
}

}  // namespace

void MatchHudBuilder::Build(GameObject& canvas, UIManager& ui) {
    BuildPlay(canvas, ui);
    BuildScreens(canvas, ui);

    GameObject* tutorials = UiFactory::MakeCanvas(canvas.runtime(), "TutorialCanvas");
    tutorials->GetComponent<Canvas>()->sortingOrder = 10;
    BuildTutorials(*tutorials, ui);
}

}  // namespace wg
