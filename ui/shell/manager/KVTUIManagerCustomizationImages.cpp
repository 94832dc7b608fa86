// The player's photo as a card back (placed with the repositioner) or as a
// background (previewed in both orientations). The picked photo's temporary
// copy is removed whenever the screen closes; the table changes only when
// the crop was saved, and the caller learns whether it was.
#include <filesystem>
#include <system_error>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomBackgroundDefinition.h"
#include "game/base/customization/KVTCustomCardBackDefinition.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/screens/KVTCustomImagePickerPreviewController.h"
#include "ui/shell/screens/KVTCustomImageRepositionerController.h"

namespace KVT::UI {

namespace {

using Repositioner = KVTCustomImageRepositionerController;

// One custom-image flow: the picked photo and whether the flow has closed.
struct CustomImageFlow {
    // Shared by the closures of one flow: the save step reads the texture and the file path from
    // here, and the dismissal releases the one and deletes the other.
    KVTImagePickerResults picked;
    // Set by the first dismissal, so that a later one neither dismisses the view again nor
    // restores the orientation twice.
    bool closed = false;
};

// An empty path means there is no copy. The error_code overload does not throw for a file that
// cannot be deleted, so that costs a warning and the screen still closes; a file already gone is
// not an error and logs nothing.
void RemovePreviewFile(const std::filesystem::path& file) {
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) Common::KVTLogger::LogWarning("Picked image copy not removed: " + ec.message());
}

Engine::Vector2 SizeOf(const Engine::Texture& texture) {
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

// A photo the picker could not decode is read from its copy; none when that
// fails too (the copy is then removed).
bool EnsureDecoded(KVTImagePickerResults& picked) {
    if (picked.previewTexture) return true;
    if (picked.previewFile.empty()) return false;
    picked = LoadImagePickerResults(picked.previewFile);
    return static_cast<bool>(picked.previewTexture);
}

// Closes the screen once: dismissed with its tween (the photo released when
// that ends), the orientation given back where it was locked, the copy removed.
template <typename Screen>
std::function<void()> MakeDismissal(KVTUIManager& ui, std::shared_ptr<CustomImageFlow> flow,
                                    Engine::Handle<Screen> screen, bool restoreOrientation) {
    // The manager is held by reference, so the closure must not run after the manager is gone. The
    // screen is held by handle because it may be destroyed before the closure runs.
    return [&ui, flow, screen, restoreOrientation] {
        if (flow->closed) return;
        flow->closed = true;
        // With a live view the texture lasts until the tween ends, as the view may still draw it;
        // without one there is no tween to wait for and it is released at once.
        if (Screen* view = screen.Get())
            ui.DismissView(
                view, nullptr, [flow] { flow->picked.previewTexture.reset(); }, true, true, true);
        else
            flow->picked.previewTexture.reset();
        if (restoreOrientation && ui.customizationHost)
            ui.customizationHost->RestoreSupportedScreenOrientation();
        RemovePreviewFile(flow->picked.previewFile);
    };
}

// An empty path covers no options, no definition under the id and a definition of another type.
// dynamic_cast of a null pointer gives null, so the missing cases need no test of their own.
std::filesystem::path CustomCardBackFile(const KVTICustomizationHost& host) {
    auto options = host.CustomizationOptions();
    // By id: the definition counts as active only once its file exists.
    auto back =
        options
            ? options->GetCardBackForId(Common::KVTCustomCardBackDefinition::CUSTOM_CARD_BACK_ID)
            : nullptr;
    auto* custom = dynamic_cast<const Common::KVTCustomCardBackDefinition*>(back.get());
    return custom ? custom->GetCustomCardBackFilePath() : std::filesystem::path();
}

// The pointer does not own the definition, so the save step fetches it afresh and uses it at once
// instead of keeping it.
const Common::KVTCustomBackgroundDefinition* CustomBackground(const KVTICustomizationHost& host) {
    auto options = host.CustomizationOptions();
    auto background = options ? options->GetBackgroundForId(
                                    Common::KVTCustomBackgroundDefinition::CUSTOM_BACKGROUND_ID)
                              : nullptr;
    return dynamic_cast<const Common::KVTCustomBackgroundDefinition*>(background.get());
}

}  // namespace

// The view goes on the stack before it has a photo, so a caller checks for null and then
// configures it directly.
KVTCustomImageRepositionerController* KVTUIManager::ShowCustomImageRepositioner(bool argAnimate) {
    auto* repositioner = InstantiateEntry<Repositioner>("customImageRepositionerPath");
    if (repositioner) ShowView(repositioner, nullptr, {}, argAnimate, true);
    return repositioner;
}

KVTCustomImageRepositionerController* KVTUIManager::ShowCustomCardBackImagePreview(
    KVTImagePickerResults results, std::function<void(bool)> onSet) {
    auto flow = std::make_shared<CustomImageFlow>();
    flow->picked = std::move(results);
    // The host is tested first, so nothing is decoded without one. There is no screen or
    // orientation lock to undo yet.
    if (!customizationHost || !EnsureDecoded(flow->picked)) {
        RemovePreviewFile(flow->picked.previewFile);
        if (onSet) onSet(false);
        return nullptr;
    }
    // Locked before the canvas is measured below: the best fit, the starting size and the save
    // share that one size, and a rotation in between would make it wrong for the screen.
    customizationHost->LockScreenToCurrentOrientation();
    Repositioner* repositioner = ShowCustomImageRepositioner(false);
    // Made before the null check so that the failure path can use it too: with an empty handle it
    // skips the tween but still does the rest of the clean-up.
    auto dismiss = MakeDismissal(*this, flow, Engine::Handle<Repositioner>(repositioner), true);
    if (!repositioner) {
        dismiss();
        if (onSet) onSet(false);
        return nullptr;
    }
    const Engine::Vector2 canvas = GetCanvasSize();
    const KVTCropTransformation bestFit =
        GetBestFitCropTransformation(SizeOf(*flow->picked.previewTexture), canvas);
    Repositioner::Config config;
    config.mode = Repositioner::RepositionerType::CardBack;
    config.startingSize = canvas;
    config.previewTexture = flow->picked.previewTexture;
    config.showFirstUseHint = true;
    config.initial = config.working = bestFit;
    config.onCancel = dismiss;
    config.onDone = [this, flow, dismiss, canvas, onSet](const KVTCropTransformation& t) {
        KVTCustomImageSteps steps;
        // Needs both the texture and the picked copy, so it must run before the dismissal takes
        // them away.
        steps.cropAndSave = [this, flow, canvas, t] {
            // The target is looked up when saving, and an empty path makes the step return false
            // without cropping.
            const auto file = customizationHost ? CustomCardBackFile(*customizationHost)
                                                : std::filesystem::path();
            return !file.empty() &&
                   CropAndSaveCustomCardBack(flow->picked.previewTexture.get(),
                                             flow->picked.previewFile, t, canvas, file);
        };
        steps.applySaved = [this] {
            KVTICustomizationHost* host = customizationHost;
            auto options = host->CustomizationOptions();
            // Read before the change: the card face is passed on as it was, and the back in use
            // decides the last argument, true if the custom back was already chosen and false if
            // another was.
            const KVTCustomizationChoice current = host->CurrentCustomization();
            auto customBack = options->GetCustomCardBack();
            // Same definition, new picture: the cards are rebuilt.
            host->ChangeCardVisuals(current.cardFace, customBack, customBack == current.cardBack);
            host->SavePreferencesNow();
            host->ReportAnalyticsForVisuals();
        };
        steps.dismiss = dismiss;
        steps.onSet = onSet;
        FinishCustomImage(steps);
    };
    repositioner->Configure(std::move(config));
    return repositioner;
}

KVTCustomImagePickerPreviewController* KVTUIManager::ShowCustomBackgroundImagePreview(
    KVTImagePickerResults results, std::function<void(bool)> onSet) {
    auto flow = std::make_shared<CustomImageFlow>();
    flow->picked = std::move(results);
    // Null here stands for three failures: no host, no readable photo or no template.
    auto* preview = customizationHost && EnsureDecoded(flow->picked)
                        ? InstantiateEntry<KVTCustomImagePickerPreviewController>(
                              "customImagePickerPreviewPath")
                        : nullptr;
    if (!preview) {
        // No dismissal closure exists yet, so its clean-up is done by hand.
        flow->closed = true;
        flow->picked.previewTexture.reset();
        RemovePreviewFile(flow->picked.previewFile);
        if (onSet) onSet(false);
        return nullptr;
    }
    // False because this flow never locks the orientation.
    auto dismiss = MakeDismissal(
        *this, flow, Engine::Handle<KVTCustomImagePickerPreviewController>(preview), false);
    // The canvas shape differs by orientation, so each gets its own crop: areas of 1080 by 1920
    // and 1920 by 1080 need two fits of the same photo.
    const Engine::Vector2 portraitArea = GetCanvasSizeForOrientation(true);
    const Engine::Vector2 landscapeArea = GetCanvasSizeForOrientation(false);
    const Engine::Vector2 imageSize = SizeOf(*flow->picked.previewTexture);
    auto onPreview = [this, flow, dismiss, onSet, portraitArea, landscapeArea](
                         const KVTCropTransformation& portrait,
                         const KVTCropTransformation& landscape) {
        KVTCustomImageSteps steps;
        // Each crop travels with the area it was made against and its own file name; pairing the
        // portrait crop with the landscape area would cut out the wrong part.
        steps.cropAndSave = [this, flow, portrait, landscape, portraitArea, landscapeArea] {
            const auto* custom = customizationHost ? CustomBackground(*customizationHost) : nullptr;
            return custom && CropAndSaveCustomBackground(
                                 flow->picked.previewTexture.get(), flow->picked.previewFile,
                                 {portrait, portraitArea, custom->GetPortraitName()},
                                 {landscape, landscapeArea, custom->GetLandscapeName()});
        };
        steps.applySaved = [this] {
            KVTICustomizationHost* host = customizationHost;
            host->ChangeBackground(host->CustomizationOptions()->GetCustomBackground());
            host->SavePreferencesNow();
            host->ReportAnalyticsForVisuals();
        };
        steps.dismiss = dismiss;
        steps.onSet = onSet;
        FinishCustomImage(steps);
    };
    preview->Configure(
        flow->picked.previewTexture, GetBestFitCropTransformation(imageSize, portraitArea),
        GetBestFitCropTransformation(imageSize, landscapeArea), std::move(onPreview), dismiss);
    // Repositioning places the photo for the orientation the screen is in now.
    Engine::Handle<KVTCustomImagePickerPreviewController> previewHandle = preview;
    preview->SetRepositionAction([this, flow, previewHandle] {
        KVTCustomImagePickerPreviewController* shown = previewHandle.Get();
        Repositioner* repositioner = shown ? ShowCustomImageRepositioner() : nullptr;
        if (!repositioner) return;
        // Fixed when the repositioner opens, so the result goes to the crop that was opened even
        // if the screen turns meanwhile.
        const bool portrait = isPortrait();
        Engine::Handle<Repositioner> handle = repositioner;
        // Closes the repositioner alone: the preview and the shared photo stay, so cancelling here
        // does not end the flow.
        auto close = [this, handle] {
            if (auto* r = handle.Get()) DismissView(r, nullptr, {}, true, true, true);
        };
        Repositioner::Config config;
        config.mode = Repositioner::RepositionerType::Background;
        config.startingSize = GetCanvasSizeForOrientation(portrait);
        config.previewTexture = flow->picked.previewTexture;
        // Starts from the crop the preview holds now, not from the best fit, so a second
        // repositioning goes on from the first.
        config.initial = config.working = portrait ? shown->portrait : shown->landscape;
        config.onCancel = close;
        config.onDone = [previewHandle, portrait, close](const KVTCropTransformation& t) {
            // The conditional picks which of the preview's two crops is assigned. If the preview
            // has gone the new crop is dropped, but the repositioner still closes.
            if (auto* p = previewHandle.Get()) (portrait ? p->portrait : p->landscape) = t;
            close();
        };
        repositioner->Configure(std::move(config));
    });
    ShowView(preview);
    return preview;
}

}  // namespace KVT::UI
