#pragma once

#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace wg::test {

// Points the data folder at a fresh temporary folder for the life of a test,
// so that no test ever touches the player's real profile.
class DataFolderScope {
public:
    DataFolderScope() { DataFolder::SetOverride(_folder.Path()); }
    DataFolderScope(const DataFolderScope&) = delete;
    DataFolderScope& operator=(const DataFolderScope&) = delete;
    ~DataFolderScope() { DataFolder::ClearOverride(); }

    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return _folder / name; }

private:
    TempFolder _folder;
};

}  // namespace wg::test
