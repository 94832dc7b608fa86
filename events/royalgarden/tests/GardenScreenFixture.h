#pragma once
// The garden screen on its real assets: the definition, screen template and
// art under assets/, a UI world with the render, controls', events' and
// garden's types at a phone's size, the events hub with the UI manager the
// header is shown on, a test mini-game manager through which the garden is
// opened and touched, the card table's camera the touches come through, and
// offscreen renders written when ROYALGARDEN_SHOTS names a folder.
#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "events/royalgarden/KVTRoyalGardenAssets.h"
#include "events/royalgarden/KVTRoyalGardenFlowerComposition.h"
#include "events/royalgarden/KVTRoyalGardenInfoScreenController.h"
#include "events/royalgarden/KVTRoyalGardenMiniGame.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "events/royalgarden/tests/GardenUiFixture.h"
#include "meta/minigames/KVTMiniGameManager.h"

namespace KVT::Events::RoyalGarden::Testing {

namespace fs = std::filesystem;

// A concrete mini-game manager: it forwards frames and world-space touches.
class TestMiniGameManager : public MiniGames::KVTMiniGameManager {
public:
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}
};

class GardenScreenFixture : public GardenUiFixture {
protected:
    explicit GardenScreenFixture(int width = 1080, int height = 1920)
        : GardenUiFixture(width, height) {
        // The canvas draws over the garden and sees none of its layers.
        camera->SetDepth(10);
        camera->SetClearMode(Engine::CameraClear::Nothing);
        camera->SetCullingMask(~((1u << 12) | (1u << KVTRoyalGardenScreen::FOREGROUND_LAYER_INDEX) |
                                 (1u << KVTRoyalGardenScreen::SCREEN_UI_LAYER)));
        garden = KVTRoyalGardenAssets::LoadDefinition(root(), "royalgarden/RoyalGardenDefinition");
        // The card table's camera: ten world units high, drawing nothing.
        Engine::Object& table = world.CreateObject("Table Camera");
        table.GetTransform().SetLocalPosition({0, 0, -10});
        tableCamera = &table.Add<Engine::Camera>();
        tableCamera->SetOrthographic(true);
        tableCamera->SetOrthographicSize(5);
        tableCamera->SetCullingMask(0);
        tableCamera->SetDepth(-1);
    }

    // The kind placed with the garden's screen factory, its event started.
    TestGardenManager& Open(bool seenTutorial = true) {
        auto& m = Started();
        m.hasSeenRoyalGardenFTUE = seenTutorial;
        auto* game = m.royalGardenGame();
        game->gameCamera = tableCamera;
        game->makeScreen = [this](const std::string& path) {
            auto t = KVTRoyalGardenAssets::LoadScreenTemplate(root(), path);
            EXPECT_TRUE(t.has_value());
            return std::make_unique<KVTRoyalGardenScreen>(world,
                                                          t ? *t : KVTRoyalGardenScreenTemplate{});
        };
        m.ShowRoyalGardenScreen("EventHub");
        return m;
    }
    // Replaces the active garden with a hand-set one and rebuilds the board.
    void SetGarden(std::int32_t w, std::int32_t h,
                   std::vector<std::shared_ptr<const KVTRoyalGardenMiniGamePiece>> pieces,
                   std::vector<KVTRoyalGardenMiniGameDecoration> decorations = {}) {
        auto& g = *manager->gardenGameData();
        g.Clear();
        g.gridWidth = w;
        g.gridHeight = h;
        g.revealedSpots = KVT2DBoolArray(w, h);
        g.boardPieces = std::move(pieces);
        for (auto& d : decorations)
            g.boardDecorations.push_back(
                std::make_shared<const KVTRoyalGardenMiniGameDecoration>(d));
        Board().SyncBoard();
    }
    KVTRoyalGardenScreen& Screen() { return *KVTRoyalGardenScreen::instance(); }
    KVTRoyalGardenBoardView& Board() { return Screen().gardenBoardView(); }

    // A tap on a cell where the garden's camera shows it, travelling as the
    // table's world point through the mini-game manager.
    void Tap(KVTVector2Int cell, Engine::Vector3 offset = {}) {
        const Engine::Vector3 w = Board().GetWorldPositionForGridPosition(cell) + offset;
        TapWorld(w);
    }
    void TapWorld(Engine::Vector3 gardenWorld) {
        const Engine::Vector3 s = Screen().screenCamera().WorldToScreenPoint(gardenWorld);
        const Engine::Vector3 table = tableCamera->ScreenToWorldPoint(s);
        minigames.OnTouchStarted(table);
        minigames.OnTouchEnded(table);
    }
    void Frames(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds; t += step) {
            minigames.DoUpdate({step, step});
            Step(step);
        }
    }
    // The info screen on top of the view stack, or none.
    KVTRoyalGardenInfoScreenController* InfoScreen() {
        return dynamic_cast<KVTRoyalGardenInfoScreenController*>(ui->GetTopmostUI());
    }
    KVTRoyalGardenUIController& Header() { return *Screen().uiController(); }
    KVTRoyalGardenScreenHeaderElements& ShownHeader() {
        return *Header().currentlyDisplayedElement;
    }
    // The frame's pixel under a garden world point.
    Engine::Color32 PixelAt(const Engine::Texture& frame, Engine::Vector3 w) {
        const Engine::Vector3 s = Screen().screenCamera().WorldToScreenPoint(w);
        return frame.GetPixel(static_cast<int>(s.x), frame.Height() - 1 - static_cast<int>(s.y));
    }
    Engine::Color32 CellPixel(const Engine::Texture& frame, KVTVector2Int cell, float dx = 0,
                              float dy = 0) {
        return PixelAt(frame,
                       Board().GetWorldPositionForGridPosition(cell) + Engine::Vector3{dx, dy, 0});
    }
    static bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    Engine::Camera* tableCamera = nullptr;
    TestMiniGameManager minigames;
};

}  // namespace KVT::Events::RoyalGarden::Testing
