#include "game/content/ContentLoader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

#include "game/content/ContentError.h"
#include "game/content/LevelContentReader.h"
#include "game/content/SceneContentReader.h"
#include "game/profile/UpgradeContentReader.h"
#include "game/weapons/WeaponContentReader.h"

namespace wg {

namespace fs = std::filesystem;

std::vector<ContentKind> ContentLoader::GameKinds() {
    return {
        {"material", "materials.json", LevelContentReader::ReadMaterials},
        {"enemy", "enemies.json", LevelContentReader::ReadEnemies},
        {"chapter", "chapters/", LevelContentReader::ReadCharter},
        {"heroData", "heroes.json", UpgradeContentReader::ReadHeroData},
        {"upgradePerLevel", "upgrades.json", UpgradeContentReader::ReadUpgradePerLevel},
        {"battleScene", "scenes/", SceneContentReader::ReadBattleScene,
         SceneContentReader::CheckBuildIndices},
        WeaponContentReader::Kind(),
    };
}

fs::path ContentLoader::DefaultRoot() {
    if (const char* dir = std::getenv("WAVEGUARD_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
    return fs::path(WAVEGUARD_SOURCE_DIR) / "content";
}

nlohmann::json ContentLoader::ReadDocument(const fs::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw ContentError(name, "", name + ": the file is missing; expected a JSON content file");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof())
        throw ContentError(name, "", name + ": the file cannot be read; expected a readable file");
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        // Report the line and column rather than the byte offset.
        std::string content = text.str();
        std::size_t offset = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, content.size());
        std::size_t line =
            1 + static_cast<std::size_t>(std::count(content.begin(), content.begin() + offset, '\n'));
        std::size_t lineStart = content.rfind('\n', offset == 0 ? 0 : offset - 1);
        std::size_t column = offset - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
        if (offset == 0) column = 1;
        throw ContentError(name, "",
                           name + ": not valid JSON at line " + std::to_string(line) + ", column " +
                               std::to_string(column) + "; expected a JSON document");
    }
}

namespace {

std::vector<fs::path> FilesOf(const fs::path& root, const ContentKind& kind) {
    if (!kind.location.ends_with('/')) return {root / kind.location};
    fs::path folder = root / kind.location.substr(0, kind.location.size() - 1);
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (files.empty())
        throw ContentError(folder.string(), "",
                           folder.string() + ": the folder is missing or holds no .json file; expected the " +
                               kind.name + " records");
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::shared_ptr<const GameContent> ContentLoader::Load(const fs::path& root,
                                                       const std::vector<ContentKind>& kinds) {
    ContentRegistry registry;
    for (const ContentKind& kind : kinds) {
        for (const fs::path& file : FilesOf(root, kind)) {
            nlohmann::json document = ReadDocument(file);
            kind.read(JsonNode(&document, std::make_shared<const std::string>(file.string()), ""), registry);
        }
    }
    registry.ResolveReferences();
    for (const ContentKind& kind : kinds)
        if (kind.check) kind.check(registry);
    return std::make_shared<const GameContent>(std::move(registry));
}

std::shared_ptr<const GameContent> ContentLoader::LoadOrReport(const fs::path& root, std::ostream& err,
                                                               const std::vector<ContentKind>& kinds) {
    try {
        return Load(root, kinds);
    } catch (const ContentError& error) {
        err << "content error: " << error.what() << '\n';
    } catch (const std::exception& error) {
        err << "content error: " << root.string() << ": " << error.what() << '\n';
    }
    return nullptr;
}

}  // namespace wg
