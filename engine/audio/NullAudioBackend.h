#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace wg {

// No sound card: keeps a record of every play, for tests and headless runs.
class NullAudioBackend : public AudioBackend {
public:
    bool Attach(Mixer&) override { return true; }
    void Detach() override {}
    bool pullsMixer() const override { return false; }
    void Played(const PlayRecord& record) override {
        // A long headless run keeps only its recent plays.
        if (played.size() >= kKept) played.erase(played.begin(), played.begin() + kKept / 2);
        played.push_back(record);
        ++total;
    }

    static constexpr std::size_t kKept = 8192;
    std::vector<PlayRecord> played;
    long long total = 0;
};

}  // namespace wg
