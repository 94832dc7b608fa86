// The play screen drawn offscreen: a dealt two-seat round at a landscape and
// a portrait phone size, every card resting at its slot and the top cards of
// the hands and piles showing at their slot centres, the trash off screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/render/Texture.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyTrashStack.h"
#include "game/table/tests/TableTestSupport.h"

using namespace TableTest;
using Engine::Color32;
using KVT::Common::KVTCardLoader;

namespace {

bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

class TableRender : public PlayScreen {
protected:
    // Runs the frames through the headless host and reads the last one back.
    void Render(int width, int height, int frameCount) {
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
        // RUMMY_TABLE_SHOTS names a folder that keeps the pictures for a look.
        if (const char* keep = std::getenv("RUMMY_TABLE_SHOTS")) {
            std::filesystem::copy_file(
                file,
                std::filesystem::path(keep) /
                    ("table-" + std::to_string(width) + "x" + std::to_string(height) + ".png"),
                std::filesystem::copy_options::overwrite_existing);
        }
        std::filesystem::remove(file);
    }
    Color32 PixelAt(Engine::Vector3 worldPoint) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint(worldPoint);
        return shot->GetPixel(static_cast<int>(s.x), shot->Height() - 1 - static_cast<int>(s.y));
    }
    std::shared_ptr<Engine::Texture> shot;
};

TEST_F(TableRender, ADealtTwoSeatRoundRestsInItsSlots) {
    for (const bool portrait : {false, true}) {
        const int w = portrait ? 720 : 1280, h = portrait ? 1280 : 720;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Build(w, h, false);
        Deal(2, 1, 11);
        Render(w, h, 120);  // two seconds: the deal has landed
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->Width(), w);
        const auto& rect = positioner().cameraRect;
        for (const auto& handle : table->allStacks()) {
            const auto* stack = handle.Get();
            for (int i = 0; i < stack->Count(); ++i) {
                const auto* card = stack->Item(i);
                const auto at = card->GetTransform().LocalPosition();
                const auto slot = stack->GetPositionForCardIndex(i);
                EXPECT_LT((at - slot).SqrMagnitude(), 1e-4f) << stack->stackIndex << ":" << i;
                EXPECT_FALSE(card->IsMoving());
                if (stack == table->trashStack()) continue;
                // On screen, and a card's colour at the slot centre.
                EXPECT_GT(at.x, rect.XMin());
                EXPECT_LT(at.x, rect.XMax());
                EXPECT_GT(at.y, rect.YMin());
                EXPECT_LT(at.y, rect.YMax());
            }
            if (stack->IsEmpty() || stack == table->trashStack()) continue;
            const auto* top = stack->GetTopCard();
            const Color32 face = top->GetSideShown() == KVT::Common::KVTCard::Side::Front
                                     ? KVTCardLoader::FRONT_COLOR
                                     : KVTCardLoader::BACK_COLOR;
            const Color32 seen = PixelAt(top->GetTransform().Position());
            EXPECT_TRUE(Near(seen, face))
                << "stack " << stack->stackIndex << " shows " << int(seen.r) << "," << int(seen.g)
                << "," << int(seen.b);
        }
        // The person's cards face up, the opponent's face down.
        EXPECT_EQ(table->handStack(0)->GetTopCard()->GetSideShown(),
                  KVT::Common::KVTCard::Side::Front);
        EXPECT_EQ(table->handStack(1)->GetTopCard()->GetSideShown(),
                  KVT::Common::KVTCard::Side::Back);
        EXPECT_GT(table->trashStack()->GetTransform().Position().y, rect.YMax());
        // The empty meld table shows the table.
        const auto& v = positioner().layoutValues;
        const Color32 middle = PixelAt({v.meldTableLeftOffsetX + v.meldTableWidth * 0.3f,
                                        v.meldTableTopOffsetY - v.meldTableHeight * 0.4f, 0});
        EXPECT_TRUE(Near(middle, Color32(26, 128, 51))) << int(middle.r) << "," << int(middle.g);
    }
}

}  // namespace
