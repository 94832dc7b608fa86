#include "engine/host/HostOptions.h"

#include <charconv>
#include <string>

namespace Engine {
namespace {

template <typename T>
bool Number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* HostOptions::Usage() {
    return "usage: engine-host --scene FILE [--headless] [--frames N] [--input-script FILE]\n"
           "                   [--screenshot FRAME:FILE]... [--size WxH] [--dpi N] [--data-dir "
           "DIR]\n"
           "                   [--window-drawing auto|sdl|raster]\n";
}

const char* HostOptions::OptionsHelp() {
    return "  --headless             run without a window, drawing offscreen\n"
           "  --frames N             stop after N frames (headless: at least one frame, or up to\n"
           "                         the last screenshot)\n"
           "  --input-script FILE    timed pointer and key input (headless)\n"
           "  --screenshot FRAME:FILE  write frame FRAME as a PNG (repeatable)\n"
           "  --size WxH             the window's or the offscreen frame's size in pixels\n"
           "  --dpi N                the dots per inch to report\n"
           "  --data-dir DIR         the folder the saved data lives in\n"
           "  --window-drawing auto|sdl|raster  how a window draws its frames\n";
}

std::optional<HostOptions> HostOptions::Parse(const std::vector<std::string>& args,
                                              std::string* error) {
    HostOptions o;
    auto fail = [error](std::string reason) -> std::optional<HostOptions> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--scene") {
            if (!value(v)) return fail("--scene needs a file");
            o.scene = v;
        } else if (a == "--frames") {
            if (!value(v) || !Number(v, o.frames) || o.frames < 1)
                return fail("--frames needs a whole number of at least 1");
        } else if (a == "--input-script") {
            if (!value(v)) return fail("--input-script needs a file");
            o.inputScript = v;
        } else if (a == "--screenshot") {
            const size_t colon = value(v) ? v.find(':') : std::string::npos;
            Shot shot{};
            if (colon == std::string::npos || colon + 1 >= v.size() ||
                !Number(std::string_view(v).substr(0, colon), shot.frame) || shot.frame < 1)
                return fail("--screenshot needs FRAME:FILE with a frame of at least 1");
            shot.file = v.substr(colon + 1);
            o.screenshots.push_back(std::move(shot));
        } else if (a == "--size") {
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !Number(std::string_view(v).substr(0, x), o.width) ||
                !Number(std::string_view(v).substr(x + 1), o.height) || o.width < 1 ||
                o.height < 1 || o.width > 16384 || o.height > 16384)
                return fail("--size needs WIDTHxHEIGHT in pixels, for example 1280x720");
        } else if (a == "--dpi") {
            if (!value(v) || !Number(v, o.dpi) || !(o.dpi > 0))
                return fail("--dpi needs a positive number");
        } else if (a == "--window-drawing") {
            value(v);
            if (v == "auto")
                o.windowDrawing = WindowDrawing::Auto;
            else if (v == "sdl")
                o.windowDrawing = WindowDrawing::SdlRenderer;
            else if (v == "raster")
                o.windowDrawing = WindowDrawing::OwnRaster;
            else
                return fail("--window-drawing needs auto, sdl or raster");
        } else if (a == "--data-dir") {
            if (!value(v)) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    if (o.scene.empty()) return fail("--scene is required");
    for (const Shot& shot : o.screenshots) {
        if (o.frames > 0 && shot.frame > o.frames)
            return fail("--screenshot of frame " + std::to_string(shot.frame) +
                        " is past the last frame (--frames " + std::to_string(o.frames) + ")");
    }
    return o;
}

}  // namespace Engine
