#include "engine/backend/Backend.h"

#include "engine/render/Texture.h"

namespace Engine {

bool Backend::Screenshot(const std::filesystem::path& path, std::string* error) {
    Texture frame(1, 1, "screenshot");
    return ReadFrame(frame, error) && frame.SavePng(path, error);
}

}  // namespace Engine
