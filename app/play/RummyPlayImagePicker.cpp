/*
 * Sets up the image pick of a desktop run and connects the picker, its dialog, dropped files and
 * the static image handler. A request goes from the logic through the plug-in to the picker; a
 * typed or dropped path goes to the picker too, and its answer passes through the game manager
 * back to the logic. The dialog and the loading indicator share state, so the indicator is down
 * while the dialog is up. The handler's services and logic are static, so the destructor has to
 * take them out again.
 */
#include "app/play/RummyPlayImagePicker.h"

#include "app/RummyGameManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/photos/KVTAndroidImagePickerLogic.h"
#include "meta/photos/KVTImagePickerHandler.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

namespace {

using KVT::Photos::KVTImagePickerHandler;
using KVT::Platform::Android::KVTDesktopImagePicker;
using KVT::UI::KVTMessageBoxController;

// The logic's plug-in class: its Show opens the desktop picker.
class DesktopPickerPlugin : public KVT::Photos::KVTIImagePickerPlugin {
public:
    explicit DesktopPickerPlugin(KVTDesktopImagePicker& picker) : picker_(picker) {}
    void Show(const std::string& title, std::int32_t maxSize,
              const std::string& outputName) override {
        picker_.Show(title, maxSize, outputName);
    }

private:
    KVTDesktopImagePicker& picker_;
};

// The logic that owns its plug-in (the plug-in outlives no logic).
class DesktopImagePickerLogic : public KVT::Photos::KVTAndroidImagePickerLogic {
public:
    // The base is built before plugin_, so *plugin is read while the parameter still owns the
    // object. Moving the pointer afterwards does not move the object, and the reference given to
    // the base stays valid.
    DesktopImagePickerLogic(std::unique_ptr<DesktopPickerPlugin> plugin,
                            std::filesystem::path folder,
                            std::function<std::pair<int, int>()> screenSize,
                            KVT::Photos::KVTCropperMaterials materials)
        : KVTAndroidImagePickerLogic(*plugin, std::move(folder), std::move(screenSize),
                                     std::move(materials)),
          plugin_(std::move(plugin)) {}

private:
    std::unique_ptr<DesktopPickerPlugin> plugin_;
};

}  // namespace

RummyPlayImagePicker::RummyPlayImagePicker(RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
                                           Engine::Resources& resources,
                                           std::filesystem::path filesFolder, int maxTextureSize,
                                           std::function<std::pair<int, int>()> screenSize)
    : manager_(manager), ui_(ui) {
    // The plug-in answers through the game manager, as on the phone.
    picker_ = std::make_unique<KVTDesktopImagePicker>(
        filesFolder,
        KVTDesktopImagePicker::Answers{[this](const std::string& text) {
                                           // The dialog goes first, which also brings back a held
                                           // indicator before the logic hears of the picture.
                                           // After a typed path the dialog is already forgotten,
                                           // and only the indicator is left to resume.
                                           CloseDialog();
                                           manager_.OnImagePickerSucceeded(text);
                                       },
                                       [this](const std::string& message) {
                                           CloseDialog();
                                           // A pick that failed (not one the
                                           // person cancelled) says why, as a
                                           // phone's gallery does.
                                           if (message != KVTDesktopImagePicker::CANCELLED_MESSAGE)
                                               ShowFailure(message);
                                           manager_.OnImagePickerFailed(message);
                                       }});
    picker_->SetDialog([this](const std::string& title) { ShowDialog(title); });
    // A drop counts only while a pick is waiting; otherwise Choose turns it down and the path is
    // just logged.
    drops_ = Engine::DroppedFileSubscription([this](const std::string& path) {
        if (!picker_->Choose(path))
            KVT::Common::KVTLogger::Log("A file dropped while no picture is being picked: " + path);
    });
    manager.onImagePicked = [](const std::string& source, const std::string& preview) {
        KVTImagePickerHandler::imagePickerLogic().OnImagePicked(source, preview);
    };
    manager.onImagePickerFailed = [](const std::string& message) {
        KVTImagePickerHandler::imagePickerLogic().OnImagePickerFailed(message);
    };
    manager.SetAction("KVTCustomImages.DeleteAll",
                      [] { KVTImagePickerHandler::DeleteCustomImages(); });

    KVT::Photos::KVTImagePickerHandlerServices services;
    services.startLoading = [this] { return StartLoading(); };
    services.stopLoading = [this](std::uint32_t id) { StopLoading(id); };
    // Copied and not moved, because the logic created further down needs the folder as well.
    services.filesFolder = filesFolder;
    services.maxTextureSize = maxTextureSize;
    // The preview file is loaded as the game manager loads any image address.
    services.downloadImage = [&manager](
                                 const std::string& address,
                                 KVT::Photos::KVTImagePickerHandlerServices::ImageLoaded onLoaded,
                                 bool nonReadable) {
        manager.DownloadImage(address, std::move(onLoaded), nonReadable);
    };
    KVTImagePickerHandler::SetServices(std::move(services));
    // The crops render through the cropping materials of the built-in resources.
    KVT::Photos::KVTCropperMaterials materials;
    materials.load = [&resources](const std::string& name) {
        return resources.Load<Engine::Material>(name);
    };
    materials.isTablet = [&ui] { return ui.isTablet(); };
    // After every crop the resources nothing holds are let go; the crop's
    // result follows on the next frame, once that has finished.
    materials.releaseUnusedAssets = [&resources](std::function<void()> done) {
        resources.ReleaseUnused();
        KVT::Common::KVTThreadManager::ExecuteOnNextDoUpdateRegardlessOfCurrentThread(
            std::move(done));
    };
    // The plug-in keeps a reference to *picker_, so this logic must be removed from the handler
    // before the picker is destroyed.
    KVTImagePickerHandler::SetImagePickerLogic(std::make_unique<DesktopImagePickerLogic>(
        std::make_unique<DesktopPickerPlugin>(*picker_), filesFolder, std::move(screenSize),
        std::move(materials)));
}

// The body runs before the members are destroyed, so the handler lets go of the logic and of the
// services that capture this object while picker_ still exists. The delete action stays
// registered; it captures nothing of this object.
RummyPlayImagePicker::~RummyPlayImagePicker() {
    KVTImagePickerHandler::CleanupLastLoadedImage();
    KVTImagePickerHandler::SetImagePickerLogic(nullptr);
    KVTImagePickerHandler::SetServices({});
    manager_.onImagePicked = nullptr;
    manager_.onImagePickerFailed = nullptr;
}

void RummyPlayImagePicker::ShowDialog(const std::string& title) {
    using KVT::Content::KVTLocalization;
    CloseDialog();
    KVTMessageBoxController* box = ui_.CreateMessageBox();
    if (box == nullptr) return;
    dialog_ = Engine::Handle<KVTMessageBoxController>(box);
    // The button and input callbacks hold a handle instead of the raw pointer: once the box is
    // gone Get gives null, and the typed path is then read as empty.
    Engine::Handle<KVTMessageBoxController> self(box);
    box->SetTitle(title).SetMainText(DIALOG_TEXT);
    box->SetInputFieldActive(true);
    box->SetInputField(Engine::UI::InputContentType::Standard, [self](const std::string& typed) {
        if (auto* b = self.Get()) b->SetButton2Interactable(!typed.empty());
    });
    box->SetInputFieldCharacterLimit(1024);
    box->SetInputFieldText("", true);
    // The box closes itself after either button; the answer comes after.
    box->SetButton1(
        KVTLocalization::Get(KVT::Content::LocKey::KVT::CANCEL),
        [this] {
            // Forgotten before the picker answers, so that the CloseDialog reached from that
            // answer finds no box and does not dismiss the closing one again.
            dialog_ = {};
            picker_->Cancel();
        },
        KVTMessageBoxController::ButtonColor::Red);
    box->SetButton2(
        KVTLocalization::Get(KVT::Content::LocKey::KVT::OK),
        [this, self] {
            const std::string typed = self.Get() ? self.Get()->GetInputFieldText() : std::string();
            dialog_ = {};
            picker_->Choose(typed);
        },
        KVTMessageBoxController::ButtonColor::Blue);
    ui_.ShowMessageBox(*box);
    // Takes down an indicator that was started before this dialog came up; one started later is
    // held back by StartLoading itself.
    HoldLoadingUnderDialog();
}

// This box is not kept in dialog_, so CloseDialog does not dismiss it and the loading indicator is
// not held back for it.
void RummyPlayImagePicker::ShowFailure(const std::string& message) {
    using KVT::Content::KVTLocalization;
    KVTMessageBoxController* box = ui_.CreateMessageBox();
    if (box == nullptr) return;
    box->SetTitle(KVTLocalization::Get(KVT::Content::LocKey::KVT::PICK_IMAGE)).SetMainText(message);
    box->SetButton1(KVTLocalization::Get(KVT::Content::LocKey::KVT::OK), {},
                    KVTMessageBoxController::ButtonColor::Blue);
    box->SetButton2Active(false);
    ui_.ShowMessageBox(*box);
}

// dialog_ is emptied before the dismissal, so whatever runs during it already sees no dialog. The
// resume is done even without a box, because a button may have cleared dialog_ and left the
// indicator held.
void RummyPlayImagePicker::CloseDialog() {
    KVTMessageBoxController* box = dialog_.Get();
    dialog_ = {};
    if (box) ui_.DismissMessageBox(*box);
    ResumeHeldLoading();
}

// The id returned is this class's own and stays the same while the UI manager's id comes and goes.
// A first loading started under a dialog gives loadingId_ 1, loadingHeld_ true and uiLoadingId_ 0;
// when the dialog closes, uiLoadingId_ is filled in and the handler still stops 1.
std::uint32_t RummyPlayImagePicker::StartLoading() {
    // A new operation replaces the last one, as the handler's id does.
    StopLoading(loadingId_);
    loadingId_ = ++lastLoadingId_;
    if (dialog_.Get())
        loadingHeld_ = true;
    else
        uiLoadingId_ = ui_.StartLoading(nullptr, 0.1f, false, false);
    return loadingId_;
}

void RummyPlayImagePicker::StopLoading(std::uint32_t id) {
    // A replaced operation can no longer stop its successor: once a second StartLoading has
    // returned 2, StopLoading(1) changes nothing.
    if (id == 0 || id != loadingId_) return;
    loadingId_ = 0;
    // Without this, a later CloseDialog would start an indicator for work that has already ended.
    loadingHeld_ = false;
    if (uiLoadingId_ != 0) ui_.StopLoading(uiLoadingId_);
    uiLoadingId_ = 0;
}

// loadingId_ is kept, so the operation still counts as running and can be stopped by its id while
// nothing is shown.
void RummyPlayImagePicker::HoldLoadingUnderDialog() {
    if (loadingId_ == 0 || loadingHeld_) return;
    loadingHeld_ = true;
    if (uiLoadingId_ != 0) ui_.StopLoading(uiLoadingId_);
    uiLoadingId_ = 0;
}

void RummyPlayImagePicker::ResumeHeldLoading() {
    // The held flag is set only while an operation runs and is cleared when it stops, so
    // loadingId_ needs no check here.
    if (!loadingHeld_) return;
    loadingHeld_ = false;
    uiLoadingId_ = ui_.StartLoading(nullptr, 0.1f, false, false);
}

}  // namespace Rummy::App
