#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/ui/CountUp.h"

namespace wg {
namespace {

struct Counter {
    HeadlessRunner runner{1, 0.02f};
    GameObject* object = runner.runtime().CreateObject("Coins");
    Label* label = object->AddComponent<Label>("0");
    CountUp* climb = object->AddComponent<CountUp>();

    std::vector<long long> ShownOver(float seconds) {
        std::vector<long long> shown;
        for (int f = 0; f < static_cast<int>(seconds / runner.frameTime()); ++f) {
            runner.Frames(1);
            shown.push_back(std::stoll(label->shownText()));
        }
        return shown;
    }
};

// A new value is climbed to over the climb's length, never past it and never back, in
// real time (a frozen game does not stop it); the text the game set stays as it set it.
TEST(CountUp, ANumberClimbsToItsValueWhileTheTextKeepsIt) {
    Counter c;
    c.runner.Frames(1);
    Time::SetTimeScale(0.0f);
    c.label->text = "120";
    const std::vector<long long> shown = c.ShownOver(c.climb->duration + 0.1f);
    EXPECT_EQ(c.label->text, "120");
    ASSERT_GT(shown.size(), 10u);
    EXPECT_LT(shown.front(), 60);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << i;
    EXPECT_EQ(shown.back(), 120);
    EXPECT_FALSE(c.climb->climbing());
    EXPECT_FALSE(c.label->shownInstead.has_value());
    Time::SetTimeScale(1.0f);
}

// A value set mid-climb is climbed to from where the climb stood; a value that is not a
// whole number shows at once; shown again, a result starts from 0.
TEST(CountUp, ItClimbsOnFromWhereItStandsAndStartsAgainFromZeroWhenShown) {
    Counter c;
    c.runner.Frames(1);
    c.label->text = "100";
    c.ShownOver(c.climb->duration * 0.5f);
    const long long midway = std::stoll(c.label->shownText());
    ASSERT_GT(midway, 10);
    ASSERT_LT(midway, 100);
    c.label->text = "50";
    const std::vector<long long> down = c.ShownOver(c.climb->duration + 0.1f);
    EXPECT_LE(std::abs(down.front() - midway), 10) << "no jump back to 0";
    EXPECT_EQ(down.back(), 50);

    c.label->text = "01:23";
    c.runner.Frames(1);
    EXPECT_EQ(c.label->shownText(), "01:23");

    c.label->text = "40";
    c.ShownOver(c.climb->duration + 0.1f);
    c.object->SetActive(false);
    c.object->SetActive(true);
    c.runner.Frames(1);
    EXPECT_LT(std::stoll(c.label->shownText()), 40) << "a screen shown again counts up again";
    c.climb->fromZeroOnShow = false;
    c.ShownOver(c.climb->duration + 0.1f);
    c.object->SetActive(false);
    c.object->SetActive(true);
    c.runner.Frames(1);
    EXPECT_EQ(c.label->shownText(), "40") << "a counter of play keeps its count";
}

}  // namespace
}  // namespace wg
