/*
 * Builds the world in its constructor and gives the game its collaborators as the lambdas of
 * Services. MakeGame loads the data and creates a game, Activate starts it through the manager,
 * and Touch sends card positions along the same way as play would. What the game does comes back
 * in sounds, closes, completions and the analytics events, while Render gives the picture. The
 * lambdas capture the fixture and hand out raw pointers into it, so a game must be destroyed
 * before its fixture.
 */
#pragma once
// The memory game on its real templates and settings under assets/minigames:
// a UI world with the controls' and the game's types, the standard card art
// with its atlas cached in a scratch folder, a main camera of the table, a
// test mini-game manager the game is activated through, recorded sounds and
// analytics, and offscreen renders written when MINIGAME_SHOTS names a
// folder.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/cards/KVTCardAtlasLoader.h"
#include "content/cards/KVTStandardCardArt.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "game/base/KVTCard.h"
#include "meta/minigames/KVTIBrainTrainingMiniGameEvents.h"
#include "meta/minigames/KVTMiniGameManager.h"
#include "meta/minigames/KVTMiniGameMemory.h"
#include "meta/minigames/KVTMiniGameMemoryTypes.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::MiniGames::Testing {

namespace fs = std::filesystem;

// Supplies the answers the tests need from a concrete game and makes some inherited steps public
// through using declarations.
class TestMemoryGame : public KVTMiniGameMemory {
public:
    using KVTMiniGameMemory::KVTMiniGameMemory;
    std::optional<Engine::Sprite> GetMemoryPointBrainImageSprite() const override { return icon; }
    // In a view 10 units high at 1080 by 1920, the width is 5.625 and the board takes 5.0625 of
    // it. In landscape the share applies to the height, giving 9.
    float GetMaxGameRectSizeRatio() const override { return 0.9f; }
    // The game's own steps, for the tests that need one alone.
    using KVTMiniGameMemory::CheckForGameWon;
    using KVTMiniGameMemory::CreateCards;
    using KVTMiniGameMemory::GetGameRect;
    using KVTMiniGameMemory::LayoutCards;
    using KVTMiniGameMemory::UpdateCardImages;
    using KVTMiniGameMemory::UpdateCardScales;

    // Empty until MakeGame finds the texture.
    std::optional<Engine::Sprite> icon;
};

// Keeps no data of its own; the tests save and load the game directly.
class TestMiniGameManager : public KVTMiniGameManager {
public:
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}
};

// Stands in for the event: a test sets active and maxedOut, and completed counts the wins reported
// to it.
struct BrainTraining : KVTIBrainTrainingMiniGameEvents {
    bool HasActiveEvent() const override { return active; }
    bool HasCollectedAllMiniGamePoints() const override { return maxedOut; }
    std::string GetLastKnownEntryPoint() const override { return "play_menu"; }
    void IncrementCompletedMiniGames() override { ++completed; }
    bool active = true, maxedOut = false;
    int completed = 0;
};

// Derives from the test class and the controls' fixture together, and can also be created outside
// a running test.
struct MiniGameMemoryFixture : ::testing::Test, ControlsTest::ControlsFixture {
    explicit MiniGameMemoryFixture(int width = 1080, int height = 1920)
        : ControlsFixture(width, height) {
        // The types must be known before MakeGame loads templates that name them.
        Engine::RegisterRenderTypes(world);
        RegisterMiniGameMemoryTypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        // Services already installed in the world are reused, and only their font library is
        // replaced.
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        fs::create_directories(cache);
        // A static switch that nothing here turns back on, so it stays off for later tests in the
        // same process.
        Common::KVTCardLoader::optInInvalidAtlasDetection = false;
        // The table's main camera: ten world units high, it draws nothing here.
        Engine::Object& main = world.CreateObject("MainCamera");
        main.GetTransform().SetLocalPosition({0, 0, -10});
        mainCamera = &main.Add<Engine::Camera>();
        mainCamera->SetOrthographic(true);
        // The orthographic size is half the height, so 5 matches the 10 units that
        // playAreaCameraRect reports. Change the two together.
        mainCamera->SetOrthographicSize(5);
        mainCamera->SetCullingMask(0);
        // The UI fixture's camera leaves the mini games' layer to the game's camera.
        camera->SetCullingMask(Engine::Camera::kAllLayers ^ (1u << 12));
    }
    ~MiniGameMemoryFixture() override { fs::remove_all(cache); }

    // The running test's name, or "bench" outside a test.
    static std::string RunName() {
        // Null when no test is running.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return info ? info->name() : "bench";
    }
    // Makes the fixture concrete, so that it can be created without TEST_F, which supplies its own
    // body.
    void TestBody() override {}

    KVTMiniGameMemoryServices Services() {
        KVTMiniGameMemoryServices s;
        s.uiManager = ui.get();
        s.mainCamera = [this] { return mainCamera; };
        // Centred on the origin and worked out on each call: an aspect of 0.5625 gives x from
        // -2.8125 to 2.8125 and y from -5 to 5.
        s.playAreaCameraRect = [this] {
            const float h = 10.0f, w = h * mainCamera->Aspect();
            return Engine::Rect(-w / 2, -h / 2, w, h);
        };
        s.playAreaCardSize = [] { return Engine::Vector2(0.7f, 1.0f); };
        s.reducedAnimations = [this] { return reducedAnimations; };
        // A linear search by id. The pointer stays owned by art, and an unknown id gives null.
        s.cardFaceForId = [this](std::int32_t id) -> const Common::KVTCardFaceDefinition* {
            for (const auto& f : art.faces)
                if (f->UniqueId() == id) return f.get();
            return nullptr;
        };
        s.currentCardBack = [this] { return art.backs[0].get(); };
        s.currentCardShadow = [this] { return art.shadows[0].get(); };
        s.cardShadowMaterial = [this] { return &cardShadowMaterial; };
        // The game owns the loader it gets, while art files are read from the source tree and the
        // atlas goes to this fixture's cache folder.
        s.createAtlasLoader = [this](const Engine::Material& material,
                                     const Engine::Material* shadowMaterial) {
            return std::make_unique<Common::KVTCardAtlasLoaderLogic>(
                Engine::Vector2(102, 152), Engine::Vector2(102, 152), material, shadowMaterial,
                1.0f,
                Common::KVTCardAtlasLoaderLogic::Settings{
                    fs::path(RUMMY_SOURCE_DIR) / "assets" / "cards",
                    cache,
                    "1.0",
                    [] { return 0.0f; },
                    {}});
        };
        s.playAudio = [this](const std::string& hook, float delay) {
            // A delay is cut to four characters, so 0.2 becomes "0.200000" and then "memoryX after
            // 0.20"; without a delay the hook stands alone.
            sounds.push_back(delay > 0 ? hook + " after " + std::to_string(delay).substr(0, 4)
                                       : hook);
        };
        // Kept in the same list as the starts, so tests can check their order.
        s.stopAudio = [this](const std::string& hook) { sounds.push_back("stop " + hook); };
        // Read once, when the services are built. A test that wants the event must fill
        // brainTraining before MakeGame; its fields can still change later.
        s.brainTraining = brainTraining ? &*brainTraining : nullptr;
        return s;
    }
    std::unique_ptr<TestMemoryGame> MakeGame() {
        auto data =
            KVTMiniGameMemoryData::Load(world.GetResources(), "minigames/MiniGameMemoryData");
        EXPECT_TRUE(data.has_value());
        auto g = std::make_unique<TestMemoryGame>(std::move(*data), Services());
        // Without the texture the icon stays empty, and the game gets no sprite for its point
        // image.
        if (auto icon =
                world.GetResources().Load<Engine::Texture>("Images/MiniGames/memory_point_brain"))
            g->icon = Engine::Sprite::FromTexture(icon);
        g->SetCloseButtonCallback([this] { ++closes; });
        g->DoFirstUpdate();
        return g;
    }
    // Activates through the manager, after a fresh timer when none was loaded.
    void Activate(TestMemoryGame& g) {
        // A loaded game brings a timer with its saved play time, which a reset would throw away.
        if (!g.miniGameplayTimer) g.ResetMiniGameplayTimer();
        // Stores the number of events logged so far, which shows whether the owner ran before or
        // after "Game won".
        manager.ActivateGame(g, [this] { completions.push_back(analytics.events.size()); });
        Step(0.0f);
    }
    // Touches a card where the table's camera sees it.
    void Touch(const Common::KVTCard& card) {
        // Hands over the world position as it is and goes through the manager, so it reaches a
        // game only while that game is active.
        manager.OnTouchStarted(card.GetTransform().Position());
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }
    // The other card of a card's pair.
    static Common::KVTCard* PairOf(const TestMemoryGame& g, const Common::KVTCard& card) {
        // Compares addresses to leave out the card itself, then rank and suit. Null when no other
        // card matches.
        for (auto* c : g.GetCards())
            if (c != &card && c->Equals(card.rank, card.suit)) return c;
        return nullptr;
    }
    // A card of another rank or suit.
    static Common::KVTCard* OtherThan(const TestMemoryGame& g, const Common::KVTCard& card) {
        // Takes the first face-down card that doesn't match, so a card from a finished pair isn't
        // returned. Null when none is left.
        for (auto* c : g.GetCards())
            if (!c->Equals(card.rank, card.suit) && c->GetSideShown() == Card::KVTCardSide::Back)
                return c;
        return nullptr;
    }
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        // Brings the canvases up to date first, because rendering here happens outside a frame
        // step.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        auto frame = std::make_shared<Engine::Texture>(world.GetScreen().Width(),
                                                       world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(world, out);
        // The test's name for the picture becomes the file name; without the variable nothing is
        // written and the frame is still returned.
        if (const char* dir = std::getenv("MINIGAME_SHOTS"))
            frame->SavePng(fs::path(dir) / (name + ".png"));
        return frame;
    }
    // The frame's pixel under a world point seen by the game's camera.
    static Engine::Color32 PixelAt(const Engine::Texture& frame, const Engine::Camera& camera,
                                   Engine::Vector3 world) {
        const Engine::Vector3 s = camera.WorldToScreenPoint(world);
        // Screen y counts up from the bottom but pixel rows count down from the top: in a frame
        // 1920 high, y = 0 is row 1919.
        return frame.GetPixel(static_cast<int>(s.x), frame.Height() - 1 - static_cast<int>(s.y));
    }

    // The process id and test name keep parallel runs out of each other's folders, which matters
    // since the destructor deletes the whole folder.
    fs::path cache =
        fs::temp_directory_path() / ("memory-game-" + std::to_string(::getpid()) + "-" + RunName());
    // Owns the faces, backs and shadows whose raw pointers the services return.
    Common::KVTStandardCardArt art = Common::KVTStandardCardArt::Make();
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    Engine::SceneRenderer renderer;
    // Points at a component owned by the world; set in the constructor.
    Engine::Camera* mainCamera = nullptr;
    // The game manager's card loader's shadow material.
    Engine::Material cardShadowMaterial{"Cards/Shadow", "CardShadow"};
    TestMiniGameManager manager;
    std::optional<BrainTraining> brainTraining;
    // Read through a lambda at each use, so a change also affects a game already made.
    bool reducedAnimations = false;
    int closes = 0;
    std::vector<std::size_t> completions;
    std::vector<std::string> sounds;
};

}  // namespace KVT::MiniGames::Testing
