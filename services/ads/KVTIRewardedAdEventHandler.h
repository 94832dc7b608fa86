/*
 * Lets ad code report the steps of a rewarded video through an abstract type, so that the caller
 * need not know how or where the steps are logged.
 */
#pragma once
// The analytics of each step of a rewarded video.
#include <string>

#include "game/base/services/KVTRewardedAdEventParams.h"

namespace KVT::Common {

class KVTIRewardedAdEventHandler {
public:
    virtual ~KVTIRewardedAdEventHandler() = default;
    virtual void OnAdRequested(const KVTIAdEventParams* params) = 0;
    virtual void OnAdStarted(const KVTIAdEventParams* params) = 0;
    virtual void OnAdCompleted(const KVTIAdEventParams* params) = 0;
    virtual void OnAdRewarded(const KVTIAdEventParams* params) = 0;
    virtual void OnAdSkipped(const KVTIAdEventParams* params) = 0;
    virtual void OnAdFailed(const std::string& errorMessage, const KVTIAdEventParams* params) = 0;
    virtual void OnAdClicked(const KVTIAdEventParams* params) = 0;
    // No step of its own: KVTRewardedAdEventHandler keeps these names and adds them to the events
    // it logs afterwards, so call it before the step that should carry them.
    virtual void SetLastRewardedNetworkInfo(const std::string& adNetworkName,
                                            const std::string& adSourceName,
                                            const std::string& lastAdNetworks) = 0;
};

}  // namespace KVT::Common
