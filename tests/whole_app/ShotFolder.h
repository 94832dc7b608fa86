#pragma once
// A run's own folder for the app's data and screenshots: made for each test,
// its pictures copied to $RUMMY_SHOTS when that names a folder (for a look),
// and removed afterwards unless the test failed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/render/Texture.h"

class ShotFolder {
public:
    explicit ShotFolder(const std::string& prefix)
        : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ShotFolder() {
        namespace fs = std::filesystem;
        if (const char* keep = std::getenv("RUMMY_SHOTS"))
            for (const auto& e : fs::directory_iterator(path_))
                if (e.path().extension() == ".png")
                    fs::copy_file(e.path(), fs::path(keep) / e.path().filename(),
                                  fs::copy_options::overwrite_existing);
        if (!::testing::Test::HasFailure()) fs::remove_all(path_);
    }
    ShotFolder(const ShotFolder&) = delete;
    ShotFolder& operator=(const ShotFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The screenshot the app wrote as NAME.png.
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) const {
        std::string error;
        auto shot = Engine::Texture::LoadFile(path_ / (name + ".png"), &error);
        EXPECT_TRUE(shot) << name << ": " << error;
        return shot;
    }

private:
    std::filesystem::path path_;
};
