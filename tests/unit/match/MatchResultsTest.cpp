/*
 * Plays matches to their end and checks the screens that follow: captions and statistics, healing
 * and reviving for gems, the chest, and the way from a finished level through unlocked weapons and
 * chapters to the menu. The base fixture presses buttons, forces a loss and sets gems; the derived
 * one edits the content and plays a level's last wave through to the level-finished screen.
 * Payments are checked both in PrefsManager and in the data.json file, which have to agree. The
 * screen stack's top tells which screen is in control, while a screen under it may be hidden or
 * still showing.
 */
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "game/content/ContentLoader.h"
#include "game/match/MatchStats.h"
#include "game/menu/InstGemsAdd.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/Screen.h"
#include "game/ui/WinScreenFlow.h"
#include "game/ui/screens/CharterUnlockScreen.h"
#include "game/ui/screens/LevelFinishedScreen.h"
#include "game/ui/screens/LoseScreen.h"
#include "game/ui/screens/MatchStatsPanel.h"
#include "game/ui/screens/WeaponUnlockScreen.h"
#include "game/ui/screens/WinScreen.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsList.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The result screens of a match and what their buttons do, played on the real
// battle scene with the profile in a temporary folder.
class MatchResultsTest : public test::MatchScene {
protected:
    // Presses a button as a player could, which requires it to be visible, and then runs a frame
    // so that the effect is in place for the caller. Tests that need two presses within one frame
    // call the button's own Click instead.
    void Click(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name << " is hidden";
        button->Click();
        runner.Frames(1);
    }
    // Waits for the screen rather than a fixed time. The limit makes a screen that never comes a
    // failure instead of an endless wait.
    void LoseNow() {
        KillHero();
        ASSERT_TRUE(runner.Until([&] { return ui()._loseScreen->activeSelf(); }, 2000));
    }
    // Gems in the profile, changed through the mirror so the file holds them too.
    void SetGems(int gems) { PrefsManager::ChangeGems(gems - PrefsManager::GetGems()); }
    // Reads the file anew on each call, so it sees what was really written and not the value held
    // in memory. The key must be present: at() throws otherwise.
    int FileGems() {
        std::ifstream in(DataFolder::Path() / "data.json");
        return nlohmann::json::parse(in).at("gems").get<int>();
    }
    // A screen that is not there counts as closed.
    bool GetGemsOpen() {
        GameObject* gems = ui()._instGemsAdd->addGemsScreen;
        return gems != nullptr && gems->activeSelf();
    }
    Screen* Top() { return ui()._screenStack->top(); }
    WinScreen& Win() { return *ui()._winScreen->GetComponent<WinScreen>(); }
    LoseScreen& Lose() { return *ui()._loseScreen->GetComponent<LoseScreen>(); }
};

TEST_F(MatchResultsTest, TheCaptionNamesTheChapterAndTheLevelPlayed) {
    struct Case {
        const char* scene;
        const char* chosenKey;
        const char* unlockedKey;
        int chosen;
        bool lost;
        const char* caption;
    };
    // Levels are stored from 0 and shown from 1, so chosen level 1 in the forest reads 1.2. The
    // last row takes the lose screen, which has a caption of its own.
    const Case cases[] = {
        {MatchManager::kForestScene, "charter1ChosenLevel", "charter1UnlockedLevel", 1, false, "CHARTER 1.2"},
        {MatchManager::kIceScene, "charter2ChosenLevel", "charter2UnlockedLevel", 0, false, "CHARTER 2.1"},
        {MatchManager::kIceScene, "charter2ChosenLevel", "charter2UnlockedLevel", 2, false, "CHARTER 2.3"},
        {MatchManager::kIceScene, "charter2ChosenLevel", "charter2UnlockedLevel", 1, true, "CHARTER 2.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " level " + std::to_string(c.chosen + 1));
        // Clears the progress of the previous case, which has just won or lost a level.
        Settings::DeleteAll();
        SetProfile(c.unlockedKey, c.chosen);
        SetProfile(c.chosenKey, c.chosen);
        // Written last, so in the forest case it replaces the unlocked level 1 with 3. The caption
        // still has to say 1.2, as it names the level chosen and not the highest one open.
        SetProfile("charter1UnlockedLevel", 3);  // chapter 1's progress must not show in chapter 2
        Start(c.scene);
        OpenTimedStage();
        if (c.lost) {
            LoseNow();
            EXPECT_EQ(Lose().caption->text, c.caption);
        } else {
            WinWave();
            ReachWinScreen();
            EXPECT_EQ(ui()._charter->text, c.caption);
        }
    }
}

TEST_F(MatchResultsTest, TheWinScreenShowsTheTimePlayedInMinutesAndSeconds) {
    Start();
    OpenTimedStage();
    WinWave();
    // Set after the wave is won, so that just the win sequence adds to it: 185.5 + 2 = 187.5 s,
    // shown as 3 minutes 7 seconds with the fraction dropped. The half second keeps small frame
    // errors away from a change of the last digit.
    match()._spentTimeTotal = 185.5f;  // the win sequence adds two seconds of game time
    ReachWinScreen();
    EXPECT_EQ(ui()._finTime->text, "03:07");
    EXPECT_EQ(Win().stats.time->text, "03:07");
}

// Two presses of the next-wave button in one frame start one wave, not two.
TEST_F(MatchResultsTest, ADoublePressOfNextWaveStartsOneWave) {
    SetProfile("charter1UnlockedLevel", 1);
    SetProfile("charter1ChosenLevel", 1);
    Start();
    OpenTimedStage();
    WinWave();
    ReachWinScreen();
    // No frame runs between the two presses. The level has three waves, so a second start would
    // have room to show, as _curWave 2.
    ui()._nextWaveButton->Click();
    ui()._nextWaveButton->Click();
    EXPECT_EQ(match()._curWave, 1);
}

TEST_F(MatchResultsTest, TheFinishGroupShowsAfterTheLastWaveAndOnAFirstPlayAfterAnyWave) {
    struct Case {
        const char* name;
        int firstPlay;
        int level;  // 0-based; level 1 has three waves
        bool finish;
    };
    // The first two cases differ in firstPlay alone, and that is enough to turn the next-wave
    // group into the finish group.
    for (const Case& c : {Case{"first play, wave 1 of 3", 2, 1, true}, Case{"wave 1 of 3", 0, 1, false},
                          Case{"wave 1 of 1", 0, 0, true}}) {
        SCOPED_TRACE(c.name);
        Settings::DeleteAll();
        SetProfile("firstPlay", c.firstPlay);
        SetProfile("charter1UnlockedLevel", c.level);
        SetProfile("charter1ChosenLevel", c.level);
        // The value goes through PrefsManager as well as the stored key, and before Start, so that
        // the scene opens with it.
        PrefsManager::ChangeFirstPlay(c.firstPlay);
        Start();
        OpenTimedStage();
        // An open tutorial freezes game time, and the wave could not be played to its end under
        // it.
        for (GameObject* tutorial : {ui()._tutorKillScreen, ui()._tutorKillScreen2})
            if (tutorial->activeSelf()) tutorial->GetComponent<Screen>()->Close();
        WinWave();
        ReachWinScreen();
        EXPECT_EQ(ui()._finWaveObj->activeSelf(), c.finish);
        EXPECT_EQ(ui()._nextWaveObj->activeSelf(), !c.finish);
    }
}

TEST_F(MatchResultsTest, HealingForGemsFillsHealthOnceAndNeverAtFullHealth) {
    struct Case {
        const char* name;
        float health;
        int gems;
        int presses;
        bool healed;
        int gemsAfter;
        bool getGems;
    };
    // Healing costs 10 gems: 30 gems and two presses leave 20, so the second press is not charged.
    // Health from 99.5 of 100 up counts as full, which refuses 99.7 and also leaves 101.5 as it is
    // instead of cutting it to 100. One gem short, nothing is paid or healed and the screen for
    // getting gems opens.
    const Case cases[] = {
        {"hurt, with the price", 50.0f, 10, 1, true, 0, false},
        {"hurt, pressed twice", 50.0f, 30, 2, true, 20, false},
        {"99.7 of 100 counts as full", 99.7f, 10, 1, false, 10, false},
        {"above the maximum after regeneration", 101.5f, 10, 1, false, 10, false},
        {"hurt, one gem short", 50.0f, 9, 1, false, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        OpenTimedStage();
        WinWave();
        // Fixes the maximum so that the health figures of the table mean what their names say.
        hero()._maxHealth = 100.0f;
        hero()._curHealth = c.health;  // as the wave left him: no regeneration after a win
        ReachWinScreen();
        // Set once the win screen is up, because the match credits its own gems on the way there
        // and would change the amount.
        SetGems(c.gems);
        ASSERT_TRUE(ui()._notHealButs->activeSelf());
        EXPECT_EQ(ui()._healGems->interactable, c.health < 99.5f) << "greyed with nothing to heal";
        // All presses fall into one frame, before any update could hide the button.
        for (int i = 0; i < c.presses; ++i) ui()._healGems->Click();
        runner.Frames(1);
        EXPECT_EQ(hero()._curHealth, c.healed ? 100.0f : c.health);
        EXPECT_EQ(ui()._healButs->activeSelf(), c.healed);
        EXPECT_EQ(ui()._notHealButs->activeSelf(), !c.healed);
        EXPECT_EQ(PrefsManager::GetGems(), c.gemsAfter);
        EXPECT_EQ(FileGems(), c.gemsAfter);
        EXPECT_EQ(GetGemsOpen(), c.getGems);
        EXPECT_TRUE(ui()._winScreen->activeSelf());
        if (c.healed) {
            EXPECT_EQ(Win().health->value(), 100.0f);
        }
    }
}

TEST_F(MatchResultsTest, ARevivePaysOnceAndOneRefusedForWantOfGemsChangesNothing) {
    struct Case {
        const char* name;
        int gems;
        int presses;
        bool revived;
        int gemsAfter;
    };
    // The price is 10 gems. The second case holds enough for two revives, so the 10 left over
    // prove that the second press was not charged.
    for (const Case& c : {Case{"with the price", 10, 1, true, 0}, Case{"pressed twice", 20, 2, true, 10},
                          Case{"with 9 gems", 9, 1, false, 9}}) {
        SCOPED_TRACE(c.name);
        Start();
        OpenTimedStage();
        // Lets the timer run down a little first, so the time left differs from a full wave.
        runner.GameSeconds(5.0f);
        LoseNow();
        SetGems(c.gems);
        PassGrace();
        const float timeLeft = match()._elapsedTime;
        // Both presses come before the next frame, while the lose screen has had no update in
        // between.
        for (int i = 0; i < c.presses; ++i) ui()._reviveGems->Click();
        runner.Frames(1);
        EXPECT_EQ(PrefsManager::GetGems(), c.gemsAfter);
        EXPECT_EQ(FileGems(), c.gemsAfter) << "data.json holds the payment at once";
        EXPECT_EQ(ui()._loseScreen->activeSelf(), !c.revived);
        EXPECT_EQ(GetGemsOpen(), !c.revived);
        EXPECT_EQ(match().revives, c.revived ? 1 : 0);
        if (c.revived) {
            EXPECT_EQ(hero()._curHealth, hero()._maxHealth);
            EXPECT_EQ(match()._stage, Stage::Main);
            EXPECT_EQ(Top(), nullptr);
            EXPECT_EQ(Time::timeScale(), 1.0f);
        } else {
            EXPECT_LE(hero()._curHealth, 0.0f);
            EXPECT_EQ(match()._stage, Stage::Win);
            EXPECT_EQ(match()._end, End::Lose);
            // The screen for getting gems lies on top of the lose screen, which stays active
            // beneath it. The chest is different: it hides the result while it is open.
            EXPECT_EQ(Top(), ui()._instGemsAdd->addGemsScreen->GetComponent<Screen>());
            EXPECT_EQ(Time::timeScale(), 0.1f) << "the lose screen's slow motion goes on under it";
            EXPECT_EQ(match()._elapsedTime, timeLeft);
            EXPECT_EQ(Lose().balance->text, "You have 9 gems");
        }
    }
}

// A stretch of real fighting (the shipped weapons, the hero still unbeatable), then a
// loss: every figure of the lose screen is the match's own.
TEST_F(MatchResultsTest, TheStatisticsAddUpToTheMatchsTotals) {
    // Puts the real weapons in place of the fixture's own file. This has to happen before Start,
    // which loads the content.
    std::ifstream shipped(ContentLoader::DefaultRoot() / "weapons.json");
    files.Write("weapons.json", nlohmann::json::parse(shipped));
    Start();
    OpenTimedStage();
    // Goes in steps of one second so that a weapon choice which opens during the fight is soon
    // answered, here with the first button.
    for (int second = 0; second < 30; ++second) {
        runner.GameSeconds(1.0f);
        if (WeaponsManager::Instance->isChoiceOpen())
            WeaponsManager::Instance->ChooseButton(WeaponsManager::Instance->but1);
    }
    LoseNow();
    // Makes sure there was a fight to count. With no kills, the comparisons below could hold with
    // zeros on both sides.
    ASSERT_GT(spawner().killedEnemy, 5.0f);
    const MatchStatsPanel& stats = Lose().stats;
    EXPECT_EQ(stats.kills->text, UIManager::PlainNumber(spawner().killedEnemy));
    EXPECT_EQ(stats.coins->text, UIManager::WholeNumber(hero().coins));
    EXPECT_EQ(stats.gems->text, std::to_string(hero().gems));
    EXPECT_EQ(stats.time->text, MatchManager::ConvertTime(match()._spentTimeTotal));
    EXPECT_EQ(stats.heroLevel->text, "LEVEL " + std::to_string(static_cast<int>(hero()._level)));

    // The chart: every weapon owned, highest first, each with what it dealt; the
    // weapon that dealt most has the full bar.
    const MatchSummary summary = MatchStats::Instance->Summary();
    // _boughtWeapons can hold entries that are not active; those do not count as owned and get no
    // row in the chart.
    int owned = 0;
    for (const WeaponTypeParent* type : WeaponsManager::Instance->_boughtWeapons)
        owned += type->active ? 1 : 0;
    ASSERT_EQ(static_cast<int>(summary.weapons.size()), owned);
    float total = 0.0f;
    // Row i of the chart belongs to weapon i of the summary, so the same index serves both.
    // Neighbours may have dealt equal damage, hence the check for greater or equal.
    for (std::size_t i = 0; i < summary.weapons.size(); ++i) {
        SCOPED_TRACE(summary.weapons[i].id);
        const MatchStatsPanel::ChartRow& row = stats.chart[i];
        ASSERT_TRUE(row.row->activeSelf());
        EXPECT_EQ(row.value->text,
                  UIManager::WholeNumber(MatchStats::Instance->DamageOf(summary.weapons[i].id)));
        if (i > 0) {
            EXPECT_GE(summary.weapons[i - 1].damage, summary.weapons[i].damage);
        }
        total += summary.weapons[i].damage;
    }
    EXPECT_GT(total, 0.0f);
    // Bars are relative to the highest figure, which the ordering puts in the first row. The total
    // above zero shows that this row stands for real damage.
    EXPECT_EQ(stats.chart[0].bar->fillAmount, 1.0f);
    // The chart has a fixed set of rows; those beyond the owned weapons have to be hidden.
    for (std::size_t i = summary.weapons.size(); i < stats.chart.size(); ++i)
        EXPECT_FALSE(stats.chart[i].row->activeSelf());
}

// The lose screen's offer, as the autopilot and a player who pays see it.
TEST_F(MatchResultsTest, TheReviveIsOfferedOnlyWhileTheProfileHoldsItsPrice) {
    Start();
    OpenTimedStage();
    LoseNow();
    // 9 and 10 lie either side of the price. The offer is asked again after the change with no
    // frame between, so it has to follow the profile at the moment of the call.
    SetGems(9);
    EXPECT_FALSE(Lose().PaidOffer());
    SetGems(10);
    ASSERT_TRUE(Lose().PaidOffer());
    // The default action stays the one that leaves, even while the offer can be paid; gems are not
    // spent without a choice to do so.
    EXPECT_TRUE(Lose().DefaultAction().leavesScene) << "going on without paying declines it";
}

TEST_F(MatchResultsTest, TheChestShowsTheLootAndCollectingGoesBackToTheResult) {
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lose screen" : "win screen");
        Start();
        OpenTimedStage();
        // The chest rounds 41.6 up to 42, whereas the credit to the profile truncates.
        hero().coins = 41.6f;
        hero().gems = 3;
        if (lost) {
            LoseNow();
        } else {
            WinWave();
            ReachWinScreen();
        }
        GameObject* result = lost ? ui()._loseScreen : ui()._winScreen;
        Click(lost ? ui()._chestButLose : ui()._chestButWin);
        EXPECT_EQ(Top(), ui()._chestBlock->GetComponent<Screen>());
        EXPECT_FALSE(result->activeSelf());
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // Real time, because the open chest has stopped game time.
        runner.RealSeconds(1.0f);
        EXPECT_EQ(ui()._chestBlock->FindChild("CoinsCard")->FindChild("Count")->GetComponent<Label>()->text,
                  "42");
        EXPECT_EQ(ui()._chestBlock->FindChild("GemsCard")->FindChild("Count")->GetComponent<Label>()->text,
                  "3");
        Click(ui()._collectChest);
        EXPECT_TRUE(result->activeSelf());
        EXPECT_FALSE(ui()._chestBlock->activeSelf());
        // Collecting brings back the time scale of the screen underneath: slow motion for the lose
        // screen, a full stop for the win screen.
        EXPECT_EQ(Time::timeScale(), lost ? 0.1f : 0.0f);
    }
}

// The finish group leads to the level-finished screen, and from there to what the
// level unlocked: a weapon, then the next chapter, else the menu.
class LevelEndTest : public MatchResultsTest {
protected:
    // The level played gives `weapon`, which the content does not offer yet.
    void LevelGives(int level, const std::string& weapon) {
        // Has to run before the scene is started, as the content is read then.
        files.Edit("chapters/chapter1_forest.json",
                   [&](nlohmann::json& d) { d["levelData"][level]["weapUnlocked"] = weapon; });
        // Takes the weapon out of the shipped offer, so that if it is offered later, the unlock
        // must be the reason.
        files.Edit("weapons.json", [&](nlohmann::json& d) {
            auto& available = d["availableWeapons"];
            // erase returns the element after the one removed, so the iterator moves on by hand
            // just when nothing was erased. Stepping after an erase would skip an entry.
            for (auto it = available.begin(); it != available.end();)
                it = *it == weapon ? available.erase(it) : it + 1;
        });
    }
    // Plays the level's last wave to its win screen and opens the level-finished screen.
    void FinishLevel(const char* scene = MatchManager::kForestScene) {
        Start(scene);
        // Goes straight to the last wave, the one whose win screen has the finish button. Clearing
        // the boss flag lets it end as an ordinary wave.
        match()._curWave = match().WaveCount() - 1;
        match()._bossLevel = false;
        OpenTimedStage();
        WinWave();
        ReachWinScreen();
        ASSERT_TRUE(ui()._finWaveObj->activeSelf());
        Click(ui()._finishButton);
        ASSERT_EQ(Top(), ui()._finLevelScreen->GetComponent<Screen>());
    }
    // Looks in the list of weapons the running match can offer and compares ids, not the names
    // shown to the player.
    bool Offered(const std::string& weapon) {
        for (const WeaponTypeParent* type : *WeaponsManager::Instance->_availWeapons)
            if (type->id == weapon) return true;
        return false;
    }
};

TEST_F(LevelEndTest, AWeaponTheLevelUnlocksIsShownAndStaysUnlockedAfterARestart) {
    LevelGives(0, "shield");
    FinishLevel();
    // A weapon is still to be shown, so going on from here must not leave the scene. On the second
    // finish below nothing is left to show, and the same action does leave.
    EXPECT_FALSE(ui()._finLevelScreen->GetComponent<LevelFinishedScreen>()->DefaultAction().leavesScene);
    EXPECT_FALSE(Offered("shield"));
    Click(ui()._finLevelButton);
    auto* unlock = ui()._unlockWeaponScreen->GetComponent<WeaponUnlockScreen>();
    ASSERT_EQ(Top(), unlock);
    EXPECT_FALSE(ui()._finLevelScreen->activeSelf());
    EXPECT_EQ(unlock->name->text, "Shield");
    EXPECT_FALSE(unlock->descr->text.empty());
    EXPECT_EQ(unlock->image->picture, Picture::Named("shield"));
    EXPECT_TRUE(PrefsManager::IsWeaponUnlocked("shield"));
    EXPECT_TRUE(unlock->DefaultAction().leavesScene);
    Click(unlock->goOn);
    EXPECT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene);

    // The game starts again: fresh content, the same profile; level 1 once more.
    SetProfile("charter1ChosenLevel", 0);
    Start();
    EXPECT_TRUE(Offered("shield"));
    match()._curWave = 0;
    OpenTimedStage();
    WinWave();
    ReachWinScreen();
    Click(ui()._finishButton);
    EXPECT_TRUE(ui()._finLevelScreen->GetComponent<LevelFinishedScreen>()->DefaultAction().leavesScene);
    Click(ui()._finLevelButton);
    EXPECT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene) << "no second unlock";
}

TEST_F(LevelEndTest, TheChapterUnlockFollowsTheChapterPlayedAndItsFirstFinish) {
    struct Case {
        const char* name;
        const char* scene;
        const char* unlockedKey;
        const char* chosenKey;
        int unlocked;
        bool panel;
    };
    // Level 3 is the last of a chapter. Winning it with 3 unlocked raises that to 4 and opens the
    // next chapter, while a profile already at 4 has nothing new to open. Chapter 2 has no
    // successor, so even its first finish goes straight to the menu.
    const Case cases[] = {
        {"chapter 1 finished", MatchManager::kForestScene, "charter1UnlockedLevel", "charter1ChosenLevel", 3,
         true},
        {"chapter 1's last level again", MatchManager::kForestScene, "charter1UnlockedLevel",
         "charter1ChosenLevel", 4, false},
        {"chapter 2, the last, finished", MatchManager::kIceScene, "charter2UnlockedLevel",
         "charter2ChosenLevel", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::DeleteAll();
        SetProfile(c.unlockedKey, c.unlocked);
        SetProfile(c.chosenKey, 3);
        FinishLevel(c.scene);
        Click(ui()._finLevelButton);
        if (c.panel) {
            ASSERT_EQ(Top(), ui().unlockCharter->GetComponent<Screen>());
            EXPECT_EQ(ui().unlockCharter->GetComponent<CharterUnlockScreen>()->title->text,
                      "CHARTER 2 UNLOCKED!");
            Click(ui()._backToMenuBut2);
        }
        // On failure, names the screen that stood in the way of the menu.
        EXPECT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene)
            << (Top() != nullptr ? Top()->gameObject().name : "no screen");
    }
}

TEST_F(LevelEndTest, ALevelThatGivesAWeaponAndOpensTheNextChapterShowsBoth) {
    LevelGives(3, "shield");
    SetProfile("charter1UnlockedLevel", 3);
    SetProfile("charter1ChosenLevel", 3);
    FinishLevel();
    Click(ui()._finLevelButton);
    ASSERT_EQ(Top(), ui()._unlockWeaponScreen->GetComponent<Screen>());
    // The weapon comes first and the chapter panel still follows, so this screen does not lead out
    // of the scene yet. When the weapon is the sole unlock, the same action goes to the menu.
    EXPECT_FALSE(ui()._unlockWeaponScreen->GetComponent<WeaponUnlockScreen>()->DefaultAction().leavesScene);
    Click(ui()._backToMenuButUnlockWeapon);
    ASSERT_EQ(Top(), ui().unlockCharter->GetComponent<Screen>());
    Click(ui()._backToMenuBut2);
    EXPECT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene);
}

}  // namespace
}  // namespace wg
