#pragma once
// The play screen fixture that draws its frames through the headless host
// and reads the last one back, with the colours the tests look for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/render/Texture.h"
#include "game/table/tests/TableTestSupport.h"

namespace TableTest {

using Engine::Color32;

// The camera's background: the table where no card lies. (Card art comes
// from the card loader; a card is whatever is not the table.)
constexpr Color32 kTable(26, 128, 51);

inline bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

class TableRender : public PlayScreen {
protected:
    // Runs the frames through the headless host and reads the last one back.
    // RUMMY_TABLE_SHOTS names a folder that keeps the pictures for a look,
    // as "<name>-<width>x<height>.png".
    void Render(int width, int height, int frameCount, const std::string& name = "table") {
        Engine::BackendConfig config;
        config.width = width;
        config.height = height;
        config.dpi = 160;
        Engine::Host host(Engine::CreateHeadlessBackend(config, nullptr), *world);
        const auto file = std::filesystem::temp_directory_path() /
                          ("rummy-table-" + std::to_string(::getpid()) + ".png");
        host.AddScreenshot({world->Clock().FrameCount() + frameCount, file});
        std::string error;
        host.Run(frameCount, &error);
        ASSERT_EQ(error, "");
        shot = Engine::Texture::LoadFile(file, &error);
        ASSERT_TRUE(shot) << error;
        if (const char* keep = std::getenv("RUMMY_TABLE_SHOTS")) {
            std::filesystem::copy_file(
                file,
                std::filesystem::path(keep) /
                    (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png"),
                std::filesystem::copy_options::overwrite_existing);
        }
        std::filesystem::remove(file);
    }
    Color32 PixelAt(Engine::Vector3 worldPoint) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint(worldPoint);
        return shot->GetPixel(static_cast<int>(s.x), shot->Height() - 1 - static_cast<int>(s.y));
    }
    // The table's wooden frame shows there: dark, not the felt.
    void ExpectFrameAt(Engine::Vector3 worldPoint) const {
        const Color32 frame = PixelAt(worldPoint);
        EXPECT_FALSE(Near(frame, kTable)) << int(frame.r) << "," << int(frame.g);
        EXPECT_LT(frame.g, 90) << "dark wood, not felt";
    }
    std::shared_ptr<Engine::Texture> shot;
};

}  // namespace TableTest
