#pragma once
// The analytics of rewarded videos: each step is logged twice, with the
// plain parameters as a breadcrumb and with the extended ones to the event
// service.
#include "services/ads/KVTIRewardedAdEventHandler.h"

namespace KVT::Common {

class KVTAdManager;

class KVTRewardedAdEventHandler : public KVTIRewardedAdEventHandler {
public:
    explicit KVTRewardedAdEventHandler(KVTAdManager& manager) : manager_(manager) {}
    void SetLastRewardedNetworkInfo(const std::string& adNetworkName,
                                    const std::string& adSourceName,
                                    const std::string& lastAdNetworks) override;
    void OnAdRequested(const KVTIAdEventParams* params) override;
    void OnAdStarted(const KVTIAdEventParams* params) override;
    void OnAdCompleted(const KVTIAdEventParams* params) override;
    void OnAdRewarded(const KVTIAdEventParams* params) override;
    void OnAdSkipped(const KVTIAdEventParams* params) override;
    void OnAdFailed(const std::string& errorMessage, const KVTIAdEventParams* params) override;
    void OnAdClicked(const KVTIAdEventParams* params) override;
    virtual KVTAdEventParamMap GetAdParams(const KVTIAdEventParams* adParams) const;

    std::string lastRewardedAdSourceName, lastRewardedAdNetworkName, lastAdNets;

private:
    void Log(const char* eventName, const KVTIAdEventParams* params,
             const std::string* failedReason = nullptr);
    KVTAdManager& manager_;
};

}  // namespace KVT::Common
