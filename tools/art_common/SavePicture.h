#pragma once
// The art tools' one way of writing their output: make the folder and save
// each picture as a PNG, or say on stderr which file or folder failed and why.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/render/Texture.h"

namespace ArtTools {

inline bool MakeOutputFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    std::fprintf(stderr, "%s: %s\n", folder.string().c_str(), error.message().c_str());
    return false;
}

inline bool SavePicture(const Engine::Texture& picture, const std::filesystem::path& file) {
    std::string error;
    if (picture.SavePng(file, &error)) return true;
    std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.c_str());
    return false;
}

}  // namespace ArtTools
