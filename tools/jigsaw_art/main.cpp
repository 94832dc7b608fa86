// Draws the jigsaw art into <assets>/Images/Jigsaw (the piece-cut atlas,
// square pictures Jigsaw_0.png .. Jigsaw_2.png with their thumbnails, the
// thumbnails' reveal masks, the badge frame, the placed piece's glow, the
// screen's play, home and rewards buttons) and
// writes the cut pool <assets>/jigsaw/JigsawShapes.json: one cut for each
// side from 3 to 9, its cells chosen by the atlas rule (parity of row +
// column, row class, column class) so neighbours interlock, and the
// materials beside it. Unchanged files are not rewritten, so the build does
// only what changed.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "JigsawButtons.h"
#include "Pictures.h"
#include "PieceAtlas.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kPictures = 3;
constexpr int kPictureSide = 512;
constexpr int kThumbnailSide = 128;
constexpr int kBadgeSide = 256;
// The thumbnail's overlays: a 4 x 4 grid of cells revealed one more a mask.
constexpr int kThumbnailMaskGrid = 4;
constexpr int kThumbnailMaskCell = 16;

bool WriteBytesIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            const std::string old((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool WriteIfChanged(const std::filesystem::path& path, const Engine::Texture& texture) {
    const std::vector<std::uint8_t> png = texture.EncodePng();
    return !png.empty() && WriteBytesIfChanged(path, std::string(png.begin(), png.end()));
}

// The square middle of a landscape, scaled to `side` by box filtering.
std::shared_ptr<Engine::Texture> Square(const Engine::Texture& wide, int side) {
    const int s = std::min(wide.Width(), wide.Height());
    const int x0 = (wide.Width() - s) / 2, y0 = (wide.Height() - s) / 2;
    auto out = std::make_shared<Engine::Texture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int sx0 = x0 + x * s / side, sx1 = std::max(sx0 + 1, x0 + (x + 1) * s / side);
            const int sy0 = y0 + y * s / side, sy1 = std::max(sy0 + 1, y0 + (y + 1) * s / side);
            int r = 0, g = 0, b = 0, n = 0;
            for (int yy = sy0; yy < sy1; ++yy)
                for (int xx = sx0; xx < sx1; ++xx) {
                    const Engine::Color32 c = wide.GetPixel(xx, yy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            out->SetPixel(
                x, y,
                Engine::Color32(static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                static_cast<std::uint8_t>(b / n), 255));
        }
    return out;
}

// A gold ring with a soft inner shadow: the frame of a finished puzzle.
std::shared_ptr<Engine::Texture> Badge() {
    auto out = std::make_shared<Engine::Texture>(kBadgeSide, kBadgeSide);
    const float c = (kBadgeSide - 1) / 2.0f, outer = kBadgeSide / 2.0f - 2, inner = outer - 22;
    for (int y = 0; y < kBadgeSide; ++y)
        for (int x = 0; x < kBadgeSide; ++x) {
            const float d = std::hypot(x - c, y - c);
            if (d > outer || d < inner) {
                out->SetPixel(x, y, Engine::Color32(0, 0, 0, 0));
                continue;
            }
            const float t = (d - inner) / (outer - inner);
            const float light =
                0.75f + 0.25f * std::cos((t - 0.4f) * 3.14159f) - 0.15f * (y - c) / c;
            auto ch = [&](float v) {
                return static_cast<std::uint8_t>(std::clamp(v * light, 0.0f, 255.0f));
            };
            out->SetPixel(x, y, Engine::Color32(ch(236), ch(188), ch(64), 255));
        }
    return out;
}

// One jigsaw piece on clear: a square with a knob on top and on the
// right and a hole on the left; the event icon shows the picture through it.
std::shared_ptr<Engine::Texture> IconMask() {
    auto out = std::make_shared<Engine::Texture>(kBadgeSide, kBadgeSide);
    const float side = kBadgeSide * 0.56f, lo = (kBadgeSide - side) / 2, hi = lo + side;
    const float knob = side * 0.17f, mid = kBadgeSide / 2.0f;
    for (int y = 0; y < kBadgeSide; ++y)
        for (int x = 0; x < kBadgeSide; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            bool in = fx >= lo && fx < hi && fy >= lo && fy < hi;
            in = in || std::hypot(fx - mid, fy - (lo - knob * 0.6f)) < knob;       // top knob
            in = in || std::hypot(fx - (hi + knob * 0.6f), fy - mid) < knob;       // right knob
            if (std::hypot(fx - (lo + knob * 0.6f), fy - mid) < knob) in = false;  // left hole
            // Mid grey: the mask's shade lights the picture, 128 leaves it.
            out->SetPixel(
                x, y, in ? Engine::Color32(128, 128, 128, 255) : Engine::Color32(128, 128, 128, 0));
        }
    return out;
}

// Overlay `index` of the thumbnail's masks: white where the cells revealed
// so far lie, black elsewhere. The cells come in a fixed scattered order,
// the way pieces land on a board; the last mask reveals all of them.
std::shared_ptr<Engine::Texture> ThumbnailMask(int index) {
    static constexpr int kOrder[kThumbnailMaskGrid * kThumbnailMaskGrid] = {
        5, 10, 0, 15, 6, 3, 12, 9, 1, 14, 4, 11, 8, 2, 13, 7};
    const int side = kThumbnailMaskGrid * kThumbnailMaskCell;
    auto out = std::make_shared<Engine::Texture>(side, side);
    std::vector<bool> shown(std::size(kOrder), false);
    for (int k = 0; k <= index; ++k) shown[static_cast<std::size_t>(kOrder[k])] = true;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int cell = (y / kThumbnailMaskCell) * kThumbnailMaskGrid + x / kThumbnailMaskCell;
            const std::uint8_t v = shown[static_cast<std::size_t>(cell)] ? 255 : 0;
            out->SetPixel(x, y, Engine::Color32(v, v, v, 255));
        }
    return out;
}

// A soft round glow on clear, white at its middle: the placed piece's burst.
std::shared_ptr<Engine::Texture> Glow() {
    constexpr int kSide = 64;
    auto out = std::make_shared<Engine::Texture>(kSide, kSide);
    const float c = (kSide - 1) / 2.0f;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float d = std::min(1.0f, std::hypot(x - c, y - c) / c);
            const float a = (1 - d) * (1 - d);
            out->SetPixel(
                x, y, Engine::Color32(255, 255, 255, static_cast<std::uint8_t>(a * 255 + 0.5f)));
        }
    return out;
}

std::string GlowMaterialJson() {
    return nlohmann::json{{"shader", "Particles/Additive"},
                          {"blend", "additive"},
                          {"textures", {{"_MainTex", "Images/Jigsaw/JigsawPieceGlow"}}}}
               .dump(1) +
           "\n";
}

// The materials the UI configuration names for the event icon and the
// piece previews.
std::string IconMaterialJson() {
    return nlohmann::json{{"shader", "Puzzle Mask Fill"},
                          {"textures", {{"_MainTex", "Images/Jigsaw/JigsawIconMask"}}}}
               .dump(1) +
           "\n";
}

std::string PreviewMaterialJson() {
    return nlohmann::json{{"shader", "Puzzle Piece Preview"},
                          {"textures", {{"_MaskTex", "Images/Jigsaw/JigsawPieceAtlas"}}}}
               .dump(1) +
           "\n";
}

std::string ThumbnailMaterialJson() {
    return nlohmann::json{{"shader", "Puzzle Thumbnail"}}.dump(1) + "\n";
}

// Cells of the atlas rule for every piece of a side x side cut.
std::vector<int> CutCells(int side) {
    std::vector<int> cells;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const int rowClass = r == 0 ? 0 : (r == side - 1 ? 2 : 1);
            const int colClass = c == 0 ? 0 : (c == side - 1 ? 2 : 1);
            cells.push_back(((r + c) % 2) * 9 + rowClass * 3 + colClass);
        }
    return cells;
}

std::string ShapesJson() {
    nlohmann::json shapes = nlohmann::json::array();
    for (int side = 3; side <= 9; ++side)
        shapes.push_back({{"numPuzzlePieceRows", side},
                          {"numPuzzlePieceCols", side},
                          {"pieceArray", CutCells(side)}});
    return nlohmann::json{{"puzzleShapes", shapes}}.dump(1) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: jigsaw-art <assets folder>\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path images = assets / "Images" / "Jigsaw";
    std::filesystem::create_directories(images);
    std::filesystem::create_directories(assets / "jigsaw");
    bool ok = WriteIfChanged(images / "JigsawPieceAtlas.png", *PuzzlesArt::DrawPieceAtlas());
    for (int i = 0; i < kPictures; ++i) {
        const auto wide = PuzzlesArt::DrawPicture(i);
        ok = WriteIfChanged(images / ("Jigsaw_" + std::to_string(i) + ".png"),
                            *Square(*wide, kPictureSide)) &&
             ok;
        ok = WriteIfChanged(images / ("Jigsaw_" + std::to_string(i) + "_Thumbnail.png"),
                            *Square(*wide, kThumbnailSide)) &&
             ok;
    }
    for (int i = 0; i < kThumbnailMaskGrid * kThumbnailMaskGrid; ++i)
        ok = WriteIfChanged(images / ("JigsawThumbnailMask_" + std::to_string(i) + ".png"),
                            *ThumbnailMask(i)) &&
             ok;
    ok = WriteIfChanged(images / "JigsawBadgeFrame.png", *Badge()) && ok;
    ok = WriteIfChanged(images / "JigsawPieceGlow.png", *Glow()) && ok;
    ok = WriteBytesIfChanged(assets / "jigsaw" / "JigsawPieceGlow.material", GlowMaterialJson()) &&
         ok;
    ok = WriteIfChanged(images / "JigsawIconMask.png", *IconMask()) && ok;
    ok = WriteBytesIfChanged(assets / "jigsaw" / "JigsawEventIcon.material", IconMaterialJson()) &&
         ok;
    ok = WriteBytesIfChanged(assets / "jigsaw" / "JigsawPiecePreview.material",
                             PreviewMaterialJson()) &&
         ok;
    ok = WriteBytesIfChanged(assets / "jigsaw" / "JigsawThumbnail.material",
                             ThumbnailMaterialJson()) &&
         ok;
    ok = WriteBytesIfChanged(assets / "jigsaw" / "JigsawShapes.json", ShapesJson()) && ok;
    ok = WriteIfChanged(images / "JigsawButtonPlay.png", JigsawArt::PlayButton()) && ok;
    ok = WriteIfChanged(images / "JigsawButtonHome.png", JigsawArt::HomeButton()) && ok;
    ok = WriteIfChanged(images / "JigsawButtonRewards.png", JigsawArt::RewardsButton()) && ok;
    if (!ok) std::cerr << "jigsaw-art: could not write into " << assets << "\n";
    return ok ? 0 : 1;
}
