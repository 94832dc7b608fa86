/*
 * Builds a complete demo folder by copying the checked-in files and then painting three textures
 * and saving them as PNGs beside them. The textures use the colours from the header, which pixel
 * checks compare against. A failed save or file operation throws, so a caller never carries on
 * with a partly written folder.
 */
#include "DemoFolder.h"

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"

namespace Engine::Demo {
namespace {

void Save(const Texture& t, const std::filesystem::path& file) {
    std::string error;
    if (!t.SavePng(file, &error)) throw std::runtime_error(error);
}

}  // namespace

void WriteFolder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "textures");
    // Overwriting lets the same folder be written again, which refreshes files from an earlier
    // run.
    fs::copy(fs::path(RUMMY_SOURCE_DIR) / "engine/tests/demo", dir,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    // A card face: white with a 4-pixel border.
    Texture card(64, 96, "card");
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x)
            card.SetPixel(x, y, x < 4 || y < 4 || x >= 60 || y >= 92 ? kCardBorder : kCardFace);
    Save(card, dir / "textures/card.png");

    // A panel frame for 9-slicing: an 8-pixel border around a fill.
    Texture frame(32, 32, "frame");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            frame.SetPixel(x, y, x < 8 || y < 8 || x >= 24 || y >= 24 ? kFrameBorder : kFrameFill);
    Save(frame, dir / "textures/frame.png");

    // A checker of 8x8 squares of 8 pixels.
    Texture checker(64, 64, "checker");
    // The top-left square has an even sum and takes kCheckerB; pixel (8, 0) starts the first
    // kCheckerA square.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            checker.SetPixel(x, y, ((x / 8) + (y / 8)) % 2 ? kCheckerA : kCheckerB);
    Save(checker, dir / "textures/checker.png");
}

const std::filesystem::path& PrivateFolder() {
    // The static's initialiser runs on the first call only; if it throws, the next call tries
    // again.
    static const std::filesystem::path dir = [] {
        // The scene tests rebuild this same name to delete the folder at the end, so change both
        // together.
        auto d = std::filesystem::temp_directory_path() /
                 ("engine-demo-" + std::to_string(static_cast<long>(::getpid())));
        // Clears anything left by an earlier process that had the same id.
        std::filesystem::remove_all(d);
        WriteFolder(d);
        return d;
    }();
    return dir;
}

}  // namespace Engine::Demo
