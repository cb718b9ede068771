#include "game/profile/JSONSaver.h"

#include <sys/stat.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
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

}  // namespace

void JSONSaver::CheckFile() {
    filePath = DataFolder::Path() / fileName;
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
            gameData = *record;
            haveRecord = true;
            return record;
        }
        problem = path.string() + " is " + problem;
    } else {
        problem = read.error;
    }
    Log::Error("Error reading file: " + problem);
    // A missing file is not damage: there is nothing to keep or recover.
    if (read.missing) return std::nullopt;

    std::string moveError;
    const std::optional<std::filesystem::path> aside = AtomicFile::MoveAside(path, &moveError);
    if (aside) {
        Log::Warning("The damaged profile file was kept as " + aside->string());
    } else {
        Log::Error("The damaged profile file could not be kept aside: " + moveError);
    }
    std::optional<GameData> recovered = ReadBackup(path);
    if (!recovered) return std::nullopt;

    // Put the good copy back in place; a damaged file that is still there
    // must not become the next kept copy.
    const StorageResult restored = AtomicFile::Write(
        path, recovered->ToJson(), aside ? AtomicFile::Backup::KeepPrevious : AtomicFile::Backup::LeaveAsIs);
    if (restored) {
        Log::Warning("The profile was restored from its last good copy");
    } else {
        Log::Error("Error creating file: " + restored.error);
    }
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
}

void JSONSaver::CreateJsonFile() {
    gameData = NewProfile();
    haveRecord = true;
    WriteRecord(gameData);
}

void JSONSaver::UpdateJsonFile(int dataType, int newValue) {
    std::optional<GameData> record = LoadJsonFromFile();
    if (!record) {
        // Never write a record made without values over the profile: start
        // from the last good record of this run, or a new profile when the
        // file is gone (a wiped profile starts again).
        record = haveRecord && !lastLoadFoundNoFile ? gameData : NewProfile();
    }
    const auto& fields = GameData::IntFields();
    if (dataType >= 0 && dataType < static_cast<int>(fields.size())) {
        (*record).*fields[static_cast<std::size_t>(dataType)].member = newValue;
    }
    gameData = *record;
    haveRecord = true;
    WriteRecord(gameData);
}

bool JSONSaver::WriteRecord(const GameData& record) {
    if (!filePath) {
        Log::Error("Error creating file: the profile file has no path yet (CheckFile has not run)");
        return false;
    }
    std::error_code folderError;
    std::filesystem::create_directories(filePath->parent_path(), folderError);
    if (folderError) {
        Log::Error("Error creating file: cannot create " + filePath->parent_path().string() + ": " +
                   folderError.message());
        return false;
    }
    const StorageResult written = AtomicFile::Write(*filePath, record.ToJson());
    if (!written) Log::Error("Error creating file: " + written.error);
    return written.ok;
}

std::optional<double> JSONSaver::Parse(std::string_view strValue) {
    if (auto value = CultureNumber::Parse(strValue, CultureNumber::RuRu())) return value;
    if (auto value = CultureNumber::Parse(strValue, CultureNumber::EnUs())) return value;
    Log::Error("Failed to parse string '" + std::string(strValue) + "' - contains letters or invalid format");
    return std::nullopt;
}

}  // namespace wg
