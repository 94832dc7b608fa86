/*
 * Draws the picked picture as its cropping material frames it, and turns touches, drags and wheel
 * steps into pan and zoom amounts. SetPicture and Refresh both render a new texture through
 * ShowFramedPicture, so a change to the material shows only after Refresh. Gestures change neither
 * the picture nor the material here; they only go out through the callbacks, and an unset callback
 * drops its gesture.
 */
#include "meta/photos/KVTCustomImageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "meta/photos/KVTImagePickerCrop.h"

namespace KVT::Photos {

void ShowFramedPicture(Engine::UI::RawImage& image,
                       const std::shared_ptr<const Engine::Texture>& picture,
                       const Engine::Material& material, int longSide) {
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) {
        image.SetTexture(nullptr);
        return;
    }
    Engine::Vector2 shape{static_cast<float>(picture->Width()),
                          static_cast<float>(picture->Height())};
    if (auto* rect = Engine::UI::RectTransform::Of(image.GetObject())) {
        // A rect without a positive size gives way to the picture's own shape, which also keeps
        // the division below away from zero.
        const Engine::Vector2 size = rect->Size();
        if (size.x > 0 && size.y > 0) shape = size;
    }
    // The longer side becomes longSide, but no less than 16: a 300 x 200 rect with 480 gives scale
    // 1.6 and a 480 x 320 render. The lower bound of 1 keeps a very thin shape from rounding to
    // zero pixels, for which CreateCustomImage returns null.
    const float side = static_cast<float>(std::max(16, longSide));
    const float scale = side / std::max(shape.x, shape.y);
    const int width = std::max(1, static_cast<int>(std::lround(shape.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(shape.y * scale)));
    std::shared_ptr<Engine::Texture> shown =
        CreateCustomImage(*picture, &material, width, height, false);
    image.SetTexture(std::move(shown));
}

void KVTCustomImageView::DescribeFields(Engine::FieldTable<KVTCustomImageView>& t) {
    auto base = t.As<Engine::UI::RawImage>();
    Engine::UI::RawImage::DescribeFields(base);
    t.Field("previewLongSide", &KVTCustomImageView::previewLongSide);
}

void KVTCustomImageView::SetPicture(std::shared_ptr<const Engine::Texture> argPicture) {
    picture_ = std::move(argPicture);
    Refresh();
}

void KVTCustomImageView::Refresh() {
    ShowFramedPicture(*this, picture_, material_, previewLongSide);
}

// The material keeps its framing, so the next SetPicture shows through it unless it is rewritten
// first.
void KVTCustomImageView::Clear() {
    picture_.reset();
    SetTexture(nullptr);
}

void KVTCustomImageView::OnPointerDown(Engine::UI::PointerEventData&) {
    if (onDown) onDown();
}

void KVTCustomImageView::OnDrag(Engine::UI::PointerEventData& data) {
    const Engine::Input& input = GetWorld().GetInput();
    // With two touches down OnFrame reads a pinch, so the same fingers must not pan as well.
    if (input.TouchCount() > 1 || !onPan) return;
    const auto& screen = GetWorld().GetScreen();
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    onPan({data.delta.x / static_cast<float>(screen.Width()),
           data.delta.y / static_cast<float>(screen.Height())});
}

void KVTCustomImageView::OnScroll(Engine::UI::PointerEventData& data) {
    if (onScale && data.scrollDelta.y != 0) onScale(data.scrollDelta.y * WHEEL_ZOOM_STEP);
}

void KVTCustomImageView::OnFrame() {
    Engine::UI::RawImage::OnFrame();
    const Engine::Input& input = GetWorld().GetInput();
    if (input.TouchCount() < 2 || !onScale) return;
    const Engine::Touch& a = input.GetTouch(0);
    const Engine::Touch& b = input.GetTouch(1);
    // Position less delta is where a touch was before: fingers now 200 pixels apart that were 100
    // apart give, at 400 DPI, 100 / 400 x 0.25 = 0.0625. Closing fingers give a negative amount.
    const float previous =
        std::hypot((a.x - a.deltaX) - (b.x - b.deltaX), (a.y - a.deltaY) - (b.y - b.deltaY));
    const float current = std::hypot(a.x - b.x, a.y - b.y);
    const float dpi = Common::KVTUtil::GetScreenDPI();
    // A zero DPI would make every pinch infinite: no zoom then.
    if (!(dpi > 0) || current == previous) return;
    onScale((current - previous) / dpi * PINCH_FACTOR);
}

}  // namespace KVT::Photos
