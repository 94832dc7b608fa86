/*
 * Sets up a complete world in which the real puzzle view can be laid out, rendered and compared
 * with its source picture. The constructor works in a needed order: clock and types, then fonts
 * and the table camera, then the manager with the authored puzzles, and the view last, since it
 * relies on all of them. Tests make a progress, hand it to the view, and compare snapshots or
 * whole frames with PictureAtCell through Near. The clock and the game camera are global and point
 * into the fixture, so the destructor removes them.
 */
#pragma once
// The puzzle view on its real template and the authored puzzles: a UI world
// with the render and puzzle types, a game camera whose world units are
// screen pixels, the puzzle manager over the authored descriptors and
// backgrounds, and a recording of the view's sounds. Renders are written as
// PNG files into PUZZLE_SHOTS when it names a folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "foundations/engine_bound/KVTIGameCamera.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "meta/puzzles/KVTPuzzleAssets.h"
#include "meta/puzzles/KVTPuzzleProgressView.h"
#include "meta/puzzles/KVTPuzzleTypes.h"
#include "meta/puzzles/tests/PuzzleTestSupport.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Testing {

// Reads the whole file under the source tree's assets folder. A file that can't be opened gives an
// empty string and no error here.
inline std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Hands out a camera it doesn't own; null until the fixture sets it.
struct TableCamera : Common::KVTIGameCamera {
    const Engine::Camera* camera = nullptr;
    const Engine::Camera* gameCamera() const override { return camera; }
};

struct PuzzleViewFixture : ControlsTest::ControlsFixture {
    explicit PuzzleViewFixture(int width = 1080, int height = 1920)
        : ControlsFixture(width, height) {
        setenv("TZ", "UTC", 1);
        tzset();
        Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
        Engine::RegisterRenderTypes(world);
        Common::RegisterPuzzleTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        // Services already installed in the world are reused, so controls and view share one set.
        // They receive a pointer to this fixture's font library.
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        // The table's camera: world units are pixels, the origin at the centre.
        Engine::Object& table = world.CreateObject("TableCamera");
        table.GetTransform().SetPosition({0, 0, -10});
        tableCamera = &table.Add<Engine::Camera>();
        tableCamera->SetOrthographic(true);
        // The orthographic size is half the visible height: 1920 / 2 = 960, so a point 100 units
        // up is 100 pixels above the centre.
        tableCamera->SetOrthographicSize(static_cast<float>(height) / 2.0f);
        tableCamera->SetCullingMask(0);
        // Drawn first and clearing nothing: the table's camera only places things.
        tableCamera->SetDepth(-1);
        tableCamera->SetClearMode(Engine::CameraClear::Nothing);
        gameCamera.camera = tableCamera;
        Common::KVTIGameCamera::SetInstance(&gameCamera);
        authored = Common::KVTPuzzleAssets::FromJson(ReadAsset("puzzles/Puzzles.json"));
        options.UpdateBackgrounds(authored.backgrounds);
        options.LoadRuntimeDefinitions();
        manager.options = &options;
        manager.random = Common::KVTRandom(7);
        for (const auto& d : authored.puzzleDescriptors) manager.puzzleDescriptors.push_back(d);
        // Loading from empty storage starts the manager with no saved progress; this comes before
        // the first update, which then works from that state.
        Common::KVTDictionaryStorage empty;
        manager.LoadMyData(empty);
        manager.DoFirstUpdate();
        auto made =
            world.GetResources().Load<Engine::ObjectTemplate>("puzzles/KVTPuzzleProgressView");
        viewObject = world.Instantiate(*made);
        view = viewObject->Find<Common::KVTPuzzleProgressView>();
        // Asks the screen at each call, so the answer follows a change of screen size. A square
        // screen counts as portrait.
        view->services.isPortrait = [this] {
            return world.GetScreen().Height() >= world.GetScreen().Width();
        };
        // Records each sound by name. A looping sound gets back a function that notes its stop in
        // `stopped`; a single sound gets an empty one, so callers must test it before calling. The
        // name is copied into a string because the view passed in may not outlive the call.
        view->services.playAudioHook = [this](std::string_view hook, bool loop) {
            sounds.emplace_back(hook);
            const std::string name(hook);
            if (!loop) return std::function<void()>();
            return std::function<void()>([this, name] { stopped.push_back(name); });
        };
    }
    ~PuzzleViewFixture() {
        Common::KVTIGameCamera::SetInstance(nullptr);
        Common::KVTDateTime::SetUtcSourceForTests({});
    }

    // The puzzle in progress with the first `earned` pieces placed.
    std::shared_ptr<Common::KVTPuzzleProgress> Progress(int puzzle, std::vector<int> earned) {
        auto p = manager.CreatePuzzleProgress();
        p->InitWithPuzzleDescriptor(authored.puzzleDescriptors.at(puzzle), false);
        // `earned` lists piece indices, not a count: {0, 5, 15} places those three pieces. The
        // list is set directly, without going through the manager's award step.
        p->completedPieceList = std::move(earned);
        return p;
    }
    Common::KVTBackgroundDefinition& Background(int puzzle) {
        return *options.GetBackgroundForId(
            authored.puzzleDescriptors.at(puzzle)->imageCustomizationId);
    }
    // The whole screen as the cameras draw it.
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        // Canvases are brought up to date first, so the frame shows the current layout.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        auto frame = std::make_shared<Engine::Texture>(world.GetScreen().Width(),
                                                       world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(world, out);
        Save(*frame, name);
        return frame;
    }
    static void Save(const Engine::Texture& t, const std::string& name) {
        // Writes nothing unless the variable is set, so ordinary runs leave no images behind.
        if (const char* dir = std::getenv("PUZZLE_SHOTS"))
            t.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
    // The picture's colour where piece k's cell centre shows it.
    Engine::Color32 PictureAtCell(int puzzle, int k) {
        const auto& d = *authored.puzzleDescriptors.at(puzzle);
        const int rows = d.puzzleShape->numPuzzlePieceRows,
                  cols = d.puzzleShape->numPuzzlePieceCols;
        // `cropSize` is the crop's height as a fraction of the picture. The width is scaled by
        // columns over rows, which for a 2 x 3 cut makes it 1.5 times as large.
        const float c = d.cropSize / rows, wide = d.cropSize * cols / rows;
        const float u = d.cropCenterPositionX - wide / 2 + c * (k % cols + 0.5f);
        // Piece rows count from the top but v grows upwards, so the row is turned round. For piece
        // 5 of a 4 x 4 cut with a centred crop of 0.9, u = 0.05 + 0.225 * 1.5 = 0.3875 and v =
        // 0.05 + 0.225 * 2.5 = 0.6125.
        const float v = d.cropCenterPositionY - d.cropSize / 2 + c * (rows - 1 - k / cols + 0.5f);
        auto picture = Background(puzzle).LoadDefaultAsset(world.GetResources());
        // Pixel rows count downwards, so v is flipped once more: 0.6125 becomes 0.3875 of the
        // height.
        return picture->GetPixel(static_cast<int>(u * picture->Width()),
                                 static_cast<int>((1 - v) * picture->Height()));
    }

    System::DateTime now{2024, 3, 5, 12, 0, 0, System::DateTimeKind::Utc};
    Engine::SceneRenderer renderer;
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    TableCamera gameCamera;
    Engine::Camera* tableCamera = nullptr;
    Common::KVTPuzzleAssets authored;
    PuzzleGameManager game;
    RecordingNotificationManager notifications;
    RecordingUIManager recordingUi;
    Common::KVTCustomizationOptions options{std::filesystem::temp_directory_path()};
    // Declared after the options and the recording managers, so it is destroyed before them.
    TestPuzzleManager manager;
    Engine::Object* viewObject = nullptr;
    // Points into the object made from the template, which belongs to the world, so the fixture
    // never deletes it.
    Common::KVTPuzzleProgressView* view = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> stopped;
};

// Each of red, green and blue may differ by up to the tolerance, inclusive; alpha is not compared.
// With 245 expected and a tolerance of 20, 225 passes and 224 fails.
inline bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace KVT::Testing
