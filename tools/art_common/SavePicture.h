#pragma once
// The art tools' one way of writing a picture: save it as a PNG, or say on
// stderr which file failed and why.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace ArtTools {

inline bool SavePicture(const Engine::Texture& picture, const std::filesystem::path& file) {
    std::string error;
    if (picture.SavePng(file, &error)) return true;
    std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.c_str());
    return false;
}

}  // namespace ArtTools
