#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "app/WindowedRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolder.h"
#include "game/profile/ProfileStartup.h"
#ifdef WAVEGUARD_HAS_PLATFORM
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlPlatform.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = wg::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", parsed.error.c_str());
        return 2;
    }
    const wg::AppOptions& o = parsed.options;
    if (o.help) {
        std::fputs(wg::AppUsage().c_str(), stdout);
        return 0;
    }
    if (!o.dataDir.empty()) wg::DataFolder::SetOverride(o.dataDir);
    // The profile is loaded (or made) before any scene, so that the owned
    // upgrade levels are in place even for a match started at once.
    wg::ProfileStartup::Run();
#ifdef WAVEGUARD_HAS_PLATFORM
    if (o.headless) return 0;
    std::string error;
    wg::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    auto platform = wg::SdlPlatform::Open(wo, &error);
    if (!platform) {
        std::fprintf(stderr, "waveguard: %s\n", error.c_str());
        return 1;
    }
    wg::SdlPlatform& host = *platform;
    wg::Runtime runtime(o.seed.value_or(1));
    runtime.SetPlatform(std::move(platform));
    wg::AudioSystem& audio = runtime.system<wg::AudioSystem>();
    if (!o.mute) audio.SetBackend(std::make_unique<wg::SdlAudioBackend>());
    audio.SetMuted(o.mute);
    // The game's scenes replace the demo as they land.
    runtime.AddScene("Demo", wg::DemoScene::Build);
    runtime.LoadScene(0);
    return wg::RunWindowed(runtime, host, o);
#endif
    return 0;
}
