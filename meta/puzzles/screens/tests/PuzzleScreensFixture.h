/*
 * Sets up a running UI shell in which the gallery and its detail can be opened, stepped and drawn
 * offscreen. The constructor prepares the clock, texts and cameras, then loads the authored
 * puzzles, brings the manager to the wanted state and finally hands it the puzzle view. Tests open
 * the gallery through the shell and reach the same manager, options and view as members. The clock
 * source and the game camera are set globally, so two of these fixtures must not be alive at once,
 * and the destructor clears both.
 */
#pragma once
// The puzzle gallery and detail through the Rummy UI manager on the shipped
// templates and the authored puzzles: the puzzle manager (a test subclass) in
// a state the test picks, the puzzle view that renders the tiles and the
// large picture, the texts of the string table for the keys the screens
// format, and offscreen renders written into PUZZLE_SHOTS when it names a
// folder.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "foundations/engine_bound/KVTIGameCamera.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/services/KVTIPuzzleScreens.h"
#include "meta/puzzles/KVTPuzzleAssets.h"
#include "meta/puzzles/KVTPuzzleProgressView.h"
#include "meta/puzzles/screens/KVTPuzzleDetailController.h"
#include "meta/puzzles/screens/KVTPuzzleGalleryController.h"
#include "meta/puzzles/screens/KVTPuzzleScreensTypes.h"
#include "meta/puzzles/tests/PuzzleTestSupport.h"
#include "meta/puzzles/tests/PuzzleViewFixture.h"
#include "ui/shell/tests/ShellFixture.h"

namespace PuzzleScreensTest {

using namespace KVT;
using UI::KVTPuzzleDetailController;
using UI::KVTPuzzleGalleryController;

// With (1, 6) the first puzzle is finished and the second holds pieces 0 to 5. With (3, 0) no
// puzzle is left in progress, and earned would have no effect.
struct PuzzleScreensFixture : ShellTest::ShellFixture {
    // completed: puzzles finished; earned: pieces of the puzzle in progress.
    PuzzleScreensFixture(int completed, int earned, int width = 1080, int height = 1920)
        : ShellFixture(width, height) {
        setenv("TZ", "UTC", 1);
        // Changing TZ alone does not make the C library read it again; tzset does. Day boundaries
        // then fall the same on every machine.
        tzset();
        // The source reads now at each call, so a test moves the time by assigning that member.
        Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
        UI::RegisterPuzzleScreensTypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        // Services already present in the world are reused, and just their fonts are replaced.
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        host.lookUpText = [](std::string_view key) {
            static const std::map<std::string, std::string, std::less<>> texts = {
                {"PUZZLE_NUM_UNLOCKED", "{0} of {1} unlocked"},
                {"PUZZLE_NUM_PIECES_EARNED", "{0} of {1} pieces"},
                {"PUZZLE_ALL_UNLOCKED", "You've unlocked every puzzle!"}};
            const auto found = texts.find(key);
            // An unknown key comes back as itself, so a text missing from the table shows up by
            // name in a render or a failed comparison.
            return found != texts.end() ? found->second : std::string(key);
        };
        Engine::Object& table = world.CreateObject("TableCamera");
        table.GetTransform().SetPosition({0, 0, -10});
        tableCamera = &table.Add<Engine::Camera>();
        tableCamera->SetOrthographic(true);
        // The orthographic size is half the visible height, so one world unit covers one pixel: a
        // height of 1920 gives 960.
        tableCamera->SetOrthographicSize(static_cast<float>(height) / 2.0f);
        // With no layers and no clearing this camera leaves the frame untouched. It is there to be
        // the game camera that other code asks for.
        tableCamera->SetCullingMask(0);
        tableCamera->SetDepth(-2);
        tableCamera->SetClearMode(Engine::CameraClear::Nothing);
        gameCamera.camera = tableCamera;
        Common::KVTIGameCamera::SetInstance(&gameCamera);
        // The UI's camera, which leaves the puzzle view's layer to the view.
        Engine::Object& ui = world.CreateObject("UiCamera");
        ui.GetTransform().SetLocalPosition({0, 0, -100});
        uiCamera = &ui.Add<Engine::Camera>();
        uiCamera->SetOrthographic(true);
        uiCamera->SetOrthographicSize(static_cast<float>(height) / 2.0f);
        uiCamera->SetBackgroundColor({0.1f, 0.3f, 0.15f, 1});
        // The XOR turns off the one bit of the puzzle layer and keeps the rest.
        uiCamera->SetCullingMask(Engine::Camera::kAllLayers ^
                                 (1u << Common::KVTPuzzleProgressView::PUZZLE_LAYER));
        shell->uiRootCanvas.first->SetWorldCamera(uiCamera);

        authored = Common::KVTPuzzleAssets::FromJson(Testing::ReadAsset("puzzles/Puzzles.json"));
        options.UpdateBackgrounds(authored.backgrounds);
        options.LoadRuntimeDefinitions();
        manager.options = &options;
        // A fixed seed keeps each run's random choices the same.
        manager.random = Common::KVTRandom(7);
        for (const auto& d : authored.puzzleDescriptors) manager.puzzleDescriptors.push_back(d);
        Common::KVTDictionaryStorage store;
        // The count goes in through storage, as a saved game would bring it. It has to be loaded
        // before DoFirstUpdate, which sets up the puzzle in progress from it.
        store.SetInt(std::string(Common::KVTPuzzleManager::NUM_PUZZLES_COMPLETED_KEY), completed);
        manager.LoadMyData(store);
        manager.DoFirstUpdate();
        // Null once every puzzle is completed. Otherwise the list is cleared first, because a new
        // player's first puzzle starts with pieces already placed and a test asking for 0 must
        // really get none.
        if (auto& progress = manager.currPuzzleProgress()) {
            progress->completedPieceList.clear();
            for (int k = 0; k < earned; ++k) progress->completedPieceList.push_back(k);
        }
        auto made =
            world.GetResources().Load<Engine::ObjectTemplate>("puzzles/KVTPuzzleProgressView");
        view = world.Instantiate(*made)->Find<Common::KVTPuzzleProgressView>();
        manager.puzzleProgressView = view;
    }
    ~PuzzleScreensFixture() {
        // The instance points at a member of this object and the clock source captures this, so
        // both would dangle if they stayed set.
        Common::KVTIGameCamera::SetInstance(nullptr);
        Common::KVTDateTime::SetUtcSourceForTests({});
    }

    // The gallery as the results screen's button opens it, its tiles loaded.
    KVTPuzzleGalleryController* OpenGallery() {
        shell->ShowPuzzleGallery("PuzzleGalleryResults");
        Settle();
        // Settling finishes the opening; these two frames let the gallery load its tiles.
        Step();
        Step();
        return shell->GetShowingUI<KVTPuzzleGalleryController>();
    }
    KVTPuzzleDetailController* Detail() { return shell->GetShowingUI<KVTPuzzleDetailController>(); }
    // The background definition of authored puzzle i.
    std::shared_ptr<Common::KVTBackgroundDefinition> Background(int i) {
        // Goes through the descriptor's image id, so it does not depend on the backgrounds being
        // listed in puzzle order. An index past the authored puzzles throws.
        return options.GetBackgroundForId(authored.puzzleDescriptors.at(i)->imageCustomizationId);
    }
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        // Brings the layout up to date, so changes made since the last step are in the picture.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        auto frame = std::make_shared<Engine::Texture>(world.GetScreen().Width(),
                                                       world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(world, out);
        // Without the variable the frame is still drawn and returned, so the drawing code runs in
        // every test run.
        if (const char* dir = std::getenv("PUZZLE_SHOTS"))
            frame->SavePng(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }

    System::DateTime now{2024, 3, 5, 12, 0, 0, System::DateTimeKind::Utc};
    Engine::SceneRenderer renderer;
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    Testing::TableCamera gameCamera;
    Engine::Camera* tableCamera = nullptr;
    Engine::Camera* uiCamera = nullptr;
    Common::KVTPuzzleAssets authored;
    Testing::PuzzleGameManager gameManager;
    Testing::RecordingNotificationManager notifications;
    // Declared before manager, which keeps a pointer to it, so it is destroyed after manager.
    Common::KVTCustomizationOptions options{std::filesystem::temp_directory_path()};
    Testing::TestPuzzleManager manager;
    Common::KVTPuzzleProgressView* view = nullptr;
};

}  // namespace PuzzleScreensTest
