/*
 * Declares how an ad client reports back to its owner: the client gets a pointer to a listener
 * when it is built and calls it as things happen. Implementers must therefore guard any state they
 * share with the main thread.
 */
#pragma once
// The callbacks an ad-control client delivers, on a thread of its own.
#include <cstdint>
#include <string>

namespace Quorvant::Engine::AdControl2 {

class IAdControl2Listener {
public:
    virtual ~IAdControl2Listener() = default;
    virtual void FireAdDismissed() = 0;
    virtual void FireFirstInterstitialLoaded() = 0;
    virtual void FireAdRewarded(std::int32_t errCode) = 0;
    virtual void FireAdBannerReady() = 0;
    virtual void FireAdParamsReady() = 0;
    virtual void FireAdDisplayTimeout() = 0;
    // The value comes before the key, and with two plain strings the compiler cannot catch a swap.
    virtual void FireAdCrashData(const std::string& value, const std::string& key) = 0;
    virtual void FireLogAdData(const std::string& json) = 0;
    virtual void FireLogEvent(const std::string& eventName, const std::string& json) = 0;
    virtual void FireAdClick(const std::string& adSource, const std::string& adNet,
                             const std::string& placement) = 0;
    virtual void FireRequestError() = 0;
    virtual void FireRequestSuccess() = 0;
    virtual void FireOfferwallCredits(std::int32_t credits, std::int32_t totalCredits) = 0;
};

}  // namespace Quorvant::Engine::AdControl2
