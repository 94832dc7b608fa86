#include <gtest/gtest.h>

#include <ImfRgbaFile.h>

#include <filesystem>

#include "EngineTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTUtilImages.h"
#include "foundations/engine_bound/KVTUtilMeshes.h"
#include "foundations/engine_bound/KVTUtilSceneObjects.h"

namespace {

namespace U = KVT::Common::KVTUtil;
namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Object;

using KVTUtilImagesTest = EngineBoundTest::WorldTest;
using KVTUtilSceneObjectsTest = EngineBoundTest::WorldTest;

TEST_F(KVTUtilImagesTest, SaveOutImageUsesTheFormatsExtensionAndReportsThroughTheCallback) {
    Engine::Texture texture(4, 2);
    texture.Fill(Color32(10, 200, 30));
    texture.SetPixel(0, 0, Color32(255, 0, 0));
    std::vector<bool> results;
    auto callback = [&](bool ok) { results.push_back(ok); };

    U::SaveOutImage((folder / "card.png").string(), U::KVTImageFormats::JPG, &texture, callback);
    EXPECT_TRUE(fs::exists(folder / "card.jpg"));
    EXPECT_FALSE(fs::exists(folder / "card.png"));
    const auto jpeg = Engine::Texture::LoadFile(folder / "card.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 4);

    U::SaveOutImage((folder / "card").string(), U::KVTImageFormats::PNG, &texture, callback);
    const auto png = Engine::Texture::LoadFile(folder / "card.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->GetPixel(0, 0), Color32(255, 0, 0));
    EXPECT_EQ(png->GetPixel(3, 1), Color32(10, 200, 30));
    // Saving again replaces the file.
    texture.SetPixel(0, 0, Color32(0, 0, 255));
    U::SaveOutImage((folder / "card").string(), U::KVTImageFormats::PNG, &texture, nullptr);
    EXPECT_EQ(Engine::Texture::LoadFile(folder / "card.png")->GetPixel(0, 0), Color32(0, 0, 255));

    U::SaveOutImage((folder / "card").string(), U::KVTImageFormats::EXR, &texture, callback);
    U::SaveOutImage((folder / "card").string(), U::KVTImageFormats::PNG, nullptr, callback);
    U::SaveOutImage((folder / "missing" / "card").string(), U::KVTImageFormats::PNG, &texture,
                    callback);
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(fs::exists(folder / "card.exr"));
}

// An EXR read back with the library holds the texture's size and each
// pixel's channels as fractions of 255, rows in the texture's order; a
// folder that is missing fails and leaves nothing behind.
TEST_F(KVTUtilImagesTest, AnExrReadsBackWithTheTexturesPixels) {
    Engine::Texture texture(3, 2);
    texture.Fill(Color32(0, 0, 0, 255));
    texture.SetPixel(0, 0, Color32(255, 0, 0, 255));
    texture.SetPixel(2, 1, Color32(0, 128, 255, 64));
    bool saved = false;
    U::SaveOutImage((folder / "shot.png").string(), U::KVTImageFormats::EXR, &texture,
                    [&](bool ok) { saved = ok; });
    ASSERT_TRUE(saved);
    const fs::path exr = folder / "shot.exr";
    ASSERT_TRUE(fs::exists(exr));
    EXPECT_FALSE(fs::exists(folder / "shot.exr.partial"));
    Imf::RgbaInputFile in(exr.string().c_str());
    const Imath::Box2i window = in.dataWindow();
    const int width = window.max.x - window.min.x + 1;
    const int height = window.max.y - window.min.y + 1;
    ASSERT_EQ(width, 3);
    ASSERT_EQ(height, 2);
    std::vector<Imf::Rgba> pixels(6);
    in.setFrameBuffer(pixels.data() - window.min.x - window.min.y * width, 1, width);
    in.readPixels(window.min.y, window.max.y);
    EXPECT_FLOAT_EQ(static_cast<float>(pixels[0].r), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(pixels[0].g), 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(pixels[1].r), 0.0f);
    const Imf::Rgba& last = pixels[5];
    EXPECT_NEAR(static_cast<float>(last.g), 128.0f / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(static_cast<float>(last.b), 1.0f);
    EXPECT_NEAR(static_cast<float>(last.a), 64.0f / 255.0f, 1e-3f);

    saved = true;
    U::SaveOutImage((folder / "missing" / "shot").string(), U::KVTImageFormats::EXR, &texture,
                    [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(KVTUtilImagesTest, CameraScreenshotDrawsOnlyThatCameraAndRestoresItsTarget) {
    screen().SetSize(40, 20);
    Object& cameraObject = world.CreateObject("Camera");
    auto& camera = cameraObject.Add<Engine::Camera>();
    camera.SetOrthographicSize(10);
    camera.SetBackgroundColor(Engine::Color::Blue());
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Object& quad = world.CreateObject("Quad");
    const auto mesh = U::CreateSimpleQuadMesh(10, 10);
    U::SetMeshVertexColors(*mesh, Engine::Color::Green());
    quad.Add<Engine::MeshFilter>(mesh);
    quad.Add<Engine::MeshRenderer>();

    const fs::path file = folder / "shot.png";
    U::TakeScreenshot(camera, file.string());
    EXPECT_EQ(camera.TargetTexture(), nullptr);
    const auto shot = Engine::Texture::LoadFile(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 40);
    EXPECT_EQ(shot->Height(), 20);
    EXPECT_EQ(shot->GetPixel(20, 10), Color32(0, 255, 0));
    EXPECT_EQ(shot->GetPixel(1, 1), Color32(0, 0, 255));

    // The screen capture is the host's.
    U::TakeScreenshot((folder / "screen.png").string(), 2);
    EXPECT_EQ(log.errors.size(), 1u);
    std::vector<std::pair<std::string, int>> captures;
    KVT::Common::KVTEngineContext::SetScreenCaptureHandler([&](const std::string& f, int s) {
        captures.emplace_back(f, s);
        return true;
    });
    U::TakeScreenshot("screen.png", 2);
    KVT::Common::KVTEngineContext::SetScreenCaptureHandler(nullptr);
    EXPECT_EQ(captures, (std::vector<std::pair<std::string, int>>{{"screen.png", 2}}));
}

TEST_F(KVTUtilSceneObjectsTest, TreeWalksPathsAndActivation) {
    Object& a = world.CreateObject("A");
    Object& b = world.CreateObject("B", a);
    Object& c = world.CreateObject("C", b);
    b.SetActive(false);
    Object& d = world.CreateObject("D");
    world.CreateObject("E", d);
    d.SetActive(false);
    Engine::Scene& second = world.CreateScene("Second");
    Object& f = world.CreateObject("F", second);

    EXPECT_EQ(U::GetAllRootGameObjectsInScene(), (std::vector<Object*>{&a, &f}));
    EXPECT_EQ(U::GetAllGameObjectsInScene(), (std::vector<Object*>{&a, &b, &c, &f}));

    EXPECT_EQ(U::GetFullPath(&c), "A/B/C");
    EXPECT_EQ(U::GetFullPath(&a), "A");
    EXPECT_EQ(U::GetFullPath(nullptr), "");
    EXPECT_EQ(U::GetRootTransform(&c), &a);
    EXPECT_EQ(U::GetRootTransform(&a), &a);
    EXPECT_EQ(U::GetRootTransform(nullptr), nullptr);

    Object& gone = world.CreateObject("Gone");
    const std::vector<Engine::Handle<Object>> handles{b.GetHandle(), gone.GetHandle(),
                                                      Engine::Handle<Object>()};
    world.DestroyNow(gone);
    U::SetObjectsActive(handles, true);
    EXPECT_TRUE(b.IsActiveSelf());
    const std::vector<Object*> toShow{&d, nullptr};
    const std::vector<Object*> toHide{&f};
    U::SetActiveAndInactiveObjects(toShow, toHide, true);
    EXPECT_TRUE(d.IsActiveSelf());
    EXPECT_FALSE(f.IsActiveSelf());
}

TEST_F(KVTUtilSceneObjectsTest, NewObjectWithComponentKeepsItsWorldPlacementUnderAParent) {
    Object& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    auto& camera = U::NewGameObjectWithComponent<Engine::Camera>("Child", &parent);
    EXPECT_EQ(camera.GetObject().Name(), "Child");
    EXPECT_EQ(camera.GetObject().Parent(), &parent);
    EXPECT_TRUE(
        Engine::Vector3::Approximately(camera.GetObject().GetTransform().Position(), {0, 0, 0}));
    auto& root = U::NewGameObjectWithComponent<Engine::MeshFilter>("Root", nullptr);
    EXPECT_EQ(root.GetObject().Parent(), nullptr);

    KVT::Common::KVTEngineContext::SetWorld(nullptr);
    EXPECT_THROW(U::NewGameObjectWithComponent<Engine::MeshFilter>("X", nullptr), std::logic_error);
}

}  // namespace
