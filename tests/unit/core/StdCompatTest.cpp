/*
 * Compares the project's own number reading and writing with std::from_chars and std::to_chars,
 * which serve as the reference at run time. Reading is checked over a table of texts, for double
 * and for float, on the error code, the stopping point and the value. Writing is checked on the
 * exact characters produced. Two further checks cover the limits of the character range on each
 * side.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/StdCompat.h"

namespace wg {
namespace {

// The bridges stand in for the standard functions where a library lacks them (the web
// build's); here, beside a complete library, they are held to the standard ones.

// Numbers, their edges, and the forms one of the two readers might take and the other not.
const char* const kTexts[] = {"0",
                              "-0",
                              "1",
                              "42",
                              "3.25",
                              "-0.125",
                              ".5",
                              "5.",
                              "1e3",
                              "1E-3",
                              "2.5e+10",
                              "12abc",
                              "7.5.1",
                              "1e",
                              "1e+",
                              "inf",
                              "-INF",
                              "nan",
                              "0x1p3",
                              "00012",
                              "1e400",
                              "-1e400",
                              "1e-400",
                              "",
                              " 1",
                              "+1",
                              "-",
                              ".",
                              "e5",
                              "123456789012345678901234567890",
                              "0.1000000000000000055511151231257827",
                              "3.4028236e38",
                              "1e39",
                              "1.17549435e-38",
                              "1e-46",
                              "16777217",
                              "0.30000001192092896"};

// Runs once per type because the same text can differ between them: 1e39 overflows a float but
// fits a double.
template <class Real>
void ReadsAsTheStandardOne() {
    for (const std::string text : kTexts) {
        // The values are compared only after a successful read, so for rejected or out-of-range
        // texts the code and the stopping point alone decide.
        Real want = -7, got = -7;
        const auto expected = std::from_chars(text.data(), text.data() + text.size(), want);
        const auto actual = stdcompat::FromChars(text.data(), text.data() + text.size(), got);
        SCOPED_TRACE("\"" + text + "\" as " + (sizeof(Real) == 4 ? "float" : "double"));
        EXPECT_EQ(actual.ec, expected.ec);
        // The offset shows how much was consumed. For "12abc" it is 2, since reading stops at the
        // first character that cannot continue the number, and that is still a success.
        EXPECT_EQ(actual.ptr - text.data(), expected.ptr - text.data());
        if (expected.ec == std::errc{}) {
            // NaN is unequal to itself, so an equality check would fail even when both readers
            // agree.
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got));
            else
                EXPECT_EQ(got, want);
        }
    }
}

TEST(StdCompat, FromCharsReadsAsTheStandardOne) {
    ReadsAsTheStandardOne<double>();
    ReadsAsTheStandardOne<float>();
}

TEST(StdCompat, FromCharsReadsNoFurtherThanItsRange) {
    const char text[] = "12.5e3";
    double value = 0.0;
    // The array goes on with "e3" after the range. A reader that ignored the end pointer would
    // give 12500 instead of 12.5.
    const auto result = stdcompat::FromChars(text, text + 4, value);  // "12.5"
    EXPECT_EQ(result.ptr, text + 4);
    EXPECT_EQ(value, 12.5);
}

TEST(StdCompat, ToCharsWritesTheShortestFormAsTheStandardOne) {
    const float values[] = {0.0f,
                            -0.0f,
                            1.0f,
                            100.0f,
                            81.5f,
                            0.1f,
                            -2.75f,
                            1e10f,
                            1.5e-7f,
                            123456.7f,
                            3.4028235e38f,
                            1.17549435e-38f,
                            1e-45f,
                            0.3333333f,
                            16777216.0f,
                            7e22f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : values) {
        char want[64], got[64];
        const auto expected = std::to_chars(want, want + sizeof want, value);
        const auto actual = stdcompat::ToChars(got, got + sizeof got, value);
        ASSERT_EQ(actual.ec, std::errc{});
        // Neither call writes a terminating null, so the strings are cut at the returned end
        // pointers.
        EXPECT_EQ(std::string(got, actual.ptr), std::string(want, expected.ptr)) << value;
    }
    char small[3];
    // "81.5" needs four characters and the buffer holds three.
    EXPECT_EQ(stdcompat::ToChars(small, small + sizeof small, 81.5f).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace wg
