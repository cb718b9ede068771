#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "game/replay/ButtonPath.h"

namespace wg {
namespace {

// A press is recorded as the path of its button and found again by it: among siblings of
// one name by their order, and whatever the names hold.
TEST(ButtonPath, FindsTheSameObjectAgain) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    GameObject* canvas = rt.CreateObject("Canvas");
    GameObject* otherCanvas = rt.CreateObject("Canvas");
    GameObject* screen = rt.CreateObject("WinScreen", canvas);
    GameObject* first = rt.CreateObject("Card", screen);
    GameObject* second = rt.CreateObject("Card", screen);
    GameObject* odd = rt.CreateObject("Next/Wave #2 \\ now", screen);
    GameObject* deep = rt.CreateObject("Label", second);
    GameObject* root = rt.CreateObject("Card");

    struct Case {
        GameObject* object;
        const char* path;
    };
    const Case cases[] = {
        {first, "Canvas/WinScreen/Card"},
        {second, "Canvas/WinScreen/Card#1"},
        {deep, "Canvas/WinScreen/Card#1/Label"},
        {odd, "Canvas/WinScreen/Next\\/Wave \\#2 \\\\ now"},
        {otherCanvas, "Canvas#1"},
        {root, "Card"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ButtonPath::Of(*c.object), c.path);
        EXPECT_EQ(ButtonPath::Find(rt, c.path), c.object) << c.path;
    }
    for (const char* missing : {"Canvas/WinScreen/Card#2", "Canvas/LoseScreen", "", "Canvas/", "Canvas#9"})
        EXPECT_EQ(ButtonPath::Find(rt, missing), nullptr) << missing;
}

}  // namespace
}  // namespace wg
