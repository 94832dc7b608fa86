#pragma once
// Draws the mesh of the object's MeshFilter with the renderer's material.
#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // Multiplies the mesh's vertex colours (white leaves them).
    Color GetColor() const { return colour_; }
    void SetColor(Color colour) { colour_ = colour; }

    // Data fields: those of Renderer and "color".
    static void DescribeFields(FieldTable<MeshRenderer>& t) {
        Renderer::DescribeFields(t.As<Renderer>());
        t.Field("color", &MeshRenderer::colour_);
    }

    const Mesh* GetMesh() const;
    Bounds WorldBounds() const override;
    bool AddTo(DrawList& list) const override;

private:
    Color colour_ = Color::White();
};

}  // namespace Engine
