#pragma once
// Writes a small PNG of the given width (one pixel high unless told) for the loader tests.
#include <filesystem>
#include <fstream>

#include "engine/render/Texture.h"

namespace KVT::Assets::TestImages {

inline void WritePng(const std::filesystem::path& path, int width, int height = 1) {
    std::filesystem::create_directories(path.parent_path());
    const auto bytes = Engine::Texture(width, height).EncodePng();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace KVT::Assets::TestImages
