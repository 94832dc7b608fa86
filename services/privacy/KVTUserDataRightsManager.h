#pragma once
// The person's data rights against the maker's data-rights service: consent
// reports, data export with its status, deletion, consent revocation and the
// California opt-out follow-up. Requests are token-signed; every reply
// handler carries the service action it was sent for, so overlapping replies
// each end their own loading operation. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/privacy/KVTIUserDataRightsUI.h"
#include "services/rest/KVTRESTResponse.h"
#include "services/rest/KVTRESTTypes.h"

namespace KVT::Platform {
class KVTAppConfiguration;
}

namespace KVT::Common {

class KVTUserDataRightsManager : public KVTSingletonManagerBehaviour<KVTUserDataRightsManager> {
public:
    enum class GDPRRequestType : int {
        Consent = 0,
        Portability = 1,
        PortabilityStatus = 2,
        Delete = 3,
        Revoke = 4
    };

    struct UserDataIdentifier {
        std::string value;
        std::string type;
    };
    struct PortabilityRequestStatusResponse {
        std::string claimCode;
        std::string requestStatus;
    };
    // One run of a request; replies hold the action they were sent for.
    struct UserDataServiceAction {
        std::function<void(const std::shared_ptr<UserDataServiceAction>&)> serviceAction;
        bool showProcessError = false;
        bool showLoadingIndicator = false;
        unsigned loadingIndicatorID = 0;
    };
    using ActionHandle = std::shared_ptr<UserDataServiceAction>;

    // Where the service's identifiers of the person come from; a missing
    // source gives no identifier. `analyticsManagerExists` gates them all.
    struct IdentifierSources {
        std::function<bool()> analyticsManagerExists;
        std::function<std::string()> advertisingId;
        std::function<std::string()> androidId;
        std::function<std::optional<std::string>()> playerAlias;  // none without a valid alias
        std::function<std::string()> treasureDataUUID;
        std::function<std::string()> firebaseAnalyticsID;
        std::function<std::optional<std::string>()> firebaseInstallationID;
        std::function<std::string()> appsFlyerId;
        std::function<std::string()> qvGlobalId;
        // None without an identity manager.
        std::function<std::optional<std::string>()> gamePlayerId;
        std::function<std::optional<std::string>()> identityServerAppId;
    };
    using AnalyticsServices = Platform::AnalyticsServices;
    using EventLogger =
        std::function<void(AnalyticsServices, const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>&)>;

    static constexpr std::string_view PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE =
        "PortabilityRequestClaimCode";
    static constexpr std::string_view PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME =
        "PortabilityRequestDateTime";
    static constexpr std::string_view GDPR_CONFIRM_EVENT_COLUMN = "gdpr_declinefirst";
    // A deletion or withdrawal confirmed while the service could not be
    // reached: the request whole (its type, body and query, gathered before
    // the local deletion), sent first at a later start. Kept in the engine
    // preferences, so that it outlives the run and the deletion.
    static constexpr std::string_view PENDING_REQUEST_KEY = "UserDataRightsPendingRequest";
    // Whether such a request waits: while it does, collection stays off at
    // every start and the consent is not asked for.
    static bool HasKeptRequest();

    // Settings of the service's addresses; unset, the reachability check fails.
    static constexpr std::string_view BASE_URL_SETTING = "DataRightsBaseUrl";
    static constexpr std::string_view CONSENT_URL_SETTING = "DataRightsConsentPath";
    static constexpr std::string_view PORTABILITY_URL_SETTING = "DataRightsPortabilityPath";
    static constexpr std::string_view PORTABILITY_STATUS_URL_SETTING =
        "DataRightsPortabilityStatusPath";
    static constexpr std::string_view PUBLIC_PORTABILITY_STATUS_URL_SETTING =
        "DataRightsPublicPortabilityStatusUrl";
    static constexpr std::string_view REVOKE_URL_SETTING = "DataRightsRevokePath";
    static constexpr std::string_view VERSION_URL_SETTING = "DataRightsVersionPath";

    KVTUserDataRightsManager(KVTIUserDataRightsUI& ui, const Platform::KVTAppConfiguration& config);

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals) override {}
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    void StartPortabilityRequestFlow();
    void StartDeleteMyDataFlow();
    void StartRevocationFlow();
    void ShowCaliforniaRightsPopup();
    void OnCaliforniaRightsSettingChanged();
    // Called once the launch sign-in has finished (or at once without one).
    virtual void UserAuthenticatedFromSocialManager(bool argSuccess);
    void GoToPortabilityResultsWebSite();
    void ShowDeleteMyDataFinal();

    bool HasValidPortabilityRequest() const;
    // Whether a data-rights service is configured; without one, withdrawal
    // and deletion act on this device alone.
    bool HasDataRightsService() const { return !GDPRBaseURL.empty(); }
    const std::string& portabilityRequestClaimCode() const { return claimCode_; }
    System::DateTime portabilityRequestDateTime() const { return claimDate_; }

    IdentifierSources identifierSources;
    EventLogger logEvent;
    // Switches off the outside services' collection and sending for the rest
    // of the run (a deletion or withdrawal now waiting for the service; the
    // later starts read HasKeptRequest).
    std::function<void()> stopCollection;
    bool canCollectUserIdentifiers = false;

    // Service addresses (from the settings).
    std::string GDPRBaseURL, consentURL, portabilityURL, portabilityStatusURL,
        publicPortabilityStatusURL, revokeURL, versionURL;

    // Status text key of a reply's requestStatus.
    static std::string_view StatusTextKey(std::string_view requestStatus);
    // A status reply's fields; none (logged) when the reply is not a JSON
    // object. A missing status reads as received, a missing claim code as none.
    static std::optional<PortabilityRequestStatusResponse> ParseStatus(const KVTRESTResponse& r);

private:
    using Reply = std::function<void(const std::optional<KVTRESTResponse>&)>;

    // onUnreachable, when given, runs instead of the error box when the
    // device is offline or the reachability check fails.
    void StartGDPRServiceFlow(std::function<void()> flowAction, unsigned loadingId,
                              std::function<void()> onUnreachable = nullptr);
    void MakeGDPRServiceAPICallWithAppToken(std::function<void(const ActionHandle&)> action,
                                            bool showLoading, bool showProcessError);
    void GiveGDPRConsent(const ActionHandle& action, std::function<void()> next);
    void MakeGDPRServerAPICall(GDPRRequestType type, KVTRESTMethod method, const std::string& path,
                               Reply onReply, bool includeOptOut);
    // The request's parameters (body first, then the query), or none without
    // an identifier of the person.
    std::optional<std::vector<KVTRESTParameter>> BuildRequestParameters(GDPRRequestType type,
                                                                        const std::string& path,
                                                                        bool includeOptOut) const;
    void SendRequest(KVTRESTMethod method, const std::string& path,
                     const std::vector<KVTRESTParameter>& parameters, Reply onReply);
    std::vector<UserDataIdentifier> GetAllUserDataIdentifiers(GDPRRequestType type) const;
    void GetGDPRPortabilityRequestStatus(const ActionHandle& action);
    void MakePortabilityRequest(const ActionHandle& action);
    void MakeDeleteMyDataRequest(const ActionHandle& action);
    void MakeGDPRRevokeConsentRequest(const ActionHandle& action);
    void MakeRevokeRequest(const ActionHandle& action, bool deletion);
    // A confirmed request: the consent, then the request as its follow-up.
    void BeginPortabilityRequest();
    void BeginDeleteMyDataRequest();
    void BeginGDPRRevokeConsentRequest();
    void SendConsentThen(std::function<void(const ActionHandle&)> request);
    void ShowPortabilityPrompt();
    void ShowPortabilityStatus(std::string_view statusKey, const std::string& claimCode);
    // The warning box (go back, continue) and the typed-word confirmation.
    void ShowDeleteMyDataPrompt();
    void ShowDeleteMyDataConfirmation();
    void ShowRevocationPrompt();
    void ShowRevocationConfirmation();
    void ShowWarning(const char* titleKey, const char* bodyKey, const char* continueKey,
                     std::function<void()> onContinue);
    // The final screen and the revocation, with no request.
    void RevokeLocally(bool deletion);
    // The service could not be reached: the flows go on without it and the
    // confirmed request waits for a later start.
    void StartUnreachableFlow(bool deletion);
    void KeepRequestForLaterStart(bool deletion);
    // UserConsentRevoked, keeping a request that waits for the service.
    void RevokeConsent();
    void SendKeptRequest();
    void ShowFinal(bool deletion);
    void ShowDeleteConfirmation(const char* titleKey, const char* codeKey,
                                std::function<void()> onConfirm);
    void ShowRevocationFinal();
    void ShowProcessError();
    void EndLoading(const ActionHandle& action);
    void Log(AnalyticsServices services, const std::string& name,
             const std::vector<std::pair<std::string, std::string>>& parameters = {});
    std::string FormatClaimCode(std::string_view format) const;

    KVTIUserDataRightsUI& ui_;
    ActionHandle userDataServiceAction;
    std::string claimCode_;
    System::DateTime claimDate_;
};

}  // namespace KVT::Common
