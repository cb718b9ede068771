// The game in a web page, as the desktop program starts it: the menu, or with --chapter
// or --level the battle at once. The page (index.html) hands over its address's query as
// options ("?autoplay&seed=5" is --autoplay --seed 5), the profile folder is the
// browser's IndexedDB mounted before main (profile.js), and the browser calls one
// frame per display refresh.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppLog.h"
#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "app/web/PageProbe.h"
#include "app/web/WebOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolder.h"
#include "game/autoplay/AutoPilot.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/profile/ProfileStartup.h"
#include "game/scenes/SceneList.h"
#include "platform/web/WebAudioBackend.h"
#include "platform/web/WebPlatform.h"

namespace {

// Where profile.js mounts the browser's storage.
constexpr const char* kProfileFolder = "/profile";

struct Page {
    wg::WebOptions options;
    std::unique_ptr<wg::Runtime> runtime;
    wg::WebPlatform* platform = nullptr;
    double lastMs = 0.0;

    // An autoplayed match runs the headless run's fixed frames, as many as real time
    // (times the speed) asks for, so a seed gives the headless run's report.
    wg::AutoPilot* pilot = nullptr;
    wg::AutoplaySettings autoplay;
    long long autoplayFrames = 0;
    double owedFrames = 0.0;
    bool reported = false;
};

// The browser's loop outlives main, so the page lives on the heap.
Page* page = nullptr;

void Report() {
    const wg::AutoplayReport report =
        wg::AutoplayMatch::Report(*page->runtime, *page->pilot, page->autoplay, page->pilot->fixedSteps);
    std::printf("%s\n", report.ToJson().c_str());
    std::fflush(stdout);
    page->reported = true;
}

void AutoplayFrames(float realSeconds) {
    wg::Runtime& runtime = *page->runtime;
    const long long limit = wg::AutoplayMatch::FrameLimit(page->autoplay);
    page->owedFrames += realSeconds / wg::AutoplayMatch::kFrameSeconds * page->options.speed;
    // A stall (a hidden tab, a slow frame) is not made up in one go.
    const int most = static_cast<int>(std::ceil(page->options.speed)) * 4;
    int frames = std::min(static_cast<int>(page->owedFrames), most);
    page->owedFrames = std::min(page->owedFrames - frames, 1.0);
    for (; frames > 0; --frames) {
        if (page->autoplayFrames >= limit || wg::AutoplayMatch::Over(runtime, *page->pilot, page->autoplay)) {
            Report();
            return;
        }
        page->platform->SetPresenting(frames == 1);
        runtime.Frame(wg::AutoplayMatch::kFrameSeconds);
        ++page->autoplayFrames;
    }
    page->platform->SetPresenting(true);
}

void Tick(void*) {
    const double now = emscripten_get_now();
    const float dt = std::clamp(static_cast<float>((now - page->lastMs) / 1000.0), 1.0f / 1000.0f, 0.1f);
    page->lastMs = now;
    if (page->pilot) {
        if (!page->reported) AutoplayFrames(dt);
        return;  // a finished autoplay leaves its last picture up
    }
    page->runtime->Frame(dt);
}

wg::AutoplaySettings SettingsOf(const wg::AppOptions& o) {
    // As the headless run has them, so that the reports agree.
    wg::AutoplaySettings s;
    s.seed = o.seed.value_or(1);
    s.chapter = o.chapter;
    s.level = o.level;
    s.maxSeconds = o.maxSeconds > 0.0f ? o.maxSeconds : 1800.0f;
    s.maxFrames = o.frames;
    return s;
}

}  // namespace

extern "C" {

// The page's view of the game (see PageProbe); an empty object before the game starts.
EMSCRIPTEN_KEEPALIVE const char* waveguard_probe() {
    static std::string text;
    text = page && page->runtime
               ? wg::PageProbe::Describe(*page->runtime, page->platform->pixelsPerCssPixel())
               : std::string("{}");
    return text.c_str();
}
}

int main(int argc, char** argv) {
    const wg::WebOptionsResult parsed = wg::ParseWebOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", parsed.error.c_str());
        return 2;
    }
    page = new Page();
    page->options = parsed.options;
    const wg::AppOptions& o = page->options.app;

    wg::DataFolder::SetOverride(o.dataDir.empty() ? kProfileFolder : o.dataDir);
    wg::RouteDiagnosticLog(o, wg::DataFolder::Path());
    wg::ProfileStartup::Run();
    auto content = wg::ContentLoader::LoadOrReport(wg::ContentLoader::DefaultRoot(), std::cerr);
    if (!content) return 1;
    if (const std::string problem = wg::CheckAppOptionsAgainst(o, *content); !problem.empty()) {
        std::fprintf(stderr, "waveguard: %s\n", problem.c_str());
        return 2;
    }

    std::string error;
    auto platform = wg::WebPlatform::Open("#canvas", &error);
    if (!platform) {
        std::fprintf(stderr, "waveguard: %s\n", error.c_str());
        return 1;
    }
    page->platform = platform.get();
    page->runtime = std::make_unique<wg::Runtime>(o.seed.value_or(1));
    wg::Runtime& runtime = *page->runtime;
    runtime.SetPlatform(std::move(platform));
    wg::AudioSystem& audio = runtime.system<wg::AudioSystem>();
    audio.SetMuted(o.mute);
    if (!o.mute)
        page->platform->onFirstGesture = [&audio] {
            audio.SetBackend(std::make_unique<wg::WebAudioBackend>());
        };

    if (o.demo) {
        runtime.AddScene("Demo", wg::DemoScene::Build);
        runtime.LoadScene(0);
    } else if (o.autoplay) {
        page->autoplay = SettingsOf(o);
        page->pilot = wg::AutoplayMatch::Start(runtime, content, page->autoplay, page->options.answerDelay);
    } else {
        wg::SceneList::Register(runtime, content);
        if (o.battle) {
            // The developers' and designers' shortcut: the battle at once, for no energy.
            if (o.level > 0) wg::AutoplayMatch::ChooseLevel(o.chapter, o.level);
            runtime.LoadScene(std::min(o.chapter, runtime.sceneCount() - 1));
        } else {
            runtime.LoadScene(wg::SceneList::kMenuScene);
        }
    }
    page->lastMs = emscripten_get_now();
    emscripten_set_main_loop_arg(&Tick, nullptr, 0, 1);
    return 0;
}
