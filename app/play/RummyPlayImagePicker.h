#pragma once
// The custom-image pick on this desktop: the picker logic over the plug-in's
// desktop picker (a picture file dropped on the window, or a path typed in a
// small dialog), the handler's loading indicator, files folder and texture
// limit, and the route of the picker's answers through the game manager to
// the logic. Removing the data deletes the custom pictures.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "engine/backend/DroppedFiles.h"
#include "engine/core/Handle.h"
#include "platform/android/KVTDesktopImagePicker.h"

namespace KVT::UI {
class KVTMessageBoxController;
class KVTUIManager;
}  // namespace KVT::UI

namespace Engine {
class Resources;
}  // namespace Engine

namespace Rummy::App {

class RummyGameManager;

class RummyPlayImagePicker {
public:
    static constexpr const char* DIALOG_TEXT =
        "Drop a picture on this window, or type the path of a PNG or JPEG file.";

    // `screenSize` gives the screen's pixel size when a background is saved.
    // `resources` holds the cropping materials the crops render through.
    RummyPlayImagePicker(RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
                         Engine::Resources& resources, std::filesystem::path filesFolder,
                         int maxTextureSize, std::function<std::pair<int, int>()> screenSize);
    ~RummyPlayImagePicker();
    RummyPlayImagePicker(const RummyPlayImagePicker&) = delete;
    RummyPlayImagePicker& operator=(const RummyPlayImagePicker&) = delete;

    KVT::Platform::Android::KVTDesktopImagePicker& picker() { return *picker_; }

private:
    void ShowDialog(const std::string& title);
    void CloseDialog();
    // A box that says why the pick failed, over the single Okay.
    void ShowFailure(const std::string& message);
    // The handler's loading indicator. On a phone the gallery covers the app
    // while the person picks; here the dialog stands in for the gallery, so
    // the indicator (its dim, spinner and input blocker) waits while the
    // dialog is up and shows once the dialog has gone.
    std::uint32_t StartLoading();
    void StopLoading(std::uint32_t id);
    void HoldLoadingUnderDialog();
    void ResumeHeldLoading();

    RummyGameManager& manager_;
    KVT::UI::KVTUIManager& ui_;
    std::unique_ptr<KVT::Platform::Android::KVTDesktopImagePicker> picker_;
    Engine::DroppedFileSubscription drops_;
    Engine::Handle<KVT::UI::KVTMessageBoxController> dialog_;
    // The handler's operation (0 when none), the UI manager's running one
    // (0 while held back or none) and whether it is held back.
    std::uint32_t loadingId_ = 0, lastLoadingId_ = 0, uiLoadingId_ = 0;
    bool loadingHeld_ = false;
};

}  // namespace Rummy::App
