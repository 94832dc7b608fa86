#pragma once
// The data-rights screens after start-up: the California privacy rights
// screen (opt out of the sale of data, or back in), the data-export status
// screen (the request's state and claim code, a link to the public status
// page) and the final screen of the deletion and revocation flows (a title
// and a text). None closes by the back key or a tap on the dimmed
// background; each destroys itself once dismissed. The data-rights manager
// creates them through the UI manager, fills them and shows them.
//
// Element data fields: those of KVTMultiLayoutElementBase and
//   opt-out: "optOutButton", "optOutButtonFill", "doneButton", "bodyText";
//   status: "statusText", "claimCodeText", "urlButton", "doneButton";
//   final: "titleText", "mainText".
// Controllers: "layoutPrefabs", "dimmer".
#include <functional>
#include <map>
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/privacy/KVTUserDataRightsScreen.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

// What the screens ask of the privacy side; the data-rights manager gives
// them. A missing member does nothing (a query answers false).
struct KVTUserDataRightsScreenServices {
    std::function<bool()> hasUserOptedOut;
    // Stores the California choice (opt out, or back in) with its privacy string.
    std::function<void(bool optedOut)> storeOptOut;
    // The ad library's opt-out switch.
    std::function<void(bool optedOut)> setAdsOptOut;
    // The manager logs the change, resends consent and says when it takes effect.
    std::function<void()> onCaliforniaRightsSettingChanged;
    std::function<void()> goToPortabilityResultsWebSite;
    std::function<void()> openTermsOfService;
    std::function<void()> openPrivacyPolicy;
};

// [SECTION] California privacy rights

class KVTUserDataRightsOptOutController;

class KVTUserDataRightsOptOutElements : public KVTMultiLayoutElementBase,
                                        public Engine::UI::IPointerClickHandler {
public:
    static constexpr const char* TEXT_LINK_TOS = "TOS";
    static constexpr const char* TEXT_LINK_PP = "PP";
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsOptOutElements>& t);

    void Init(std::function<void()> onChanged, bool optedOut);
    void HandleOptOutStatus(bool optedOut);
    void OnOptOutClicked();
    void OnDoneButtonClicked();
    void Dismiss();
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    // The link ids of bodyText: "TOS" and "PP"; others do nothing.
    void HandleTextLinkTouch(const std::string& linkId);
    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();

    Engine::Handle<KVTTMPButton> optOutButton, doneButton;
    Engine::Handle<Engine::Object> optOutButtonFill;
    Engine::Handle<Engine::UI::Label> bodyText;
    std::function<void()> onOptOutStatusButtonClicked;
};

class KVTUserDataRightsOptOutController
    : public KVTUserDataRightsScreen<KVTUserDataRightsOptOutElements> {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsOptOutController>& t);
    void ViewWillBeShown() override;
    void OnOptOutStatusChanged();
    // Stores a changed choice, tells the ads and the manager, and closes.
    void Dismiss() override;

    bool initiallyOptedOut = false;
    bool currentlyOptedOut = false;
    KVTUserDataRightsScreenServices services;
};

// [SECTION] data-export status

class KVTUserDataRightsRequestStatusElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsRequestStatusElements>& t);
    void SetStatusText(const std::string& text);
    void SetClaimCodeText(const std::string& code);
    void SetButtonActions();
    void OnURLButtonClicked();
    void OnDoneButtonClicked();

    Engine::Handle<Engine::UI::Label> statusText, claimCodeText;
    Engine::Handle<KVTTMPButton> urlButton, doneButton;
};

class KVTUserDataRightsRequestStatusController
    : public KVTUserDataRightsScreen<KVTUserDataRightsRequestStatusElements> {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsRequestStatusController>& t);
    void SetStatusText(const std::string& text);
    void SetClaimCode(const std::string& code);
    void ViewWillBeShown() override;
    KVTUserDataRightsScreenServices services;
};

// [SECTION] final screen

class KVTUserDataRightsRevokedElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsRevokedElements>& t);
    void SetTitleText(const std::string& text);
    void SetMainText(const std::string& text);

    Engine::Handle<Engine::UI::Label> titleText, mainText;
};

class KVTUserDataRightsRevokedController
    : public KVTUserDataRightsScreen<KVTUserDataRightsRevokedElements> {
public:
    static void DescribeFields(Engine::FieldTable<KVTUserDataRightsRevokedController>& t);
    void SetTitleText(const std::string& text);
    void SetMainText(const std::string& text);
};

}  // namespace KVT::UI
