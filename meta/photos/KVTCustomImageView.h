#pragma once
// The framing screens' picture: a raw image that shows the picked picture
// through a framing (the cropping material's five properties, rendered by the
// same rule as the saved crop, at a screen-friendly size) and turns the
// person's gestures into pan and zoom amounts:
// - pointer down: onDown;
// - a drag with at most one touch down (a mouse drag counts as one):
//   onPan(delta / screen size), in pixels over pixels;
// - every frame with two or more touches: onScale((current distance -
//   previous distance) / screen DPI x 0.25) over the first two touches;
// - a mouse wheel step zooms as a pinch of WHEEL_ZOOM_STEP (desktops have
//   no pinch).
//
// Data fields: those of RawImage, "previewLongSide" (pixels of the shown
// render's longer side).
#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RawImage.h"
#include "meta/photos/KVTImagePickerRecords.h"

namespace KVT::Photos {

// Shows `picture` in `image` as the material frames it, rendered at most
// `longSide` pixels on the longer side in the image's shape; an empty
// picture clears the image.
void ShowFramedPicture(Engine::UI::RawImage& image,
                       const std::shared_ptr<const Engine::Texture>& picture,
                       const Engine::Material& material, int longSide);

class KVTCustomImageView : public Engine::UI::RawImage,
                           public Engine::UI::IPointerDownHandler,
                           public Engine::UI::IDragHandler,
                           public Engine::UI::IScrollHandler {
public:
    using OnScaleCB = std::function<void(float amount)>;
    using OnPanCB = std::function<void(Engine::Vector2 delta)>;
    using OnPointerDownCB = std::function<void()>;

    static constexpr float PINCH_FACTOR = 0.25f;
    static constexpr float WHEEL_ZOOM_STEP = 0.05f;

    static void DescribeFields(Engine::FieldTable<KVTCustomImageView>& t);

    void SetCallbacks(OnScaleCB argOnScale, OnPanCB argOnPan, OnPointerDownCB argOnDown) {
        onScale = std::move(argOnScale);
        onPan = std::move(argOnPan);
        onDown = std::move(argOnDown);
    }
    // The picture and the cropping material it is shown through.
    void SetPicture(std::shared_ptr<const Engine::Texture> argPicture);
    const std::shared_ptr<const Engine::Texture>& picture() const { return picture_; }
    Engine::Material& cropMaterial() { return material_; }
    // Renders the picture again after the material changed.
    void Refresh();
    void Clear();

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnDrag(Engine::UI::PointerEventData& data) override;
    void OnScroll(Engine::UI::PointerEventData& data) override;

    OnScaleCB onScale;
    OnPanCB onPan;
    OnPointerDownCB onDown;
    int previewLongSide = 480;

protected:
    void OnFrame() override;

private:
    std::shared_ptr<const Engine::Texture> picture_;
    Engine::Material material_{"Photos/Cropping"};
};

}  // namespace KVT::Photos
