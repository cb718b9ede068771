#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/StateHash.h"
#include "game/replay/ReplayDesk.h"
#include "game/replay/ReplayFile.h"

namespace wg {
namespace {

using Kind = ReplayAction::Kind;

float Tenths(int tenths) {
    return static_cast<float>(static_cast<double>(tenths) / 1e4);
}

ReplayAction Click(const std::string& button) {
    return {Kind::Click, button};
}

// A small replay that uses every kind of record the format has.
Replay Sample() {
    Replay r;
    ReplayHeader& h = r.header;
    h.contentHash = 0x1122334455667788ull;
    h.seed = 7;
    h.randomState = 0xdeadbeefcafef00dull;
    h.randomIncrement = 15;
    h.clock.gameTime = 12.345678901;
    h.clock.realTime = 20.5;
    h.clock.frameCount = 1234;
    h.clock.stepCount = 617;
    h.clock.accumulator = 0.0123;
    h.clock.unscaledDeltaTime = 1.0f / 60.0f;
    h.scene = "BattleSceneIce 1";
    h.chapter = 2;
    h.level = 3;
    h.settings = {
        {"coins", false, -5, {}}, {"regDate", true, 0, "2025-03-01 10:00:00"}, {"hero", false, 2, {}}};
    h.upgradeLevels = {1, 2, 3, 0, 0, 0, 4, 0, 0, 9};
    h.weapons = {{"meteor", 2}, {"aura", 1}};
    h.recordedAt = "2025-03-01 14:22:33";
    h.checkpointTicks = 2;
    h.parts = {"hero", "enemies"};

    ReplayFrame first{1.0f / 60.0f, {Click("Canvas/PauseButton")}, {}, {}};
    first.steps.push_back({true, 100, -200, {}});
    r.frames.push_back(first);
    // The same frame time again, the stick held, a press inside the step.
    ReplayFrame second{1.0f / 60.0f, {}, {{true, 100, -200, {Click("Canvas/PauseButton")}}}, {}};
    r.frames.push_back(second);
    // Whole microseconds, no steps (time frozen), presses before (the action key) and after
    // the updates.
    r.frames.push_back(ReplayFrame{
        0.016667f, {{Kind::Action, {}}}, {}, {{Kind::Pause, {}}, Click("Canvas/Win#1/Next\\/Wave")}});
    // An odd frame time, the hero not reading, then the stick at both ends of its throw.
    ReplayFrame fourth{0.1234567f, {}, {}, {}};
    fourth.steps.push_back({false, 0, 0, {}});
    fourth.steps.push_back({true, kStickUnits, -kStickUnits, {}});
    r.frames.push_back(fourth);
    r.frames.push_back(ReplayFrame{0.1234567f, {}, {{true, -kStickUnits, kStickUnits, {}}}, {}});
    // The window's whole tenths of a millisecond: near the last, then a leap.
    r.frames.push_back(ReplayFrame{Tenths(167), {}, {}, {}});
    r.frames.push_back(ReplayFrame{Tenths(161), {}, {}, {}});
    r.frames.push_back(ReplayFrame{Tenths(990), {}, {}, {}});
    // The last one is of a step never closed, as when a crash cut the match short.
    r.checkpoints = {
        {0, {1, 2}}, {2, {3, 4}}, {4, {5, std::numeric_limits<std::uint64_t>::max()}}, {5, {6, 7}}};
    r.end = {ReplayEnd::How::Finished, R"({"result": "quit", "ticks": 5})"};
    return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const Replay sample = Sample();
    const std::string bytes = EncodeReplay(sample);
    const ReplayReadResult read = ReadReplay(bytes);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, sample);
    EXPECT_EQ(read.replay->ticks(), 5u);
    EXPECT_EQ(EncodeReplay(*read.replay), bytes);
}

// A match's steps cost a byte or two each: a held stick and repeated frame times are one
// byte a step, a small change of the stick three.
TEST(ReplayFile, StepsAndFramesAreSmall) {
    Replay base = Sample();
    base.frames.clear();
    base.checkpoints.clear();
    const std::size_t empty = EncodeReplay(base).size();
    Replay held = base;
    for (int i = 0; i < 1000; ++i) held.frames.push_back({1.0f / 60.0f, {}, {{true, 300, 300, {}}}, {}});
    EXPECT_LE(EncodeReplay(held).size() - empty, 1000u + 16u);
    Replay moving = base;
    for (int i = 0; i < 1000; ++i)
        moving.frames.push_back(
            {1.0f / 60.0f,
             {},
             {{true, static_cast<std::int16_t>(i % 40), static_cast<std::int16_t>(-i % 40), {}}},
             {}});
    EXPECT_LE(EncodeReplay(moving).size() - empty, 3000u + 16u);
    // The window's frame times wander by a fraction of a millisecond: a byte a frame.
    Replay window = base;
    for (int i = 0; i < 1000; ++i)
        window.frames.push_back({Tenths(160 + i % 15), {}, {{true, 300, 300, {}}}, {}});
    EXPECT_LE(EncodeReplay(window).size() - empty, 2000u + 16u);
}

TEST(ReplayFile, EveryFileCutShortIsRefusedAsTruncated) {
    const std::string bytes = EncodeReplay(Sample());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const ReplayReadResult read = ReadReplay(bytes.substr(0, length));
        ASSERT_FALSE(read.replay) << length;
        EXPECT_NE(read.error.find("cut short"), std::string::npos) << length << ": " << read.error;
    }
}

struct Refusal {
    const char* what;
    std::string (*damage)(std::string);
    const char* says;
};

TEST(ReplayFile, RefusesOtherFilesVersionsAndDamageWithAClearMessage) {
    const Refusal cases[] = {
        {"empty", [](std::string) { return std::string(); }, "cut short"},
        {"a profile", [](std::string) { return std::string(R"({"coins": 5})"); }, "not a replay file"},
        {"garbage", [](std::string b) { return std::string(b.size(), '\x7f'); }, "not a replay file"},
        {"a later version",
         [](std::string b) {
             b[8] = 2;
             return b;
         },
         "format version 2; this game plays version 1"},
        {"a flipped byte in the stick",
         [](std::string b) {
             b[b.size() - 40] ^= 0x01;
             return b;
         },
         "damaged"},
        {"a flipped checksum",
         [](std::string b) {
             b.back() ^= 0x10;
             return b;
         },
         "checksum does not match"},
        {"bytes after the end", [](std::string b) { return b + "tail"; }, "4 bytes after its end"},
    };
    const std::string bytes = EncodeReplay(Sample());
    for (const Refusal& c : cases) {
        const ReplayReadResult read = ReadReplay(c.damage(bytes));
        EXPECT_FALSE(read.replay) << c.what;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

// Values a writer never makes are refused by name, even under a checksum that fits them.
TEST(ReplayFile, RefusesValuesOutOfTheirRange) {
    auto with = [](auto change) {
        Replay r = Sample();
        change(r);
        return ReadReplay(EncodeReplay(r));
    };
    EXPECT_NE(with([](Replay& r) { r.header.chapter = 0; }).error.find("the chapter is 0"),
              std::string::npos);
    EXPECT_NE(with([](Replay& r) { r.header.randomIncrement = 4; }).error.find("increment is even"),
              std::string::npos);
    EXPECT_NE(with([](Replay& r) {
                  r.frames[0].steps[0].x = kStickUnits + 1;
              }).error.find("past the stick's throw"),
              std::string::npos);
    EXPECT_NE(with([](Replay& r) { r.frames[0].dt = std::nanf(""); }).error.find("a frame time cannot be"),
              std::string::npos);
    EXPECT_NE(with([](Replay& r) { r.header.scene.clear(); }).error.find("scene name is empty"),
              std::string::npos);
}

// Records a writer never makes, under a checksum that fits: changes so large that adding
// them up would overflow are refused before they are added.
TEST(ReplayFile, RefusesChangesTooLargeToAddUp) {
    const std::string largest =
        "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01";  // zigzag of the lowest 64-bit number
    struct Case {
        const char* what;
        std::string records;
        const char* says;
    };
    const Case cases[] = {
        {"a stick reading", std::string("\x03\x00\x00\x80\x3c\x12", 6) + largest + std::string(1, '\0'),
         "past the stick's throw"},
        {"a frame time", "\x02" + largest, "a frame time cannot be"},
    };
    for (const Case& c : cases) {
        std::string bytes =
            ReplayWriter(Sample().header).Bytes() + c.records + std::string("\x7f\x00\x00", 3);
        StateHash hash;
        hash.AddBytes(bytes.data(), bytes.size());
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(hash.value() >> (8 * i)));
        const ReplayReadResult read = ReadReplay(bytes);
        EXPECT_FALSE(read.replay) << c.what;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST(ReplayFile, WhatIsWrittenSoFarClosesAsACrashedReplay) {
    const Replay sample = Sample();
    ReplayWriter writer(sample.header);
    std::string movedTo;
    writer.onMoved = [&](const char* data, std::size_t size) { movedTo.assign(data, size); };
    writer.Frame(0.02f);
    writer.Action(TapePhase::Input, Click("Canvas/Card 2"));
    writer.Step(true, 5, 6);
    for (int i = 0; i < 40000; ++i)
        writer.Step(true, static_cast<std::int16_t>(i % 100), 0);  // the buffer moves
    EXPECT_FALSE(movedTo.empty());
    EXPECT_EQ(std::string_view(writer.Bytes()).substr(0, movedTo.size()), movedTo);

    char tail[ReplayWriter::kCrashTailSize];
    const std::size_t n = ReplayWriter::CrashTail(writer.Bytes().data(), writer.Bytes().size(), tail);
    const ReplayReadResult read = ReadReplay(writer.Bytes() + std::string(tail, n));
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->end.how, ReplayEnd::How::Crashed);
    EXPECT_EQ(read.replay->ticks(), 40001u);
    EXPECT_EQ(read.replay->frames[0].before, std::vector<ReplayAction>{Click("Canvas/Card 2")});
}

TEST(ReplayStick, ReadsOnAGridOfItsThrow) {
    struct Case {
        float raw;
        float read;
    };
    const Case cases[] = {
        {0.0f, 0.0f},          {1.0f, 1.0f},   {-1.0f, -1.0f},
        {1.5f, 1.0f},          {-7.0f, -1.0f}, {std::nanf(""), 0.0f},
        {0.1f, 205.0f / 2048}, {0.5f, 0.5f},   {-0.3f, -614.0f / 2048},
        {1e-5f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplayStick::Snap({c.raw, 0.0f}).x, c.read) << c.raw;
        EXPECT_EQ(ReplayStick::FromUnits(ReplayStick::ToUnits(c.raw)), c.read) << c.raw;
    }
}

}  // namespace
}  // namespace wg
