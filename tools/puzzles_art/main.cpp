// Draws the puzzle art into the folder given: PuzzlePieceAtlas.png and the
// pictures Puzzle_0.png .. Puzzle_2.png. Unchanged files are not rewritten,
// so the build does only what changed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Pictures.h"
#include "PieceAtlas.h"
#include "engine/render/Texture.h"

namespace {

// Encodes a texture to PNG and compares the bytes with the file on disk, so a file with the same
// content keeps its modification time. An empty encoding counts as failure and leaves the old file
// as it was. main sends the atlas and then each picture through here and folds the results into
// one exit status.
bool WriteIfChanged(const std::filesystem::path& path, const Engine::Texture& texture) {
    const std::vector<std::uint8_t> png = texture.EncodePng();
    if (png.empty()) return false;
    {
        // The block closes the reader before the same path is opened for writing; a missing file
        // skips the comparison.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)),
                                                std::istreambuf_iterator<char>());
            if (old == png) return true;
        }
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: puzzles-art <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    bool ok = WriteIfChanged(folder / "PuzzlePieceAtlas.png", *PuzzlesArt::DrawPieceAtlas());
    // The call stands left of && so that later pictures are still tried after a failure.
    for (int i = 0; i < PuzzlesArt::kPictureCount; ++i)
        ok = WriteIfChanged(folder / ("Puzzle_" + std::to_string(i) + ".png"),
                            *PuzzlesArt::DrawPicture(i)) &&
             ok;
    if (!ok) std::cerr << "puzzles-art: could not write into " << folder << "\n";
    return ok ? 0 : 1;
}
