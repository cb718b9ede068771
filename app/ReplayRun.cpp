/*
 * Plays a recorded match back, compares it with its recording and reports the outcome; it also
 * switches recording on for a runtime. Load reads a replay, ReplayPlayback::Open takes it over,
 * its frames are played, and Finish closes it before the outcome is printed and turned into an
 * exit code. Headlessly the playback runs by itself. In the window the loop here owns the pace:
 * each pass reads input, updates the bar, plays zero or more recorded frames, draws and waits.
 */
#include "app/ReplayRun.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "game/replay/ReplayDesk.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayPlayback.h"

#ifdef WAVEGUARD_HAS_PLATFORM
#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/replay/PlaybackPlatform.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlPlatform.h"
#endif

namespace wg::ReplayRun {

namespace {

// No recorded match comes near this; anything larger is not a replay.
constexpr std::uintmax_t kLargestReplay = 256u << 20;

// Results go to standard output, the playback's JSON first and then the match's own report; the
// readable summary goes to standard error, so a script can read the first stream alone. The flush
// keeps the order when both streams end in the same place.
void PrintOutcome(ReplayPlayback& playback, const std::string& name) {
    std::printf("%s\n", playback.ResultJson().c_str());
    std::printf("%s\n", playback.result().report.c_str());
    std::fflush(stdout);
    std::fprintf(stderr, "waveguard: replay %s: %s\n", name.c_str(), playback.Summary().c_str());
}

// 4 sets a replay that played but differed apart from the 1 that callers return when it cannot be
// played.
int ExitCode(ReplayPlayback& playback) {
    return playback.result().allMatched() ? 0 : 4;
}

}  // namespace

void Record(Runtime& runtime, std::uint64_t contentHash) {
    ReplayDesk& desk = ReplayDesk::Of(runtime);
    desk.record = true;
    desk.contentHash = contentHash;
}

std::optional<Replay> Load(const std::string& file) {
    auto refuse = [&](const std::string& why) {
        std::fprintf(stderr, "waveguard: cannot play %s: %s\n", file.c_str(), why.c_str());
        return std::nullopt;
    };
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A size that cannot be read does not stop the load here: the test is passed over and the read
    // below reports the missing or unreadable file. Checking the size first keeps an oversized
    // file out of memory; one of exactly 268435456 bytes still passes.
    if (!error && size > kLargestReplay) return refuse("it is too large to be a replay");
    const ReadResult read = AtomicFile::Read(file);
    if (!read) return refuse(read.missing ? "there is no such file" : read.error);
    ReplayReadResult result = ReadReplay(*read.text);
    if (!result.replay) return refuse(result.error);
    return std::move(result.replay);
}

int Headless(const std::string& file, const std::shared_ptr<const GameContent>& content,
             std::uint64_t contentHash) {
    std::optional<Replay> replay = Load(file);
    if (!replay) return 1;
    std::string error;
    // The null stands where InWindow passes its window. The replay is moved in and must not be
    // read after this call.
    auto playback = ReplayPlayback::Open(std::move(*replay), content, contentHash, nullptr, &error);
    if (!playback) {
        std::fprintf(stderr, "waveguard: cannot play %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    // Past the first difference the match is another one; there is nothing more to learn.
    playback->Run(true);
    playback->Finish();
    PrintOutcome(*playback, file);
    return ExitCode(*playback);
}

#ifdef WAVEGUARD_HAS_PLATFORM

namespace {

// The viewer's bar along the top of the window: what is playing, its game time and speed,
// and buttons to pause and to play at 1x, 2x and 4x. It is pressed through the viewer's
// own events (the match gets none); its canvas lies above every screen of the match.
class ReplayBar {
public:
    enum class Control { None, Pause, Speed1, Speed2, Speed4 };

    explicit ReplayBar(Runtime& runtime) {
        GameObject* canvasObject = UiFactory::MakeCanvas(runtime, "ReplayBar");
        canvasObject->GetComponent<Canvas>()->sortingOrder = 1000000;
        runtime.DontDestroyOnLoad(canvasObject);
        GameObject* strip = UiFactory::MakePanel(
            *canvasObject, "Strip", AnchoredBox({0.5f, 1.0f}, {1080.0f, 150.0f}), Rgb(0x120F24), 0.0f);
        _label =
            UiFactory::MakeLabel(*strip, "Status", AnchoredBox({0.0f, 0.5f}, {520.0f, 130.0f}, {24.0f, 0.0f}),
                                 "REPLAY", UiStyle::kFontBody, TextAlign::MiddleLeft)
                ->GetComponent<Label>();
        _label->autoShrink = true;
        _pause = Add(*strip, "Pause", 0, "II");
        _speed1 = Add(*strip, "Speed1", 1, "1x");
        _speed2 = Add(*strip, "Speed2", 2, "2x");
        _speed4 = Add(*strip, "Speed4", 3, "4x");
    }

    Control At(Runtime& runtime, glm::vec2 pixels) const {
        // The hit may be a child of a button, such as its text, so the search climbs the parents
        // until it meets one of the four. A miss, or a hit on something else, runs out of parents
        // and gives None.
        for (GameObject* o = runtime.system<UiSystem>().Raycast(pixels); o; o = o->parent()) {
            if (o == _pause) return Control::Pause;
            if (o == _speed1) return Control::Speed1;
            if (o == _speed2) return Control::Speed2;
            if (o == _speed4) return Control::Speed4;
        }
        return Control::None;
    }

    void Show(const std::string& text, glm::vec4 color) {
        _label->text = text;
        _label->color = color;
    }

private:
    static GameObject* Add(GameObject& strip, const std::string& name, int index, const std::string& text) {
        // Slots lie 120 apart, counted back from the right edge: index 3 gives x = -24, index 0
        // gives -24 - 3 * 120 = -384. Buttons 108 wide leave gaps of 12.
        const float x = -24.0f - static_cast<float>(3 - index) * 120.0f;
        return UiFactory::MakeButton(strip, name, AnchoredBox({1.0f, 0.5f}, {108.0f, 108.0f}, {x, 0.0f}),
                                     text, index == 0 ? UiStyle::kPurple : UiStyle::kBlue);
    }

    Label* _label = nullptr;
    GameObject* _pause = nullptr;
    GameObject* _speed1 = nullptr;
    GameObject* _speed2 = nullptr;
    GameObject* _speed4 = nullptr;
};

// The fraction is cut off, so 75.9 seconds read 01:15. Minutes are not folded into hours: 3600
// seconds read 60:00.
std::string Clock(double seconds) {
    char text[32];
    const int whole = static_cast<int>(seconds);
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

// Mouse events use window units while the raycast is given drawable pixels, and the two differ on
// a high-density display: x = 100 in a window 800 wide with a drawable 1600 wide gives 200. The
// max avoids dividing by zero.
glm::vec2 Drawable(SdlPlatform& window, float x, float y) {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    window.window().Size(ww, wh);
    window.window().DrawableSize(dw, dh);
    return {x * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1)),
            y * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1))};
}

}  // namespace

int InWindow(SdlPlatform& window, Replay replay, const std::string& name,
             const std::shared_ptr<const GameContent>& content, std::uint64_t contentHash,
             const AppOptions& options) {
    // The step and the total length are taken before the replay is moved into the playback below;
    // its frames cannot be counted on afterwards.
    const double fixedStep = replay.header.clock.fixedDeltaTime;
    double recordedSeconds = 0.0;
    for (const ReplayFrame& frame : replay.frames) recordedSeconds += frame.dt;
    std::string error;
    auto playback = ReplayPlayback::Open(std::move(replay), content, contentHash, &window, &error);
    if (!playback) {
        std::fprintf(stderr, "waveguard: cannot play %s: %s\n", name.c_str(), error.c_str());
        return 1;
    }
    Runtime& runtime = playback->runtime();
    AudioSystem& audio = runtime.system<AudioSystem>();
    if (!options.mute) audio.SetBackend(std::make_unique<SdlAudioBackend>());
    audio.SetMuted(options.mute);
    ReplayBar bar(runtime);

    bool paused = false;
    bool closed = false;
    int speed = 1;
    double playedSeconds = 0.0;  // real time of the recorded frames played
    double due = 0.0;            // the real time those frames should have taken at their speeds
    const Uint64 started = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const bool scripted = options.frames > 0;
    // Frames count from 1, the numbering that the injected clicks and the final screenshot share.
    for (int shown = 1; !closed && (!scripted || shown <= options.frames); ++shown) {
        for (const InjectedClick& click : options.clicks)
            if (click.frame == shown) window.InjectClick({click.x, click.y});
        bool stepOnce = false;
        // A speed choice leaves the pause alone: 4x pressed while paused sets the pace for when
        // play resumes. None changes nothing.
        auto control = [&](ReplayBar::Control c) {
            if (c == ReplayBar::Control::Pause) paused = !paused;
            if (c == ReplayBar::Control::Speed1) speed = 1;
            if (c == ReplayBar::Control::Speed2) speed = 2;
            if (c == ReplayBar::Control::Speed4) speed = 4;
        };
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) closed = true;
            // Key repeats are dropped, so holding Space toggles the pause once instead of
            // flickering.
            if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
                switch (e.key.keysym.scancode) {
                    case SDL_SCANCODE_SPACE:
                    case SDL_SCANCODE_P:
                        control(ReplayBar::Control::Pause);
                        break;
                    case SDL_SCANCODE_1:
                        control(ReplayBar::Control::Speed1);
                        break;
                    case SDL_SCANCODE_2:
                        control(ReplayBar::Control::Speed2);
                        break;
                    case SDL_SCANCODE_4:
                        control(ReplayBar::Control::Speed4);
                        break;
                    case SDL_SCANCODE_RIGHT:
                        stepOnce = true;
                        break;
                    case SDL_SCANCODE_ESCAPE:
                    case SDL_SCANCODE_Q:
                        closed = true;
                        break;
                    default:
                        break;
                }
            }
            // SDL can make up a mouse event for a touch. Without the test on which, one tap on
            // Pause could count here and again as a finger event, undoing itself.
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID &&
                e.button.button == SDL_BUTTON_LEFT)
                control(bar.At(runtime, Drawable(window, static_cast<float>(e.button.x),
                                                 static_cast<float>(e.button.y))));
            // Finger positions run from 0 to 1 across the window, so they are scaled by the
            // drawable size directly.
            if (e.type == SDL_FINGERDOWN) {
                int dw = 1, dh = 1;
                window.window().DrawableSize(dw, dh);
                control(bar.At(runtime,
                               {e.tfinger.x * static_cast<float>(dw), e.tfinger.y * static_cast<float>(dh)}));
            }
        }
        // What the bar says is from before this frame's play; it is drawn with it.
        const PlaybackResult& result = playback->result();
        // The order decides what is shown: a finished replay gives its summary even if it differed
        // on the way. Before that, a difference at tick 300 with a step of 0.25 s reads 01:15.
        if (playback->done()) {
            bar.Show(playback->Summary(), result.allMatched() ? UiStyle::kGreen : UiStyle::kRed);
        } else if (result.firstDifference) {
            bar.Show("REPLAY " + Clock(playedSeconds) + "  differs at " +
                         Clock(static_cast<double>(result.firstDifference->tick) * fixedStep),
                     UiStyle::kRed);
        } else {
            bar.Show("REPLAY " + Clock(playedSeconds) + " / " + Clock(recordedSeconds) + "  " +
                         (paused ? std::string("paused") : std::to_string(speed) + "x"),
                     UiStyle::kText);
        }

        if (scripted && shown == options.frames && !options.screenshot.empty())
            window.RequestScreenshot(options.screenshot);
        // While paused, Right lets one frame through; while playing, it has no effect. At 4x a
        // pass plays four recorded frames.
        const int toPlay = paused ? (stepOnce ? 1 : 0) : speed;
        bool drawn = false;
        for (int i = 0; i < toPlay && !playback->done(); ++i) {
            // Only the last frame of a fast stretch is drawn: a window shows one a refresh.
            const bool last = i + 1 == toPlay;
            playback->platform().draw = last;
            // Read before Frame(), because it is the length of the frame about to be played.
            const float dt = playback->nextFrameTime();
            playback->Frame();
            playedSeconds += dt;
            // At 4x, four frames of 0.02 s add 0.08 s to playedSeconds but 0.02 s to due, so the
            // clock on the bar runs fast while the waiting below follows real time.
            due += dt / speed;
            drawn = last;
        }
        // If the replay ends partway through a fast stretch, the flag is still false here.
        playback->platform().draw = true;
        // Paused, finished or cut short: the window still shows the match as it stands.
        if (!drawn) window.Render(runtime);
        if (!window.lastScreenshotError().empty() && scripted && shown == options.frames) {
            std::fprintf(stderr, "waveguard: screenshot %s: %s\n", options.screenshot.c_str(),
                         window.lastScreenshotError().c_str());
            return 1;
        }
        if (!scripted) {
            // Keep to the recorded pace; a paused or finished replay just waits a refresh.
            const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - started) / frequency;
            // Moving due up to the present forgets the time spent paused. Otherwise due would lag
            // by the length of the pause, and after resuming the frames would run without a wait
            // until it had caught up.
            if (!drawn) {
                SDL_Delay(16);
                due = elapsed;
            } else if (due > elapsed) {
                // Waits out the rest: due at 2.05 s and elapsed at 2.04 s sleep about 10 ms. When
                // drawing is late there is no wait, and later frames make up the time.
                SDL_Delay(static_cast<Uint32>((due - elapsed) * 1000.0));
            }
        }
    }
    // Closing the window early leads here too, so a partly watched replay still prints an outcome
    // and sets the exit code.
    playback->Finish();
    PrintOutcome(*playback, name);
    return ExitCode(*playback);
}

#endif

}  // namespace wg::ReplayRun
