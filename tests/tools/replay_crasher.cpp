// Plays a recorded autoplay match in the data folder given, with the crash keeper
// installed, and dies in its 300th step: by a bad memory access, or by an exception that
// nothing catches (which ends in abort).
//
//   replay_crasher <data folder> segv|throw

#include <csignal>
#include <cstdio>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolder.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/profile/ProfileStartup.h"
#include "game/replay/ContentHash.h"
#include "game/replay/CrashKeeper.h"
#include "game/replay/ReplayDesk.h"

namespace {

bool segv = true;

class Crasher : public wg::Component {
public:
    int steps = 0;
    void OnFixedStep() override {
        if (++steps < 300) return;
        if (segv) std::raise(SIGSEGV);
        throw 300;  // not a std::exception: past every safety net of the runtime
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: replay_crasher <data folder> segv|throw\n");
        return 2;
    }
    segv = std::string(argv[2]) == "segv";
    wg::DataFolder::SetOverride(argv[1]);
    wg::Log::SetQuiet(true);
    wg::CrashKeeper::Install();
    wg::ProfileStartup::Run();
    const auto root = wg::ContentLoader::DefaultRoot();
    wg::AutoplaySettings settings;
    settings.seed = 7;
    settings.maxSeconds = 60.0f;
    settings.prepare = [hash = wg::ContentHash::Of(root)](wg::Runtime& runtime) {
        wg::ReplayDesk& desk = wg::ReplayDesk::Of(runtime);
        desk.record = true;
        desk.contentHash = hash;
        wg::GameObject* crasher = runtime.CreateObject("Crasher");
        runtime.DontDestroyOnLoad(crasher);
        crasher->AddComponent<Crasher>();
    };
    wg::AutoplayMatch::Run(wg::ContentLoader::Load(root), settings);
    return 0;
}
