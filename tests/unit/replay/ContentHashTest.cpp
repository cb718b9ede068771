#include <gtest/gtest.h>

#include "game/replay/ContentHash.h"
#include "unit/content/ContentFixture.h"

namespace wg {
namespace {

// The content hash follows every .json record (its bytes and its place) and nothing else,
// so a replay is refused exactly when the content it ran on has changed.
TEST(ContentHash, ChangesWithTheRecordsAndOnlyWithThem) {
    test::ContentCopy copy;
    const std::uint64_t shipped = ContentHash::Of(ContentLoader::DefaultRoot());
    EXPECT_EQ(ContentHash::Of(copy.root()), shipped);

    copy.WriteText("README.txt", "notes of a designer");
    EXPECT_EQ(ContentHash::Of(copy.root()), shipped);

    struct Change {
        const char* what;
        std::function<void(const test::ContentCopy&)> change;
    };
    const Change changes[] = {
        {"a value", [](const test::ContentCopy& c) { c.Edit("heroes.json", [](auto& d) { d["x"] = 1; }); }},
        {"a new record file", [](const test::ContentCopy& c) { c.WriteText("extra.json", "{}"); }},
        {"a record file moved",
         [](const test::ContentCopy& c) {
             std::filesystem::rename(c / "enemies.json", c / "chapters/enemies.json");
         }},
        {"a record file gone",
         [](const test::ContentCopy& c) { std::filesystem::remove(c / "materials.json"); }},
    };
    for (const Change& c : changes) {
        test::ContentCopy changed;
        c.change(changed);
        EXPECT_NE(ContentHash::Of(changed.root()), shipped) << c.what;
    }
}

}  // namespace
}  // namespace wg
