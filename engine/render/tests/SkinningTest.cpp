// Skinned meshes, their back-to-front order and the physical camera's
// off-centre projection.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/PhysicalCamera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skinning.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(Skinning, VerticesBlendTheirBonesByWeight) {
    const std::vector<Vector3> bind{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const std::vector<Matrix4x4> skin{Matrix4x4::Translate({0, 10, 0}),
                                      Matrix4x4::Translate({0, 0, 4})};
    const std::vector<BoneWeight> weights{
        BoneWeight::Single(0),
        {{0, 1, 0, 0}, {3, 1, 0, 0}},   // weights over their total: 3/4 and 1/4
        {{7, -1, 0, 0}, {1, 1, 0, 0}},  // no bone in range: stays
    };                                  // the fourth has no weights: stays
    std::vector<Vector3> out;
    SkinVertices(bind, weights, skin, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], Vector3(1, 10, 0));
    EXPECT_TRUE(Vector3::Approximately(out[1], {1, 7.5f, 1}, 1e-5f));
    EXPECT_EQ(out[2], Vector3(1, 0, 0));
    EXPECT_EQ(out[3], Vector3(2, 0, 0));
}

TEST(Skinning, TrianglesSortFarthestFirstAndBadOnesAreDropped) {
    // Three triangles at view depths 5, 9 and 1 (the view is the world
    // moved 10 along z), and one that names a missing vertex.
    const std::vector<Vector3> p{{0, 0, -5}, {1, 0, -5}, {0, 1, -5}, {0, 0, -1}, {1, 0, -1},
                                 {0, 1, -1}, {0, 0, -9}, {1, 0, -9}, {0, 1, -9}};
    const std::vector<int> tris{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 99};
    std::vector<int> out;
    std::vector<std::pair<float, int>> scratch;
    SortTrianglesBackToFront(p, tris, Matrix4x4::Translate({0, 0, 10}), out, scratch);
    EXPECT_EQ(out, (std::vector<int>{3, 4, 5, 0, 1, 2, 6, 7, 8}));
}

TEST(PhysicalCamera, FocalLengthGivesTheFieldOfViewAndShiftMovesTheImage) {
    PhysicalCamera physical;
    physical.sensorSize = {36, 24};
    physical.focalLength = 12;  // half height 12 over 12: 90 degrees
    EXPECT_NEAR(physical.VerticalFieldOfView(), 90.0f, 1e-3f);
    physical.focalLength = 0;
    EXPECT_EQ(physical.VerticalFieldOfView(33.0f), 33.0f);
    physical.focalLength = 12;
    physical.lensShift = {0.25f, -0.5f};
    CameraSettings s;
    physical.ApplyTo(s);
    EXPECT_FALSE(s.orthographic);
    CameraProjection cam;
    cam.Update(s, {0, 0, -10}, Quaternion::Identity(), 200, 100);
    // The view moves a quarter of its width right and half its height down,
    // so the point ahead shows left of centre on the top edge.
    EXPECT_TRUE(Vector3::Approximately(cam.WorldToScreenPoint({0, 0, 0}), {50, 100, 10}, 1e-3f));
    const Vector3 back = cam.ScreenToWorldPoint({30, 80, 7});
    EXPECT_TRUE(Vector3::Approximately(cam.WorldToScreenPoint(back), {30, 80, 7}, 1e-3f));
    // The matrix agrees with the conversions.
    const Vector4 clip = cam.Projection() * Vector4(2, 1, 10, 1);
    const Vector3 screen = cam.WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR((clip.x / clip.w + 1) * 100, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 50, screen.y, 1e-2f);
}

// Two overlapping squares bound to two bones: moving a bone moves its
// square, and the farther square draws first whatever the index order.
TEST(SkinnedMeshRenderer, BonesMoveTheirVerticesAndTheNearSquareWins) {
    const fs::path root =
        fs::temp_directory_path() / ("engine-render-skinning-" + std::to_string(::getpid()));
    fs::create_directories(root);
    WorldSettings ws;
    ws.resourceRoot = root;
    ws.filesFolder = root / "data";
    {
        World world(ws);
        RegisterRenderTypes(world);
        auto target = std::make_shared<RenderTarget>(40, 40);
        Object& camObject = world.CreateObject("Camera");
        camObject.GetTransform().SetLocalPosition({0, 0, -10});
        Camera& camera = camObject.Add<Camera>();
        camera.SetOrthographicSize(20);
        camera.SetTargetTexture(target);
        camera.SetBackgroundColor(Color::Black());

        Object& figure = world.CreateObject("Figure");
        Object& near = world.CreateObject("Near", figure);
        Object& far = world.CreateObject("Far", figure);
        auto mesh = std::make_shared<Mesh>();
        // Square 0 (red) lies behind square 1 (blue) in bind pose, but is
        // listed last, and is bound to bone "Far".
        mesh->SetVertices({{-5, -5, 0},
                           {-5, 5, 0},
                           {5, 5, 0},
                           {5, -5, 0},
                           {-5, -5, 3},
                           {-5, 5, 3},
                           {5, 5, 3},
                           {5, -5, 3}});
        mesh->SetColors({Color::Blue(), Color::Blue(), Color::Blue(), Color::Blue(), Color::Red(),
                         Color::Red(), Color::Red(), Color::Red()});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
        auto& skinned = figure.Add<SkinnedMeshRenderer>();
        skinned.SetSharedMesh(mesh);
        skinned.SetBones({&near, &far}, {Matrix4x4::Identity(), Matrix4x4::Identity()});
        skinned.SetBoneWeights({BoneWeight::Single(0), BoneWeight::Single(0), BoneWeight::Single(0),
                                BoneWeight::Single(0), BoneWeight::Single(1), BoneWeight::Single(1),
                                BoneWeight::Single(1), BoneWeight::Single(1)});
        SceneRenderer renderer;
        auto frame = [&] {
            world.RunFrame(1.0 / 60);
            renderer.Render(world, target->Device());
        };
        frame();
        EXPECT_EQ(target->ReadPixel(20, 20), Color32(0, 0, 255));
        // The far bone comes in front: now red wins; its old place shows the
        // other square only where they overlapped.
        far.GetTransform().SetLocalPosition({8, 0, -6});
        frame();
        EXPECT_EQ(target->ReadPixel(26, 20), Color32(255, 0, 0));
        EXPECT_EQ(target->ReadPixel(17, 20), Color32(0, 0, 255));
        EXPECT_EQ(target->ReadPixel(36, 20), Color32(0, 0, 0));
        EXPECT_TRUE(skinned.WorldBounds().Contains({12, 0, -3}));
        // A destroyed bone leaves its vertices with the figure's root: back
        // behind the near square.
        world.DestroyNow(far);
        frame();
        EXPECT_EQ(target->ReadPixel(20, 20), Color32(0, 0, 255));
        EXPECT_EQ(target->ReadPixel(26, 20), Color32(0, 0, 0));
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

}  // namespace
}  // namespace Engine
