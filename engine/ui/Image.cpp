#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

void Image::DescribeFields(FieldTable<Image>& t) {
    Graphic::DescribeFields(t.As<Graphic>());
    t.Property(
         "texture", [](const Image& i) { return i.source_.texture; },
         [](Image& i, std::shared_ptr<Texture> v) {
             i.SetSource(&SpriteSource::texture, std::move(v));
         })
        .Property(
            "spriteRect", [](const Image& i) { return i.source_.rect; },
            [](Image& i, Rect v) { i.SetSource(&SpriteSource::rect, v); })
        .Property(
            "spritePixelsPerUnit", [](const Image& i) { return i.source_.pixelsPerUnit; },
            [](Image& i, float v) { i.SetSource(&SpriteSource::pixelsPerUnit, v); })
        .Property(
            "spriteBorder", [](const Image& i) { return i.source_.border; },
            [](Image& i, Vector4 v) { i.SetSource(&SpriteSource::border, v); })
        .Property("imageType", &Image::Type, &Image::SetType)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Property("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier,
                  &Image::SetPixelsPerUnitMultiplier);
}

template <typename V>
void Image::SetSource(V SpriteSource::*member, V value) {
    source_.*member = std::move(value);
    spriteDirty_ = true;
    SetLayoutDirty();
}

const std::optional<Sprite>& Image::GetSprite() const {
    if (spriteDirty_) {
        spriteDirty_ = false;
        sprite_ = source_.Build();
    }
    return sprite_;
}

void Image::SetSprite(std::optional<Sprite> sprite) {
    sprite_ = std::move(sprite);
    spriteDirty_ = false;
    source_ = SpriteSource::Of(sprite_);
    // An image places its sprite by its rectangle: a rebuilt sprite keeps the
    // centre pivot, whatever pivot the given sprite had.
    source_.pivot = Vector2{0.5f, 0.5f};
    SetLayoutDirty();
}

void Image::SetType(ImageType type) {
    type = type == ImageType::Sliced || type == ImageType::Filled ? type : ImageType::Simple;
    if (type == type_) return;
    type_ = type;
    SetLayoutDirty();
}

void Image::SetFillMethod(FillMethod method) {
    method = method == FillMethod::Vertical ? method : FillMethod::Horizontal;
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    origin = origin == 1 ? 1 : 0;
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Math::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    if (fill == fillCenter_) return;
    fillCenter_ = fill;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (preserve == preserveAspect_) return;
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    multiplier = multiplier > 0 ? multiplier : 1.0f;
    if (multiplier == ppuMultiplier_) return;
    ppuMultiplier_ = multiplier;
    SetLayoutDirty();
}

float Image::PixelsPerUnit() const {
    const std::optional<Sprite>& s = GetSprite();
    if (!s) return 1;
    float reference = 100;
    if (const Canvas* c = GetObject().FindInParents<Canvas>(true))
        reference = c->ReferencePixelsPerUnit();
    return s->PixelsPerUnit() / reference;
}

float Image::PreferredSize(int axis) const {
    const std::optional<Sprite>& s = GetSprite();
    if (!s) return 0;
    const float ppu = PixelsPerUnit() * ppuMultiplier_;
    if (type_ == ImageType::Sliced) {
        const Vector4 b = s->Border();
        return (axis == 0 ? b.x + b.z : b.y + b.w) / ppu;
    }
    return (axis == 0 ? s->TextureRect().width : s->TextureRect().height) / ppu;
}

float Image::PreferredWidth() const {
    return PreferredSize(0);
}

float Image::PreferredHeight() const {
    return PreferredSize(1);
}

Rect Image::AspectFitted(Rect r) const {
    const std::optional<Sprite>& s = GetSprite();
    if (!preserveAspect_ || !s || s->TextureRect().height <= 0 || r.height == 0) return r;
    const float spriteRatio = s->TextureRect().width / s->TextureRect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = GetRectTransform()->Pivot();
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::Quad(UiMeshSink& sink, Rect r, Rect uv) const {
    if (r.width == 0 || r.height == 0) return;
    const Color c = GetColor();
    sink.AddQuad({{r.x, r.y}, {uv.x, uv.y}, c}, {{r.x, r.YMax()}, {uv.x, uv.y + uv.height}, c},
                 {{r.XMax(), r.YMax()}, {uv.x + uv.width, uv.y + uv.height}, c},
                 {{r.XMax(), r.y}, {uv.x + uv.width, uv.y}, c});
}

void Image::Sliced(UiMeshSink& sink, Rect r) const {
    const Sprite& s = *GetSprite();
    const Vector4 border = s.Border();
    const Rect uv = s.UvRect();
    const float ppu = PixelsPerUnit() * ppuMultiplier_;
    float l = border.x / ppu, b = border.y / ppu, rr = border.z / ppu, t = border.w / ppu;
    // Borders longer than the rectangle shrink evenly.
    const float w = std::fabs(r.width), h = std::fabs(r.height);
    if (l + rr > w && l + rr > 0) {
        const float k = w / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > h && b + t > 0) {
        const float k = h / (b + t);
        b *= k;
        t *= k;
    }
    const float tw = static_cast<float>(s.GetTexture()->Width());
    const float th = static_cast<float>(s.GetTexture()->Height());
    const float xs[4] = {r.x, r.x + l, r.XMax() - rr, r.XMax()};
    const float ys[4] = {r.y, r.y + b, r.YMax() - t, r.YMax()};
    const float us[4] = {uv.x, uv.x + border.x / tw, uv.XMax() - border.z / tw, uv.XMax()};
    const float vs[4] = {uv.y, uv.y + border.y / th, uv.YMax() - border.w / th, uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            Quad(sink, Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                 Rect::MinMax(us[col], vs[row], us[col + 1], vs[row + 1]));
        }
    }
}

void Image::Filled(UiMeshSink& sink, Rect r, Rect uv) const {
    if (fillAmount_ <= 0) return;
    const float a = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = r.width * a, uw = uv.width * a;
        if (fillOrigin_ == 0) {
            r.width = w;
            uv.width = uw;
        } else {
            r.x = r.XMax() - w;
            r.width = w;
            uv.x = uv.x + uv.width - uw;
            uv.width = uw;
        }
    } else {
        const float h = r.height * a, vh = uv.height * a;
        if (fillOrigin_ == 0) {
            r.height = h;
            uv.height = vh;
        } else {
            r.y = r.YMax() - h;
            r.height = h;
            uv.y = uv.y + uv.height - vh;
            uv.height = vh;
        }
    }
    Quad(sink, r, uv);
}

void Image::PopulateMesh(UiMeshSink& sink) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const std::optional<Sprite>& s = GetSprite();
    const Rect r = rt->GetRect();
    const Rect uv = s ? s->UvRect() : Rect(0, 0, 1, 1);
    sink.SetTexture(s ? s->GetTexture() : nullptr);
    switch (type_) {
        case ImageType::Sliced: {
            const Vector4 b = s ? s->Border() : Vector4();
            if (s && s->GetTexture() && (b.x + b.y + b.z + b.w) > 0)
                Sliced(sink, r);
            else
                Quad(sink, r, uv);
            break;
        }
        case ImageType::Filled:
            Filled(sink, AspectFitted(r), uv);
            break;
        case ImageType::Simple:
        default:
            Quad(sink, AspectFitted(r), uv);
            break;
    }
}

}  // namespace Engine::UI
