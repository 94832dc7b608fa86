#include "foundations/engine_bound/KVTUtilMeshes.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace {

namespace U = KVT::Common::KVTUtil;
using Engine::Color;
using Engine::Rect;
using Engine::Vector3;
using Engine::Vector4;

std::vector<Vector4> Uv4(std::initializer_list<std::pair<float, float>> uvs) {
    std::vector<Vector4> out;
    for (auto [u, v] : uvs) out.emplace_back(u, v, 0, 0);
    return out;
}

TEST(KVTUtilMeshesTest, SimpleQuadHasTheFixedCornerOrderAndTriangles) {
    const auto mesh = U::CreateSimpleQuadMesh(2, 3);
    EXPECT_EQ(mesh->Vertices(),
              (std::vector<Vector3>{{-1, -1.5f, 0}, {-1, 1.5f, 0}, {1, -1.5f, 0}, {1, 1.5f, 0}}));
    EXPECT_EQ(mesh->UVs(0), Uv4({{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(mesh->Normals(), std::vector<Vector3>(4, Vector3(0, 0, -1)));

    U::CreateSimpleQuadMesh(*mesh, 4, 4, Rect(0.25f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(mesh->Vertices()[3], Vector3(2, 2, 0));
    EXPECT_EQ(mesh->UVs(0), Uv4({{0.25f, 0.5f}, {0.25f, 1}, {0.5f, 0.5f}, {0.5f, 1}}));
}

TEST(KVTUtilMeshesTest, UvIndicesNameTheSetsAndOneIsRefused) {
    const auto mesh = U::CreateSimpleQuadMesh(1, 1);
    const Rect half(0, 0, 0.5f, 0.5f);
    struct Case {
        int uvIndex;
        int engineSet;
    };
    for (const Case c : {Case{2, 1}, Case{3, 2}, Case{4, 3}}) {
        U::SetQuadMeshUVs(*mesh, half, c.uvIndex);
        EXPECT_EQ(mesh->UVs(c.engineSet), Uv4({{0, 0}, {0, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}}))
            << c.uvIndex;
    }
    KVT::Testing::LogCapture log;
    for (int bad : {1, 5, -1}) U::SetQuadMeshUVs(*mesh, Rect(0, 0, 9, 9), bad);
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("Unsupported uvIndex supplied to SetQuadMeshUVs(): 1"),
              std::string::npos);
    EXPECT_EQ(mesh->UVs(0), Uv4({{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(KVTUtilMeshesTest, ColoursAndDuplicates) {
    const auto mesh = U::CreateSimpleQuadMesh(2, 2);
    mesh->SetName("card");
    U::SetQuadMeshUVs(*mesh, Rect(0, 0, 0.5f, 0.5f), 2);
    U::SetMeshVertexColors(*mesh, Color::Red());
    EXPECT_EQ(mesh->Colors(), std::vector<Color>(4, Color::Red()));
    U::SetVertexColor(*mesh, Color::Blue());
    EXPECT_EQ(mesh->Colors(), std::vector<Color>(4, Color::Blue()));
    const std::vector<Vector3> normals{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    const std::vector<Vector4> tangents{{1, 0, 0, 1}, {0, 1, 0, -1}, {0, 0, 1, 1}, {1, 1, 0, -1}};
    ASSERT_TRUE(mesh->SetNormals(normals));
    ASSERT_TRUE(mesh->SetTangents(tangents));

    const auto copy = U::DuplicateMesh(*mesh);
    EXPECT_EQ(copy->Name(), "card_copy");
    EXPECT_EQ(copy->Vertices(), mesh->Vertices());
    EXPECT_EQ(copy->Triangles(), mesh->Triangles());
    EXPECT_EQ(copy->UVs(0), mesh->UVs(0));
    EXPECT_TRUE(copy->UVs(1).empty());  // only the first set is copied
    EXPECT_EQ(copy->Colors(), mesh->Colors());
    EXPECT_EQ(copy->Normals(), normals);
    EXPECT_EQ(copy->Tangents(), tangents);
    U::SetVertexColor(*copy, Color::Green());
    EXPECT_EQ(mesh->Colors()[0], Color::Blue());
}

}  // namespace
