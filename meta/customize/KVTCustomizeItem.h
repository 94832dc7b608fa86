#pragma once
// One tile of a customization grid: the picture of a definition with its
// marks (dark mode, puzzle piece, progress count, lock, drop shadow), a
// download overlay while its downloadable picture is missing or loading, or
// the photo tile that starts the custom-picture flow. A tap goes to its
// owner, except a tap that starts a download.
//
// Data fields: "targetImage" (RawImage), "targetButton" (Button),
// "ScrollToSizer" (RectTransform), "roundedNorm", "squaredNorm",
// "darkModeIcon", "puzzlePieceIcon", "lockedIcon", "dropShadow",
// "customView", "downloadIcon", "parentDownloadingOverlay" (object ids),
// "progressCountImage" (Image), "progressCountText", "lblDownloadStatus"
// (Label), "customViewAddIcon" (RawImage), "customViewAddIconRatio"
// (AspectRatioFitter), "customViewBG" (Image), "customViewBGSquare",
// "customViewBGRounded" (texture paths), "sliderDownloadProgress" (Slider),
// "newBadge" (the object id of the "new" mark of an option still to be seen).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "meta/customize/KVTCustomizationLayoutParams.h"

namespace KVT::Common {
class KVTIDownloadableDefinition;
}

namespace KVT::UI {

class KVTCustomizeItem : public Engine::Component {
public:
    using Definition = std::shared_ptr<Common::KVTResourceDefinition>;

    static void DescribeFields(Engine::FieldTable<KVTCustomizeItem>& t);

    // Shows the definition's picture `assetName` with its marks.
    virtual void LoadViewForData(Definition definition, const std::string& assetName,
                                 const CustomizationLayoutParams& layoutParams);
    // Draws the photo tile: its frame, background and optional icon.
    void LoadCreateCustomButton(const CustomizationLayoutParams& layoutParams);
    // Back to an empty tile.
    virtual void ResetView();

    const Definition& Model() const { return _model; }
    void ReplaceImageTexture(std::shared_ptr<Engine::Texture> texture, bool resetImageRect);
    void SetImageTextureColor(Engine::Color color);
    Engine::Color GetImageTextureColor() const;
    Engine::UI::RectTransform* ImageTransform() const;
    void SetRaycastTargetingEnabled(bool enabled);
    // A tap as the button reports it.
    void OnTapped();
    // The download overlay for the definition's state (none: hidden).
    void UpdateUiForDownloadState(Common::KVTIDownloadableDefinition* definition);
    void OnDownloadProgress(float progress);
    // The "new" mark; a reset hides it.
    void SetNewBadgeVisible(bool visible);
    bool IsNewBadgeVisible() const;

    Engine::Handle<Engine::UI::RawImage> targetImage;
    Engine::Handle<Engine::UI::Button> targetButton;
    Engine::Handle<Engine::UI::RectTransform> ScrollToSizer;
    Engine::Handle<Engine::Object> roundedNorm, squaredNorm;
    Engine::Handle<Engine::Object> darkModeIcon, puzzlePieceIcon, lockedIcon, dropShadow;
    Engine::Handle<Engine::UI::Image> progressCountImage;
    Engine::Handle<Engine::UI::Label> progressCountText;
    Engine::Handle<Engine::Object> customView;
    Engine::Handle<Engine::UI::RawImage> customViewAddIcon;
    Engine::Handle<Engine::UI::AspectRatioFitter> customViewAddIconRatio;
    Engine::Handle<Engine::UI::Image> customViewBG;
    Engine::ResourceHandle<Engine::Texture> customViewBGSquare, customViewBGRounded;
    Engine::Handle<Engine::Object> downloadIcon, parentDownloadingOverlay;
    Engine::Handle<Engine::UI::Label> lblDownloadStatus;
    Engine::Handle<Engine::UI::Slider> sliderDownloadProgress;
    Engine::Handle<Engine::Object> newBadge;

    std::shared_ptr<Engine::Texture> loadedImageAsset, customIconAsset;
    std::function<void(KVTCustomizeItem&)> itemClicked;
    Definition _model;
    Common::KVTIDownloadableDefinition* dlcModel = nullptr;
    bool IsLastItemInRow = false;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void StopListeningToDownload();
    void SetDownloadLabel(const char* key);

    int progressListener_ = -1;
};

// The picture `assetName` of a definition: a background's pictures lie in
// its bundle folder, a card set's in the card art folder of its layout.
std::shared_ptr<Engine::Texture> LoadCustomizationTexture(Engine::Resources& resources,
                                                          const Common::KVTResourceDefinition& d,
                                                          const std::string& assetName);
// A picture file under the resource path, with or without its extension.
bool HasPicture(const Engine::Resources& resources, const std::string& path);

}  // namespace KVT::UI
