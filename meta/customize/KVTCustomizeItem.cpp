/*
 * Fills one grid tile from a definition, or turns it into the photo tile, and runs the tile's
 * download overlay. LoadViewForData clears the tile through ResetView, sets the marks, hooks up
 * download progress and loads the picture last, so a missing picture still leaves the marks in
 * place. Button clicks reach OnTapped, which either starts a download or hands the tile to
 * itemClicked. _model shares ownership of the definition, while dlcModel is a plain pointer to the
 * same object, used by the download methods together with progressListener_.
 */
#include "meta/customize/KVTCustomizeItem.h"

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomCardBackDefinition.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDownloadableContentManager.h"
#include "meta/customize/KVTICustomizationPictureSource.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

constexpr Engine::Rect kWholeTexture{0, 0, 1, 1};

// A handle that resolves to nothing is skipped, so a template may leave out marks it does not use.
void Show(const Engine::Handle<Engine::Object>& o, bool shown) {
    if (auto* object = o.Get()) object->SetActive(shown);
}
template <typename C>
void ShowComponent(const Engine::Handle<C>& c, bool shown) {
    if (auto* component = c.Get()) component->GetObject().SetActive(shown);
}

// Null when the game manager, its logic or the options are absent. The pointer is borrowed from
// the logic, so use it at once and do not store it.
const Common::KVTCustomizationOptions* GameOptions() {
    auto* gm = Common::KVTGameManagerBase::instance();
    Common::KVTGameLogic* logic = gm ? gm->gameLogicBase() : nullptr;
    return logic ? logic->playCustomizationOptions.get() : nullptr;
}

}  // namespace

// The order of the casts picks the source: a definition that supplies its own picture wins, then
// the player's own back, then card art, then LoadAsset for the rest. A custom back that also
// counts as a KVTCardDefinition would otherwise be looked up under cards/. The result may be null.
std::shared_ptr<Engine::Texture> LoadCustomizationTexture(Engine::Resources& resources,
                                                          const Common::KVTResourceDefinition& d,
                                                          const std::string& assetName) {
    if (const auto* own = dynamic_cast<const KVTICustomizationPictureSource*>(&d))
        return own->CustomizationPicture();
    // The player's own card back is a file of the data folder, not card art.
    if (dynamic_cast<const Common::KVTCustomCardBackDefinition*>(&d))
        return d.LoadAsset(resources, assetName);
    // Card art (faces, backs and their shadow) lies in the cards' folder of
    // the current layout's resolution.
    std::string folder;
    if (const auto* card = dynamic_cast<const Common::KVTCardDefinition*>(&d))
        folder = "cards/" + card->GetRelativeAssetBundlePath();
    else if (const auto* shadow = dynamic_cast<const Common::KVTCardShadowDefinition*>(&d))
        folder = "cards/" + shadow->GetRelativeAssetBundlePath();
    else
        // The rest know where their pictures are (a background in its
        // folder, the player's photo in the data folder, a downloaded one in
        // its cache).
        return d.LoadAsset(resources, assetName);
    const std::string path = folder + "/" + assetName;
    return HasPicture(resources, path) ? resources.Load<Engine::Texture>(path) : nullptr;
}

bool HasPicture(const Engine::Resources& resources, const std::string& path) {
    // The empty extension comes first, so a name that already carries one matches as it stands.
    // "cards/a/back" is tried bare, then with .png, .jpg and .jpeg.
    for (const char* extension : {"", ".png", ".jpg", ".jpeg"})
        if (resources.Exists(path + extension)) return true;
    return false;
}

void KVTCustomizeItem::DescribeFields(Engine::FieldTable<KVTCustomizeItem>& t) {
    using I = KVTCustomizeItem;
    // The strings are the keys in the tile's data: changing one cuts the field off from existing
    // templates, while a member can be renamed freely.
    t.Field("targetImage", &I::targetImage)
        .Field("targetButton", &I::targetButton)
        .Field("ScrollToSizer", &I::ScrollToSizer)
        .Field("roundedNorm", &I::roundedNorm)
        .Field("squaredNorm", &I::squaredNorm)
        .Field("darkModeIcon", &I::darkModeIcon)
        .Field("puzzlePieceIcon", &I::puzzlePieceIcon)
        .Field("lockedIcon", &I::lockedIcon)
        .Field("dropShadow", &I::dropShadow)
        .Field("progressCountImage", &I::progressCountImage)
        .Field("progressCountText", &I::progressCountText)
        .Field("customView", &I::customView)
        .Field("customViewAddIcon", &I::customViewAddIcon)
        .Field("customViewAddIconRatio", &I::customViewAddIconRatio)
        .Field("customViewBG", &I::customViewBG)
        .Field("customViewBGSquare", &I::customViewBGSquare)
        .Field("customViewBGRounded", &I::customViewBGRounded)
        .Field("downloadIcon", &I::downloadIcon)
        .Field("parentDownloadingOverlay", &I::parentDownloadingOverlay)
        .Field("lblDownloadStatus", &I::lblDownloadStatus)
        .Field("sliderDownloadProgress", &I::sliderDownloadProgress)
        .Field("newBadge", &I::newBadge);
}

void KVTCustomizeItem::OnStart() {
    if (auto* button = targetButton.Get()) {
        // The listener holds a handle instead of this, so a click after the tile is gone does
        // nothing.
        Engine::Handle<KVTCustomizeItem> self(this);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnTapped();
        });
    }
}

// Drops the owner's callback and the progress listener, so neither a late tap nor a late download
// report reaches a destroyed tile.
void KVTCustomizeItem::OnDestroyed() {
    itemClicked = nullptr;
    StopListeningToDownload();
    loadedImageAsset.reset();
    customIconAsset.reset();
}

void KVTCustomizeItem::LoadViewForData(Definition definition, const std::string& assetName,
                                       const CustomizationLayoutParams& layoutParams) {
    // Reset before the model is replaced: the old listener is removed through dlcModel, which
    // points to the definition _model still holds here. A null definition then leaves an empty
    // tile.
    ResetView();
    _model = std::move(definition);
    if (!_model) return;
    const Common::KVTCustomizationOptions* options = GameOptions();
    // In a row layout one definition spans several tiles, so only the last carries the icon; with
    // three columns that is the third. This class never sets IsLastItemInRow, so the owner must do
    // so before this call.
    const bool darkMode = options && options->IsDarkModeAvailable() &&
                          options->IsResourceDefinitionForDarkMode(_model.get()) &&
                          (!layoutParams.selectRow || IsLastItemInRow);
    Show(darkModeIcon, darkMode);
    Show(puzzlePieceIcon, _model->_isPuzzleUnlockOption && !_model->IsPuzzleGalleryPuzzle);
    if (_model->IsInProgress) {
        ShowComponent(progressCountImage, true);
        ShowComponent(progressCountText, true);
        if (auto* label = progressCountText.Get())
            label->SetText(std::to_string(_model->currProgressAmount) + " / " +
                           std::to_string(_model->fullProgressAmount));
    }
    Show(lockedIcon, _model->IsLocked);
    Show(dropShadow, layoutParams.selectRow);

    if (auto* dlc = dynamic_cast<Common::KVTIDownloadableDefinition*>(_model.get())) {
        dlcModel = dlc;
        // Progress matters only while the main asset is missing. A definition already downloaded
        // gets no listener, though its overlay may still ask for a tap.
        if (dlc->needsMainAssetDownload()) {
            Engine::Handle<KVTCustomizeItem> self(this);
            progressListener_ = dlc->AddDownloadProgressListener([self](float progress) {
                if (auto* item = self.Get()) item->OnDownloadProgress(progress);
            });
        }
        UpdateUiForDownloadState(dlc);
    }

    loadedImageAsset = LoadCustomizationTexture(GetWorld().GetResources(), *_model, assetName);
    if (!loadedImageAsset) {
        Common::KVTLogger::LogErrorFormat(
            "KVTCustomizeItem - Unable to load the image {0} from AssetBundlePath {1}", assetName,
            _model->assetBundleName);
        return;
    }
    auto* image = targetImage.Get();
    if (!image) return;
    image->SetTexture(loadedImageAsset);
    // The crop follows the cell's width and height and applies only to backgrounds. A cell without
    // height skips it and keeps the whole-texture rectangle from ResetView.
    if (layoutParams.cropImageForView && layoutParams.gridCellSize.y > 0)
        if (const auto* bg = dynamic_cast<const Common::KVTBackgroundDefinition*>(_model.get()))
            image->SetUvRect(bg->GetUVRectForThumbnails(layoutParams.gridCellSize.x,
                                                        layoutParams.gridCellSize.y));
}

// Lets a tile be reused without showing marks of its last option. It leaves _model, itemClicked,
// IsLastItemInRow and the picture's colour as they are.
void KVTCustomizeItem::ResetView() {
    StopListeningToDownload();
    dlcModel = nullptr;
    loadedImageAsset.reset();
    customIconAsset.reset();
    if (auto* image = targetImage.Get()) {
        image->SetTexture(nullptr);  // drawn plain white
        image->SetUvRect(kWholeTexture);
        // The photo tile switches this object off, so it has to come back on for the next
        // definition.
        image->GetObject().SetActive(true);
    }
    if (auto* icon = customViewAddIcon.Get()) icon->SetTexture(nullptr);
    Show(customView, false);
    Show(roundedNorm, false);
    Show(squaredNorm, false);
    Show(darkModeIcon, false);
    Show(puzzlePieceIcon, false);
    Show(lockedIcon, false);
    Show(downloadIcon, false);
    Show(parentDownloadingOverlay, false);
    ShowComponent(progressCountImage, false);
    ShowComponent(progressCountText, false);
    Show(dropShadow, false);
    Show(newBadge, false);
}

void KVTCustomizeItem::SetNewBadgeVisible(bool visible) {
    Show(newBadge, visible);
    if (!visible) return;
    if (Engine::Object* badge = newBadge.Get())
        if (auto* label = badge->FindInChildren<Engine::UI::Label>(true))
            label->SetText(KVTUIControlsHost::Text("DEFAULT_BADGE_TEXT"));
}

bool KVTCustomizeItem::IsNewBadgeVisible() const {
    const Engine::Object* badge = newBadge.Get();
    return badge && badge->IsActiveSelf();
}

// Model() is empty after this, so a search for a tile by its definition's id has to skip the photo
// tile, as the picker controller's OnItemSelected does.
void KVTCustomizeItem::LoadCreateCustomButton(const CustomizationLayoutParams& layoutParams) {
    _model.reset();
    const bool rounded = layoutParams.roundedItems;
    ResetView();
    Show(roundedNorm, rounded);
    Show(squaredNorm, !rounded);
    if (auto* bg = customViewBG.Get()) {
        const auto& sprite = rounded ? customViewBGRounded : customViewBGSquare;
        if (sprite) bg->SetSprite(Engine::Sprite::FromTexture(sprite));
    }
    ShowComponent(targetImage, false);
    Show(customView, true);
    auto* icon = customViewAddIcon.Get();
    if (!icon) return;
    auto& resources = GetWorld().GetResources();
    // ResetView emptied customIconAsset, so an unset or missing graphic leaves it null and the
    // tile is drawn without an icon.
    if (!layoutParams.customAddGraphic.empty() &&
        HasPicture(resources, layoutParams.customAddGraphic))
        customIconAsset = resources.Load<Engine::Texture>(layoutParams.customAddGraphic);
    if (!customIconAsset) {
        icon->GetObject().SetActive(false);
        return;
    }
    icon->SetTexture(customIconAsset);
    // Width over height, with the casts keeping the fraction: 200 by 100 gives 2.0 and 100 by 200
    // gives 0.5. A height of zero is skipped, as it cannot be divided by.
    if (auto* fitter = customViewAddIconRatio.Get(); fitter && customIconAsset->Height() > 0)
        fitter->SetAspectRatio(static_cast<float>(customIconAsset->Width()) /
                               static_cast<float>(customIconAsset->Height()));
    icon->GetObject().SetActive(true);
}

// loadedImageAsset is left alone and still holds the texture loaded for the definition. Without
// resetImageRect, an earlier crop also applies to the new texture.
void KVTCustomizeItem::ReplaceImageTexture(std::shared_ptr<Engine::Texture> texture,
                                           bool resetImageRect) {
    auto* image = targetImage.Get();
    if (!image) return;
    image->SetTexture(std::move(texture));
    if (resetImageRect) image->SetUvRect(kWholeTexture);
}

void KVTCustomizeItem::SetImageTextureColor(Engine::Color color) {
    if (auto* image = targetImage.Get()) image->SetColor(color);
}

Engine::Color KVTCustomizeItem::GetImageTextureColor() const {
    const auto* image = targetImage.Get();
    return image ? image->GetColor() : Engine::Color::White();
}

Engine::UI::RectTransform* KVTCustomizeItem::ImageTransform() const {
    const auto* image = targetImage.Get();
    return image ? Engine::UI::RectTransform::Of(image->GetObject()) : nullptr;
}

// Covers the picture and the graphic on the button's own object, since either one could catch the
// pointer.
void KVTCustomizeItem::SetRaycastTargetingEnabled(bool enabled) {
    if (auto* image = targetImage.Get()) image->SetRaycastTarget(enabled);
    if (auto* button = targetButton.Get()) {
        if (auto* graphic = button->GetObject().Find<Engine::UI::Graphic>())
            graphic->SetRaycastTarget(enabled);
        button->SetInteractable(enabled);
    }
}

void KVTCustomizeItem::OnTapped() {
    if (dlcModel && dlcModel->needsMainAssetDownload()) {
        if (dlcModel->isDownloading()) return;
        if (auto* manager = Common::KVTIDownloadableContentManager::instance())
            manager->StartDownload(*dlcModel);
        Show(parentDownloadingOverlay, true);
        // Zeroed before the overlay is redrawn, so the slider does not appear with an earlier
        // download's value.
        if (auto* slider = sliderDownloadProgress.Get()) slider->SetValue(0.0f);
        UpdateUiForDownloadState(dlcModel);
        return;
    }
    if (itemClicked) itemClicked(*this);
}

void KVTCustomizeItem::SetDownloadLabel(const char* key) {
    if (auto* label = lblDownloadStatus.Get()) label->SetText(KVTUIControlsHost::Text(key));
}

// Nothing to fetch and no tap wanted hides the overlay; nothing to fetch but shouldShowTapToView
// gives the tap-to-use text without a slider. With the asset still to fetch, the slider shows
// while downloading and the icon while waiting, never both.
void KVTCustomizeItem::UpdateUiForDownloadState(Common::KVTIDownloadableDefinition* definition) {
    Show(downloadIcon, false);
    if (!definition ||
        (!definition->needsMainAssetDownload() && !definition->shouldShowTapToView())) {
        Show(parentDownloadingOverlay, false);
        return;
    }
    Show(parentDownloadingOverlay, true);
    if (!definition->needsMainAssetDownload()) {
        SetDownloadLabel("CUSTOMIZATION_TAP_TO_USE");
        ShowComponent(sliderDownloadProgress, false);
        return;
    }
    const bool downloading = definition->isDownloading();
    ShowComponent(sliderDownloadProgress, downloading);
    Show(downloadIcon, !downloading);
    SetDownloadLabel(downloading ? "CUSTOMIZATION_DOWNLOADING" : "CUSTOMIZATION_TAP_TO_DOWNLOAD");
}

void KVTCustomizeItem::OnDownloadProgress(float progress) {
    // Values from 0.99 up count as the end, so a float that stops just short of 1 still finishes:
    // 0.5 only moves the slider, 0.995 goes on to the checks below.
    if (progress < 0.99f) {
        if (auto* slider = sliderDownloadProgress.Get()) slider->SetValue(progress);
        return;
    }
    // Progress has ended but the asset is still missing, so the overlay returns to the
    // definition's real state instead of offering it for use.
    if (dlcModel && dlcModel->needsMainAssetDownload()) {
        UpdateUiForDownloadState(dlcModel);
        return;
    }
    SetDownloadLabel("CUSTOMIZATION_TAP_TO_USE");
    Show(downloadIcon, false);
    ShowComponent(sliderDownloadProgress, false);
}

// An id of -1 means no listener, so repeated calls do nothing more. dlcModel is kept; ResetView
// clears it afterwards.
void KVTCustomizeItem::StopListeningToDownload() {
    if (dlcModel && progressListener_ >= 0)
        dlcModel->RemoveDownloadProgressListener(progressListener_);
    progressListener_ = -1;
}

}  // namespace KVT::UI
