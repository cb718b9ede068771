/*
 * Creates the widgets a match shows and stores pointers to them in the UIManager, which is the
 * only result of the work. The in-play block is built first, then the result and pause screens
 * over it, then the tutorial panels on a second canvas. The screens and the tutorial panels share
 * one ScreenStack, taken from the first canvas. The counters for kills, coins and gems are lists
 * in the UIManager: the HUD adds its labels first, and the win and lose screens append theirs, so
 * one update can reach them together.
 */
#include "game/scenes/MatchHudBuilder.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/BossHealthBar.h"
#include "game/ui/CountUp.h"
#include "game/ui/HudLayout.h"
#include "game/ui/HudWidget.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/CharterUnlockScreen.h"
#include "game/ui/screens/ChestScreen.h"
#include "game/ui/screens/LevelFinishedScreen.h"
#include "game/ui/screens/LoseScreen.h"
#include "game/ui/screens/PauseScreen.h"
#include "game/ui/screens/ScreenWidgets.h"
#include "game/ui/screens/SettingsPanel.h"
#include "game/ui/screens/TutorialScreen.h"
#include "game/ui/screens/WeaponUnlockScreen.h"
#include "game/ui/screens/WinScreen.h"

namespace wg {

namespace {

// Canvas units of the 1080 x 1920 portrait reference.

using namespace ScreenWidgets;

// Gives null when the object has no label, so it suits objects made by Banner or another maker of
// labels.
Label* LabelOf(GameObject* object) {
    return object->GetComponent<Label>();
}

// Wave markers for a level of `waves` waves: one dot at the end of each wave's stretch of the bar.
GameObject* MarkerLayout(GameObject& group, int waves) {
    GameObject* layout = UiFactory::MakeRect(group, "Waves" + std::to_string(waves), FillParent());
    for (int i = 1; i <= waves; ++i) {
        // Places the dot as a fraction of the bar's width: with five waves the dots stand at 0.2,
        // 0.4, 0.6, 0.8 and 1.0. The last one sits on the bar's end and is yellow, to mark the
        // level's finish.
        const float at = static_cast<float>(i) / static_cast<float>(waves);
        UiFactory::MakeImage(*layout, "Marker " + std::to_string(i), AnchoredBox({at, 0.5f}, {44.0f, 44.0f}),
                             Picture{Icon::Named("circle"), i == waves ? UiStyle::kYellow : UiStyle::kText});
    }
    // Starts hidden, because several layouts lie in the same place and would cover each other.
    return Hidden(layout);
}

// A banner across the middle of the screen, as wide as the screen allows.
GameObject* Banner(GameObject& parent, const std::string& name, const std::string& text, glm::vec4 color,
                   float y) {
    // Begins as a box with no width at the centre. The x anchors are then pulled out to both edges
    // of the parent, while the height of 160 and the offset y stay as given.
    RectAnchoring across = AnchoredBox({0.5f, 0.5f}, {0.0f, 160.0f}, {0.0f, y});
    across.anchorMin.x = 0.0f;
    across.anchorMax.x = 1.0f;
    // With stretched anchors the size is added to the parent's width, so a negative value leaves
    // one margin free on each side.
    across.sizeDelta.x = -2.0f * HudLayout::kMargin;
    GameObject* banner = UiFactory::MakeLabel(parent, name, across, text, UiStyle::kFontTitle * 1.4f,
                                              TextAlign::MiddleCenter, color);
    Label* label = HudLayout::Legible(banner->GetComponent<Label>());
    label->outlineWidth = 0.26f;
    // A long text shrinks into the one line instead of breaking into a second, which the banner's
    // fixed height has no room for.
    label->autoShrink = true;
    label->wrap = false;
    return Hidden(banner);
}

// An icon and a number on a plate: one row of the counters' column.
Label* HudCounter(GameObject& column, const std::string& name, Icon icon, glm::vec4 tint, int row) {
    using namespace HudLayout;
    // Rows are counted from 0 at the top of the column: row 2 hangs two steps below the upper
    // edge.
    RectAnchoring at = AnchoredBox({0.0f, 1.0f}, {kColumn, kCounterHeight}, {0.0f, -kCounterStep * row});
    GameObject* plate = UiFactory::MakePanel(column, name, at, kPlate, kCounterHeight * 0.5f);
    plate->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    plate->AddComponent<HudWidget>();
    UiFactory::MakeImage(*plate, "Icon",
                         AnchoredBox({0.0f, 0.5f}, glm::vec2(kCounterHeight - 8.0f), {6.0f, 0.0f}),
                         Picture{icon, tint});
    // The number fills the plate but for the icon. Around a centred pivot, the narrower width and
    // the shift to the right leave the plate's height plus 11 units free on the left and 7 units
    // on the right.
    RectAnchoring number = FillParent();
    number.anchoredPosition.x = (kCounterHeight + 4.0f) * 0.5f;
    number.sizeDelta.x = -(kCounterHeight + 4.0f) - 14.0f;
    Label* text = Text(*plate, "Text", number, "0", UiStyle::kFontBody * 1.05f, TextAlign::MiddleLeft);
    text->autoShrink = true;
    text->wrap = false;
    // Goes on the label's own object, next to the text it counts up.
    auto* climb = text->gameObject().AddComponent<CountUp>();
    climb->duration = 0.35f;
    climb->fromZeroOnShow = false;  // the block comes back each wave with the match's counts
    return HudLayout::Legible(text);
}

// Builds what is seen while a wave is played, under one object, so that the UIManager can show or
// hide the group through _gameBlock. Runs before the screens, which puts its counters first in the
// shared lists.
void BuildPlay(GameObject& canvas, UIManager& ui) {
    using namespace HudLayout;
    GameObject* game = UiFactory::MakeRect(canvas, "GameBlock", FillParent());
    // This block hangs on the canvas itself, not on the rect that holds the battle's controls, so
    // it has to ask for the safe area on its own.
    game->GetComponent<RectTransform>()->safeArea = true;
    ui._gameBlock = game;

    // The level's progress along the top, with the wave markers over it.
    const RectAnchoring bar = TopStrip(kProgressSide, kProgressSide, kSecondRow, kProgressHeight);
    GameObject* progress = UiFactory::MakeSlider(*game, "WaveSlider", bar, UiStyle::kGreen);
    progress->AddComponent<HudWidget>();
    progress->GetComponent<RectTransform>()->maxSize.x = kWideBar;
    progress->GetComponent<Image>()->borderWidth = 4.0f;
    progress->GetComponent<Image>()->borderColor = Rgb(0x120F24, 0.9f);
    ui._waveSliders.push_back(progress->GetComponent<Slider>());
    // Takes the slider's anchoring and the same cap on its width, so that a marker at 0.6 lies
    // over the slider's 0.6. A change to one of the two has to be made to the other, or the dots
    // drift off the bar.
    GameObject* toggles = UiFactory::MakeRect(*game, "WaveToggles", bar);
    toggles->GetComponent<RectTransform>()->maxSize.x = kWideBar;
    // One layout for each of these wave counts, as children in this order. A level with another
    // count has no layout of its own here.
    for (int waves : {1, 3, 5, 7}) MarkerLayout(*toggles, waves);
    ui._waveTogglesParent.push_back(toggles);

    // The timer and the enemies-left count share a place: one shows at a time.
    const RectAnchoring plate = Corner({0.5f, 1.0f}, kTimer, {0.0f, kTimerTop});
    GameObject* timerPanel = UiFactory::MakePanel(*game, "TimerPanel", plate);
    timerPanel->AddComponent<HudWidget>();
    UiFactory::MakeImage(*timerPanel, "Icon", AnchoredBox({0.0f, 0.5f}, {60.0f, 60.0f}, {18.0f, 0.0f}),
                         Picture{Icon::Named("clock"), UiStyle::kText});
    ui._timeText =
        Legible(Text(*timerPanel, "TimeText", AnchoredBox({1.0f, 0.5f}, {200.0f, 84.0f}, {-16.0f, 0.0f}),
                     "00:00", UiStyle::kFontTitle * 0.9f));
    // Hidden at the start, while the timer panel in the same place is left showing.
    GameObject* enemiesPanel = Hidden(UiFactory::MakePanel(*game, "EnemiesPanel", plate, UiStyle::kRed));
    enemiesPanel->AddComponent<HudWidget>();
    UiFactory::MakeImage(*enemiesPanel, "Icon", AnchoredBox({0.0f, 0.5f}, {60.0f, 60.0f}, {18.0f, 0.0f}),
                         Picture{Icon::Named("skull"), UiStyle::kText});
    GameObject* enemiesBox = UiFactory::MakeRect(*enemiesPanel, "EnemiesBox",
                                                 AnchoredBox({1.0f, 0.5f}, {200.0f, 84.0f}, {-16.0f, 0.0f}));
    ui._enemiesRemain =
        Legible(Text(*enemiesBox, "EnemiesRemain", FillParent(), "0", UiStyle::kFontTitle * 0.9f));

    // Three steps tall, one for each counter below. A fourth row would need a taller box.
    GameObject* counters = UiFactory::MakeRect(
        *game, "Counters", Corner({0.0f, 1.0f}, {kColumn, kCounterStep * 3.0f}, {kMargin, kSecondRow}));
    ui._coins.push_back(HudCounter(*counters, "Coins", Icon::Named("coin"), UiStyle::kText, 0));
    ui._gems.push_back(HudCounter(*counters, "Gems", Icon::Named("gem"), UiStyle::kText, 1));
    ui._killTexts.push_back(HudCounter(*counters, "Kills", Icon::Named("skull"), UiStyle::kText, 2));

    BossHealthBar::Build(*game);

    GameObject* pause =
        UiFactory::MakeButton(*game, "PauseButton", Corner({1.0f, 1.0f}, glm::vec2(kPause), {kMargin, kTop}),
                              "", UiStyle::kPanelLight, Icon::Named("pause"));
    pause->AddComponent<HudWidget>();
    ui._pauseBut = ButtonOf(pause);

    // Kept as a label, since its text is empty here and has to be filled in while the match runs.
    // The other two banners have fixed texts, so their objects are enough.
    ui._startText = LabelOf(Banner(*game, "StartText", "", UiStyle::kText, 300.0f));
    ui._killThemText = Banner(*game, "KillThemText", "KILL THEM ALL!", UiStyle::kRed, 120.0f);
    ui._bossComeScreen = Banner(*game, "BossComeScreen", "BOSS IS COMING!", UiStyle::kPurple, 120.0f);
}

// The counters of a result screen follow the match as the HUD's do.
void FollowCounters(UIManager& ui, const MatchStatsPanel& stats) {
    // Appends to the same lists as the HUD, so the order is that of the calls: the HUD at index 0,
    // then the win screen, then the lose screen.
    ui._killTexts.push_back(stats.kills);
    ui._coins.push_back(stats.coins);
    ui._gems.push_back(stats.gems);
}

// Takes the label's direct parent, so the row can be handled as a whole. If a label were wrapped
// in one more object, this would give the wrapper and not the row.
GameObject* RowOf(Label* label) {
    return label->gameObject().parent();
}

// Each screen builds itself on the canvas and the stack and exposes its parts as fields, which are
// copied into the UIManager here. A part that is added to a screen stays unknown to the UIManager
// until it gets a line here.
void BuildScreens(GameObject& canvas, UIManager& ui, ScreenStack& stack) {
    // A plain banner on the canvas, not a screen: it is not given the stack.
    ui._winText = Banner(canvas, "WinText", "WAVE COMPLETE!", UiStyle::kYellow, 300.0f);

    WinScreen* win = WinScreen::Build(canvas, stack);
    ui._winScreen = &win->gameObject();
    ui._charter = win->caption;
    // The time is taken from the win screen's panel alone. FollowCounters leaves it out, as the
    // lose screen's time is not wired here.
    ui._finTime = win->stats.time;
    FollowCounters(ui, win->stats);
    ui._winGems = RowOf(win->stats.gems);
    ui._healthSlider = win->health;
    ui._notHealButs = win->healOffer;
    ui._healGems = win->healGems;
    ui._healButs = win->healed;
    ui._chestButWin = win->chest;
    ui._nextWaveObj = win->nextWaveObj;
    ui._nextWaveButton = win->nextWaveButton;
    ui._finWaveObj = win->finWaveObj;
    ui._finishButton = win->finishButton;

    LoseScreen* lose = LoseScreen::Build(canvas, stack);
    ui._loseScreen = &lose->gameObject();
    FollowCounters(ui, lose->stats);
    ui._loseGems = RowOf(lose->stats.gems);
    ui._reviveGems = lose->reviveGems;
    ui._chestButLose = lose->chest;
    ui._backToMenuBut = lose->backToMenu;

    LevelFinishedScreen* finished = LevelFinishedScreen::Build(canvas, stack);
    ui._finLevelScreen = &finished->gameObject();
    ui._finLevelButton = finished->finLevelButton;

    WeaponUnlockScreen* weapon = WeaponUnlockScreen::Build(canvas, stack);
    ui._unlockWeaponScreen = &weapon->gameObject();
    ui._unlockWeaponImage = weapon->image;
    ui._unlockWeaponName = weapon->name;
    ui._unlockWeaponDescr = weapon->descr;
    ui._backToMenuButUnlockWeapon = weapon->goOn;

    CharterUnlockScreen* charter = CharterUnlockScreen::Build(canvas, stack);
    ui.unlockCharter = &charter->gameObject();
    ui._backToMenuBut2 = charter->backToMenu;

    ChestScreen* chest = ChestScreen::Build(canvas, stack);
    ui._chestBlock = &chest->gameObject();
    ui._collectChest = chest->collect;

    PauseScreen* pause = PauseScreen::Build(canvas, stack);
    ui._pauseScreen = &pause->gameObject();
    ui._backToMenuButPauseMenu = pause->menu;
    // The sound and music controls sit in a settings panel inside the pause screen, so they are
    // reached through it.
    ui._soundToggle = pause->settings->soundToggle;
    ui._musicCheck = pause->settings->musicCheck;
}

// Builds the panels in the order the calls stand. The move, kill and level-up panels hand over
// their ok buttons as well, so that the UIManager can react to them, while the others hand over
// just their objects.
void BuildTutorials(GameObject& canvas, UIManager& ui, ScreenStack& stack) {
    // Captures by reference, which holds as the helper is used up within this function.
    auto panel = [&](const char* name, const char* text, bool withButton) {
        return TutorialScreen::Build(canvas, stack, name, text, withButton);
    };
    ui._tutorGreetScreen = &panel("TutorGreetScreen", "Welcome! Survive the waves.", true)->gameObject();
    TutorialScreen* move = panel("TutorMoveScreen", "Drag anywhere to walk.", true);
    ui._tutorMoveScreen = &move->gameObject();
    ui._disactTutorMove = move->ok;
    TutorialScreen* kill =
        panel("TutorKillScreen", "Your weapons strike by themselves. Stay close and keep moving!", true);
    ui._tutorKillScreen = &kill->gameObject();
    ui._disactTutorKill = kill->ok;
    ui._tutorKillScreen2 =
        &panel("TutorKillScreen2", "Fallen enemies drop gems. Pick them up to level up.", true)->gameObject();
    // Made without a button, since the text asks for the skill itself to be used.
    ui._tutorSkillScreen = &panel("TutorSkillScreen", "Your skill is ready. Use it!", false)->gameObject();
    TutorialScreen* levelUp =
        panel("TutorLevelUpScreen", "Level up! Pick a card to get a new weapon or improve one.", true);
    ui._tutorLevelUpScreen = &levelUp->gameObject();
    ui._disactTutorLevel = levelUp->ok;
}

}  // namespace

void MatchHudBuilder::Build(GameObject& canvas, UIManager& ui) {
    // Stored in the UIManager before the builders run, and passed to them as the same stack, so
    // that what they open and what the UIManager opens share one order.
    ScreenStack& stack = ScreenStack::Of(canvas);
    ui._screenStack = &stack;
    BuildPlay(canvas, ui);
    BuildScreens(canvas, ui, stack);

    // BattleSceneBuilder looks this canvas up by name to give its buttons the tap sound, and skips
    // it when nothing is found. Renaming it in one place would silence those buttons without an
    // error.
    GameObject* tutorials = UiFactory::MakeCanvas(canvas.runtime(), "TutorialCanvas");
    tutorials->GetComponent<Canvas>()->sortingOrder = 10;
    BuildTutorials(*tutorials, ui, stack);
}

}  // namespace wg
