/*
 * Runs AtomicFile against real folders and checks what is on disk after each call. A write must
 * replace the whole file and keep the previous contents under BackupPath, and a write that fails
 * must leave both as they were. Reading, moving aside, clearing stale temporary files and removing
 * are covered in the same way. Slurp and Names look at the folder without going through
 * AtomicFile, so contents and leftover files are judged independently of it.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "support/FifoFeeder.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace wg {
namespace {

// Reads in binary, so nul bytes and line ends come back unchanged. A file that cannot be opened
// also gives "", so an empty result alone does not show that the file exists.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, because directory_iterator gives entries in no fixed order. Names that begin with a dot
// are included, which is what makes a leftover such as ".data.json.tmp-..." visible.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(AtomicFileTest, WriteReplacesAndKeepsThePreviousCopy) {
    test::TempFolder folder;
    const auto path = folder / "data.json";

    ASSERT_TRUE(AtomicFile::Write(path, "first"));
    EXPECT_EQ(Slurp(path), "first");
    // There was nothing to keep before the first write, so no copy is made.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupPath(path)));

    ASSERT_TRUE(AtomicFile::Write(path, "second"));
    // The length is passed because a plain C string would end at the nul: 5 characters, the nul
    // and 8 more make 14.
    ASSERT_TRUE(AtomicFile::Write(path, std::string("third\0with nul", 14)));
    EXPECT_EQ(Slurp(path), std::string("third\0with nul", 14));
    // One generation is kept: the third write replaced the copy "first" with "second".
    EXPECT_EQ(Slurp(AtomicFile::BackupPath(path)), "second");
    // No temporary files are left behind by successful writes.
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"data.json", "data.json.bak"}));

    // LeaveAsIs replaces the file but not the copy, which would otherwise now hold the third text.
    // Empty contents are a valid write.
    ASSERT_TRUE(AtomicFile::Write(path, "", AtomicFile::Backup::LeaveAsIs));
    EXPECT_EQ(Slurp(path), "");
    EXPECT_EQ(Slurp(AtomicFile::BackupPath(path)), "second");
}

TEST(AtomicFileTest, ACopyThatIsAlreadyTheCurrentFileLeavesNoTemporaryLink) {
    // A writer killed after keeping its copy but before its rename leaves the
    // .bak as a second link of the current file.
    test::TempFolder folder;
    const auto path = folder / "data.json";
    ASSERT_TRUE(AtomicFile::Write(path, "a"));
    // Both names now refer to one file. On POSIX, rename() between two links of the same file does
    // nothing and leaves both names, so a temporary link renamed onto the .bak would stay behind.
    std::filesystem::create_hard_link(path, AtomicFile::BackupPath(path));
    ASSERT_TRUE(AtomicFile::Write(path, "b"));
    EXPECT_EQ(Slurp(path), "b");
    EXPECT_EQ(Slurp(AtomicFile::BackupPath(path)), "a");
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"data.json", "data.json.bak"}));
}

TEST(AtomicFileTest, ReadTellsMissingFromFailedAndReadsWholeLargeFiles) {
    test::TempFolder folder;
    const ReadResult missing = AtomicFile::Read(folder / "absent");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.missing);

    // A directory exists but cannot be read as a file, so it must not be reported as missing: a
    // caller may start afresh when nothing is there, but not when reading failed.
    const ReadResult directory = AtomicFile::Read(folder.Path());
    EXPECT_FALSE(directory);
    EXPECT_FALSE(directory.missing);
    EXPECT_FALSE(directory.error.empty());

    std::string big;
    // The numbers 0 to 99999 joined give 488890 bytes, enough to show a reader that stops after
    // its first block.
    for (int i = 0; i < 100000; ++i) big += std::to_string(i);
    ASSERT_TRUE(AtomicFile::Write(folder / "big", big));
    const ReadResult read = AtomicFile::Read(folder / "big");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read.text, big);
}

// Opening a FIFO for reading waits for a writer that may never come.
TEST(AtomicFileTest, AFifoIsReportedWithoutWaitingOnIt) {
    test::TempFolder folder;
    const auto path = folder / "data.json";
    test::FifoFeeder fifo(path, "{}");
    ASSERT_TRUE(fifo.made());
    const ReadResult read = AtomicFile::Read(path);
    EXPECT_FALSE(fifo.readerCame());
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.missing);
    EXPECT_NE(read.error.find("it is a FIFO, not a regular file"), std::string::npos) << read.error;
}

TEST(AtomicFileTest, FailuresAreReportedAndLeaveTheOldFile) {
    if (geteuid() == 0) {
        // root writes into read-only folders; use a folder that does not exist instead.
        test::TempFolder folder;
        const StorageResult result = AtomicFile::Write(folder / "missing-folder" / "file", "x");
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("missing-folder"), std::string::npos) << result.error;
        return;
    }
    test::TempFolder folder;
    const auto path = folder / "file";
    ASSERT_TRUE(AtomicFile::Write(path, "old"));
    // Without write permission on the folder no entry can be created or renamed in it, yet the old
    // file itself stays writable. A writer that changed it in place would succeed, and the last
    // check would show it.
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const StorageResult result = AtomicFile::Write(path, "new");
    // Restored before anything is checked, since files cannot be removed from a folder that is not
    // writable.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(Slurp(path), "old");
}

TEST(AtomicFileTest, AWriteCutShortLeavesTheOldFileAndItsCopy) {
    test::TempFolder folder;
    const auto path = folder / "file";
    ASSERT_TRUE(AtomicFile::Write(path, "first"));
    ASSERT_TRUE(AtomicFile::Write(path, "second"));
    StorageResult result;
    {
        // The limit lasts for this block alone. The 4096 bytes run past 64, so the write breaks
        // off after it has begun, unlike a write that cannot even start.
        test::FileSizeLimit limit(64);
        result = AtomicFile::Write(path, std::string(4096, 'x'));
    }
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
    EXPECT_EQ(Slurp(path), "second");
    // Still "first": had the copy been renewed before the new contents were completely written, it
    // would hold "second" here.
    EXPECT_EQ(Slurp(AtomicFile::BackupPath(path)), "first");
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"file", "file.bak"}));
}

TEST(AtomicFileTest, WritingOverADirectoryFailsWithoutDamage) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "taken");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the write is tried.
    std::ofstream(folder / "taken" / "inside") << "kept";
    const StorageResult result = AtomicFile::Write(folder / "taken", "x");
    EXPECT_FALSE(result);
    EXPECT_EQ(Slurp(folder / "taken" / "inside"), "kept");
    // The temporary file of the failed write is gone.
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"taken"}));
}

TEST(AtomicFileTest, MoveAsideNeverReusesAName) {
    test::TempFolder folder;
    const auto path = folder / "settings.json";
    std::map<std::filesystem::path, std::string> moved;
    // Four moves of the same path in quick succession, so a name built from a coarse clock alone
    // would repeat.
    for (int i = 0; i < 4; ++i) {
        const std::string contents = "damaged " + std::to_string(i);
        ASSERT_TRUE(AtomicFile::Write(path, contents, AtomicFile::Backup::LeaveAsIs));
        std::string error;
        const auto target = AtomicFile::MoveAside(path, &error);
        ASSERT_TRUE(target) << error;
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(target->parent_path(), folder.Path());
        // rfind with position 0 can match only at the start, which makes this a prefix check.
        EXPECT_EQ(target->filename().string().rfind("settings.json.damaged-", 0), 0u);
        // emplace leaves an existing key alone and gives false, so a target used twice is noticed.
        EXPECT_TRUE(moved.emplace(*target, contents).second) << "reused " << *target;
    }
    // Every damaged copy is still there with its own contents.
    for (const auto& [target, contents] : moved) EXPECT_EQ(Slurp(target), contents);

    std::string error;
    // Unlike Remove, moving a file that is not there is a failure with a reason.
    EXPECT_FALSE(AtomicFile::MoveAside(folder / "absent", &error));
    EXPECT_FALSE(error.empty());
}

TEST(AtomicFileTest, StaleTemporaryFilesOfDeadWritersAreCleared) {
    test::TempFolder folder;
    const auto path = folder / "data.json";
    // A pid far above any live one stands for a writer killed mid-write;
    // the file of a live process (this one's parent) is left alone.
    const std::string dead = ".data.json.tmp-999999999-0";
    // The first number in the name is the writer's process id. It decides whether the file is
    // stale, so the two names differ in that number and nothing else that matters.
    const std::string live = ".data.json.tmp-" + std::to_string(getppid()) + "-0";
    std::ofstream(folder / dead) << "torn";
    std::ofstream(folder / live) << "in flight";
    // Same dead process id but a different target: writing data.json may clear only the temporary
    // files of data.json.
    std::ofstream(folder / ".other.tmp-999999999-0") << "not ours";
    // The clearing is part of a write; there is no separate call for it.
    ASSERT_TRUE(AtomicFile::Write(path, "x"));
    const auto names = Names(folder.Path());
    EXPECT_EQ(names.count(dead), 0u);
    EXPECT_EQ(names.count(live), 1u);
    EXPECT_EQ(names.count(".other.tmp-999999999-0"), 1u);
}

TEST(AtomicFileTest, RemoveDeletesTheFileAndItsCopy) {
    test::TempFolder folder;
    const auto path = folder / "data.json";
    ASSERT_TRUE(AtomicFile::Write(path, "a"));
    // The second write creates the .bak, so that Remove has two files to delete.
    ASSERT_TRUE(AtomicFile::Write(path, "b"));
    ASSERT_TRUE(AtomicFile::Remove(path));
    EXPECT_TRUE(Names(folder.Path()).empty());
    EXPECT_TRUE(AtomicFile::Remove(path));  // already gone: not an error
}

}  // namespace
}  // namespace wg
