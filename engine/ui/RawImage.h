#pragma once
// Draws a texture (a loaded image or a render target) in its rectangle,
// showing the part of it given by a UV rectangle. Without a texture the
// rectangle is filled with the colour.
//
// Data fields: those of Graphic, "texture" (a resource path), "uvRect"
// ([x, y, width, height] in texture coordinates, origin at the bottom left).
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class RawImage : public Graphic {
public:
    static void DescribeFields(FieldTable<RawImage>& t);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);

    void PopulateMesh(UiMeshSink& sink) const override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine::UI
