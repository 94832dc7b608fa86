#pragma once
// The quads of laid-out text, ready for a draw list: positions in the label's
// units (y up, z 0), UVs (v up), colours, and triangles in batches of one
// texture each, in drawing order. Indices count from each batch's first
// vertex, so a batch goes to DrawList::AddGeometry as spans of its own
// vertices and indices. Buffers keep their capacity between builds.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Texture;
}

namespace Engine::Text {

struct TextMeshBatch {
    std::shared_ptr<const Texture> texture;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct TextMesh {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;
    std::vector<TextMeshBatch> batches;
    // The atlas generation the glyph UVs belong to (see GlyphAtlas).
    std::uint64_t atlasGeneration = 0;

    void Clear() {
        positions.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
        batches.clear();
    }
    std::size_t QuadCount() const { return positions.size() / 4; }
};

}  // namespace Engine::Text
