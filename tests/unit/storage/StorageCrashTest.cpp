// A writer process is killed with SIGKILL at random moments while it rewrites
// one file; after every kill the file must read back whole, holding either the
// last value the writer reported as stored or the one it was writing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/AtomicFile.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "tools/StoragePayload.h"

namespace wg {
namespace {

TEST(StorageCrashTest, KilledWriterLeavesTheOldOrTheNewValue) {
    test::TempFolder folder;
    const auto path = folder / "value.txt";
    const std::string writer = std::string(WAVEGUARD_TEST_TOOLS_DIR) + "/storage_writer";
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicros(0, 6000);

    constexpr int kKills = 200;
    std::int64_t stored = 0;  // value known to be on disk before this round
    int roundsThatWrote = 0;
    for (int round = 0; round < kKills; ++round) {
        test::ChildProcess child(writer, {path.string(), "1000000"});
        child.WaitForOutput();  // process start-up can take longer than any delay
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        child.Kill();
        const int status = child.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself (status " << status << ")";

        std::int64_t reported = stored;
        std::istringstream lines(child.ReadAll());
        for (std::int64_t n; lines >> n;) {
            ASSERT_EQ(n, reported + 1) << "the writer skipped a value";
            reported = n;
        }
        if (reported > stored) ++roundsThatWrote;

        const ReadResult read = AtomicFile::Read(path);
        if (reported == 0 && read.missing) continue;  // killed before the first write landed
        ASSERT_TRUE(read) << read.error;
        const auto value = test::ParseStoragePayload(*read.text);
        ASSERT_TRUE(value) << "round " << round << ": torn file of " << read.text->size() << " bytes";
        ASSERT_TRUE(*value == reported || *value == reported + 1)
            << "round " << round << ": file holds " << *value << ", writer had stored " << reported;

        // The kept copy is an earlier whole value.
        const ReadResult backup = AtomicFile::ReadBackup(path);
        if (!backup.missing) {
            ASSERT_TRUE(backup) << backup.error;
            const auto old = test::ParseStoragePayload(*backup.text);
            ASSERT_TRUE(old) << "round " << round << ": torn .bak copy";
            // Equal when the kill fell between keeping the copy and the rename.
            EXPECT_LE(*old, *value);
        }
        stored = *value;
    }
    EXPECT_EQ(roundsThatWrote, kKills);
    EXPECT_GT(stored, kKills);

    // Temporary files of the killed writers are cleared by the next write.
    ASSERT_TRUE(AtomicFile::Write(path, test::StoragePayload(stored + 1)));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace wg
