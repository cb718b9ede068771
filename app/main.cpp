#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppLog.h"
#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "app/SimulateOptions.h"
#include "app/Simulator.h"
#include "app/WindowedRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveHealth.h"
#include "game/autoplay/AutoPilot.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/match/MatchManager.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/ProfileStartup.h"
#include "game/scenes/SceneList.h"
#include "game/weapons/WeaponLoadout.h"
#ifdef WAVEGUARD_HAS_PLATFORM
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlPlatform.h"
#endif

namespace {

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v != nullptr && *v != '\0') return true;
    return false;
}

wg::AutoplaySettings SettingsOf(const wg::AppOptions& o, float defaultMaxSeconds) {
    wg::AutoplaySettings s;
    s.seed = o.seed.value_or(1);
    s.chapter = o.chapter;
    s.level = o.level;
    s.maxSeconds = o.maxSeconds > 0.0f ? o.maxSeconds : defaultMaxSeconds;
    s.maxFrames = o.frames;
    return s;
}

// The exit status of a run whose progress could not all be saved (the
// reason is on standard error already).
constexpr int kNotSaved = 3;

int RunHeadless(const wg::AppOptions& o, const std::shared_ptr<const wg::GameContent>& content) {
    const wg::AutoplayReport report = wg::AutoplayMatch::Run(content, SettingsOf(o, 1800.0f));
    std::printf("%s\n", report.ToJson().c_str());
    return report.saved ? 0 : kNotSaved;
}

[[maybe_unused]] int Finished(int code) {
    return code == 0 && !wg::SaveHealth::AllSaved() ? kNotSaved : code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The designers' simulator has options of its own and never opens the player's profile.
    if (wg::WantsSimulation(args)) return wg::RunSimulation(args);
    auto parsed = wg::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", parsed.error.c_str());
        return 2;
    }
    wg::AppOptions o = parsed.options;
    if (o.help) {
        std::fputs(wg::AppUsage().c_str(), stdout);
        return 0;
    }

    bool headless = o.headless;
#ifdef WAVEGUARD_HAS_PLATFORM
    if (!headless && !HasDisplay()) {
        std::fprintf(stderr, "waveguard: no display; playing the autoplay demo without a window\n");
        headless = true;
    }
#else
    headless = true;
#endif

    if (!o.dataDir.empty()) wg::DataFolder::SetOverride(o.dataDir);
    wg::RouteDiagnosticLog(o, wg::DataFolder::Path());

    // The profile is loaded (or made) before any scene, so that the owned
    // upgrade levels are in place even for a match started at once.
    wg::ProfileStartup::Run();

    auto content = wg::ContentLoader::LoadOrReport(wg::ContentLoader::DefaultRoot(), std::cerr);
    if (!content) return 1;
    if (const std::string error = wg::CheckAppOptionsAgainst(o, *content); !error.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", error.c_str());
        return 2;
    }
    if (!o.weapons.empty()) {
        std::string unused;
        wg::WeaponLoadout::Set(wg::WeaponLoadout::Parse(o.weapons, unused));  // read and checked above
    }
    if (headless) return RunHeadless(o, content);

#ifdef WAVEGUARD_HAS_PLATFORM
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

    if (o.demo) {
        runtime.AddScene("Demo", wg::DemoScene::Build);
        runtime.LoadScene(0);
        return Finished(wg::RunWindowed(runtime, host, o));
    }
    wg::AutoplaySettings autoplay = SettingsOf(o, 0.0f);
    if (o.autoplay) {
        // Each screen stays up a moment, so a watcher sees the cards and the results.
        constexpr float kAnswerDelay = 0.8f;
        wg::AutoPilot* pilot =
            o.battle ? wg::AutoplayMatch::Start(runtime, content, autoplay, kAnswerDelay)
                     : wg::AutoplayMatch::StartFromMenu(runtime, content, autoplay, kAnswerDelay);
        pilot->quitWhenDone = true;
        pilot->maxSeconds = o.maxSeconds;
        pilot->matchesToPlay = o.matches;
        const int code = wg::RunWindowed(runtime, host, o);
        if (const auto* still = runtime.FindObjectOfType<wg::AutoPilot>(true)) {
            // The match under way, or back in the menu the last one played.
            const bool inMatch = runtime.FindObjectOfType<wg::MatchManager>(true) != nullptr;
            std::printf("%s\n", !inMatch && !still->lastReport.empty()
                                    ? still->lastReport.c_str()
                                    : wg::AutoplayMatch::Report(runtime, *still, autoplay, still->fixedSteps)
                                          .ToJson()
                                          .c_str());
        }
        return Finished(code);
    }
    wg::SceneList::Register(runtime, content);
    if (o.battle) {
        // The developers' and designers' shortcut: the battle at once, for no energy.
        if (o.level > 0) wg::AutoplayMatch::ChooseLevel(o.chapter, o.level);
        runtime.LoadScene(std::min(o.chapter, runtime.sceneCount() - 1));
    } else {
        runtime.LoadScene(wg::SceneList::kMenuScene);
    }
    return Finished(wg::RunWindowed(runtime, host, o));
#else
    return 0;
#endif
}
