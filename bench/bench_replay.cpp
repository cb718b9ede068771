// What a replay costs: an autoplayed match of a fully upgraded hero (chapter 1, level 4,
// two minutes of game time) played unrecorded, recorded, and played back from its replay,
// in alternating rounds so that a busy moment of the machine falls on all three alike;
// the fastest round of each is kept. Prints the file's size per minute of play and the
// playback's and the recording's times over the unrecorded match's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/ShopData.h"
#include "game/replay/ContentHash.h"
#include "game/replay/ReplayDesk.h"
#include "game/replay/ReplayLibrary.h"
#include "game/replay/ReplayPlayback.h"

namespace {

using namespace wg;
using Clock = std::chrono::steady_clock;

constexpr float kGameSeconds = 120.0f;

// A fresh data folder and profile for one match, with every upgrade bought.
class FreshProfile {
public:
    FreshProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "waveguard-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a data folder");
        _folder = pattern;
        DataFolder::SetOverride(_folder);
        JSONSaver::ResetForTesting();
        JSONSaver::CheckFile();
        ShopData& shop = ShopData::Shared();
        shop = ShopData{};
        shop.heroMaxHealthLevel = shop.heroRegenerateLevel = shop.heroDefenceLevel = 10;
        shop.heroMultiplyCoinCollectLevel = shop.heroMultiplyXpReceivedLevel = 10;
        shop.weapHitForceLevel = shop.weapMultiplRotationLevel = shop.weapAttackSpeedLevel = 10;
        shop.weapDamageLevel = 10;
        shop.heroSpeedLevel = 3;
    }
    ~FreshProfile() {
        DataFolder::ClearOverride();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
};

double Seconds(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    LogCapture quiet;  // the match's diagnostic lines stay off the report
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    const std::uint64_t hash = ContentHash::Of(ContentLoader::DefaultRoot());
    AutoplaySettings settings;
    settings.seed = 3;
    settings.chapter = 1;
    settings.level = 4;
    settings.maxSeconds = kGameSeconds;

    double plain = 1e9, recorded = 1e9, played = 1e9;
    std::size_t bytes = 0;
    bool matched = true;
    for (int round = 0; round < 5; ++round) {
        {
            FreshProfile profile;
            plain = std::min(plain, Seconds([&] { AutoplayMatch::Run(content, settings); }));
        }
        FreshProfile profile;
        AutoplaySettings recording = settings;
        recording.prepare = [hash](Runtime& runtime) {
            ReplayDesk& desk = ReplayDesk::Of(runtime);
            desk.record = true;
            desk.contentHash = hash;
        };
        recorded = std::min(recorded, Seconds([&] { AutoplayMatch::Run(content, recording); }));
        const auto kept = ReplayLibrary::Kept();
        if (kept.empty()) throw std::runtime_error("no replay was kept");
        const ReadResult file = AtomicFile::Read(kept.back());
        bytes = file.text->size();
        ReplayReadResult read = ReadReplay(*file.text);
        if (!read.replay) throw std::runtime_error(read.error);
        std::string error;
        auto playback = ReplayPlayback::Open(std::move(*read.replay), content, hash, nullptr, &error);
        if (!playback) throw std::runtime_error(error);
        played = std::min(played, Seconds([&] {
                              playback->Run(false);
                              playback->Finish();
                          }));
        matched = matched && playback->result().allMatched();
    }
    std::printf(
        "%.0f s of game time: unrecorded %.3f s, recorded %.3f s, played back %.3f s (%.0fx game time), "
        "every checkpoint matched: %s\n",
        kGameSeconds, plain, recorded, played, kGameSeconds / played, matched ? "yes" : "NO");
    std::printf("replay: %zu bytes, %.0f bytes per minute of play\n", bytes,
                static_cast<double>(bytes) / (kGameSeconds / 60.0));
    std::printf("ratio replay_playback_over_unrecorded_match = %.3f\n", played / plain);
    std::printf("ratio replay_recording_over_unrecorded_match = %.3f\n", recorded / plain);
    return matched ? 0 : 1;
}
