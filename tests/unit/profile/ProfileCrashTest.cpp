// A process making mirrored profile changes is killed with SIGKILL at random
// moments; after every kill the profile file must parse and hold either the
// balances the process last reported or those of the change it was making.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "game/profile/GameData.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace wg {
namespace {

using Balances = std::pair<int, int>;  // coins, gems

Balances Next(Balances b) {
    return b.first == b.second ? Balances{b.first + 1, b.second} : Balances{b.first, b.second + 1};
}

TEST(ProfileCrashTest, KilledDuringMirroredChangesTheFileHoldsAWrittenValue) {
    test::TempFolder folder;
    const auto profile = folder / "data.json";
    const auto settings = folder / Settings::kFileName;
    const std::string writer = std::string(WAVEGUARD_TEST_TOOLS_DIR) + "/profile_writer";
    std::mt19937 random(61u);
    std::uniform_int_distribution<int> delayMicros(0, 8000);

    constexpr int kMinKills = 200;
    constexpr int kMinChanges = 1000;
    Balances stored{0, 0};
    int kills = 0;
    int changes = 0;
    while ((kills < kMinKills || changes < kMinChanges) && kills < 5000) {
        test::ChildProcess child(writer, {folder.Path().string(), "1000000"});
        child.WaitForOutput();  // start-up (and CheckFile) done: the kill lands among changes
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        child.Kill();
        const int status = child.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        ++kills;

        Balances reported = stored;
        std::istringstream lines(child.ReadAll());
        for (int coins, gems; lines >> coins >> gems;) {
            ASSERT_EQ(Balances(coins, gems), Next(reported)) << "a change was skipped or lost";
            reported = {coins, gems};
            ++changes;
        }

        const ReadResult read = AtomicFile::Read(profile);
        ASSERT_TRUE(read) << read.error;
        std::string error;
        const auto record = GameData::FromJson(*read.text, &error);
        ASSERT_TRUE(record) << "kill " << kills << ": " << error << " in " << read.text->size() << " bytes";
        const Balances onDisk{record->coins, record->gems};
        ASSERT_TRUE(onDisk == reported || onDisk == Next(reported))
            << "kill " << kills << ": file holds " << onDisk.first << "/" << onDisk.second << ", reported "
            << reported.first << "/" << reported.second;
        ASSERT_TRUE(record->regDate) << "the registration date was lost";
        ASSERT_EQ(record->firstPlay, 1);

        // The stored settings are whole too (they may be one change ahead).
        const ReadResult settingsRead = AtomicFile::Read(settings);
        ASSERT_TRUE(settingsRead) << settingsRead.error;
        const auto settingsJson = nlohmann::json::parse(*settingsRead.text, nullptr, false);
        ASSERT_TRUE(settingsJson.is_object()) << "kill " << kills << ": torn settings file";
        stored = onDisk;
    }
    RecordProperty("kills", kills);
    RecordProperty("changes", changes);
    EXPECT_GE(kills, kMinKills);
    EXPECT_GE(changes, kMinChanges);
    // Nothing was ever found damaged, so nothing was moved aside.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace wg
