#pragma once
// The desktop form of the plug-in's picture picker (KVTImagePicker). `Show`
// starts a pick and asks the app to offer its small dialog (a path typed in
// a field); the person answers by dropping a picture file on the window or
// typing its path, or cancels. The chosen file is read within the limits
// (KVTPictureFile), shrunk to the pick's largest size and written into the
// files folder: the source as the output name and a preview beside it. Every
// Show gets exactly one answer, on the thread that chose (the main thread):
// the success text "source,-,preview" or a failure message. A newer Show
// ends the pending one with a failure; a choice while no pick is pending is
// ignored. Nothing is written for a refused file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/imagepicker/KVTPictureFile.h"

namespace KVT::Platform::Android {

class KVTDesktopImagePicker {
public:
    static constexpr const char* CANCELLED_MESSAGE = "Image selection was cancelled.";
    static constexpr const char* PREVIEW_PREFIX = "preview_";

    struct Answers {
        std::function<void(const std::string& sourceAndPreview)> onSucceeded;
        std::function<void(const std::string& message)> onFailed;
    };

    KVTDesktopImagePicker(std::filesystem::path filesFolder, Answers answers,
                          KVTPictureLimits limits = {});

    // The app's dialog: shown at each Show with its title.
    void SetDialog(std::function<void(const std::string& title)> show) {
        showDialog_ = std::move(show);
    }

    void Show(const std::string& title, std::int32_t maxSize, const std::string& outputName);
    bool IsPicking() const { return picking_; }
    // A dropped or typed path; false when no pick was pending.
    bool Choose(const std::string& path);
    bool Cancel();

private:
    void Fail(const std::string& message);

    std::filesystem::path folder_;
    Answers answers_;
    KVTPictureLimits limits_;
    std::function<void(const std::string&)> showDialog_;
    bool picking_ = false;
    std::int32_t maxSize_ = 0;
    std::string outputName_;
};

}  // namespace KVT::Platform::Android
