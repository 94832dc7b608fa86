#pragma once
// Remembers which promotion the player saw or tapped and, once five minutes
// have passed, tests whether the promoted app is installed now: if so it logs
// the install event of the promotion's place. Checks survive restarts in the
// save store. A test pass runs every 5 seconds of game time of the manager's
// frame step.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTTimeVals.h"

namespace KVT::CrossPromotion {

class KVTCrossPromoGetXData;
class KVTCrossPromoSpotData;
class KVTCrossPromoPlayMenuButtonPromo;

class KVTCrossPromoAttributionTracker : public Common::KVTISaveable {
public:
    static constexpr float INSTALL_CHECK_INTERVAL = 5.0f;
    static constexpr std::int64_t ATTRIBUTION_WINDOW_TIME = 300000;

    struct InstallCheck {
        std::string eventOrigin, eventToSend, iOSAppUrl, androidBundleId;
        std::int64_t eventTimeStamp = 0;
        std::string analyticsAppName;
        // Milliseconds from the time stamp to now (app clock, UTC).
        float elapsedTime() const;
        // The five texts; the time stamp does not count.
        bool operator==(const InstallCheck& o) const {
            return eventOrigin == o.eventOrigin && eventToSend == o.eventToSend &&
                   iOSAppUrl == o.iOSAppUrl && androidBundleId == o.androidBundleId &&
                   analyticsAppName == o.analyticsAppName;
        }
    };
    struct InstallCheckList {
        static constexpr const char* SAVE_KEY = "CrossPromoAttributionTracker.InstallClickList";
        std::vector<InstallCheck> items;
    };

    explicit KVTCrossPromoAttributionTracker(Common::KVTIStorageReader& reader) {
        LoadMyData(reader);
    }

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    void QueueInstallCheck(const std::string& origin, const std::string& eventToSend,
                           const KVTCrossPromoGetXData& promo);
    void QueueInstallCheck(const std::string& origin, const std::string& eventToSend,
                           const KVTCrossPromoSpotData& promo);
    void QueueInstallCheck(const std::string& origin, const std::string& eventToSend,
                           const KVTCrossPromoPlayMenuButtonPromo& promo);
    void CheckForInstalls(Common::KVTTimeVals timeVals);

    const std::vector<InstallCheck>& items() const { return installCheckList.items; }

private:
    void Queue(InstallCheck check);

    InstallCheckList installCheckList;
    float checkInstallTimer = 0.0f;
};

// The promotions' install checks, stamped with the app clock's UTC time.
namespace CrossPromoExtensionMethods {
KVTCrossPromoAttributionTracker::InstallCheck ToInstallCheck(const KVTCrossPromoGetXData& promo,
                                                             const std::string& origin,
                                                             const std::string& eventToSend);
KVTCrossPromoAttributionTracker::InstallCheck ToInstallCheck(const KVTCrossPromoSpotData& promo,
                                                             const std::string& origin,
                                                             const std::string& eventToSend);
KVTCrossPromoAttributionTracker::InstallCheck ToInstallCheck(
    const KVTCrossPromoPlayMenuButtonPromo& promo, const std::string& origin,
    const std::string& eventToSend);
}  // namespace CrossPromoExtensionMethods

}  // namespace KVT::CrossPromotion
