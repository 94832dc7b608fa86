#pragma once
// Table backgrounds added after release: a manifest endpoint named by the ad
// params lists downloadable backgrounds (thumbnail, main image, layout
// values) and promotions that announce them. The manager asks for the
// manifest when the ad params name a new endpoint, secret or refresh id,
// keeps the reply on disk for the next start (only the file it wrote
// itself, checked by its MD5, is read back), caches the images it needs in
// a folder of its own, adds the offered backgrounds to the game's
// customization options, downloads a background's main image when the
// player picks it, shows at most one promotion at start-up and badges new
// backgrounds in the customization picker.
//
// Its owner calls LoadMyData before DoFirstUpdate, DoUpdate every frame and
// SaveMyData with every save; without that driver the feature is inactive.
//
// Index: constants and the services it is given; the creation step; the
// game's and the picker's calls; lifecycle; what tests read.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/core/KVTAliveToken.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIDownloadableContentManager.h"
#include "services/remoteconfig/dlc/KVTDynamicContentBackgroundDefinition.h"
#include "services/remoteconfig/dlc/KVTDynamicContentJson.h"
#include "services/remoteconfig/dlc/KVTDynamicContentPromo.h"

namespace KVT::Common {
class KVTCustomizationOptions;
class KVTWebImageCache;
class KVTWebImageTransfers;
}  // namespace KVT::Common

namespace KVT::DynamicContent {

class KVTDynamicContentManager : public Common::KVTIDownloadableContentManager,
                                 public Common::KVTISingletonManager {
public:
    static constexpr const char* dlcDirectoryName = "dlc";
    static constexpr const char* dlcImageCacheDirectoryName = "images";
    static constexpr const char* dlcManifestFilename = "dlc_manifest.json";
    static constexpr const char* AD_PARAM_DLC_MANIFEST_URL = "DlcEndpointUrl";
    static constexpr const char* AD_PARAM_DLC_MANIFEST_SECRET = "DlcEndpointUrlSecret";
    static constexpr const char* AD_PARAM_DLC_MANIFEST_REFRESH_ID = "DlcRefreshId";
    static constexpr const char* AD_PARAM_DISABLE_DYNAMIC_CONTENT_FLAG = "DYANMIC_CONTENT_DISABLED";
    static constexpr std::size_t NUM_REMEMBERED_PROMOS = 10;
    static constexpr int MANIFEST_TIMEOUT_SECONDS = 60;
    // The customization picker's backgrounds type.
    static constexpr int BACKGROUNDS_CUSTOMIZATION_TYPE = 2;
    static constexpr const char* CLIENT_VERSION_TOKEN = "[clientVersion]";

    // The customization picker's page as the manager marks it.
    class PickerPage {
    public:
        virtual ~PickerPage() = default;
        virtual void SetBadgeVisibleOnBackgroundsTab(bool show) = 0;
        virtual void ScrollToItemWithId(std::int32_t uniqueId) = 0;
    };

    // What the manager asks of the app; each has a default.
    struct Services {
        // Seconds since the app started (a steady clock from the first ask).
        std::function<double()> realTimeSinceStart;
        // Whether a download can start (true).
        std::function<bool()> isInternetReachable;
        // Whether the customization picker is on the view stack (false).
        std::function<bool()> isPickerShowing;
        // Opens the picker on its backgrounds type at that background (nothing).
        std::function<void(std::int32_t)> openBackgroundsPicker;
        // The game's customization options (the game logic's).
        std::function<Common::KVTCustomizationOptions*()> customizationOptions;
        // The background the table shows, 0 for none (the game logic's).
        std::function<std::int32_t()> currentBackgroundId;
        // The request's "i" (the advertising id, zeros when tracking is limited),
        // "m" (the device model) and "td" (the event-collection user id).
        std::function<std::string()> deviceId, deviceModel, eventCollectionUserId;
        // Time-outs of the main-image download and of the manifest request.
        float mainAssetTimeoutSeconds =
            KVTDynamicContentBackgroundDefinition::DL_TIMEOUT_MAX_DUR_SECS;
        int manifestTimeoutSeconds = MANIFEST_TIMEOUT_SECONDS;
    };

    // The creation step: the folders "dlc" and "dlc/images" in the data
    // folder and the image cache over `transfers`. Any failure is logged and
    // the manager unregisters: the feature is absent for the process.
    KVTDynamicContentManager(const std::filesystem::path& persistentDataPath,
                             Common::KVTWebImageTransfers& transfers);
    ~KVTDynamicContentManager() override;
    // The registered manager when it is one of this class; none otherwise.
    static KVTDynamicContentManager* instance();

    Services services;

    // --- The game's and the picker's calls ---
    std::shared_ptr<Common::KVTBackgroundDefinition> GetBackgroundForId(std::int32_t id) override;
    void StartDownload(Common::KVTIDownloadableDefinition& definition) override;
    // Shows the first promotion that qualifies; whether one was shown.
    bool AttemptToShowDlcPromo();
    void HandleCustomizationPageWillBeViewed(PickerPage& picker, int customizationType);
    bool hasNewBackgrounds() const { return !newBgIds_.empty(); }
    Common::KVTEvent<> onNewItemsChanged;

    // --- Lifecycle ---
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    // --- What tests read ---
    bool available() const { return imageCache_ != nullptr; }
    bool hasLocalManifest() const { return localManifest_.has_value(); }
    const std::vector<std::shared_ptr<KVTDynamicContentBackgroundDefinition>>& dynamicBackgrounds()
        const {
        return dynamicBackgrounds_;
    }
    const std::vector<std::shared_ptr<KVTDynamicContentPromo>>& promos() const { return promos_; }
    const std::vector<std::string>& seenPromos() const { return seenPromos_; }
    const std::vector<std::int32_t>& newBgIds() const { return newBgIds_; }
    const std::vector<std::int32_t>& downloadedBgIds() const { return downloadedBgIds_; }
    std::size_t downloadingCount() const { return downloadingItems_.size(); }
    std::uint32_t numberOfInitiatedDownloads() const { return numberOfInitiatedDownloads_; }
    const std::string& endpointUrl() const { return endpointUrl_; }
    std::filesystem::path manifestPath() const { return dlcFolder_ / dlcManifestFilename; }
    Common::KVTWebImageCache* imageCache() const { return imageCache_.get(); }

private:
    void LoadLocalManifest();
    void HandleDownloadsCompleted();
    void HandleAdParamsReady();
    void DownloadManifestForNextSession();
    void HandleManifestReply(const std::string& body);
    void DisableSystem();
    void HandleMainAssetHasBeenCached(KVTDynamicContentBackgroundDefinition& definition,
                                      bool success);
    void ShowPromo(const KVTDynamicContentPromo& promo, std::shared_ptr<Engine::Texture> image);
    Common::KVTCustomizationOptions* CustomizationOptions() const;
    std::int32_t CurrentBackgroundId() const;
    double RealTimeSinceStart() const;

    std::filesystem::path dlcFolder_;
    std::unique_ptr<Common::KVTWebImageCache> imageCache_;
    std::string endpointUrl_, endpointSecret_, manifestAdParamId_, lastManifestMd5_;
    System::DateTime lastManifestRefreshTime_;
    std::uint32_t numberOfInitiatedDownloads_ = 0;
    std::optional<KVTDynamicContentJsonManifest> localManifest_;
    std::vector<std::shared_ptr<KVTDynamicContentBackgroundDefinition>> dynamicBackgrounds_;
    std::vector<std::shared_ptr<KVTDynamicContentPromo>> promos_;
    std::vector<std::int32_t> downloadedBgIds_, newBgIds_;
    std::vector<std::string> seenPromos_;
    std::vector<std::shared_ptr<KVTDynamicContentBackgroundDefinition>> downloadingItems_;
    // Lets replies that outlive the manager do nothing.
    Common::KVTAliveToken alive_;
};

}  // namespace KVT::DynamicContent
