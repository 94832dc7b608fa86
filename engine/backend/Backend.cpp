/*
 * Gives backends a PNG screenshot built on their own ReadFrame, and a plain sleep as the default
 * wait.
 */
#include "engine/backend/Backend.h"

#include <chrono>
#include <thread>

#include "engine/render/Texture.h"

namespace Engine {

bool Backend::Screenshot(const std::filesystem::path& path, std::string* error) {
    Texture frame(1, 1, "screenshot");
    return ReadFrame(frame, error) && frame.SavePng(path, error);
}

// Sleeps the full time: input does not end it early here.
void Backend::Wait(double seconds, bool) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace Engine
