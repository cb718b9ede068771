/*
 * Lets a test damage content files on disk without touching the shipped ones. The constructor
 * copies the content folder into a temporary one. Edit chains Read, a change and Write for faults
 * that are still valid JSON, while WriteText puts down raw text for those that are not.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/content/ContentLoader.h"
#include "support/TempFolder.h"

namespace wg::test {

// A private copy of the real content folder in a temporary directory, so a
// test can break one file and load the rest as shipped.
class ContentCopy {
public:
    ContentCopy() : _root(_folder / "content") {
        std::filesystem::copy(ContentLoader::DefaultRoot(), _root, std::filesystem::copy_options::recursive);
    }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::filesystem::path& root() const { return _root; }
    std::filesystem::path operator/(const std::string& relative) const { return _root / relative; }

    nlohmann::json Read(const std::string& relative) const {
        std::ifstream in(_root / relative);
        return nlohmann::json::parse(in);
    }
    // Dumping sorts object keys and lays the file out anew, so line and column numbers of the
    // shipped file no longer hold.
    void Write(const std::string& relative, const nlohmann::json& document) const {
        WriteText(relative, document.dump(2));
    }
    void WriteText(const std::string& relative, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a load follows.
        std::ofstream(_root / relative, std::ios::trunc) << text;
    }
    void Edit(const std::string& relative, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json document = Read(relative);
        change(document);
        Write(relative, document);
    }

private:
    // Must stay declared before _root, which is built from it.
    TempFolder _folder;
    std::filesystem::path _root;
};

}  // namespace wg::test
