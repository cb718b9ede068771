/*
 * Checks the registered pictures from painter to atlas. One helper paints a picture afresh at the
 * atlas size, and its pixels are compared first with a table of checksums and then with the
 * picture's cell in the shared atlas. The remaining tests cover lookup by name: two lookups that
 * differ in whether a miss is logged, and the one that also brings a tint. All of them go through
 * the registry's global list, so a newly registered picture is covered without a change to the
 * loops and fails until the table has its line.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "engine/ui/IconRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiResources.h"
#include "support/Checksum.h"

namespace wg {
namespace {

// Bypasses the atlas, so the atlas test has something independent to compare with. The result is
// rows of RGBA bytes, four to a pixel, kIconSize squared pixels in all.
std::vector<std::uint8_t> Painted(Icon icon) {
    IconPainter painter(UiResources::kIconSize);
    IconRegistry::Paint(icon, painter);
    return painter.ToRgba();
}

struct ShippedPicture {
    const char* name;
    std::uint64_t checksum;  // of its RGBA pixels at the atlas size
};

// Every picture as the game ships it. A change to the painter or to a drawing
// shows here; a new picture adds its line (the failure prints it).
constexpr ShippedPicture kShipped[] = {
    {"coin", 0xf823207b2800ea8cull},       {"gem", 0x8a9c815d6b3ee4acull},
    {"heart", 0xe86a9d10cd0b882eull},      {"star", 0x7dd4583a18666f67ull},
    {"starEmpty", 0xfa2cf11363887467ull},  {"energy", 0xa95866f8ceafeef7ull},
    {"xp", 0x4e12764a1e8ce22full},         {"pause", 0xe56e867772afc643ull},
    {"play", 0xeb984bddcfa767d3ull},       {"soundOn", 0xbde76141f04b4613ull},
    {"soundOff", 0xb14e5e233871ec23ull},   {"home", 0x2b6befed6da9f057ull},
    {"check", 0x2e00fe2b184e06fdull},      {"cross", 0x705935e9fdfca163ull},
    {"plus", 0xbc4559612c0eb0e3ull},       {"arrowLeft", 0x089b8d921ad579a3ull},
    {"arrowRight", 0x8ee6ac37b8356e63ull}, {"lock", 0x3f082b52ece697b7ull},
    {"clock", 0xc36759c226790a6bull},      {"sword", 0xe4e2a8cefebd2a81ull},
    {"axe", 0x7d528b6d223cba88ull},        {"bow", 0x274bd242b16302a3ull},
    {"shield", 0xba70da90fdadf1c4ull},     {"magic", 0x9faa0bc4023c82a1ull},
    {"magnet", 0x6b42aabbd05093d3ull},     {"boot", 0xef5ae809f016b550ull},
    {"potion", 0xac9a2bd455f7cc6dull},     {"burst", 0x17e486a757fa45e3ull},
    {"skull", 0xf1084d4cac242c63ull},      {"chest", 0xb8f8267f51ea965full},
    {"trophy", 0x6401172650883683ull},     {"hero", 0x9cf41d3c99042613ull},
    {"ring", 0xa5521419396dc753ull},       {"circle", 0x7e616f187d407933ull},
    {"gear", 0x97fe894b8f9841a3ull},       {"snowflake", 0xf8097ad295852d8bull},
    {"tree", 0x78857e44a91646dull},        {"armor", 0xb85d4968bacfda57ull},
    {"aura", 0xd2752d790f9808dbull},       {"blades", 0x88ff44e19b58ef34ull},
    {"chakram", 0x8fbfc1e54ace5da3ull},    {"crit", 0x34c6e81f9aa7a484ull},
    {"fang", 0xaf96e00fa38d4c7cull},       {"haste", 0xd2f8700e952ad9c3ull},
    {"impact", 0x36301b4ce0c58504ull},     {"meteor", 0x745d56e8b78d45a0ull},
    {"power", 0x84b56404f4057714ull},      {"regen", 0x3b6f3ef5998d77cfull},
    {"spin", 0xabf9feb6b63a7f03ull},       {"swords", 0xacd03b7384b1a70bull},
    {"heroKnight", 0x9fda85116c42a3ffull}, {"heroBarbarian", 0xd8d7723b01a5acc3ull},
    {"heroWizard", 0x96d55ddbe64b5433ull}, {"heroSkeleton", 0xbe76176f90832babull},
    {"orbit", 0xfdbee982f142c776ull},
};

// Works in both directions: each line of the table must name a registered picture with the same
// pixels, and each registered picture must have a line. Checking one way alone would miss either a
// removed picture or an added one.
TEST(IconRegistry, EveryRegisteredPictureIsPaintedExactlyAsShipped) {
    std::set<std::string> registered;
    for (Icon icon : IconRegistry::All()) registered.insert(std::string(icon.name()));
    std::set<std::string> shipped;
    for (const ShippedPicture& picture : kShipped) {
        shipped.insert(picture.name);
        const Icon icon = Icon::Find(picture.name);
        // Stops the test here, as there is nothing to paint for a name that finds no picture.
        ASSERT_TRUE(icon) << "the picture \"" << picture.name << "\" is no longer registered";
        const std::vector<std::uint8_t> rgba = Painted(icon);
        // The size comes first because a checksum over the wrong number of bytes would differ
        // without telling why.
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(UiResources::kIconSize * UiResources::kIconSize * 4));
        EXPECT_EQ(test::Checksum(rgba.data(), rgba.size()), picture.checksum) << picture.name;
    }
    for (const std::string& name : registered) {
        // Those in the table were compared above, so what is left is new.
        if (shipped.contains(name)) continue;
        const std::vector<std::uint8_t> rgba = Painted(Icon::Find(name));
        // Records a failure without stopping, so a single run prints a ready line for each new
        // picture.
        ADD_FAILURE() << "the picture \"" << name << "\" has no line here; once it looks right, add {\""
                      << name << "\", 0x" << std::hex << test::Checksum(rgba.data(), rgba.size()) << "ull},";
    }
}

TEST(IconRegistry, TheAtlasHoldsEveryPictureAsPaintedInItsOwnPlace) {
    const UiResources& ui = UiResources::Shared();
    const AtlasImage& atlas = ui.atlas().image();
    const int n = UiResources::kIconSize;
    // Top left corners already taken. Two pictures that look alike could share a cell and still
    // pass the pixel comparison, so the places are compared as well.
    std::set<std::pair<int, int>> corners;
    for (Icon icon : IconRegistry::All()) {
        SCOPED_TRACE(std::string(icon.name()));
        const glm::vec4 uv = ui.IconUv(icon);
        // The coordinates are fractions of the atlas, and the product can land just under a whole
        // number, where the cast would cut it down. With the half added, 63.9999 becomes 64.4999
        // and is cut to 64, not 63.
        const int x0 = static_cast<int>(uv.x * static_cast<float>(atlas.width) + 0.5f);
        const int y0 = static_cast<int>(uv.y * static_cast<float>(atlas.height) + 0.5f);
        // z and w are the far edges, not a width and height, so the start is subtracted. A wrong
        // size ends the test before the row comparison reads n pixels from each row.
        ASSERT_EQ(static_cast<int>(uv.z * static_cast<float>(atlas.width) + 0.5f) - x0, n);
        ASSERT_EQ(static_cast<int>(uv.w * static_cast<float>(atlas.height) + 0.5f) - y0, n);
        EXPECT_TRUE(corners.insert({x0, y0}).second) << "two pictures share a place";
        const std::vector<std::uint8_t> rgba = Painted(icon);
        // Counting rows gives one failure per picture with the extent of the damage, instead of
        // one for each bad row.
        int wrongRows = 0;
        for (int y = 0; y < n; ++y) {
            // Byte offset of the row's first pixel: rows above times atlas width, plus the column,
            // times four bytes. In an atlas 1024 wide, row 2 and column 64 give (2048 + 64) * 4 =
            // 8448.
            const std::size_t at = (static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(atlas.width) +
                                    static_cast<std::size_t>(x0)) *
                                   4;
            // memcmp gives zero for equal rows, so the comparison adds 1 for a row that differs.
            // The painted picture has no margin, so its row y starts at y * n pixels.
            wrongRows +=
                std::memcmp(&atlas.rgba[at], &rgba[static_cast<std::size_t>(y * n) * 4], n * 4u) != 0;
        }
        EXPECT_EQ(wrongRows, 0);
    }
    EXPECT_EQ(ui.IconUv(Icon()), glm::vec4(0.0f)) << "no picture has no place";
}

TEST(IconRegistry, NamesFindTheirPictureAndAnUnknownNameFindsNone) {
    const Icon coin = Icon::Find("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin.name(), "coin");
    EXPECT_EQ(Icon::Named("coin"), coin);
    EXPECT_NE(Icon::Find("gem"), coin);
    // Lookup is exact: a capital letter or a trailing space is enough to miss.
    for (const char* unknown : {"", "Coin", "coin ", "hammer"}) EXPECT_FALSE(Icon::Find(unknown)) << unknown;
    EXPECT_EQ(Icon().name(), "");

    // The two lookups return the same empty icon for a missing name and differ in the log: Named
    // writes one line, Find writes none. The log is cleared between them so Named's line isn't
    // counted against Find.
    LogCapture log;
    EXPECT_FALSE(Icon::Named("hammer"));
    EXPECT_EQ(log.Count("No picture is registered as \"hammer\""), 1)
        << "code naming a missing picture is told";
    log.Clear();
    EXPECT_FALSE(Icon::Find("hammer"));
    EXPECT_TRUE(log.lines().empty()) << "content names are checked where they are read";
}

TEST(IconRegistry, APictureShownByNameComesInTheTintItWasRegisteredWith) {
    struct Case {
        const char* name;
        glm::vec4 tint;
    };
    // Three pictures with a tint of their own and two in plain white, so neither a lookup that
    // drops the tint nor one that colours everything would pass.
    const Case cases[] = {
        {"sword", Rgb(0xDDE6F5)}, {"axe", Rgb(0xF2B35B)},    {"shield", Rgb(0x7FC8FF)},
        {"bow", glm::vec4(1.0f)}, {"coin", glm::vec4(1.0f)},
    };
    for (const Case& c : cases) {
        const Picture picture = Picture::Named(c.name);
        EXPECT_EQ(picture.icon, Icon::Find(c.name)) << c.name;
        EXPECT_EQ(picture.tint, c.tint) << c.name;
    }
    // A missing name gives a picture without an icon, which callers can test for.
    EXPECT_FALSE(Picture::Named("hammer").icon);
}

}  // namespace
}  // namespace wg
