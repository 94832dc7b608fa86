/*
 * Carries a person's data-rights requests (consent, portability, deletion, withdrawal) from the
 * first prompt to the service's reply. A flow probes the service, shows its prompts, reports
 * consent and, once that is accepted, sends the request itself. MakeGDPRServerAPICall builds the
 * parameters from the ids that identifierSources yields and gives the reply, or none, to a
 * callback that shows the outcome and ends the loading indicator. No ids are given out while
 * canCollectUserIdentifiers is false; UserAuthenticatedFromSocialManager raises it. If the service
 * cannot be reached, a confirmed deletion or withdrawal is done locally and its request waits in
 * the preference store for a later sign-in.
 */
#include "services/privacy/KVTUserDataRightsManager.h"

#include <nlohmann/json.hpp>

#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTUrlEncode.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/privacy/KVTUserDataRightsConsentHandler.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::Common {

using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
using Type = KVTRESTParameter::KVTParameterType;

namespace {

// The day a data request was made: a real date of this game's years.
const KVTStoredKeyTable kStoredKeys{
    "KVTUserDataRightsManager",
    {{KVTUserDataRightsManager::PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME, kEarliestStoredDateTicks,
      kLatestStoredDateTicks, true}}};

// No reply at all (nothing could be sent for want of ids) fails here like a bad status, so
// callbacks need a single test for both.
bool IsOk(const std::optional<KVTRESTResponse>& r) {
    return r && r->statusCode == KVTHttpStatusCode::OK && !r->failedBeforeTransfer;
}

// NONE is reported as "ROW", in line with the flags class, which uses the ROW keys for it; its
// ToString would say "NONE".
std::string RegimeName(Designation d) {
    return d == Designation::CCPA ? "CCPA" : d == Designation::GDPR ? "GDPR" : "ROW";
}

// The claim code as it may go into an address, or none: a code of "." or ".."
// would be a path segment that moves the status address up its path (percent
// encoding does not help, addresses read "%2E" as a dot), so it is no code.
std::string UsableClaimCode(std::string code, std::string_view from) {
    // The whole code is compared, so "a.b" or "..." passes unchanged.
    if (code != "." && code != "..") return code;
    KVTLogger::LogWarning("KVTUserDataRightsManager: the claim code \"" + code + "\" " +
                          std::string(from) + " is refused");
    // The empty code means no request: HasValidPortabilityRequest then answers false and the
    // portability flow offers a new one.
    return {};
}

}  // namespace

// The UI is kept by reference and has to outlive the manager; the configuration is read here and
// not held.
KVTUserDataRightsManager::KVTUserDataRightsManager(KVTIUserDataRightsUI& ui,
                                                   const Platform::KVTAppConfiguration& config)
    : ui_(ui) {
    // A setting that is absent becomes an empty address rather than an error.
    const auto get = [&](std::string_view name) { return config.GetString(name).value_or(""); };
    GDPRBaseURL = get(BASE_URL_SETTING);
    consentURL = get(CONSENT_URL_SETTING);
    portabilityURL = get(PORTABILITY_URL_SETTING);
    portabilityStatusURL = get(PORTABILITY_STATUS_URL_SETTING);
    publicPortabilityStatusURL = get(PUBLIC_PORTABILITY_STATUS_URL_SETTING);
    revokeURL = get(REVOKE_URL_SETTING);
    versionURL = get(VERSION_URL_SETTING);
}

void KVTUserDataRightsManager::SaveMyData(KVTIStorageWriter& writer) {
    // Both values are written even when there is no request, so an emptied code replaces an older
    // one in the save.
    writer.SetString(PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE, claimCode_);
    writer.SetDateTime(PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME, claimDate_);
}

// The stored code passes the same check as one from a reply, since it goes into the same
// addresses. A code that is refused leaves the date in place, but without a code the date has no
// effect.
void KVTUserDataRightsManager::LoadMyData(KVTIStorageReader& reader) {
    claimCode_ = UsableClaimCode(
        reader.GetString(PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE, "").value_or(""), "stored");
    // Unset (no request) is kept.
    claimDate_ = kStoredKeys.ClampDate(
        PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME,
        reader.GetDateTime(PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME, System::DateTime()),
        System::DateTime());
}

// --- Flows -------------------------------------------------------------------

void KVTUserDataRightsManager::StartGDPRServiceFlow(std::function<void()> flowAction,
                                                    unsigned loadingId,
                                                    std::function<void()> onUnreachable) {
    // The flow owns the caller's loading indicator and stops it on each path. An onUnreachable
    // handler takes the place of the error box, both here and when the probe fails.
    if (!ui_.IsInternetReachable()) {
        if (onUnreachable) {
            onUnreachable();
        } else {
            ShowProcessError();
        }
        ui_.StopLoading(loadingId);
        return;
    }
    // The version address serves as a probe: only the status is looked at, not the content. The
    // callback holds this, so the manager must still exist when the reply comes.
    KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::GET, GDPRBaseURL, versionURL,
        [this, flowAction = std::move(flowAction), loadingId,
         onUnreachable = std::move(onUnreachable)](const KVTRESTResponse& r) {
            if (IsOk(r)) {
                // Runs before the indicator stops. An action that starts its own indicator, as the
                // portability status query does, therefore overlaps with this one and leaves no
                // gap between them.
                flowAction();
            } else if (onUnreachable) {
                onUnreachable();
            } else {
                ShowProcessError();
            }
            ui_.StopLoading(loadingId);
        },
        std::vector<KVTRESTParameter>{}, KVTNetworkingManager::DEFAULT_TIME_OUT_SECONDS);
}

// Wraps one service call in a handle that carries its error and loading settings, and runs the
// action at once, before returning. The action gets the handle as an argument and its callbacks
// keep it, so a nested call that replaces userDataServiceAction does not disturb the outer one:
// each ends its own indicator.
void KVTUserDataRightsManager::MakeGDPRServiceAPICallWithAppToken(
    std::function<void(const ActionHandle&)> action, bool showLoading, bool showProcessError) {
    auto current = std::make_shared<UserDataServiceAction>();
    current->serviceAction = std::move(action);
    current->showProcessError = showProcessError;
    current->showLoadingIndicator = showLoading;
    // The id is set only when an indicator was started; EndLoading checks the same flag before it
    // uses the id.
    if (showLoading) current->loadingIndicatorID = ui_.StartLoading();
    userDataServiceAction = current;
    current->serviceAction(current);
}

void KVTUserDataRightsManager::EndLoading(const ActionHandle& action) {
    // A null handle is accepted and does nothing.
    if (action && action->showLoadingIndicator) ui_.StopLoading(action->loadingIndicatorID);
}

// Has no local variant: without an onUnreachable handler, a service that does not answer ends in
// the error box.
void KVTUserDataRightsManager::StartPortabilityRequestFlow() {
    const unsigned loading = ui_.StartLoading();
    StartGDPRServiceFlow(
        [this] {
            // A request made within the last 365 days is asked for its status; only without one is
            // a new request offered.
            if (HasValidPortabilityRequest()) {
                MakeGDPRServiceAPICallWithAppToken(
                    [this](const ActionHandle& a) { GetGDPRPortabilityRequestStatus(a); }, true,
                    true);
            } else {
                ShowPortabilityPrompt();
            }
        },
        loading);
}

void KVTUserDataRightsManager::ShowPortabilityPrompt() {
    KVTIUserDataRightsUI::Confirmation c;
    c.titleKey = "GDPR_SETTINGS_PORTABILITY";
    c.bodyKey = "GDPR_CONFIRMATION_PORTABILITY_BODY";
    c.codeKey = "GDPR_CCPA_CONFIRMATION_PORTABILITY_CODE";
    // Nothing is sent before the person confirms.
    c.onConfirm = [this] { BeginPortabilityRequest(); };
    ui_.ShowConfirmation(c);
}

void KVTUserDataRightsManager::BeginPortabilityRequest() {
    // Consent goes first; the portability request follows only when the service has accepted it.
    SendConsentThen([this](const ActionHandle& b) { MakePortabilityRequest(b); });
    const Designation d = KVTUserDataRightsFlags::currentUserDataRightsDesignation;
    // Logged as soon as the sending has started, so the event counts confirmed requests and not
    // successful ones. NONE shares the name used for ROW.
    Log(AnalyticsServices::FlurryAndTD, d == Designation::CCPA   ? "CCPADataRequest"
                                        : d == Designation::GDPR ? "gdpr_portability_submit"
                                                                 : "PrivacyDataRequest");
}

// Three ways lead to the same prompts. Without a configured service they appear at once and the
// confirmation acts locally; after a good probe the confirmation sends the request; after a failed
// one it keeps the request for later.
void KVTUserDataRightsManager::StartDeleteMyDataFlow() {
    if (!HasDataRightsService()) {
        ShowDeleteMyDataPrompt();
        return;
    }
    const unsigned loading = ui_.StartLoading();
    StartGDPRServiceFlow([this] { ShowDeleteMyDataPrompt(); }, loading,
                         [this] { StartUnreachableFlow(true); });
}

void KVTUserDataRightsManager::StartRevocationFlow() {
    if (!HasDataRightsService()) {
        ShowRevocationPrompt();
        return;
    }
    // Started here because StartGDPRServiceFlow only stops the indicator it is given.
    const unsigned loading = ui_.StartLoading();
    StartGDPRServiceFlow([this] { ShowRevocationPrompt(); }, loading,
                         [this] { StartUnreachableFlow(false); });
}

// The same prompts and typed word; the confirmed request is kept for a later
// start, and collection stops now rather than then.
void KVTUserDataRightsManager::StartUnreachableFlow(bool deletion) {
    // Runs only after both the warning and the typed confirmation; leaving either screen keeps and
    // deletes nothing.
    const auto keep = [this, deletion] { KeepRequestForLaterStart(deletion); };
    if (deletion) {
        ShowWarning("GDPR_RTBF_HEADER", "GDPR_RTBF_BODY", "GDPR_RTBF_CONTINUE", [this, keep] {
            ShowDeleteConfirmation("GDPR_SETTINGS_RTBF", "GDPR_CONFIRMATION_RTBF_CODE", keep);
        });
    } else {
        ShowWarning("GDPR_SETTINGS_REVOKE_CONSENT_TITLE", "GDPR_REVOKE_WARNING_BODY",
                    "GDPR_SETTINGS_REVOKE_CONSENT_TITLE", [this, keep] {
                        ShowDeleteConfirmation("GDPR_SETTINGS_REVOKE_CONSENT_TITLE",
                                               "GDPR_SETTINGS_REVOKE_CONSENT", keep);
                    });
    }
}

// The request is made whole now, while the person's ids still exist (the
// local deletion below takes them), and kept with its body and query. Then
// the withdrawal's local part runs as it does on the service's 200: the game
// data go and the regime's consent is cleared, so the restart is fresh, and
// collection stays off until the service has the request.
void KVTUserDataRightsManager::KeepRequestForLaterStart(bool deletion) {
    const GDPRRequestType type = deletion ? GDPRRequestType::Delete : GDPRRequestType::Revoke;
    // Built with revokeURL because BuildRequestParameters adds the player's PrivacyId for that
    // path under GDPR. Deletion and withdrawal share the address, so the kept text need not say
    // which it was.
    const auto parameters = BuildRequestParameters(type, revokeURL, false);
    if (!parameters) {
        // Without an id of the person there is no request to keep: nothing
        // is deleted and the person is told that it did not go.
        ShowProcessError();
        return;
    }
    KVTLogger::LogWarning(
        "KVTUserDataRightsManager: the data-rights service cannot be reached; the request "
        "waits for a later start and collection stops now");
    // Becomes an array with one object for each parameter, which ReadKeptRequest turns back into
    // the same list. A parameter without a value is stored as null and so stays distinct from an
    // empty text. The type is stored as its number, so renumbering KVTParameterType would make
    // requests that already wait unreadable or change their meaning.
    nlohmann::json kept = nlohmann::json::array();
    for (const KVTRESTParameter& p : *parameters) {
        kept.push_back({{"name", p.name},
                        {"value", p.value ? nlohmann::json(*p.value) : nlohmann::json()},
                        {"type", static_cast<int>(p.type)}});
    }
    // A request that already waits is the one to keep: it names the ids the
    // service may know, while nothing of the ids since then has left.
    const bool alreadyKept = HasKeptRequest();
    RevokeConsent();
    // If a request was waiting, RevokeConsent has written it back by now, so only a first one is
    // stored here.
    if (!alreadyKept) {
        auto& store = Platform::KVTEnginePreferences::Get();
        store.SetString(PENDING_REQUEST_KEY, kept.dump());
        store.Save();
    }
    // Optional hook; where none is set, the flow goes on to the final screen.
    if (stopCollection) stopCollection();
    ShowFinal(deletion);
}

// The revocation empties the preference store; a request waiting there for
// the service is written back, so no deletion loses it.
void KVTUserDataRightsManager::RevokeConsent() {
    // Taken as a string of its own before the revocation, since afterwards there is nothing left
    // to read.
    const std::string waiting =
        Platform::KVTEnginePreferences::Get().GetString(PENDING_REQUEST_KEY);
    // Clears the flags of the current regime only, after the game data are deleted.
    KVTUserDataRightsFlags::UserConsentRevoked();
    if (waiting.empty()) return;
    auto& store = Platform::KVTEnginePreferences::Get();
    store.SetString(PENDING_REQUEST_KEY, waiting);
    // The revocation has flushed already, so the text written back needs a save of its own.
    store.Save();
}

namespace {

// The kept request's parameters; none when the stored text is not one.
std::optional<std::vector<KVTRESTParameter>> ReadKeptRequest() {
    const std::string text = Platform::KVTEnginePreferences::Get().GetString(
        KVTUserDataRightsManager::PENDING_REQUEST_KEY);
    // No text and an unreadable text give the same answer here; HasKeptRequest tells them apart.
    if (text.empty()) return std::nullopt;
    // With exceptions turned off, broken text parses to a discarded value, which is not an array
    // and so fails the next test.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array() || json.empty()) return std::nullopt;
    std::vector<KVTRESTParameter> parameters;
    // One bad entry rejects the whole request, so a partial one is never sent.
    for (const auto& p : json) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
            !p.contains("type") || !p["type"].is_number_integer())
            return std::nullopt;
        // Only what the request was made of: its body and its query (a
        // header read from the file could stand beside the token's).
        const int type = p["type"].get<int>();
        if (type != static_cast<int>(Type::UploadData) &&
            type != static_cast<int>(Type::QueryString))
            return std::nullopt;
        // A null, missing or non-text value becomes no value, the counterpart of the null that
        // KeepRequestForLaterStart writes.
        std::optional<std::string> value;
        if (const auto v = p.find("value"); v != p.end() && v->is_string())
            value = v->get<std::string>();
        parameters.emplace_back(p["name"].get<std::string>(), std::move(value),
                                static_cast<Type>(type));
    }
    return parameters;
}

}  // namespace

bool KVTUserDataRightsManager::HasKeptRequest() {
    // Looks only at whether text is present. An unreadable text therefore counts as kept until
    // SendKeptRequest drops it.
    return !Platform::KVTEnginePreferences::Get().GetString(PENDING_REQUEST_KEY).empty();
}

// Sent before anything else of this start, as it was kept. Its 200 clears
// only the kept request: the local deletion was done when it was confirmed,
// and the game now in play is the fresh start's, not the person's data.
void KVTUserDataRightsManager::SendKeptRequest() {
    // The stored parameters are used instead of a new BuildRequestParameters call, which would
    // name the ids of this start and not those the request was made for.
    const auto parameters = ReadKeptRequest();
    if (!parameters) {
        // A kept text that does not read cannot be sent; it is dropped so
        // that the next start asks for consent rather than waiting for ever.
        KVTLogger::LogWarning(
            "KVTUserDataRightsManager: the waiting data-rights request does not read; dropped");
        auto& store = Platform::KVTEnginePreferences::Get();
        store.DeleteKey(PENDING_REQUEST_KEY);
        store.Save();
        return;
    }
    SendRequest(KVTRESTMethod::POST, revokeURL, *parameters,
                [](const std::optional<KVTRESTResponse>& r) {
                    // Any failure leaves the stored text untouched, so the same request can go out
                    // again.
                    if (!IsOk(r)) {
                        KVTLogger::LogWarning(
                            "KVTUserDataRightsManager: the waiting data-rights request failed "
                            "again; it waits for the next start");
                        return;
                    }
                    KVTLogger::Log(
                        "KVTUserDataRightsManager: the waiting data-rights request "
                        "was received");
                    auto& store = Platform::KVTEnginePreferences::Get();
                    store.DeleteKey(PENDING_REQUEST_KEY);
                    store.Save();
                });
}

void KVTUserDataRightsManager::ShowDeleteMyDataPrompt() {
    // First of two screens: the warning leads to the typed confirmation, and only that one begins
    // the request.
    ShowWarning("GDPR_RTBF_HEADER", "GDPR_RTBF_BODY", "GDPR_RTBF_CONTINUE",
                [this] { ShowDeleteMyDataConfirmation(); });
}

void KVTUserDataRightsManager::ShowRevocationPrompt() {
    // The continue button says what it does: withdraw, not delete.
    ShowWarning("GDPR_SETTINGS_REVOKE_CONSENT_TITLE", "GDPR_REVOKE_WARNING_BODY",
                "GDPR_SETTINGS_REVOKE_CONSENT_TITLE", [this] { ShowRevocationConfirmation(); });
}

// The code key selects the word to type, so deletion and withdrawal each ask for their own.
void KVTUserDataRightsManager::ShowDeleteMyDataConfirmation() {
    ShowDeleteConfirmation("GDPR_SETTINGS_RTBF", "GDPR_CONFIRMATION_RTBF_CODE",
                           [this] { BeginDeleteMyDataRequest(); });
}

void KVTUserDataRightsManager::ShowRevocationConfirmation() {
    ShowDeleteConfirmation("GDPR_SETTINGS_REVOKE_CONSENT_TITLE", "GDPR_SETTINGS_REVOKE_CONSENT",
                           [this] { BeginGDPRRevokeConsentRequest(); });
}

void KVTUserDataRightsManager::BeginDeleteMyDataRequest() {
    // Asked again because StartDeleteMyDataFlow shows these prompts without a service too.
    if (!HasDataRightsService()) {
        RevokeLocally(true);
        return;
    }
    // The deletion is sent only if the consent report before it gets its 200; otherwise the person
    // sees the error box and all local data stay.
    SendConsentThen([this](const ActionHandle& b) { MakeDeleteMyDataRequest(b); });
}

void KVTUserDataRightsManager::BeginGDPRRevokeConsentRequest() {
    // Same split as for deletion; false picks the withdrawal's final screen.
    if (!HasDataRightsService()) {
        RevokeLocally(false);
        return;
    }
    SendConsentThen([this](const ActionHandle& b) { MakeGDPRRevokeConsentRequest(b); });
}

// Without a data-rights service nothing was ever reported to one, so there is
// nothing to ask it: the withdrawal or deletion is the local one.
void KVTUserDataRightsManager::RevokeLocally(bool deletion) {
    KVTLogger::Log(std::string("KVTUserDataRightsManager: no data-rights service is configured; "
                               "the ") +
                   (deletion ? "deletion" : "withdrawal") + " is done on this device only");
    // The final screen comes before the local deletion, the same order as after a 200 in
    // MakeRevokeRequest.
    ShowFinal(deletion);
    RevokeConsent();
}

void KVTUserDataRightsManager::ShowFinal(bool deletion) {
    if (deletion) {
        ShowDeleteMyDataFinal();
    } else {
        ShowRevocationFinal();
    }
}

// Shows a box with two buttons. The first goes back and gets no action, so the flow moves on only
// through the second, which carries onContinue.
void KVTUserDataRightsManager::ShowWarning(const char* titleKey, const char* bodyKey,
                                           const char* continueKey,
                                           std::function<void()> onContinue) {
    KVTIUserDataRightsUI::MessageBox box;
    box.titleKey = titleKey;
    box.bodyKey = bodyKey;
    box.button1Key = "GDPR_RTBF_GO_BACK";
    box.button1Blue = false;
    box.button2Key = continueKey;
    box.button2Action = std::move(onContinue);
    ui_.ShowMessageBox(box);
}

void KVTUserDataRightsManager::ShowDeleteConfirmation(const char* titleKey, const char* codeKey,
                                                      std::function<void()> onConfirm) {
    KVTIUserDataRightsUI::Confirmation c;
    c.titleKey = titleKey;
    c.bodyKey = "GDPR_CONFIRMATION_RTBF_BODY";
    c.codeKey = codeKey;
    // The title doubles as the label of the delete button, so the button names the act being
    // confirmed; the body is the same for deletion and withdrawal.
    c.deleteButtonLabelKey = titleKey;
    c.onConfirm = std::move(onConfirm);
    ui_.ShowConfirmation(c);
}

// Chains two service calls. The first reports consent; its 200 marks consent as acknowledged and
// runs the inner lambda, which starts the second call with a handle and an indicator of its own.
// If the first fails, the request is dropped and the error box appears.
void KVTUserDataRightsManager::SendConsentThen(std::function<void(const ActionHandle&)> request) {
    MakeGDPRServiceAPICallWithAppToken(
        [this, request = std::move(request)](const ActionHandle& a) {
            // The inner lambda copies request, because the outer one is not mutable and cannot
            // move it out.
            GiveGDPRConsent(
                a, [this, request] { MakeGDPRServiceAPICallWithAppToken(request, true, true); });
        },
        true, true);
}

void KVTUserDataRightsManager::ShowCaliforniaRightsPopup() {
    ui_.ShowCaliforniaRights();
}

void KVTUserDataRightsManager::OnCaliforniaRightsSettingChanged() {
    // Reads the opt-out from the store, so the new choice has to be stored before this method is
    // called.
    Log(AnalyticsServices::Flurry, "CCPAStatusChange",
        {{"data_rights",
          KVTUserDataRightsFlags::CCPA_HasUserOptedOut() ? "CCPANoData" : "CCPAYesData"}});
    Log(AnalyticsServices::TreasureData, "CCPAStatusChange");
    // With acknowledged back at 0, a failed report below is made again at a later sign-in,
    // provided consent is accepted. It also lets GiveGDPRConsent log its confirm event once more.
    KVTUserDataRightsFlags::CCPA_ResetServerConsentAcknowledgement();
    // Sent without an indicator or an error box; the optOut parameter carries the new choice.
    MakeGDPRServiceAPICallWithAppToken(
        [this](const ActionHandle& a) { GiveGDPRConsent(a, nullptr); }, false, false);
    // Shown at once, without waiting for the reply to the report above.
    KVTIUserDataRightsUI::MessageBox box;
    box.titleKey = "CCPA_CALIFORNIA_RIGHTS_TITLE";
    box.bodyKey = "CCPA_CALIFORNIA_NEXT_LAUNCH_BODY";
    box.button1Key = "OK";
    box.button1Blue = false;
    box.button1English = true;
    ui_.ShowMessageBox(box);
}

void KVTUserDataRightsManager::UserAuthenticatedFromSocialManager(bool) {
    // Raised whatever the argument says, and before anything is sent: without it
    // GetAllUserDataIdentifiers returns nothing and a consent report fails for want of ids.
    canCollectUserIdentifiers = true;
    // A kept request is the one thing this start sends (there is no consent
    // to report while it waits).
    if (HasKeptRequest()) {
        // Without a configured service the kept request stays in the store, and this start still
        // reports nothing else.
        if (HasDataRightsService()) SendKeptRequest();
        return;
    }
    // Accepted 1 with acknowledged 0 sends a report; 1 with 1 has been received already, and
    // accepted 0 has nothing to report.
    if (KVTUserDataRightsFlags::HasUserConsented() &&
        !KVTUserDataRightsFlags::HasUserConsentBeenAcknowledged()) {
        MakeGDPRServiceAPICallWithAppToken(
            [this](const ActionHandle& a) { GiveGDPRConsent(a, nullptr); }, false, false);
    }
}

// --- Requests ----------------------------------------------------------------

void KVTUserDataRightsManager::GiveGDPRConsent(const ActionHandle& action,
                                               std::function<void()> next) {
    // Reports consent and, on a 200, marks it acknowledged and runs next. The handle must not be
    // null, since its error setting is read on failure.
    MakeGDPRServerAPICall(
        GDPRRequestType::Consent, KVTRESTMethod::POST, consentURL,
        [this, action, next = std::move(next)](const std::optional<KVTRESTResponse>& r) {
            if (IsOk(r)) {
                // Tested before UserConsentAcknowledged below sets the flag, so the confirm event
                // is logged on the first receipt and not when a later request sends consent again.
                if (!KVTUserDataRightsFlags::HasUserConsentBeenAcknowledged()) {
                    switch (KVTUserDataRightsFlags::currentUserDataRightsDesignation) {
                        case Designation::GDPR:
                            Log(AnalyticsServices::FlurryAndTD, "gdpr_confirm",
                                {{std::string(GDPR_CONFIRM_EVENT_COLUMN),
                                  KVTUserDataRightsConsentHandler::didShowInitialRevokePopup
                                      ? "yes"
                                      : "no"}});
                            break;
                        case Designation::CCPA:
                            Log(AnalyticsServices::FlurryAndTD, "CCPAConfirm");
                            break;
                        default:
                            Log(AnalyticsServices::FlurryAndTD, "PrivacyConfirm");
                            break;
                    }
                }
                KVTUserDataRightsFlags::UserConsentAcknowledged();
                // Comes after the acknowledgement is stored and before the indicator ends, so a
                // follow-up call can start its own indicator first.
                if (next) next();
            } else if (action->showProcessError) {
                ShowProcessError();
            }
            EndLoading(action);
        },
        true);
}

void KVTUserDataRightsManager::MakePortabilityRequest(const ActionHandle& action) {
    MakeGDPRServerAPICall(
        GDPRRequestType::Portability, KVTRESTMethod::POST, portabilityURL,
        [this, action](const std::optional<KVTRESTResponse>& r) {
            // Success needs both a 200 and a JSON object as the content.
            const auto status = IsOk(r) ? ParseStatus(*r) : std::nullopt;
            if (status) {
                // Replaces the former code, even by an empty one; with an empty code the next
                // portability flow offers a new request. A failed reply leaves the former code and
                // date as they were.
                claimCode_ = status->claimCode;
                ShowPortabilityStatus(StatusTextKey(status->requestStatus), claimCode_);
                // Starts the 365 days in which HasValidPortabilityRequest accepts the code. Both
                // values stay in memory until SaveMyData writes them.
                claimDate_ = KVTDateTime::Now();
            } else {
                ShowProcessError();
            }
            EndLoading(action);
        },
        false);
}

// The stored claim code names the request in the path and is the code shown; the reply supplies
// only the status, and neither the code nor its date changes.
void KVTUserDataRightsManager::GetGDPRPortabilityRequestStatus(const ActionHandle& action) {
    MakeGDPRServerAPICall(
        GDPRRequestType::PortabilityStatus, KVTRESTMethod::GET,
        FormatClaimCode(portabilityStatusURL),
        [this, action](const std::optional<KVTRESTResponse>& r) {
            const auto status = IsOk(r) ? ParseStatus(*r) : std::nullopt;
            if (status) {
                ShowPortabilityStatus(StatusTextKey(status->requestStatus), claimCode_);
            } else {
                ShowProcessError();
            }
            EndLoading(action);
        },
        false);
}

void KVTUserDataRightsManager::MakeDeleteMyDataRequest(const ActionHandle& action) {
    MakeRevokeRequest(action, true);
}

void KVTUserDataRightsManager::MakeGDPRRevokeConsentRequest(const ActionHandle& action) {
    MakeRevokeRequest(action, false);
}

// Deletion and revocation are one request on the wire; they differ in what
// the person is shown.
void KVTUserDataRightsManager::MakeRevokeRequest(const ActionHandle& action, bool deletion) {
    // Both kinds go to revokeURL by POST. The indicator ends on each outcome, including the one
    // where no ids were found.
    MakeGDPRServerAPICall(
        deletion ? GDPRRequestType::Delete : GDPRRequestType::Revoke, KVTRESTMethod::POST,
        revokeURL,
        [this, action, deletion](const std::optional<KVTRESTResponse>& r) {
            if (IsOk(r)) {
                if (deletion) {
                    ShowDeleteMyDataFinal();
                } else {
                    ShowRevocationFinal();
                }
                // Only a 200 clears consent and game data; after a failure they remain and the
                // person can try again.
                RevokeConsent();
            } else {
                ShowProcessError();
            }
            EndLoading(action);
        },
        false);
}

// Builds and sends one request. Without ids nothing goes out, and onReply is called with none
// before this method returns, so callers have to be ready for an immediate answer.
void KVTUserDataRightsManager::MakeGDPRServerAPICall(GDPRRequestType type, KVTRESTMethod method,
                                                     const std::string& path, Reply onReply,
                                                     bool includeOptOut) {
    const auto parameters = BuildRequestParameters(type, path, includeOptOut);
    if (!parameters) {
        onReply(std::nullopt);
        return;
    }
    SendRequest(method, path, *parameters, std::move(onReply));
}

std::optional<std::vector<KVTRESTParameter>> KVTUserDataRightsManager::BuildRequestParameters(
    GDPRRequestType type, const std::string& path, bool includeOptOut) const {
    // Collects the ids first because a request without one cannot name the person; none is
    // returned then, and callers treat it as a failure.
    const std::vector<UserDataIdentifier> ids = GetAllUserDataIdentifiers(type);
    if (ids.empty()) return std::nullopt;
    const Designation d = KVTUserDataRightsFlags::currentUserDataRightsDesignation;
    // The ordered variant keeps fields as inserted. One id "abc" tagged GAID gives
    // {"identifiers":[{"value":"abc","type":"GAID"}]}.
    nlohmann::ordered_json body;
    body["identifiers"] = nlohmann::ordered_json::array();
    for (const auto& id : ids)
        body["identifiers"].push_back({{"value", id.value}, {"type", id.type}});

    // The JSON text is the upload body, and its media type stands in the name; the parameters
    // after it go into the query.
    std::vector<KVTRESTParameter> parameters{{"application/json", body.dump(), Type::UploadData}};
    parameters.emplace_back("c", KVTUtil::GetCountryCode(true), Type::QueryString);
    parameters.emplace_back("r", RegimeName(d), Type::QueryString);
    // Consent reports are the calls that ask for the opt-out, and it is added only under CCPA; a
    // person who never chose is sent as "true".
    if (includeOptOut && d == Designation::CCPA) {
        parameters.emplace_back("optOut",
                                KVTUserDataRightsFlags::CCPA_HasUserOptedOut() ? "true" : "false",
                                Type::QueryString);
    }
    // Comparing the path covers deletion, withdrawal and the kept request alike. A missing source
    // or player id leaves both parameters out.
    if (d == Designation::GDPR && path == revokeURL && identifierSources.gamePlayerId) {
        if (const auto player = identifierSources.gamePlayerId()) {
            parameters.emplace_back("PrivacyId", *player, Type::QueryString);
            // Added even without an app id source, in which case it has no value.
            parameters.emplace_back("gameShortName",
                                    identifierSources.identityServerAppId
                                        ? identifierSources.identityServerAppId()
                                        : std::nullopt,
                                    Type::QueryString);
        }
    }
    return parameters;
}

void KVTUserDataRightsManager::SendRequest(KVTRESTMethod method, const std::string& path,
                                           const std::vector<KVTRESTParameter>& parameters,
                                           Reply onReply) {
    // The callback owns onReply, so it outlives this call. A reply that arrives is passed on
    // whatever its status; judging it is left to IsOk in the callbacks.
    KVTNetworkingManager::ExecuteAsyncQuorvantRESTRequest(
        method, GDPRBaseURL, path,
        [onReply = std::move(onReply)](const KVTRESTResponse& r) { onReply(r); }, parameters,
        KVTNetworkingManager::DEFAULT_TIME_OUT_SECONDS,
        KVTIdentityServiceEnvironment::DefaultForBuildEnvironment);
}

// Gathers the ids the sources can give now, in a fixed order, each with its tag. An empty list
// makes BuildRequestParameters return none.
std::vector<KVTUserDataRightsManager::UserDataIdentifier>
KVTUserDataRightsManager::GetAllUserDataIdentifiers(GDPRRequestType type) const {
    std::vector<UserDataIdentifier> ids;
    const IdentifierSources& s = identifierSources;
    // Checked in this order so that the analytics hook is not called while collection is off or
    // when it is unset.
    if (!canCollectUserIdentifiers || !s.analyticsManagerExists || !s.analyticsManagerExists()) {
        return ids;
    }
    // Skips an unset source and an empty text, so a tag is not sent without a value.
    const auto add = [&](const std::function<std::string()>& source, const char* tag) {
        if (!source) return;
        std::string value = source();
        if (!value.empty()) ids.push_back({std::move(value), tag});
    };
    add(s.advertisingId, "GAID");
    // The Android id goes only with portability, deletion and withdrawal; consent reports and
    // status queries leave it out.
    if (type == GDPRRequestType::Portability || type == GDPRRequestType::Delete ||
        type == GDPRRequestType::Revoke) {
        add(s.androidId, "GID");
    }
    if (s.playerAlias) {
        // An optional source: none leaves the tag out of the list.
        if (auto alias = s.playerAlias()) ids.push_back({*alias, "GNN"});
    }
    add(s.treasureDataUUID, "TDUUID");
    add(s.firebaseAnalyticsID, "GFBAppInstanceID");
    if (s.firebaseInstallationID) {
        // The presence test has to come before the look at the text.
        if (auto id = s.firebaseInstallationID(); id && !id->empty()) {
            ids.push_back({*id, "GFBInstallationID"});
        }
    }
    add(s.appsFlyerId, "AppsFlyerId");
    add(s.qvGlobalId, "qv_global_id");
    if (s.gamePlayerId) {
        if (auto id = s.gamePlayerId()) ids.push_back({*id, "GamePlayerId"});
    }
    return ids;
}

// --- Replies and screens -----------------------------------------------------

std::optional<KVTUserDataRightsManager::PortabilityRequestStatusResponse>
KVTUserDataRightsManager::ParseStatus(const KVTRESTResponse& r) {
    // Parsing without exceptions turns broken content into a discarded value, which the object
    // test below rejects.
    const auto json = nlohmann::json::parse(r.content, nullptr, false);
    if (!json.is_object()) {
        KVTLogger::LogWarning("KVTUserDataRightsManager: the reply is not a JSON object");
        return std::nullopt;
    }
    // Both fields may be missing: a missing status reads as received, a
    // missing (or non-text, or dot-segment) claim code as none.
    const auto text = [&](const char* key) {
        const auto it = json.find(key);
        // A field of another type counts as missing, so a number as claim code reads as no code.
        return it == json.end() || !it->is_string() ? std::string() : it->get<std::string>();
    };
    PortabilityRequestStatusResponse status;
    // For example {"requestStatus":"Opened"} yields the status "Opened" and an empty claim code,
    // and StatusTextKey shows it as in progress.
    status.requestStatus = text("requestStatus");
    status.claimCode = UsableClaimCode(text("claimCode"), "of the reply");
    return status;
}

// The comparison is exact and minds case. An empty or unknown status reads as received, so a new
// status of the service shows a text rather than an error.
std::string_view KVTUserDataRightsManager::StatusTextKey(std::string_view requestStatus) {
    if (requestStatus == "Completed") return "GDPR_PORTABILITY_STATUS_READY";
    if (requestStatus == "In Progress" || requestStatus == "Opened") {
        return "GDPR_PORTABILITY_STATUS_IN_PROGRESS";
    }
    return "GDPR_PORTABILITY_STATUS_RECEIVED";
}

void KVTUserDataRightsManager::ShowPortabilityStatus(std::string_view statusKey,
                                                     const std::string& claimCode) {
    ui_.ShowRequestStatus(std::string(statusKey), claimCode);
}

bool KVTUserDataRightsManager::HasValidPortabilityRequest() const {
    // Without a code there is nothing to query, whatever the date says.
    if (claimCode_.empty()) return false;
    const double days = (KVTDateTime::Now() - claimDate_).TotalDays();
    // The limit itself still counts: 365.0 days is valid and 365.1 is not, so the flow then offers
    // a new request. A date ahead of the clock gives negative days and is valid too.
    return days <= 365.0;
}

// Puts the stored code in place of each "{0}" in the format; a format without one comes back
// unchanged.
std::string KVTUserDataRightsManager::FormatClaimCode(std::string_view format) const {
    // The code goes into a path or an address: percent-encoded, it cannot
    // change either.
    std::string out(format);
    const std::string code = UrlEncode(claimCode_);
    // The search resumes behind the inserted code, so inserted text is not searched again. With an
    // empty code it resumes at the same spot, and the loop still ends because the placeholder is
    // gone.
    for (std::size_t at = out.find("{0}"); at != std::string::npos;
         at = out.find("{0}", at + code.size())) {
        out.replace(at, 3, code);
    }
    return out;
}

void KVTUserDataRightsManager::GoToPortabilityResultsWebSite() {
    // An address without a code would name no request. Unlike the status flow, the age of the
    // request is not checked.
    if (claimCode_.empty()) return;
    ui_.OpenUrl(FormatClaimCode(publicPortabilityStatusURL));
}

void KVTUserDataRightsManager::ShowDeleteMyDataFinal() {
    ui_.ShowRevoked("GDPR_SETTINGS_RTBF", "GDPR_RTBF_FINAL_BODY");
}

void KVTUserDataRightsManager::ShowRevocationFinal() {
    ui_.ShowRevoked("GDPR_SETTINGS_REVOKE_CONSENT_TITLE", "GDPR_REVOKED_FINAL_BODY");
}

// The one error box for every failure here: no internet, a failed probe, missing ids or a reply
// that is not accepted. It names no cause.
void KVTUserDataRightsManager::ShowProcessError() {
    KVTIUserDataRightsUI::MessageBox box;
    box.titleKey = "GDPR_ERROR_HEADER";
    box.bodyKey = "GDPR_ERROR_BODY";
    box.button1Key = "OK";
    ui_.ShowMessageBox(box);
}

void KVTUserDataRightsManager::Log(
    AnalyticsServices services, const std::string& name,
    const std::vector<std::pair<std::string, std::string>>& parameters) {
    // The hook is optional; while it is unset, events are dropped and the flows go on.
    if (logEvent) logEvent(services, name, parameters);
}

}  // namespace KVT::Common
