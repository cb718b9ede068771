/*
 * Covers access to files by bare name inside the data folder, and the choice of that folder. The
 * FileStore tests write and delete by name, then look at the folder directly, and check that a
 * name which could lead outside it is refused by each operation. The DataFolder test sets
 * environment variables through EnvScope, which puts them back, and shows which source wins.
 */
#include "engine/storage/FileStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/storage/DataFolder.h"
#include "support/DataFolderScope.h"
#include "support/TempFolder.h"

namespace wg {
namespace {

TEST(FileStoreTest, WholeFileOperationsByName) {
    test::DataFolderScope data;
    EXPECT_FALSE(FileStore::Exists("data.json"));
    const ReadResult absent = FileStore::ReadAllText("data.json");
    EXPECT_FALSE(absent);
    EXPECT_TRUE(absent.missing);

    ASSERT_TRUE(FileStore::WriteAllText("data.json", "{\"coins\": 5}"));
    EXPECT_TRUE(FileStore::Exists("data.json"));
    EXPECT_TRUE(std::filesystem::exists(data / "data.json"));
    EXPECT_EQ(*FileStore::ReadAllText("data.json").text, "{\"coins\": 5}");

    // Writing a second time leaves a .bak, so the delete below has a copy to take away as well.
    ASSERT_TRUE(FileStore::WriteAllText("data.json", "{}"));
    ASSERT_TRUE(FileStore::Delete("data.json"));
    EXPECT_FALSE(FileStore::Exists("data.json"));
    // The kept copy goes too: a deleted file must not come back.
    EXPECT_FALSE(std::filesystem::exists(data / "data.json.bak"));
    EXPECT_TRUE(FileStore::Delete("data.json"));
}

TEST(FileStoreTest, CreatesTheDataFolderOnFirstWrite) {
    test::TempFolder folder;
    // Neither "deep" nor "waveguard" exists yet, so the first write has to make the parents too.
    DataFolder::SetOverride(folder / "deep" / "waveguard");
    EXPECT_FALSE(FileStore::Exists("a.txt"));
    const StorageResult written = FileStore::WriteAllText("a.txt", "hello");
    // Cleared before the ASSERT, which returns on failure and would leave later tests pointed at
    // this temporary folder.
    DataFolder::ClearOverride();
    ASSERT_TRUE(written) << written.error;
    std::ifstream in(folder / "deep" / "waveguard" / "a.txt");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "hello");
}

TEST(FileStoreTest, NamesThatLeaveTheFolderAreRefused) {
    test::DataFolderScope data;
    // Empty, the two dot names, and anything with a slash or backslash. A backslash is an ordinary
    // character in a Linux file name, but it is refused all the same.
    const char* refused[] = {"", ".", "..", "../escape", "sub/file", "/etc/passwd", "a\\b", "..\\x"};
    for (const char* name : refused) {
        EXPECT_FALSE(FileStore::IsValidName(name)) << name;
        EXPECT_FALSE(FileStore::WriteAllText(name, "x")) << name;
        EXPECT_FALSE(FileStore::ReadAllText(name)) << name;
        EXPECT_FALSE(FileStore::Delete(name)) << name;
        EXPECT_FALSE(FileStore::Exists(name)) << name;
    }
    // The length 3 keeps the nul in the name. A C path would end there, and the file opened would
    // be "a" instead.
    EXPECT_FALSE(FileStore::IsValidName(std::string_view("a\0b", 3)));
    // The place "../escape" would have reached from the data folder.
    EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "escape"));
    // Leading dots are allowed as long as the whole name is not "." or "..".
    EXPECT_TRUE(FileStore::IsValidName("..hidden"));
    EXPECT_TRUE(FileStore::IsValidName("data.json"));
}

// Sets an environment variable for one scope.
class EnvScope {
public:
    // A null value unsets the variable. The old value is copied into a string because the pointer
    // from getenv may stop being valid once the environment changes.
    EnvScope(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _saved = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvScope() {
        if (_saved) {
            setenv(_name, _saved->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the scope; the callers pass literals.
    const char* _name;
    // Empty means the variable was not set, which the destructor restores as unset rather than as
    // an empty value.
    std::optional<std::string> _saved;
};

TEST(DataFolderTest, XdgDataHomeThenHomeThenOverride) {
    {
        EnvScope xdg("XDG_DATA_HOME", "/srv/xdg");
        EnvScope home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Path(), "/srv/xdg/waveguard");
    }
    {
        EnvScope xdg("XDG_DATA_HOME", nullptr);
        EnvScope home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/waveguard");
    }
    {
        // A relative XDG_DATA_HOME is not valid and is ignored.
        EnvScope xdg("XDG_DATA_HOME", "relative/dir");
        EnvScope home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/waveguard");
        // An override beats both variables and is used as it stands, with no "waveguard" added.
        DataFolder::SetOverride("/tmp/chosen");
        EXPECT_EQ(DataFolder::Path(), "/tmp/chosen");
        DataFolder::ClearOverride();
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/waveguard");
    }
}

}  // namespace
}  // namespace wg
