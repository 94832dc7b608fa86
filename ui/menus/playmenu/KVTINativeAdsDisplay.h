#pragma once
// A source of native ads for the play menu's native-ad view: whether it has
// an ad, the ad's pictures and texts, and what the view reports back. This
// game has no such source.
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace KVT::UI {

class KVTINativeAdsDisplay {
public:
    virtual ~KVTINativeAdsDisplay() = default;
    virtual bool hasAdToShow() const = 0;
    virtual bool nativeAdWasShown() const = 0;
    virtual void nativeAdWasShown(bool shown) = 0;
    virtual bool nativeAdWasClicked() const = 0;
    virtual std::shared_ptr<Engine::Texture> iconImage() const = 0;
    virtual std::shared_ptr<Engine::Texture> privacyImage() const = 0;
    virtual std::string titleText() const = 0;
    virtual std::string bodyText() const = 0;
    virtual std::string callToActionText() const = 0;
    virtual void RetrieveNativeAd() = 0;
    virtual void DismissNativeAd() = 0;
    virtual void IncrementGamesPlayed() = 0;
    virtual void DecrementGamesPlayed() = 0;
    virtual bool displaying() const = 0;
    virtual void SetupNativeAd() = 0;
    virtual void PrivacyButtonClicked() = 0;
    virtual void AdClicked() = 0;
    virtual void ResetGameCounter() = 0;
};

}  // namespace KVT::UI
