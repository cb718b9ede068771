#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/menu/LevelsManager.h"
#include "game/menu/LevelsManagerNew.h"
#include "game/ui/screens/LevelsPanel.h"
#include "unit/menu/MenuFixture.h"

namespace wg {
namespace {

using Profile = PrefsManager;
using Keys = PrefsManager::Keys;

class LevelSelectionTest : public test::MenuScene {
protected:
    // Progress as the profile file holds it; each visit chooses the newest level.
    static void SetProgress(int unlocked1, int unlocked2) {
        JSONSaver::UpdateJsonFields({{JSONSaver::DataTypes::charter1UnlockedLevel, unlocked1},
                                     {JSONSaver::DataTypes::charter2UnlockedLevel, unlocked2}});
    }
    void OpenLevels() {
        RewardTaken();
        OpenMenu();
        Tap(menu()._tabs[3].highlight->parent()->GetComponent<Button>());
        ASSERT_EQ(Top(), &ScreenOf<LevelsPanel>());
    }
    LevelsPanel& panel() { return ScreenOf<LevelsPanel>(); }
    LevelsManager& view() { return *runner.Find<LevelsManager>(true); }
    // Which map state is up, and which level's button is lit (-1: none).
    int ShownMap() {
        int shown = -1;
        for (int i = 0; i + 1 < panel().map->childCount(); ++i)
            if (panel().map->GetChild(i)->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one map at a time";
                shown = i;
            }
        return shown;
    }
    int LitButton() {
        int lit = -1;
        for (int i = 0; i < LevelsPanel::kLevels; ++i)
            if (panel().levels[static_cast<std::size_t>(i)]->gameObject().GetChild(0)->activeSelf()) {
                EXPECT_EQ(lit, -1) << "one chosen level";
                lit = i;
            }
        return lit;
    }
};

// The level view and the chapter cards by progress: a new profile, a chapter half won,
// chapter 1 won, and chapter 2 at its last level.
TEST_F(LevelSelectionTest, TheViewsFollowTheProgress) {
    struct Case {
        int unlocked1, unlocked2;
        int map, lit;
        const char* label;
        const char* percent1;
        const char* name1;
        const char* percent2;
        const char* name2;
        bool chapter2Locked;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "Charter 1-1\nLava Cave", "0%", "Charter 1-1\nHidden Forest", "0%",
         "Charter 2-1\nFrozen Island", true},
        {2, 0, 2, 2, "Charter 1-3\nLava Cave", "50%", "Charter 1-3\nHidden Forest", "0%",
         "Charter 2-1\nFrozen Island", true},
        {4, 0, 4, 3, "Charter 1-4\nLava Cave", "100%", "Charter 1-4\nHidden Forest", "0%",
         "Charter 2-1\nFrozen Island", false},
        {4, 3, 4, 3, "Charter 1-4\nLava Cave", "100%", "Charter 1-4\nHidden Forest", "75%",
         "Charter 2-4\nFrozen Island", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocked1) + " and " + std::to_string(c.unlocked2) + " won");
        SetProgress(c.unlocked1, c.unlocked2);
        OpenLevels();
        EXPECT_EQ(Profile::GetChosenLevelCharter1(), c.unlocked1);
        EXPECT_EQ(ShownMap(), c.map);
        EXPECT_TRUE(panel().map->GetChild(panel().map->childCount() - 1)->activeSelf()) << "the button row";
        EXPECT_EQ(LitButton(), c.lit);
        EXPECT_EQ(panel().levelText->text, c.label);
        LevelsManagerNew& cards = *panel().cards;
        EXPECT_EQ(cards.text1->text, c.percent1);
        EXPECT_EQ(cards.name1->text, c.name1);
        EXPECT_EQ(cards.text2->text, c.percent2);
        EXPECT_EQ(cards.name2->text, c.name2);
        EXPECT_EQ(cards.charter1Slider->value(), static_cast<float>(c.unlocked1));
        EXPECT_EQ(cards.charter2Slider->value(), static_cast<float>(c.unlocked2));
        for (GameObject* cover : {cards.picUnavail, cards.butUnavail, cards.textUnavail})
            EXPECT_EQ(cover->activeSelf(), c.chapter2Locked);
    }
}

// A tap on a level's node chooses it up to the unlocked one; a locked level stays
// locked; the home card and the level view follow; PLAY plays the chosen level.
TEST_F(LevelSelectionTest, ALevelsNodeChoosesItAndPlayPlaysIt) {
    SetProgress(2, 0);
    OpenLevels();
    struct Tap {
        int node;
        int chosenAfter;
    };
    for (const auto t : {Tap{0, 0}, Tap{3, 0}, Tap{2, 2}, Tap{1, 1}}) {
        SCOPED_TRACE("node " + std::to_string(t.node + 1));
        this->Tap(panel().levels[static_cast<std::size_t>(t.node)]);
        EXPECT_EQ(Profile::GetChosenLevelCharter1(), t.chosenAfter);
        EXPECT_EQ(LitButton(), t.chosenAfter);
        EXPECT_EQ(panel().levelText->text, "Charter 1-" + std::to_string(t.chosenAfter + 1) + "\nLava Cave");
        EXPECT_EQ(home().cards[0].level->text, "LEVEL " + std::to_string(t.chosenAfter + 1));
    }
    // The home card's arrows redraw the level view too.
    menu().StepLevel(-1);
    EXPECT_EQ(LitButton(), 0);
    this->Tap(panel().play);
    ASSERT_TRUE(ReachBattle());
    EXPECT_EQ(match().level, 0);
    EXPECT_EQ(match().charter, 0);
}

// A wipe goes back to the first level's map.
TEST_F(LevelSelectionTest, AWipeShowsTheFirstMapAgain) {
    SetProgress(3, 0);
    OpenLevels();
    ASSERT_EQ(ShownMap(), 3);
    menu().DeleteSavings();
    EXPECT_EQ(ShownMap(), 0);
    EXPECT_EQ(LitButton(), 0);
}

}  // namespace
}  // namespace wg
