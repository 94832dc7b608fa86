/*
 * Draws one textured quad over the element's rectangle. The setters mark the vertices dirty on a
 * real change, and PopulateMesh later reads the texture and UV rectangle back.
 */
#include "engine/ui/RawImage.h"

namespace Engine::UI {

void RawImage::DescribeFields(FieldTable<RawImage>& t) {
    Graphic::DescribeFields(t.As<Graphic>());
    t.Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(UiMeshSink& sink) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    // A uvRect of {0.25, 0, 0.5, 1} gives u from 0.25 to 0.75, so the middle half of the texture
    // is stretched over the whole rectangle.
    const Rect r = rt->GetRect();
    const Color c = GetColor();
    sink.SetTexture(texture_);
    const Rect uv = uvRect_;
    sink.AddQuad({{r.x, r.y}, {uv.x, uv.y}, c}, {{r.x, r.YMax()}, {uv.x, uv.y + uv.height}, c},
                 {{r.XMax(), r.YMax()}, {uv.x + uv.width, uv.y + uv.height}, c},
                 {{r.XMax(), r.y}, {uv.x + uv.width, uv.y}, c});
}

}  // namespace Engine::UI
