#pragma once
// The command line of the engine host:
//   engine-host --scene FILE [--headless] [--frames N] [--input-script FILE]
//               [--screenshot FRAME:FILE]... [--size WxH] [--dpi N] [--data-dir DIR]
//               [--window-drawing auto|sdl|raster]
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace Engine {

struct HostOptions {
    std::filesystem::path scene;
    bool headless = false;
    // 0: until the window closes (headless: until the last screenshot, at least one frame).
    std::int64_t frames = 0;
    std::filesystem::path inputScript;
    struct Shot {
        std::int64_t frame;
        std::filesystem::path file;
    };
    std::vector<Shot> screenshots;
    int width = 1280;
    int height = 720;
    float dpi = 0;
    std::filesystem::path dataDir;
    // A window's drawing path: SDL's renderer, our raster, or chosen by the machine.
    WindowDrawing windowDrawing = WindowDrawing::Auto;

    // Null with a reason in *error for a bad or incomplete command line.
    static std::optional<HostOptions> Parse(const std::vector<std::string>& args,
                                            std::string* error);
    static const char* Usage();
    // One line for each option but --scene, for programs that choose their
    // scene themselves and print their own usage around it.
    static const char* OptionsHelp();
};

}  // namespace Engine
