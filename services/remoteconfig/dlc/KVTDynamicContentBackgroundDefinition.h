#pragma once
// A table background of the downloadable-content manifest: its thumbnail
// and main image are web addresses cached in the manager's image folder.
// It is offered once its thumbnail is on the device (and the manifest calls
// it active); its main image is downloaded when the player picks it, with a
// progress bar that takes at least two seconds to fill, and it says "tap to
// use" until its image is first shown.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundations/core/KVTTimeVals.h"
#include "game/base/services/KVTIDownloadableContentManager.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "services/remoteconfig/dlc/KVTDynamicContentJson.h"

namespace KVT::Common {
class KVTWebImageCache;
}

namespace KVT::DynamicContent {

class KVTDynamicContentBackgroundDefinition : public Common::KVTBackgroundDefinition,
                                              public Common::KVTIDownloadableDefinition {
public:
    static constexpr float DL_PROGRESS_GRANULARITY = 0.1f;
    static constexpr float DL_MIN_DURATION = 2.0f;
    static constexpr float DL_TIMEOUT_MAX_DUR_SECS = 300.0f;
    // Seconds of real time since the start of the app.
    using RealTimeClock = std::function<double()>;
    // Runs when a main-image download ends, with its success.
    using OnMainAssetCached = std::function<void(KVTDynamicContentBackgroundDefinition&, bool)>;

    // None when a mode text names no mode; with a cache, the thumbnail
    // starts caching.
    static std::shared_ptr<KVTDynamicContentBackgroundDefinition> CreateFromJson(
        const KVTDynamicContentJsonBg& entry, Common::KVTWebImageCache* imageCache,
        RealTimeClock realTimeSinceStart = nullptr);

    // The thumbnail is cached; asking starts caching it when it is not.
    bool thumbnailDownloaded() const;
    // Offered: the thumbnail is there (asked first, so an inactive entry
    // still fetches it) and the manifest calls it active.
    bool IsActive() const override;
    // A copy of the same kind with every field (the image cache, the clock,
    // whether the image is cached and viewed). A download in progress stays
    // with this definition, whose reply it is; the copy's own downloads
    // report to the copy.
    std::shared_ptr<Common::KVTResourceDefinition> Clone() const override;
    std::shared_ptr<Engine::Texture> LoadDefaultAsset(Engine::Resources& resources) override;
    // The cached image of that address (the thumbnail or the main image);
    // none while it is not cached.
    std::shared_ptr<Engine::Texture> LoadAsset(Engine::Resources& resources,
                                               const std::string& name) const override;

    bool needsMainAssetDownload() const override;
    bool isDownloading() const override;
    bool shouldShowTapToView() const override { return shouldShowTapToView_; }
    int AddDownloadProgressListener(std::function<void(float)> listener) override;
    void RemoveDownloadProgressListener(int id) override;
    void MarkAsViewed() override { shouldShowTapToView_ = false; }
    // Advances the shown progress of a running download.
    void DoUpdate(Common::KVTTimeVals timeVals);

    // Starts caching the main image; `onCached` hears the end.
    void DownloadMainAsset(OnMainAssetCached onCached = nullptr);
    // Raises the progress event for every listener (the download-failed box's OK).
    void RaiseDownloadProgress(float progress);

    // The main image's download gives up after this long.
    float downloadTimeoutSeconds = DL_TIMEOUT_MAX_DUR_SECS;

    bool mainAssetCached() const { return mainAssetCached_; }
    float lastUpdateDownloadProgress() const { return lastUpdateDownloadProgress_; }
    bool hasDownloader() const { return downloader_ != 0; }

private:
    void HandleMainAssetHasBeenCached(bool success);
    double Now() const;

    Common::KVTWebImageCache* imageCache_ = nullptr;
    RealTimeClock realTimeSinceStart_;
    std::uint64_t downloader_ = 0;
    double timeDownloadStarted_ = 0;
    float lastUpdateDownloadProgress_ = 0;
    bool mainAssetCached_ = false;
    bool shouldShowTapToView_ = false;
    int nextListenerId_ = 0;
    std::map<int, std::function<void(float)>> onDownloadProgress_;
    OnMainAssetCached onCached_;
    // Lets cache callbacks that outlive the definition do nothing.
    std::shared_ptr<KVTDynamicContentBackgroundDefinition*> alive_;
};

}  // namespace KVT::DynamicContent
