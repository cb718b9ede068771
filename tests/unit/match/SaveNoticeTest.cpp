#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SaveHealth.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/SaveNotice.h"
#include "support/FileSizeLimit.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// A player whose progress cannot be saved is told so in the window, in the
// battle and in the menu, until a later write gets through.
class SaveNoticeTest : public test::MatchScene {
protected:
    SaveNotice& notice() { return *runner.Find<SaveNotice>(true); }
    bool Shown() { return notice()._panel->activeInHierarchy(); }
    std::string Text() { return notice()._text->text; }
};

TEST_F(SaveNoticeTest, AWinThatCannotBeSavedIsShownUntilTheNextChangeSavesIt) {
    LogCapture log;
    Start();
    ASSERT_NE(runner.Find<SaveNotice>(true), nullptr) << "the battle has a save notice";
    OpenTimedStage();
    hero().coins = 200.0f;
    runner.Frames(1);
    EXPECT_FALSE(Shown());

    {
        test::FileSizeLimit diskFull(64);  // as a full disk: every write of the profile fails
        WinWave();
        runner.Frames(1);
        ASSERT_TRUE(Shown());
        EXPECT_NE(Text().find("PROGRESS COULD NOT BE SAVED"), std::string::npos) << Text();
        EXPECT_NE(Text().find("in " + data.Path().string()), std::string::npos) << Text();
        EXPECT_NE(Text().find("File too large"), std::string::npos) << Text();
        EXPECT_FALSE(notice()._panel->GetComponent<Image>()->raycastTarget) << "the notice never takes a tap";
        EXPECT_EQ(JSONSaver::gameData.coins, 200);

        // The menu tries again, shows it too, and keeps the coins that only memory holds.
        runner.Load(SceneList::kMenuScene);
        ASSERT_NE(runner.Find<SaveNotice>(true), nullptr) << "the menu has a save notice";
        EXPECT_TRUE(Shown());
        EXPECT_EQ(PrefsManager::GetCoins(), 200);
    }

    PrefsManager::ChangeGems(1);  // room on the disk again
    runner.Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(SaveHealth::AllSaved());
    JSONSaver::ResetForTesting();  // as the next start
    JSONSaver::CheckFile();
    EXPECT_EQ(PrefsManager::GetCoins(), 200);
    EXPECT_EQ(PrefsManager::GetGems(), 1);
    EXPECT_EQ(log.Count("progress could not be saved"), 2) << "once for each file, not at every change";
}

TEST_F(SaveNoticeTest, TextSaysWhereAndWhy) {
    EXPECT_EQ(SaveNotice::Text({}), "");
    EXPECT_EQ(SaveNotice::Text({{"/home/p/.local/share/waveguard/data.json",
                                 "cannot write /home/p/.local/share/waveguard/.data.json.tmp-1-0: "
                                 "No space left on device"},
                                {"/home/p/.local/share/waveguard/settings.json", "other"}}),
              "PROGRESS COULD NOT BE SAVED\nin /home/p/.local/share/waveguard\nNo space left on device");
}

}  // namespace
}  // namespace wg
