#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/AudioManager.h"
#include "game/ui/WinScreenFlow.h"

namespace wg {
namespace {

// The wave track on its own canvas, with the scene's audio manager for the star sound.
class WinScreenFlowTest : public ::testing::Test {
protected:
    WinScreenFlowTest() {
        GameObject* canvas = UiFactory::MakeCanvas(runner.runtime(), "Canvas");
        AudioManager::Create(runner.runtime());
        win = WinScreenFlow::Build(*canvas, AnchoredBox({0.5f, 0.5f}, {WinScreenFlow::kTrackWidth, 100.0f}),
                                   false);
        lose = WinScreenFlow::Build(*canvas, AnchoredBox({0.5f, 0.5f}, {WinScreenFlow::kTrackWidth, 100.0f}),
                                    true);
        runner.Frames(1);
    }

    // What the track shows of each wave, one letter per wave: S star, L lose mark,
    // s unlit sword, W lit sword, - nothing (wave 1 before its star).
    static std::string Waves(const WinScreenFlow& flow) {
        std::string shown;
        for (int k = 0; k < static_cast<int>(flow._waves); ++k) {
            const auto i = static_cast<std::size_t>(k);
            auto on = [](const GameObject* o) { return o != nullptr && o->activeSelf(); };
            shown += on(flow._lose[i])      ? 'L'
                     : on(flow._stars[i])   ? 'S'
                     : on(flow._sword[i])   ? 'W'
                     : on(flow._swordBG[i]) ? 's'
                                            : '-';
        }
        return shown;
    }
    // Which bars between waves still show, one letter per gap: | shown, . gone.
    static std::string Bars(const WinScreenFlow& flow) {
        std::string shown;
        for (int k = 0; k + 1 < static_cast<int>(flow._waves); ++k)
            shown += flow._bars[static_cast<std::size_t>(k)]->gameObject().activeSelf() ? '|' : '.';
        return shown;
    }
    static float Width(const WinScreenFlow& flow, int barBetween) {
        return flow._bars[static_cast<std::size_t>(barBetween - 1)]->sizeDelta().x;
    }
    int StarSounds() {
        auto& record = dynamic_cast<NullAudioBackend&>(runner.runtime().system<AudioSystem>().backend());
        int count = 0;
        for (const PlayRecord& p : record.played)
            if (p.clip == "star") ++count;
        return count;
    }
    void Show(WinScreenFlow& flow, int waves, int finished) {
        flow._waves = static_cast<float>(waves);
        flow.ShowWinWave(static_cast<float>(finished));
    }

    HeadlessRunner runner{3, 0.02f};
    WinScreenFlow* win = nullptr;
    WinScreenFlow* lose = nullptr;
};

TEST_F(WinScreenFlowTest, EachWaveShowsWhatTheTrackHoldsForIt) {
    struct Case {
        const char* name;
        bool lost;
        int waves, finished;
        const char* shown;  // as Waves() reads it, at once
        const char* bars;
        bool animates;
    };
    const Case cases[] = {
        {"a one-wave level won", false, 1, 1, "S", "", false},
        {"a one-wave level lost", true, 1, 1, "L", "", false},
        {"winning wave 3 of 5", false, 5, 3, "SSSss", "..||", true},
        {"winning the last wave", false, 5, 5, "SSSSS", "....", false},
        {"winning wave 1 of 3", false, 3, 1, "Sss", "||", true},
        {"losing wave 1 of 3", true, 3, 1, "Lss", "||", false},
        {"losing wave 2", true, 3, 2, "SLs", ".|", false},
        {"winning wave 6 of 7", false, 7, 6, "SSSSSSs", ".....|", true},
        {"winning all seven", false, 7, 7, "SSSSSSS", "......", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreenFlow& flow = c.lost ? *lose : *win;
        const int sounds = StarSounds();
        Show(flow, c.waves, c.finished);
        EXPECT_TRUE(flow.gameObject().activeSelf());
        EXPECT_EQ(Waves(flow), c.shown);
        EXPECT_EQ(Bars(flow), c.bars);
        EXPECT_EQ(flow.animating(), c.animates);
        runner.RealSeconds(WinScreenFlow::kStepSeconds + 0.2f);
        EXPECT_EQ(StarSounds() - sounds, c.animates ? 1 : 0) << "a sound only when a sword lights";
        EXPECT_FALSE(flow.animating());
        // Places of waves beyond the level's are not on the track.
        for (int k = c.waves; k < WinScreenFlow::kMaxWaves; ++k)
            EXPECT_FALSE(flow._nodes[static_cast<std::size_t>(k)]->activeSelf()) << "wave " << k + 1;
    }
}

// The step for wave 3 of 5, as a player sees it on a frozen win screen and behind
// a lose screen's slow motion alike: the star at once, the bar toward wave 4 still
// full until 1.5 s, empty at 2.5 s, and sword 4 lit with its sound 0.1 s later.
TEST_F(WinScreenFlowTest, TheStepRunsOnRealTimeWhateverTheGameTime) {
    for (float scale : {0.0f, 0.1f, 1.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        Time::SetTimeScale(scale);
        const int sounds = StarSounds();
        Show(*win, 5, 3);
        const float full = win->FullBarWidth();
        ASSERT_GT(full, 0.0f);
        EXPECT_EQ(Width(*win, 3), full);

        runner.RealSeconds(1.4f);
        EXPECT_EQ(Width(*win, 3), full);
        EXPECT_EQ(Waves(*win), "SSSss");
        runner.RealSeconds(0.6f);  // half way through the bar's second
        EXPECT_GT(Width(*win, 3), 0.2f * full);
        EXPECT_LT(Width(*win, 3), 0.8f * full);
        runner.RealSeconds(0.56f);  // 2.56 s: emptied, the sword not lit yet
        EXPECT_EQ(Width(*win, 3), 0.0f);
        EXPECT_EQ(Waves(*win), "SSSss");
        EXPECT_EQ(StarSounds(), sounds);
        runner.RealSeconds(0.1f);
        EXPECT_EQ(Waves(*win), "SSSWs");
        EXPECT_EQ(StarSounds(), sounds + 1);
    }
    Time::SetTimeScale(1.0f);
}

// Each showing draws the track afresh: what an earlier wave's showing lit or
// marked does not stay (a lose mark of a loss that was revived, a half-empty bar).
TEST_F(WinScreenFlowTest, AShowingStartsFromTheTrackAsTheLevelBeginsIt) {
    Show(*lose, 3, 1);
    ASSERT_EQ(Waves(*lose), "Lss");
    Show(*lose, 3, 2);
    EXPECT_EQ(Waves(*lose), "SLs");

    Show(*win, 3, 1);
    runner.RealSeconds(2.0f);  // the bar half gone
    Show(*win, 3, 2);
    EXPECT_EQ(Waves(*win), "SSs");
    EXPECT_EQ(Width(*win, 2), win->FullBarWidth());
    runner.RealSeconds(WinScreenFlow::kStepSeconds + 0.1f);
    EXPECT_EQ(Waves(*win), "SSW");

    // A screen closed in the middle of the step stops it; the next showing is whole.
    Show(*win, 3, 1);
    runner.RealSeconds(1.0f);
    win->gameObject().SetActive(false);
    runner.RealSeconds(3.0f);
    Show(*win, 3, 1);
    EXPECT_EQ(Waves(*win), "Sss");
    EXPECT_TRUE(win->animating());
}

}  // namespace
}  // namespace wg
