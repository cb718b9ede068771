/*
 * Checks the options of the web page, which adds a speed and an answer delay to those of the game.
 * The page's parser takes out its own two and hands the rest to the game's parser, so one result
 * holds both sets and one error text serves both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/web/WebOptions.h"

namespace wg {
namespace {

// The page's own options are taken out wherever they stand; the rest are the game's.
TEST(WebOptionsTest, TakesThePagesOptionsAndLeavesTheGamesToIt) {
    // The page's options stand between the game's, so removing one together with its value must
    // not shift or swallow a neighbour.
    const auto r =
        ParseWebOptions({"--autoplay", "--speed", "16", "--seed", "7", "--answer-delay", "0.8", "--mute"});
    ASSERT_EQ(r.error, "");
    EXPECT_FLOAT_EQ(r.options.speed, 16.0f);
    EXPECT_FLOAT_EQ(r.options.answerDelay, 0.8f);
    EXPECT_TRUE(r.options.app.autoplay);
    EXPECT_TRUE(r.options.app.mute);
    ASSERT_TRUE(r.options.app.seed.has_value());
    EXPECT_EQ(*r.options.app.seed, 7u);

    const auto plain = ParseWebOptions({});
    ASSERT_EQ(plain.error, "");
    EXPECT_FLOAT_EQ(plain.options.speed, 1.0f);
    EXPECT_FLOAT_EQ(plain.options.answerDelay, 0.0f);
}

TEST(WebOptionsTest, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The values 0 and 65 lie just outside the speed range. "nan" needs its own refusal, because
    // it compares false with both limits and would pass a plain test for too small or too large.
    // The last two rows get the game parser's messages unchanged, one of them after a valid
    // --speed.
    const Case cases[] = {
        {{"--speed"}, "--speed expects a number from 0.1 to 64"},
        {{"--speed", "0"}, "--speed expects a number from 0.1 to 64"},
        {{"--speed", "65"}, "--speed expects a number from 0.1 to 64"},
        {{"--speed", "4x"}, "--speed expects a number from 0.1 to 64"},
        {{"--answer-delay", "-1"}, "--answer-delay expects seconds from 0 to 3600"},
        {{"--answer-delay", "nan"}, "--answer-delay expects seconds from 0 to 3600"},
        {{"--speed", "2", "--chapter", "3"}, "--chapter expects 1 or 2"},
        {{"--fast"}, "unknown option '--fast' (see --help)"},
    };
    for (const Case& c : cases) {
        const auto r = ParseWebOptions(c.args);
        EXPECT_EQ(r.error, c.error) << c.args.front();
    }
}

}  // namespace
}  // namespace wg
