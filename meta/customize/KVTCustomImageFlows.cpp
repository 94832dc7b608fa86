#include "meta/customize/KVTCustomImageFlows.h"

#include <system_error>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "meta/photos/KVTCustomImagePreviewController.h"
#include "meta/photos/KVTCustomImageRepositionerController.h"
#include "meta/photos/KVTImagePickerCrop.h"
#include "meta/photos/KVTImagePickerHandler.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

using Photos::KVTCustomImagePreviewController;
using Photos::KVTCustomImageRepositionerController;
using Photos::KVTImagePickerCropParams;
using Photos::KVTImagePickerCropTransformation;
using Photos::KVTImagePickerHandler;
using Repositioner = KVTCustomImageRepositionerController;

// One flow: the picked photo and whether the flow has ended.
struct Flow {
    Photos::KVTImagePickerResults picked;
    bool ended = false;
};

Engine::Vector2 SizeOf(const Engine::Texture& texture) {
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

// The picker's work files go with the flow; the saved pictures stay.
void RemovePickedFiles(const Photos::KVTImagePickerFiles& files) {
    for (const std::string& address : {files.previewFileName, files.originalFileName}) {
        const std::filesystem::path file = KVTImagePickerHandler::PathOfAddress(address);
        if (file.empty()) continue;
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (ec) Common::KVTLogger::LogWarning("Picked picture not removed: " + ec.message());
    }
}

// Ends a flow once: the screen dismissed with its tween, the handler's
// picture released, the orientation given back where it was locked.
template <typename Screen>
std::function<void()> MakeEnd(KVTUIManager& ui, std::shared_ptr<Flow> flow,
                              Engine::Handle<Screen> screen, bool restoreOrientation) {
    return [&ui, flow, screen, restoreOrientation] {
        if (flow->ended) return;
        flow->ended = true;
        if (Screen* view = screen.Get()) ui.DismissView(view, nullptr, {}, true, true, true);
        KVTImagePickerHandler::CleanupLastLoadedImage();
        if (restoreOrientation && ui.customizationHost)
            ui.customizationHost->RestoreSupportedScreenOrientation();
        RemovePickedFiles(flow->picked.pickedFiles);
        flow->picked.previewTexture.reset();
    };
}

// The crop's answer: applied only when the pictures were written; the flow
// ends and the caller learns the result either way.
Photos::OnCustomImageCreated Finish(std::function<void()> apply, std::function<void()> end,
                                    std::function<void(bool)> onSet) {
    return [apply = std::move(apply), end = std::move(end), onSet = std::move(onSet)](bool ok) {
        if (ok && apply) apply();
        if (end) end();
        if (onSet) onSet(ok);
    };
}

Photos::KVTCustomImageScreenServices ScreenServices(KVTUIManager& ui) {
    Photos::KVTCustomImageScreenServices s;
    s.canvasSizeForOrientation = [&ui](bool portrait) {
        return ui.GetCanvasSizeForOrientation(portrait);
    };
    // The screen is locked to the orientation being framed.
    s.lockScreenOrientation = [&ui](bool portrait) {
        if (ui.customizationHost) ui.customizationHost->LockScreenToOrientation(portrait);
    };
    s.restoreScreenToSupportedOrientation = [&ui] {
        if (ui.customizationHost) ui.customizationHost->RestoreSupportedScreenOrientation();
    };
    s.showCustomImageRepositioner = [&ui] { return ShowCustomImageRepositioner(ui); };
    s.dismissRepositioner = [&ui](Repositioner& shown) {
        ui.DismissView(&shown, nullptr, {}, false, true, true);
    };
    return s;
}

}  // namespace

Repositioner* ShowCustomImageRepositioner(KVTUIManager& ui, bool animate) {
    auto* shown = ui.InstantiateEntry<Repositioner>("customImageRepositionerPath");
    if (shown) ui.ShowView(shown, nullptr, {}, animate, true);
    return shown;
}

void ShowCustomCardBackImageFlow(KVTUIManager& ui, const Photos::KVTImagePickerResults& picked,
                                 std::function<void(bool)> onSet) {
    auto flow = std::make_shared<Flow>();
    flow->picked = picked;
    KVTICustomizationHost* host = ui.customizationHost;
    Repositioner* repositioner = nullptr;
    if (host && flow->picked.previewTexture) {
        host->LockScreenToCurrentOrientation();
        repositioner = ShowCustomImageRepositioner(ui);
    }
    auto end = MakeEnd(ui, flow, Engine::Handle<Repositioner>(repositioner), host != nullptr);
    if (!repositioner) {
        end();
        if (onSet) onSet(false);
        return;
    }
    const Engine::Vector2 canvas = ui.GetCanvasSize();
    const KVTImagePickerCropTransformation bestFit =
        Photos::GetBestFitCropTransformation(canvas, SizeOf(*flow->picked.previewTexture));
    auto apply = [&ui] {
        KVTICustomizationHost* h = ui.customizationHost;
        if (!h) return;
        auto options = h->CustomizationOptions();
        const KVTCustomizationChoice current = h->CurrentCustomization();
        auto customBack = options ? options->GetCustomCardBack() : nullptr;
        if (!customBack) return;
        // Same definition, new picture: the cards are rebuilt.
        h->ChangeCardVisuals(current.cardFace, customBack, customBack == current.cardBack);
        h->SavePreferencesNow();
        h->ReportAnalyticsForVisuals();
    };
    repositioner->Configure(
        Repositioner::RepositionerType::CardBack, canvas, flow->picked.previewTexture, true,
        bestFit, bestFit,
        [flow, apply, end, onSet](const KVTImagePickerCropTransformation& t) {
            const KVTImagePickerCropParams params(flow->picked.previewTexture,
                                                  flow->picked.pickedFiles.originalFileName, t);
            KVTImagePickerHandler::CropAndSaveCustomCardBack(params, Finish(apply, end, onSet));
        },
        [end, onSet] {
            end();
            if (onSet) onSet(false);
        });
}

void ShowCustomBackgroundImageFlow(KVTUIManager& ui, const Photos::KVTImagePickerResults& picked,
                                   std::function<void(bool)> onSet) {
    auto flow = std::make_shared<Flow>();
    flow->picked = picked;
    auto* preview =
        ui.customizationHost && flow->picked.previewTexture
            ? ui.InstantiateEntry<KVTCustomImagePreviewController>("customImagePickerPreviewPath")
            : nullptr;
    auto end = MakeEnd(ui, flow, Engine::Handle<KVTCustomImagePreviewController>(preview), false);
    if (!preview) {
        end();
        if (onSet) onSet(false);
        return;
    }
    auto apply = [&ui] {
        KVTICustomizationHost* h = ui.customizationHost;
        auto options = h ? h->CustomizationOptions() : nullptr;
        if (!options || !options->GetCustomBackground()) return;
        h->ChangeBackground(options->GetCustomBackground());
        h->SavePreferencesNow();
        h->ReportAnalyticsForVisuals();
    };
    preview->SetServices(ScreenServices(ui));
    preview->Configure(
        flow->picked.previewTexture,
        [flow, apply, end, onSet](const KVTImagePickerCropTransformation& portrait,
                                  const KVTImagePickerCropTransformation& landscape) {
            const KVTImagePickerCropParams params(flow->picked.previewTexture,
                                                  flow->picked.pickedFiles.originalFileName,
                                                  portrait, landscape);
            KVTImagePickerHandler::CropAndSaveCustomBackground(params, Finish(apply, end, onSet));
        },
        [end, onSet] {
            end();
            if (onSet) onSet(false);
        });
    ui.ShowView(preview);
}

}  // namespace KVT::UI
