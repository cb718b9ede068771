// libFuzzer target for loading a whole content folder. An input is the
// folder packed as text: each file starts on a line "=== <path>" (such as
// "=== chapters/chapter1_forest.json") and runs to the next such line. The
// load must either refuse the folder with a content error that names its
// file, or give records the game can play: every chapter has levels, every
// level waves of 1 to WaveData::kMaxDuration seconds with enemy types, every
// battle scene a chapter, spawn points and bosses. Nothing else may escape.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/GameContent.h"
#include "game/scenes/BattleSceneData.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "content_load_fuzzer: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// A private folder for this process, emptied before each input.
const fs::path& Root() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "waveguard-content-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a temporary folder", pattern);
        std::atexit([] { fs::remove_all(Root()); });
        return fs::path(pattern);
    }();
    return root;
}

// Only the content's own places: a top-level file or one under chapters/ or scenes/.
bool Acceptable(std::string_view path) {
    std::string_view name = path;
    for (std::string_view folder : {"chapters/", "scenes/"})
        if (path.substr(0, folder.size()) == folder) name = path.substr(folder.size());
    if (name.size() < 6 || name.substr(name.size() - 5) != ".json") return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
    return name.find("..") == std::string_view::npos;
}

fs::path Unpack(std::string_view text) {
    const fs::path content = Root() / "content";
    fs::remove_all(content);
    fs::create_directories(content / "chapters");
    fs::create_directories(content / "scenes");
    constexpr std::string_view kMark = "=== ";
    std::size_t at = text.substr(0, kMark.size()) == kMark ? 0 : text.find("\n=== ");
    while (at != std::string_view::npos) {
        if (text[at] == '\n') ++at;
        const std::size_t lineEnd = text.find('\n', at);
        const std::string_view path =
            text.substr(at + kMark.size(), lineEnd == std::string_view::npos ? std::string_view::npos
                                                                             : lineEnd - at - kMark.size());
        if (lineEnd == std::string_view::npos) break;
        const std::size_t next = text.find("\n=== ", lineEnd);
        const std::string_view body = text.substr(
            lineEnd + 1, next == std::string_view::npos ? std::string_view::npos : next - lineEnd - 1);
        if (Acceptable(path)) std::ofstream(content / std::string(path), std::ios::binary) << body;
        at = next;
    }
    return content;
}

void CheckPlayable(const wg::GameContent& content) {
    const wg::ContentRegistry& registry = content.registry();
    for (const std::string& id : registry.Ids("chapter")) {
        const auto chapter = content.Charter(id);
        if (!chapter || chapter->levelData.empty()) Fail("a chapter without levels loaded", id);
        for (const wg::LevelData& level : chapter->levelData) {
            if (!level.waveData || level.waveData->empty()) Fail("a level without waves loaded", id);
            for (const wg::WaveData& wave : *level.waveData) {
                if (wave.duration < 1 || wave.duration > wg::WaveData::kMaxDuration)
                    Fail("a wave the timer cannot count loaded", id + ": " + std::to_string(wave.duration));
                if (!wave.enemyData || wave.enemyData->empty()) Fail("a wave without enemy types loaded", id);
                for (const auto& enemy : *wave.enemyData)
                    if (!enemy) Fail("a wave with an unresolved enemy type loaded", id);
            }
        }
    }
    for (const std::string& id : registry.Ids("battleScene")) {
        const auto scene = content.Find<wg::BattleSceneData>("battleScene", id);
        if (!scene || !scene->charterData) Fail("a battle scene without a chapter loaded", id);
        if (scene->heroSpawnPoints.empty() || scene->enemySpawnPoints.empty())
            Fail("a battle scene without spawn points loaded", id);
        if (scene->bosses.empty()) Fail("a battle scene without bosses loaded", id);
        for (const auto& boss : scene->bosses)
            if (!boss) Fail("a battle scene with an unresolved boss loaded", id);
    }
}

}  // namespace

// The shipped content must load, or every input would only ever reach the
// refusals (a kind the fuzzer was built without, say) and never the game's use.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    try {
        CheckPlayable(*wg::ContentLoader::Load(wg::ContentLoader::DefaultRoot()));
    } catch (const std::exception& error) {
        Fail("the shipped content is refused", error.what());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path root = Unpack(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        CheckPlayable(*wg::ContentLoader::Load(root));
    } catch (const wg::ContentError& error) {
        const std::string message = error.what();
        if (error.file().empty() || message.rfind(error.file() + ": ", 0) != 0)
            Fail("a content error that does not start with its file", message);
        if (message.find("; expected ") == std::string::npos)
            Fail("a content error that does not say what was expected", message);
    } catch (const std::exception& error) {
        Fail("an error that names no file escaped the content check", error.what());
    }
    return 0;
}
