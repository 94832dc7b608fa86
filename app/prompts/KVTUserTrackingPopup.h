#pragma once
// The ad-tracking permission: a pre-popup explaining it, then the platform's
// own permission request through the ad layer. This platform never offers
// it: AttemptToShow keeps the caller's continuation and answers false, so the
// start-up prompts go straight on. The showing steps stay callable.
#include <functional>
#include <string>

#include "app/prompts/KVTAdParamLookup.h"
#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTUserTrackingPopup : public KVTISaveable {
public:
    static constexpr const char* USER_TRACKING_PRE_POPUP_SHOWN_KEY = "UserTrackingPrePopupShown";
    static constexpr const char* AD_PARAMS_USER_TRACKING_PRE_POPUP_BODY_KEY =
        "UserTrackingPrePopupBody";

    KVTUserTrackingPopup(const KVTPromptServices& services, KVTAdParamLookup adParams)
        : services_(services), adParams_(std::move(adParams)) {}
    ~KVTUserTrackingPopup() override;
    KVTUserTrackingPopup(const KVTUserTrackingPopup&) = delete;
    KVTUserTrackingPopup& operator=(const KVTUserTrackingPopup&) = delete;

    bool AttemptToShow(std::function<void()> onDismissed, bool showPrePopup);
    bool ShouldShow() const { return false; }
    void ShowPrePopup(bool onOverlayCanvas);
    // Asks the platform's permission through the ad manager, which calls
    // back once it is answered; without an ad manager it counts as answered.
    void ShowPopup();
    std::string GetPrePopupBody() const;

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    bool hasShownPopup = false;
    std::function<void()> popupDismissedCallback;
    std::string appTitle = "Rummy";

private:
    static constexpr const char* CALLBACK_NAME = "KVTUserTrackingPopup";
    void OnPopupComplete();

    const KVTPromptServices& services_;
    KVTAdParamLookup adParams_;
};

}  // namespace KVT::Common
