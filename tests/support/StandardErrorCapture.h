#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace wg::test {

// Everything written to standard error (the file descriptor, so C and C++
// streams alike) while it lives goes to a file instead; text() reads it.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        std::FILE* file = std::fopen((_folder / "stderr").c_str(), "w");
        dup2(fileno(file), STDERR_FILENO);
        std::fclose(file);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    ~StandardErrorCapture() { Restore(); }

    std::string text() {
        std::fflush(stderr);
        std::ifstream in(_folder / "stderr");
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    void Restore() {
        if (_saved < 0) return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
        _saved = -1;
    }

    TempFolder _folder;
    int _saved = -1;
};

}  // namespace wg::test
