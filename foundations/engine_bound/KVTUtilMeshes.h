#pragma once
// The mesh family of KVTUtil: the textured rectangles (quads) that cards,
// shadows, stack backgrounds and hint glows are drawn with, and the mesh
// utilities around them. A quad is centred on the origin in the xy plane and
// faces a camera that looks along +z. Main thread only.
#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Mesh;
class Renderer;
}  // namespace Engine

namespace KVT::Common::KVTUtil {

inline constexpr std::array<Engine::Vector3, 4> QUAD_VERTICES{
    Engine::Vector3{-0.5f, -0.5f, 0.0f}, Engine::Vector3{-0.5f, 0.5f, 0.0f},
    Engine::Vector3{0.5f, -0.5f, 0.0f}, Engine::Vector3{0.5f, 0.5f, 0.0f}};
inline constexpr std::array<int, 6> QUAD_TRIANGLES{0, 1, 2, 3, 2, 1};
inline constexpr std::array<Engine::Vector3, 4> QUAD_NORMALS{
    Engine::Vector3{0, 0, -1}, Engine::Vector3{0, 0, -1}, Engine::Vector3{0, 0, -1},
    Engine::Vector3{0, 0, -1}};
// The whole texture.
inline constexpr Engine::Rect DEFAULT_UV_RECT{0, 0, 1, 1};

// A new quad of the size showing the whole texture.
std::shared_ptr<Engine::Mesh> CreateSimpleQuadMesh(float width, float height);
// Makes the mesh a quad of the size showing the given part of the texture,
// with the quad normals.
void CreateSimpleQuadMesh(Engine::Mesh& argMesh, float width, float height,
                          const Engine::Rect& argCoordinates);
// The four quad corners scaled to the size.
void SetQuadMeshSize(Engine::Mesh& argMesh, float argWidth, float argHeight);
// The rectangle's corners as texture coordinates of the quad, for uvIndex 0
// (the first set) or 2, 3, 4 (the second to fourth); any other index is
// logged as an error and changes nothing.
void SetQuadMeshUVs(Engine::Mesh& argMesh, const Engine::Rect& argCoordinates, int uvIndex);
// One colour on every vertex (the two are the same operation).
void SetMeshVertexColors(Engine::Mesh& argMesh, Engine::Color argColor);
void SetVertexColor(Engine::Mesh& argMesh, Engine::Color argColor);
// A copy of the vertices, triangles, first texture-coordinate set, normals,
// colours and tangents, named after the original with "_copy"; the other
// texture-coordinate sets are not copied.
std::shared_ptr<Engine::Mesh> DuplicateMesh(const Engine::Mesh& original);
// Flat 2D drawing needs no probes or shadows; the engine's renderers have
// none, so there is nothing to switch off.
inline void SetSimpleMeshRendererSettings(Engine::Renderer& /*argRenderer*/) {}

}  // namespace KVT::Common::KVTUtil
