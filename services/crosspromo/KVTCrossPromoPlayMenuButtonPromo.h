#pragma once
// The run-time description of one play-menu promotion: the promoted app, its
// icon and message, what a tap does, the tracking link templates and the
// button's colours and texts. Icons are resource paths of built-in pictures.
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace KVT::CrossPromotion {

class KVTCrossPromoPlayMenuButtonPromo {
public:
    explicit KVTCrossPromoPlayMenuButtonPromo(std::string argScriptableObjectName)
        : scriptableObjectName(std::move(argScriptableObjectName)) {}

    bool IsPromoAppInstalled() const;
    std::string GetAppStoreLaunchUrl() const;
    // Opens the store page through the platform's URL opener.
    bool LaunchAppStorePage() const;
    const std::string& GetPlatformStoreID() const { return androidPackageName; }
    const std::string& GetScriptableObjectName() const { return scriptableObjectName; }

    std::string androidPackageName;
    std::string iOSAppUrl, iTunesProductIdentifier;
    std::string appIcon;
    std::string mainText;
    std::function<void()> clickAction;
    std::string analyticsAppName;
    std::string attributionLinkAndroid, attributionLinkIOS;
    std::string qvxClickLinkAndroid, qvxImpressionLinkAndroid;
    std::string qvxClickLinkIOS, qvxImpressionLinkIOS;
    std::optional<Engine::Color> backgroundColor, downloadButtonColor;
    std::string overrideButtonText;
    std::string secondaryIcon;
    std::string scriptableObjectName;
};

}  // namespace KVT::CrossPromotion
