/*
 * Builds and edits quads on the caller's mesh, with the corner order of QUAD_VERTICES as the
 * shared rule: lower left, upper left, lower right, upper right. Texture coordinates, triangles
 * and normals all refer to that order, so changing one means checking the others.
 */
#include "foundations/engine_bound/KVTUtilMeshes.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Common::KVTUtil {

std::shared_ptr<Engine::Mesh> CreateSimpleQuadMesh(float width, float height) {
    auto mesh = std::make_shared<Engine::Mesh>();
    CreateSimpleQuadMesh(*mesh, width, height, DEFAULT_UV_RECT);
    return mesh;
}

void CreateSimpleQuadMesh(Engine::Mesh& argMesh, float width, float height,
                          const Engine::Rect& argCoordinates) {
    // Vertices come first: on a mesh without four of them the texture coordinates would be
    // refused.
    SetQuadMeshSize(argMesh, width, height);
    SetQuadMeshUVs(argMesh, argCoordinates, 0);
    argMesh.SetTriangles(std::vector<int>(QUAD_TRIANGLES.begin(), QUAD_TRIANGLES.end()));
    argMesh.SetNormals(std::vector<Engine::Vector3>(QUAD_NORMALS.begin(), QUAD_NORMALS.end()));
}

void SetQuadMeshSize(Engine::Mesh& argMesh, float argWidth, float argHeight) {
    std::vector<Engine::Vector3> vertices;
    vertices.reserve(QUAD_VERTICES.size());
    for (const Engine::Vector3& v : QUAD_VERTICES) {
        // The unit corners span -0.5 to 0.5, so width 4 and height 2 put the first corner at (-2,
        // -1, 0).
        vertices.emplace_back(v.x * argWidth, v.y * argHeight, 0.0f);
    }
    argMesh.SetVertices(std::move(vertices));
}

void SetQuadMeshUVs(Engine::Mesh& argMesh, const Engine::Rect& argCoordinates, int uvIndex) {
    // Index 1 is refused and the later ones shift down by one, so uvIndex 2 writes set 1. The
    // early return for other values leaves the mesh untouched.
    int set = -1;
    switch (uvIndex) {
        case 0:
            set = 0;
            break;
        case 2:
            set = 1;
            break;
        case 3:
            set = 2;
            break;
        case 4:
            set = 3;
            break;
        default:
            KVTLogger::LogError("Unsupported uvIndex supplied to SetQuadMeshUVs(): " +
                                ToFormatText(uvIndex));
            return;
    }
    const float xMin = argCoordinates.XMin(), xMax = argCoordinates.XMax();
    const float yMin = argCoordinates.YMin(), yMax = argCoordinates.YMax();
    const std::vector<Engine::Vector2> uvs{{xMin, yMin}, {xMin, yMax}, {xMax, yMin}, {xMax, yMax}};
    if (!argMesh.SetUVs(set, uvs)) {
        Platform::EngineLogError("SetQuadMeshUVs: the mesh has " +
                                 ToFormatText(argMesh.VertexCount()) +
                                 " vertices, not the 4 of a quad");
    }
}

void SetMeshVertexColors(Engine::Mesh& argMesh, Engine::Color argColor) {
    // The colour list takes its length from the vertices present now, so the vertices must be set
    // first.
    argMesh.SetColors(
        std::vector<Engine::Color>(static_cast<std::size_t>(argMesh.VertexCount()), argColor));
}

void SetVertexColor(Engine::Mesh& argMesh, Engine::Color argColor) {
    SetMeshVertexColors(argMesh, argColor);
}

std::shared_ptr<Engine::Mesh> DuplicateMesh(const Engine::Mesh& original) {
    auto copy = std::make_shared<Engine::Mesh>(original.Name() + "_copy");
    copy->SetVertices(original.Vertices());
    copy->SetTriangles(original.Triangles());
    // A mesh without a first set is skipped; otherwise the component count goes along with the
    // coordinates, so that the copy's set is given the same layout.
    if (const int components = original.UvComponents(0); components > 0) {
        copy->SetUVs(0, original.UVs(0), components);
    }
    copy->SetNormals(original.Normals());
    copy->SetColors(original.Colors());
    copy->SetTangents(original.Tangents());
    return copy;
}

}  // namespace KVT::Common::KVTUtil
