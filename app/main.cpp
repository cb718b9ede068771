#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppLog.h"
#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "app/ReplayRun.h"
#include "app/SimulateOptions.h"
#include "app/Simulator.h"
#include "app/WindowedRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveHealth.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoPilot.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/match/MatchManager.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/ProfileStartup.h"
#include "game/replay/ContentHash.h"
#include "game/replay/CrashKeeper.h"
#include "game/replay/ReplayDesk.h"
#include "game/replay/ReplayFile.h"
#include "game/scenes/SceneList.h"
#include "game/ui/Screen.h"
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
    s.offers = o.revive;
    return s;
}

// The exit status of a run whose progress could not all be saved (the
// reason is on standard error already).
constexpr int kNotSaved = 3;

int RunHeadless(const wg::AppOptions& o, const std::shared_ptr<const wg::GameContent>& content,
                std::uint64_t contentHash) {
    wg::AutoplaySettings settings = SettingsOf(o, 1800.0f);
    settings.prepare = [contentHash](wg::Runtime& runtime) { wg::ReplayRun::Record(runtime, contentHash); };
    const wg::AutoplayReport report = wg::AutoplayMatch::Run(content, settings);
    std::printf("%s\n", report.ToJson().c_str());
    return report.saved ? 0 : kNotSaved;
}

[[maybe_unused]] int Finished(int code) {
    return code == 0 && !wg::SaveHealth::AllSaved() ? kNotSaved : code;
}

#ifdef WAVEGUARD_HAS_PLATFORM
// One run of the game in the window's runtime, as the options ask; after a watched replay
// the game goes on at the menu.
int PlayOnce(wg::Runtime& runtime, wg::SdlPlatform& host,
             const std::shared_ptr<const wg::GameContent>& content, const wg::AppOptions& o,
             bool afterReplay) {
    if (o.demo) {
        runtime.AddScene("Demo", wg::DemoScene::Build);
        runtime.LoadScene(0);
        return Finished(wg::RunWindowed(runtime, host, o));
    }
    wg::AutoplaySettings autoplay = SettingsOf(o, 0.0f);
    if (o.autoplay && !afterReplay) {
        // Each screen stays up a moment, so a watcher sees the cards and the results.
        constexpr float kAnswerDelay = 0.8f;
        wg::AutoPilot* pilot =
            o.battle ? wg::AutoplayMatch::Start(runtime, content, autoplay, kAnswerDelay)
                     : wg::AutoplayMatch::StartFromMenu(runtime, content, autoplay, kAnswerDelay);
        pilot->quitWhenDone = true;
        pilot->maxSeconds = o.maxSeconds;
        if (!o.shots.empty()) {
            std::error_code ignored;
            std::filesystem::create_directories(o.shots, ignored);
        }
        std::vector<wg::InjectedClick> onScreens;
        for (const wg::InjectedClick& click : o.clicks)
            if (!click.screen.empty()) onScreens.push_back(click);
        // Each screen the pilot is about to answer: a line in the log, its picture when
        // asked for, and the clicks that wait for it.
        pilot->onScreenReady = [&host, &runtime, &o, onScreens](const wg::Screen& screen) mutable {
            const std::string& name = screen.gameObject().name;
            const auto frame = static_cast<unsigned long long>(runtime.clock().frameCount);
            wg::Log::Info("autoplay: frame " + std::to_string(frame) + ": " + name + " is up");
            if (!o.shots.empty()) {
                char file[32];
                std::snprintf(file, sizeof file, "/%06llu-", frame);
                host.RequestScreenshot(o.shots + file + name + ".ppm");
            }
            for (auto it = onScreens.begin(); it != onScreens.end();)
                if (it->screen == name) {
                    host.InjectClick({it->x, it->y});
                    it = onScreens.erase(it);
                } else {
                    ++it;
                }
        };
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
    if (o.battle && !afterReplay) {
        // The developers' and designers' shortcut: the battle at once, for no energy.
        if (o.level > 0) wg::AutoplayMatch::ChooseLevel(o.chapter, o.level);
        runtime.LoadScene(std::min(o.chapter, runtime.sceneCount() - 1));
    } else {
        runtime.LoadScene(wg::SceneList::kMenuScene);
    }
    return Finished(wg::RunWindowed(runtime, host, o));
}
#endif

#ifdef WAVEGUARD_HAS_PLATFORM
// The game in the window. A player who asks from a result screen to watch the match's
// replay gets it in the same window, then the game again at the menu.
int PlayInWindow(std::unique_ptr<wg::SdlPlatform> window,
                 const std::shared_ptr<const wg::GameContent>& content, std::uint64_t contentHash,
                 const wg::AppOptions& o) {
    bool afterReplay = false;
    for (;;) {
        std::optional<std::filesystem::path> watch;
        std::string recorded;  // the closing line of the last match recorded
        int code = 0;
        {
            wg::SdlPlatform& host = *window;
            wg::Runtime runtime(o.seed.value_or(1));
            runtime.SetPlatform(std::move(window));
            runtime.system<wg::UiSystem>().SetSafeInsets(
                {o.safeArea.left, o.safeArea.top, o.safeArea.right, o.safeArea.bottom});
            wg::AudioSystem& audio = runtime.system<wg::AudioSystem>();
            if (!o.mute) audio.SetBackend(std::make_unique<wg::SdlAudioBackend>());
            audio.SetMuted(o.mute);
            wg::ReplayRun::Record(runtime, contentHash);
            wg::ReplayDesk& desk = wg::ReplayDesk::Of(runtime);
            desk.onSaved = [&recorded](const wg::ReplayDesk::Saved& saved) { recorded = saved.report; };
            code = PlayOnce(runtime, host, content, o, afterReplay);
            watch = desk.watchRequest;
            window.reset(static_cast<wg::SdlPlatform*>(runtime.ReleasePlatform().release()));
        }
        // The runtime has gone, and with it the match: its replay is saved and its line known.
        if (!recorded.empty() && !o.autoplay) std::printf("%s\n", recorded.c_str());
        if (!watch) return code;
        if (std::optional<wg::Replay> replay = wg::ReplayRun::Load(watch->string()))
            wg::ReplayRun::InWindow(*window, std::move(*replay), watch->string(), content, contentHash, o);
        afterReplay = true;
    }
}
#endif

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
        std::fprintf(stderr, o.replay.empty()
                                 ? "waveguard: no display; playing the autoplay demo without a window\n"
                                 : "waveguard: no display; playing the replay without a window\n");
        headless = true;
    }
#else
    headless = true;
#endif

    if (!o.dataDir.empty()) wg::DataFolder::SetOverride(o.dataDir);
    wg::RouteDiagnosticLog(o, wg::DataFolder::Path());

    const std::filesystem::path contentRoot = wg::ContentLoader::DefaultRoot();
    auto content = wg::ContentLoader::LoadOrReport(contentRoot, std::cerr);
    if (!content) return 1;
    const std::uint64_t contentHash = wg::ContentHash::Of(contentRoot);
    // A replay plays on the profile it carries: the player's own is not even loaded.
    if (!o.replay.empty() && headless) return wg::ReplayRun::Headless(o.replay, content, contentHash);
    if (o.replay.empty()) {
        // A crash in a match leaves what it recorded beside the log.
        wg::CrashKeeper::Install();
        // The profile is loaded (or made) before any scene, so that the owned
        // upgrade levels are in place even for a match started at once.
        wg::ProfileStartup::Run();
    }
    if (const std::string error = wg::CheckAppOptionsAgainst(o, *content); !error.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", error.c_str());
        return 2;
    }
    if (!o.weapons.empty()) {
        std::string unused;
        wg::WeaponLoadout::Set(wg::WeaponLoadout::Parse(o.weapons, unused));  // read and checked above
    }
    if (headless) return RunHeadless(o, content, contentHash);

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
    if (!o.replay.empty()) {
        std::optional<wg::Replay> replay = wg::ReplayRun::Load(o.replay);
        if (!replay) return 1;
        return wg::ReplayRun::InWindow(*platform, std::move(*replay), o.replay, content, contentHash, o);
    }
    return PlayInWindow(std::move(platform), content, contentHash, o);
#else
    return 0;
#endif
}
