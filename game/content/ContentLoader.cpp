/*
 * Turns a content folder into one GameContent that is handed out as const. Load takes the kinds in
 * order, expands each to its files, parses every file and passes the document to the kind's
 * reader, which fills a registry local to the call. References are resolved after the last file,
 * and the checks run after that. Each parsed document is destroyed before the next file is read,
 * so readers must copy what they keep. Failures travel up as exceptions until LoadOrReport turns
 * them into a line of text and a null result.
 */
#include "game/content/ContentLoader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "game/content/ContentError.h"
#include "game/content/LevelContentReader.h"
#include "game/content/SceneContentReader.h"
#include "game/hero/HeroContentReader.h"
#include "game/profile/UpgradeContentReader.h"
#include "game/skills/SkillContentReader.h"
#include "game/weapons/WeaponContentReader.h"

namespace wg {

namespace fs = std::filesystem;

// The order here is the order of reading and of the final checks, so with several faults it
// decides which one is reported. A trailing '/' in the location is what marks a folder; FilesOf
// looks at nothing else.
std::vector<ContentKind> ContentLoader::GameKinds() {
    return {
        {"material", "materials.json", LevelContentReader::ReadMaterials},
        {"enemy", "enemies.json", LevelContentReader::ReadEnemies},
        {"chapter", "chapters/", LevelContentReader::ReadCharter},
        HeroContentReader::Kind(),
        {"upgradePerLevel", "upgrades.json", UpgradeContentReader::ReadUpgradePerLevel},
        {"battleScene", "scenes/", SceneContentReader::ReadBattleScene,
         SceneContentReader::CheckBuildIndices},
        WeaponContentReader::Kind(),
        SkillContentReader::Kind(),
    };
}

fs::path ContentLoader::DefaultRoot() {
    // A variable that is set but empty counts as unset. The fallback comes from a macro, so that
    // path is fixed when the program is built.
    if (const char* dir = std::getenv("WAVEGUARD_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
    return fs::path(WAVEGUARD_SOURCE_DIR) / "content";
}

namespace {

// Line and column (from 1) of the byte at `offset` of `content`.
std::pair<std::size_t, std::size_t> LineAndColumn(const std::string& content, std::size_t offset) {
    // An error at the end of the input can lie past the last byte; clamping keeps the searches
    // below inside the string.
    offset = std::min(offset, content.size());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(
                                     content.begin(), content.begin() + static_cast<long>(offset), '\n'));
    const std::size_t lineStart = offset == 0 ? std::string::npos : content.rfind('\n', offset - 1);
    const std::size_t column = offset - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
    return {line, column};
}

// Follows a parse to the field that holds the value it stopped on, in the
// path form of JsonNode ("levelData[0].waveData[2].duration").
class FieldLocator : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string path;            // of the value the parse stopped on
    std::size_t tokenStart = 0;  // its first byte
    std::string token;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        _frames.push_back({false, 0, {}});
        return true;
    }
    // Replaces the previous member's name, so the frame names just the member now being read.
    bool key(string_t& name) override {
        _frames.back().key = name;
        return true;
    }
    bool end_object() override { return End(); }
    bool start_array(std::size_t) override {
        _frames.push_back({true, 0, {}});
        return true;
    }
    bool end_array() override { return End(); }
    // The frames still open at the error are the containers around the bad value, outermost first,
    // so joining them gives its path. `position` counts the bytes read including the token: in
    // "[1, 1e400]" it is 9, the token has 5 bytes, and tokenStart becomes 4. The array has already
    // counted the 1, so the path is "[1]". Returning false stops the parse.
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception&) override {
        token = lastToken;
        tokenStart = position >= lastToken.size() ? position - lastToken.size() : 0;
        for (const Frame& frame : _frames) {
            if (frame.array) {
                path += '[';
                path += std::to_string(frame.next);
                path += ']';
            } else {
                if (!path.empty()) path += '.';
                path += frame.key;
            }
        }
        return false;
    }

private:
    struct Frame {
        bool array;
        std::size_t next;  // index of the array's next value
        std::string key;   // the object's member being read
    };

    // Counts a finished value. Only arrays need this, since in an object the next key takes over.
    bool Value() {
        if (!_frames.empty() && _frames.back().array) ++_frames.back().next;
        return true;
    }
    // The container is popped first so that Value() advances its parent. A nested container is
    // thus counted when it ends, and the parent's index still points at it while its contents are
    // read.
    bool End() {
        _frames.pop_back();
        return Value();
    }

    std::vector<Frame> _frames;
};

}  // namespace

nlohmann::json ContentLoader::ReadDocument(const fs::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    // With the error-code overload, a path that cannot be queried is reported as missing instead
    // of throwing a filesystem exception.
    if (!fs::is_regular_file(file, ec))
        throw ContentError(name, "", name + ": the file is missing; expected a JSON content file");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a failed open, which sets the fail bit but not eof. An empty file goes on to the
    // parser, which rejects it.
    if (!in && !in.eof())
        throw ContentError(name, "", name + ": the file cannot be read; expected a readable file");
    const std::string content = text.str();
    try {
        // Bad syntax throws parse_error, whose byte position counts from 1 and is therefore
        // lowered by one for LineAndColumn. A well-formed number too large for a double throws
        // out_of_range instead, which carries no position.
        return nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& error) {
        // Report the line and column rather than the byte offset.
        const auto [line, column] = LineAndColumn(content, error.byte == 0 ? 0 : error.byte - 1);
        throw ContentError(name, "",
                           name + ": not valid JSON at line " + std::to_string(line) + ", column " +
                               std::to_string(column) + "; expected a JSON document");
    } catch (const nlohmann::json::out_of_range&) {
        // A number beyond the range of doubles (1e400): the library's message
        // names neither the file nor the field, so the parse is followed again
        // to find them.
        FieldLocator locator;
        // The text is unchanged, so this second pass stops at the same number and leaves its place
        // in the locator. The result is not needed.
        nlohmann::json::sax_parse(content, &locator);
        const auto [line, column] = LineAndColumn(content, locator.tokenStart);
        const std::string where = locator.path.empty() ? "the document" : "field \"" + locator.path + "\"";
        throw ContentError(name, locator.path,
                           name + ": " + where + " at line " + std::to_string(line) + ", column " +
                               std::to_string(column) + " is the number " + locator.token +
                               ", beyond the range of numbers; expected a number from -3.4e38 to 3.4e38");
    }
}

namespace {

std::vector<fs::path> FilesOf(const fs::path& root, const ContentKind& kind) {
    // A single file is not checked for existence here; ReadDocument reports it when missing.
    if (!kind.location.ends_with('/')) return {root / kind.location};
    fs::path folder = root / kind.location.substr(0, kind.location.size() - 1);
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        // Subfolders are not entered. Errors land in `ec`, so an unreadable folder ends up as an
        // empty list and gets the message below.
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (files.empty())
        throw ContentError(folder.string(), "",
                           folder.string() + ": the folder is missing or holds no .json file; expected the " +
                               kind.name + " records");
    // Directory iteration has no specified order; sorting makes the order of records and of
    // reported faults repeatable.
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
            // The node points into `document`, so it and the nodes taken from it are valid only
            // during this call. The empty path stands for the document itself.
            kind.read(JsonNode(&document, std::make_shared<const std::string>(file.string()), ""), registry);
        }
    }
    // Must follow the whole loop, since a record may name one from a later file, and precede the
    // checks, which count on every reference being good.
    registry.ResolveReferences();
    for (const ContentKind& kind : kinds)
        if (kind.check) kind.check(registry);
    return std::make_shared<const GameContent>(std::move(registry));
}

std::shared_ptr<const GameContent> ContentLoader::LoadOrReport(const fs::path& root, std::ostream& err,
                                                               const std::vector<ContentKind>& kinds) {
    // A ContentError already names its file and is printed as it stands; other standard exceptions
    // get the root folder put in front to give some context.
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
