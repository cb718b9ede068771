#include "game/profile/JSONSaver.h"

#include <sys/stat.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveHealth.h"
#include "game/profile/CultureNumber.h"
#include "game/profile/PrefsManager.h"

namespace wg {
namespace {

// Whether gameData holds a record loaded or created in this run, rather
// than the empty record the program starts with.
bool haveRecord = false;
// Whether the last load found no file at all (as after a wipe), rather than
// a damaged one.
bool lastLoadFoundNoFile = false;
// Whether gameData holds changes that the last write could not save: the file
// is then older than the record, and the next change or load writes the
// record instead of reading the file.
bool unsaved = false;

bool FileExists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The kept copy, when it is a good profile.
std::optional<GameData> ReadBackup(const std::filesystem::path& path) {
    const ReadResult backup = AtomicFile::ReadBackup(path);
    if (!backup) return std::nullopt;
    return GameData::FromJson(*backup.text);
}

// Members that could not be read (a hand edit, "coins": "500") would be
// dropped by the next write; the file as it was is kept aside once, and the
// record as read takes its place, so no load after this one finds them again.
void KeepFileWithWrongMembers(const std::filesystem::path& path, const GameData& record,
                              const std::string& wrong) {
    std::string moveError;
    const std::optional<std::filesystem::path> aside = AtomicFile::MoveAside(path, &moveError);
    if (!aside) {
        Log::Error("Profile members of the wrong type read as 0: " + wrong +
                   "; the file could not be kept aside: " + moveError);
        return;
    }
    Log::Warning("Profile members of the wrong type read as 0: " + wrong +
                 "; the file as it was is kept as " + aside->string());
    // The file is gone from its place now, so the .bak copy stays the last good one.
    const StorageResult written = AtomicFile::Write(path, record.ToJson());
    if (!written) {
        Log::Error("Error creating file: " + written.error);
        // Never leave the place empty: that would read as a wiped profile.
        std::error_code back;
        std::filesystem::rename(*aside, path, back);
    }
}

// Balances never go below 0 through the game; a file that holds less (a
// hand edit) is read as 0, and says which field it was.
void ClampBalances(GameData& record, const std::filesystem::path& path) {
    for (std::int32_t GameData::*balance : {&GameData::coins, &GameData::gems}) {
        if (record.*balance >= 0) continue;
        for (const GameData::IntField& field : GameData::IntFields()) {
            if (field.member != balance) continue;
            Log::Warning("Profile member " + std::string(field.name) + " of " + path.string() + " is " +
                         std::to_string(record.*balance) + ", below 0; it is read as 0");
        }
        record.*balance = 0;
    }
}

}  // namespace

void JSONSaver::CheckFile() {
    const std::filesystem::path path = DataFolder::Path() / fileName;
    if (unsaved && filePath == path) {
        // The file lacks what this run has gained since: try to save it again
        // rather than go back to the file.
        WriteRecord(gameData);
        PrefsManager::Init(gameData);
        return;
    }
    filePath = path;
    std::optional<GameData> loaded;
    if (FileExists(*filePath)) loaded = LoadJsonFromFile();
    if (!loaded) CreateJsonFile();
    PrefsManager::Init(gameData);
}

std::optional<GameData> JSONSaver::LoadJsonFromFile() {
    if (!filePath) return std::nullopt;
    const std::filesystem::path& path = *filePath;

    const ReadResult read = AtomicFile::Read(path);
    lastLoadFoundNoFile = read.missing;
    std::string problem;
    if (read) {
        std::string wrong;
        if (std::optional<GameData> record = GameData::FromJson(*read.text, &problem, &wrong)) {
            if (!wrong.empty()) KeepFileWithWrongMembers(path, *record, wrong);
            ClampBalances(*record, path);
            gameData = *record;
            haveRecord = true;
            return record;
        }
        problem = path.string() + " is " + problem;
    } else {
        problem = read.error;
    }
    // A missing file is not damage: there is nothing to keep or recover.
    if (read.missing) {
        Log::Error("Error reading file: " + problem);
        return std::nullopt;
    }
    if (std::optional<std::string> folderProblem = DataFolder::Problem(path.parent_path())) {
        // Nothing here is damaged: the folder itself cannot be used.
        Log::Error("Error reading file: the data folder cannot be used: " + *folderProblem);
        return std::nullopt;
    }
    Log::Error("Error reading file: " + problem);

    std::string moveError;
    const std::optional<std::filesystem::path> aside = AtomicFile::MoveAside(path, &moveError);
    if (aside) {
        Log::Warning("The damaged profile file was kept as " + aside->string());
    } else {
        Log::Error("The damaged profile file could not be kept aside: " + moveError);
    }
    std::optional<GameData> recovered = ReadBackup(path);
    if (!recovered) return std::nullopt;
    ClampBalances(*recovered, AtomicFile::BackupPath(path));

    // Put the good copy back in place; a damaged file that is still there
    // must not become the next kept copy.
    const StorageResult restored = AtomicFile::Write(
        path, recovered->ToJson(), aside ? AtomicFile::Backup::KeepPrevious : AtomicFile::Backup::LeaveAsIs);
    if (restored) Log::Warning("The profile was restored from its last good copy");
    // Unsaved, the good copy is kept in memory and written at the next change.
    unsaved = !restored.ok;
    SaveHealth::Report(path, restored, "Error creating file: " + restored.error);
    gameData = *recovered;
    haveRecord = true;
    return recovered;
}

GameData JSONSaver::NewProfile() {
    GameData record;
    record.firstPlay = 1;
    record.playerLevel = 1;
    record.regDate = DateTime::UtcNow().ToString();
    return record;
}

void JSONSaver::ResetForTesting() {
    filePath.reset();
    gameData = GameData();
    haveRecord = false;
    lastLoadFoundNoFile = false;
    unsaved = false;
}

void JSONSaver::CreateJsonFile() {
    gameData = NewProfile();
    haveRecord = true;
    WriteRecord(gameData);
}

void JSONSaver::UpdateJsonFile(int dataType, int newValue) {
    UpdateFields({{dataType, newValue}});
}

void JSONSaver::UpdateJsonFields(std::initializer_list<std::pair<DataTypes, int>> changes) {
    std::vector<std::pair<int, int>> fields;
    for (const auto& [dataType, value] : changes) fields.emplace_back(static_cast<int>(dataType), value);
    UpdateFields(fields);
}

void JSONSaver::UpdateFields(const std::vector<std::pair<int, int>>& changes) {
    std::optional<GameData> record;
    if (unsaved && filePath) {
        record = gameData;  // the file is older than the record: this write carries the earlier changes too
    } else {
        record = LoadJsonFromFile();
    }
    if (!record) {
        // Never write a record made without values over the profile: start
        // from the last good record of this run, or a new profile when the
        // file is gone (a wiped profile starts again).
        record = haveRecord && !lastLoadFoundNoFile ? gameData : NewProfile();
    }
    const auto& fields = GameData::IntFields();
    for (const auto& [dataType, newValue] : changes)
        if (dataType >= 0 && dataType < static_cast<int>(fields.size()))
            (*record).*fields[static_cast<std::size_t>(dataType)].member = newValue;
    gameData = *record;
    haveRecord = true;
    WriteRecord(gameData);
}

bool JSONSaver::WriteRecord(const GameData& record) {
    if (!filePath) {
        Log::Error("Error creating file: the profile file has no path yet (CheckFile has not run)");
        return false;
    }
    StorageResult written = DataFolder::Ensure(filePath->parent_path());
    if (written) written = AtomicFile::Write(*filePath, record.ToJson());
    unsaved = !written.ok;
    SaveHealth::Report(*filePath, written, "Error creating file: " + written.error);
    return written.ok;
}

std::optional<double> JSONSaver::Parse(std::string_view strValue) {
    if (auto value = CultureNumber::Parse(strValue, CultureNumber::RuRu())) return value;
    if (auto value = CultureNumber::Parse(strValue, CultureNumber::EnUs())) return value;
    Log::Error("Failed to parse string '" + std::string(strValue) + "' - contains letters or invalid format");
    return std::nullopt;
}

}  // namespace wg
