/*
 * Gives each profile test its own data folder, a stopped clock and freshly reset storage classes,
 * whose state is static and would otherwise carry over between tests. The file helpers go to
 * data.json directly, so tests can compare the disk with what the classes report.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/SaveHealth.h"
#include "engine/storage/Settings.h"
#include "game/profile/GameData.h"
#include "game/profile/JSONSaver.h"
#include "support/DataFolderScope.h"

namespace wg::test {

// A profile in a fresh temporary data folder with the clock stopped at a
// known UTC moment.
class ProfileFixture : public ::testing::Test {
protected:
    static DateTime Start() { return DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc); }

    // The _data member is built before this body runs, so Reload already reads from the new
    // folder. The three-hour offset makes local time differ from UTC, which exposes a mix-up of
    // the two.
    ProfileFixture() {
        DateTime::SetClockForTesting(Start(), TimeSpan::FromHours(3));
        JSONSaver::ResetForTesting();
        SaveHealth::ResetForTesting();
        Settings::Reload();
    }
    ~ProfileFixture() override {
        JSONSaver::ResetForTesting();
        SaveHealth::ResetForTesting();
        DateTime::ResetClock();
    }

    std::filesystem::path ProfilePath() const { return _data / "data.json"; }

    std::string FileText() const {
        std::ifstream in(ProfilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // An unreadable file is recorded as a failure, and a default record is returned so that the
    // caller can go on.
    GameData FileRecord() const {
        std::string error;
        auto record = GameData::FromJson(FileText(), &error);
        EXPECT_TRUE(record) << error;
        return record.value_or(GameData());
    }

    void WriteFile(const std::string& text) const {
        std::ofstream(ProfilePath(), std::ios::binary | std::ios::trunc) << text;
    }

    int DamagedCopies() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(_data.Path())) {
            if (entry.path().filename().string().rfind("data.json.damaged-", 0) == 0) ++count;
        }
        return count;
    }

    DataFolderScope _data;
};

}  // namespace wg::test
