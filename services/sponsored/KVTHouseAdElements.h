#pragma once
// One layout of the house-ad screen: the ad's picture under a button that
// leads to the advertised app, and a close button. The picture's texture is
// held by this element and released with it.
//
// Data fields: those of the layout element base, "adButton", "closeButton"
// (Button ids), "adImage" (RawImage id), "safeAreaContainer" (RectTransform id).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

class KVTHouseAdElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTHouseAdElements>& t);

    void SetCloseButtonCallback(std::function<void()> action);
    void SetOnAdButtonPressed(std::function<void()> action);
    // The picture at that resources path; none shows when it cannot be loaded.
    void SetAdImage(const std::string& path);
    // Fits the safe-area container to the device's safe area.
    void HandleScreenSizeChanged();
    void OnDestroyed() override;

    Engine::Handle<Engine::UI::Button> adButton, closeButton;
    Engine::Handle<Engine::UI::RawImage> adImage;
    Engine::Handle<Engine::UI::RectTransform> safeAreaContainer;
    std::shared_ptr<Engine::Texture> imageAsset;
    // The resources path of the picture on show (empty: none asked for).
    std::string imagePath;
};

}  // namespace KVT::UI
