#include "app/AppOptions.h"

#include <charconv>
#include <sstream>

namespace wg {

namespace {

template <class Int>
bool ParseInt(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// X,Y or X,Y@FRAME
bool ParseClick(const std::string& text, InjectedClick& click) {
    std::string pos = text;
    const auto at = text.find('@');
    if (at != std::string::npos) {
        pos = text.substr(0, at);
        if (!ParseInt(text.substr(at + 1), click.frame) || click.frame < 1) return false;
    }
    const auto comma = pos.find(',');
    if (comma == std::string::npos) return false;
    return ParseFloat(pos.substr(0, comma), click.x) && ParseFloat(pos.substr(comma + 1), click.y);
}

}  // namespace

std::string AppUsage() {
    return "usage: waveguard [options]\n"
           "  --demo                 show the toolkit demo (widgets, a crowd, particles, sound)\n"
           "  --headless             run without a window (null renderer and audio)\n"
           "  --frames N             exit after N frames\n"
           "  --screenshot FILE      write the last frame to FILE (.png or .ppm)\n"
           "  --size WxH             window size in screen coordinates (default 540x960)\n"
           "  --click X,Y[@FRAME]    press and release the pointer at X,Y on FRAME (default 1)\n"
           "  --mute                 no sound output\n"
           "  --data-dir DIR         keep the profile and settings in DIR instead of\n"
           "                         $XDG_DATA_HOME/waveguard (or ~/.local/share/waveguard)\n"
           "  --seed N               seed the match's random source with N, so a run repeats\n"
           "  --help                 this text\n";
}

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptionsResult result;
    AppOptions& o = result.options;
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseInt(v, o.frames) || o.frames < 1)
                return fail("--frames expects a whole number of frames, at least 1");
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot expects a file name ending in .png or .ppm");
            if (!(v.ends_with(".png") || v.ends_with(".ppm")))
                return fail("--screenshot expects a file name ending in .png or .ppm, got '" + v + "'");
            o.screenshot = v;
        } else if (arg == "--size") {
            const auto x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.width) || !ParseInt(v.substr(x + 1), o.height) ||
                o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
                return fail("--size expects WIDTHxHEIGHT, each from 64 to 8192, such as 540x960");
        } else if (arg == "--click") {
            InjectedClick click;
            if (!value(v) || !ParseClick(v, click))
                return fail("--click expects X,Y or X,Y@FRAME in window coordinates, such as 270,480@5");
            o.clicks.push_back(click);
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir expects a folder name");
            o.dataDir = v;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!value(v) || !ParseInt(v, seed)) return fail("--seed expects a whole number from 0 to 18446744073709551615");
            o.seed = seed;
        } else {
            return fail("unknown option '" + arg + "' (see --help)");
        }
    }
    return result;
}

}  // namespace wg
