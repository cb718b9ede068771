/*
 * Saves a tiny picture into a temporary folder and checks both outcomes: a good save leaves a file
 * that reads back or carries the right signature, and a failed one names the path and the system's
 * reason.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace wg {
namespace {

Bitmap Picture() {
    Bitmap image(4, 3);
    image.Set(1, 2, {200, 100, 50, 255});
    return image;
}

TEST(BitmapTest, APictureReadsBackAsItWasSaved) {
    test::TempFolder folder;
    ASSERT_TRUE(Picture().Save(folder / "shot.ppm"));
    Bitmap read;
    ASSERT_TRUE(Bitmap::LoadPpm(folder / "shot.ppm", read));
    EXPECT_EQ(read.Width(), 4);
    // PPM holds no alpha, so the 255 here has to come from the loader; another alpha in Picture
    // would not survive the round trip.
    EXPECT_EQ(read.At(1, 2), glm::u8vec4(200, 100, 50, 255));
    ASSERT_TRUE(Picture().Save(folder / "shot.png"));
    std::ifstream png(folder / "shot.png", std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // The first byte of a PNG signature is 0x89, so the three letters start at the second.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// A screenshot that cannot be written says why, in the system's words.
TEST(BitmapTest, AFailedSaveGivesTheSystemsReason) {
    test::TempFolder folder;
    struct Case {
        std::string file;
        std::string reason;
        bool diskFull;
    };
    const Case cases[] = {
        {(folder / "missing" / "shot.png").string(), "No such file or directory", false},
        {(folder / "missing" / "shot.ppm").string(), "No such file or directory", false},
        {(folder / "taken.png").string(), "Is a directory", false},
        {(folder / "big.ppm").string(), "File too large", true},
    };
    std::filesystem::create_directory(folder / "taken.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        bool saved = false;
        if (c.diskFull) {
            // Twelve pixels cannot fit in 8 bytes, so this save must fail. The limit object goes
            // out of scope before the expectations run.
            test::FileSizeLimit limit(8);
            saved = Picture().Save(c.file, &error);
        } else {
            saved = Picture().Save(c.file, &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_NE(error.find(c.file + ": " + c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace wg
