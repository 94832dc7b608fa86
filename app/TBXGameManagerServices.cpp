// The game manager's app-wide services: the frame-rate limiter's scroll
// observer and events, customer support, the store and web pages, the
// plug-in's answers, image downloads, aliases, daily analytics and the
// crash-report keys.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "app/KVTGuardedCallback.h"
#include "app/TBXGameManager.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/logic/KVTGameLogic.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/prefs/KVTFileIO.h"
#include "platform/system/KVTIHelpdeskProvider.h"
#include "platform/system/KVTIUrlOpener.h"
#include "player/profile/KVTNickname.h"
#include "player/profile/KVTNicknameConfig.h"

namespace KVT::Common {

namespace {

constexpr const char* kMakerWebpage = "https://www.quorvant.com";
constexpr const char* kPrivacyPolicyPage = "https://www.quorvant.com/privacy";
constexpr const char* kTermsOfServicePage = "https://www.quorvant.com/terms";
constexpr const char* kMoreGamesStoreSearch = "https://play.google.com/store/search?q=pub:Quorvant";
constexpr const char* kAppStoreLaunchUrlFormat = "market://details?id={0}";

constexpr std::string_view kFileAddressScheme = "file://";

// A downloaded image is named after the address's file name without its extension.
std::string ImageNameOf(const std::string& imageUrl) {
    // For "a/cat.png?v=2" the three steps give "cat.png?v=2", "cat.png" and "cat". Without a
    // slash, find_last_of returns npos and adding 1 wraps it to 0, so the whole text is kept. A
    // missing "?" or "." likewise leaves the name uncut.
    std::string name = imageUrl.substr(imageUrl.find_last_of('/') + 1);
    name = name.substr(0, name.find('?'));
    return name.substr(0, name.find_last_of('.'));
}

// The store and web page methods below all end here. Where no opener exists the request is dropped
// without a message.
void Open(const std::string& url) {
    if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(url);
}

}  // namespace

// Clearing first means that observing the same scroll rect twice still leaves one listener. It
// also removes listeners added by others, so they must add theirs after this call. The listener
// holds this manager's pointer and must not fire once the manager is gone.
void TBXGameManager::FrameRateLimiterObserveScrollRect(Engine::UI::ScrollRect& scrollRect) {
    scrollRect.onValueChanged.RemoveAllListeners();
    scrollRect.onValueChanged.AddListener([this](Engine::Vector2) {
        ResetFrameRateLimiterTimer(FRAME_RATE_LIMITER_RESET_AMOUNT_ON_SCROLL);
    });
}

// While the game is paused, the limiter's start and stop are both ignored, so the sending of
// expensive events stays as it was when the pause began.
void TBXGameManager::HandleFrameRateLimiterStarted() {
    if (isPaused) return;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->StartSendingExpensiveEvents();
}

void TBXGameManager::HandleFrameRateLimiterStopped() {
    if (isPaused) return;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->StopSendingExpensiveEvents();
}

// The answer may come at once, as false when support cannot run on this device, or from the
// provider's reply. Callers must cope with both orders.
void TBXGameManager::IsCustomerServiceResponseWaiting(std::function<void(bool)> callback) {
    if (!callback) return;
    if (!helpshiftProvider || !helpshiftProvider->DeviceMeetsOSRequirements()) {
        callback(false);
        return;
    }
    // The callback is moved into the lambda because the reply may come after this method has
    // returned. A count of 0 answers false, a count of 3 answers true.
    helpshiftProvider->GetUnreadMessageCount(
        [callback = std::move(callback)](int count) { callback(count > 0); });
}

// The order of the cases decides what the player sees: e-mail for a device the provider does not
// support, then the activities prompt, then support itself. Without a provider the first test
// fails, so the activities prompt can still come before the inactive warning.
void TBXGameManager::ShowHelpshiftFromSettings() {
    if (helpshiftProvider && !helpshiftProvider->DeviceMeetsOSRequirements()) {
        if (emailCustomerServiceManager) emailCustomerServiceManager->ContactUs();
        return;
    }
    if (isDontKeepActivitiesEnabled && isDontKeepActivitiesEnabled()) {
        if (showDontKeepActivitiesPrompt) showDontKeepActivitiesPrompt();
        return;
    }
    if (helpshiftProvider) {
        // The lambda captures the provider and not this manager, so choosing between the
        // conversation and the FAQs needs nothing else from the manager.
        IsCustomerServiceResponseWaiting([provider = helpshiftProvider](bool waiting) {
            if (waiting)
                provider->ContactUs();
            else
                provider->ShowFaqs();
        });
        // The badges are cleared whichever page the answer leads to. The two earlier exits return
        // before this point and leave them showing.
        if (removeSettingsEntryBadge) removeSettingsEntryBadge("Support");
        if (hideSettingsButtonBadge) hideSettingsButtonBadge();
        return;
    }
    ShowHelpshiftInactiveWarning();
}

void TBXGameManager::ShowFAQSection(std::string_view section) {
    if (helpshiftProvider)
        helpshiftProvider->ShowFaqSection(section);
    else
        ShowHelpshiftInactiveWarning();
}

void TBXGameManager::ShowFAQPage(std::string_view publishId) {
    if (helpshiftProvider)
        helpshiftProvider->ShowFaqPage(publishId);
    else
        ShowHelpshiftInactiveWarning();
}

// The common fallback of the three support entry points when there is no provider. The box only
// informs, so its second button is hidden and its OK button carries an empty action.
void TBXGameManager::ShowHelpshiftInactiveWarning() {
    KVTMessageBoxConfig box;
    box.title = "HELPSHIFT_INACTIVE_WARNING_TITLE";
    box.message = "HELPSHIFT_INACTIVE_WARNING";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
    box.button2Hidden = true;
    box.button1 = {"OK", {}, KVTMessageBoxButton::ButtonColor::Blue};
    promptServices.Show(std::move(box));
}

void TBXGameManager::LaunchAppStorePage() {
    // The store ID takes the place of {0} in the format, so an ID of "abc" gives an address that
    // ends in "id=abc".
    Open(Extensions::SafeFormat(kAppStoreLaunchUrlFormat, GetAppStoreID()));
}

void TBXGameManager::ShowMoreGamesStorePage() {
    Open(kMoreGamesStoreSearch);
}

void TBXGameManager::ShowMoreGamesPopup() {
    KVTMessageBoxConfig box;
    box.title = "MORE_GAMES";
    box.message = "MORE_GAMES_POPUP_MESSAGE";
    box.image = "Message Box Images/img_messagebox_new_features";
    box.button1 = {"CLOSE", {}, KVTMessageBoxButton::ButtonColor::Grey};
    // Only this button has an action: it opens the store search. The close button carries an empty
    // one.
    box.button2 = {"MORE_GAMES_POPUP_CONFIRM", [this] { ShowMoreGamesStorePage(); },
                   KVTMessageBoxButton::ButtonColor::Blue};
    promptServices.Show(std::move(box));
}

void TBXGameManager::ShowQuorvantWebpage() {
    Open(kMakerWebpage);
}
void TBXGameManager::ShowPrivacyPolicy() {
    Open(kPrivacyPolicyPage);
}
void TBXGameManager::ShowQuorvantTermsOfService() {
    Open(kTermsOfServicePage);
}

std::string_view TBXGameManager::EnvName(KVTEnvType env) {
    switch (env) {
        case KVTEnvType::Local:
            return "Local";
        case KVTEnvType::Dev:
            return "Dev";
        case KVTEnvType::Test:
            return "Test";
        case KVTEnvType::Stage:
            return "Stage";
        case KVTEnvType::Prod:
            return "Prod";
    }
    // Reached only by a value outside the listed ones, which then reads as production. With no
    // default case in the switch, compilers can warn when a new environment is added without a
    // name.
    return "Prod";
}

std::string TBXGameManager::GetVersionDescriptionLabel() const {
    // With version 1.2, a production build shows "Version 1.2", while a debug build for the test
    // environment shows "Version 1.2 Test Debug Google".
    std::string label = "Version " + std::string(APP_VERSION);
    // Only a build for another environment names it (this one is production).
    if constexpr (ENV != KVTEnvType::Prod) {
        label += " " + std::string(EnvName(ENV));
        if (DEBUG) label += " Debug";
        label += " Google";
    }
    return label;
}

// Only failures are counted, and a success does not set the count back.
void TBXGameManager::OnAuthenticationRetry(bool success) {
    if (!success) ++numberTimesUserAuthenticationFailedAtLaunch;
}

// Null when there is no card-game manager instance, so callers must test the result.
TBXUserSettings* TBXGameManager::baseUserTBXSettings() {
    auto* manager = tbxInstance();
    return manager ? manager->tbxUserSettings() : nullptr;
}

void TBXGameManager::LoadLatestAndSaveToCloud(CloudSaveType cloudRules) {
    if (!IsCloudSaveAvailable() || !cloudSaveLoadLatestAndSaveToCloud) return;
    Guarded("KVTCloudSaveManager.LoadLatestAndSaveToCloud",
            [&] { cloudSaveLoadLatestAndSaveToCloud(cloudRules); });
}

// The plug-in sends two paths in one text, joined by ",-,". For "a.png,-,b.png" the first
// separator is found at 5, giving "a.png"; the search resumes at 8, finds no more and takes
// "b.png" as the last piece.
void TBXGameManager::OnImagePickerSucceeded(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(",-,", start);
        const std::string_view piece =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        // Empty pieces are not counted. "a,-," therefore yields one piece and is refused below,
        // while "a,-,,-,b" still yields two.
        if (!piece.empty()) pieces.emplace_back(piece);
        if (at == std::string_view::npos) break;
        // Steps over the three characters of the separator.
        start = at + 3;
    }
    if (pieces.size() != 2) {
        KVTLogger::LogError(
            "ERROR: Malformed data paths were passed back from the Custom Image Picker native "
            "plugin.");
        return;
    }
    // The paths become file addresses, the form that DownloadImage recognises and reads from disk.
    if (onImagePicked) onImagePicked("file://" + pieces[0], "file://" + pieces[1]);
}

void TBXGameManager::OnImagePickerFailed(std::string_view message) {
    if (onImagePickerFailed) onImagePickerFailed(std::string(message));
}

void TBXGameManager::OnNicknameDialogConfirmed(std::string_view encodedNickname) {
    // Invalid byte sequences come back as replacement characters, which the
    // nickname's own rules then refuse.
    const auto nickname = KVTUtil::DecodeStringFromAndroidJava(encodedNickname);
    // When decoding gives no text, no attempt is made to set a nickname. Otherwise the text is
    // sanitised before it is offered as the new name.
    if (nickname)
        KVT::Common::Nickname::KVTNicknameConfig::AttemptToSetNickname(
            KVT::Common::Nickname::KVTNickname::GetSanitizedNicknameString(*nickname));
}

void TBXGameManager::OnNicknameDialogCancelled(std::string_view) {
    KVT::Common::Nickname::KVTNicknameConfig::OnNicknameCancelled();
}

// The callback receives a texture with empty error text, or null with a reason. For a local file,
// or with no network client, it runs before this method returns; for a web address it runs from
// the reply. The last argument is ignored.
void TBXGameManager::DownloadImage(const std::string& imageUrl, ImageDownloaded callback, bool) {
    // A local file's address is read at once, as a web request reads it.
    if (imageUrl.starts_with(kFileAddressScheme)) {
        if (!callback) return;
        std::string body;
        if (!KVT::Platform::ReadWholeFile(imageUrl.substr(kFileAddressScheme.size()), body).ok())
            return callback(nullptr, "Cannot read " + imageUrl);
        std::string error;
        auto texture = Engine::Texture::LoadFromMemory(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(body.data()),
                                          body.size()),
            ImageNameOf(imageUrl), &error);
        // The error text is passed on only when there is no texture, so a caller never gets a
        // texture together with a message.
        return callback(texture, texture ? std::string() : error);
    }
    if (!http) {
        if (callback) callback(nullptr, "no network client");
        return;
    }
    Engine::Net::HttpRequest request;
    request.url = imageUrl;
    // The address and the callback are stored in the lambda itself, because the parameters are
    // gone once this method returns and the reply still needs both.
    http->Send(std::move(request), [imageUrl, callback = std::move(callback)](
                                       const Engine::Net::HttpResponse& response) {
        // Without a callback the request is still sent, but its reply is not decoded. The local
        // branch above does not even read the file in that case.
        if (!callback) return;
        if (response.result != Engine::Net::HttpResult::Completed) {
            // A failure that brings no text of its own gets a general one, so the callback has a
            // reason to show whenever the transfer did not complete.
            callback(nullptr, response.error.empty() ? "download failed" : response.error);
            return;
        }
        std::string name = ImageNameOf(imageUrl);
        std::string error;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
        auto texture = Engine::Texture::LoadFromMemory(
            std::span<const std::uint8_t>(bytes, response.body.size()), name, &error);
        callback(texture, texture ? std::string() : error);
    });
}

// The current alias comes first. While the player still uses the anonymous alias it is listed
// once, so the result holds one or two entries without a duplicate.
std::vector<std::string> TBXGameManager::GetPlayerAliases() const {
    const std::string alias = GetPlayerAlias();
    if (alias == GetAnonymousAlias()) return {alias};
    return {alias, GetAnonymousAlias()};
}

void TBXGameManager::CheckForDailyEvents() {
    // The time is read once so that the three spans agree. Installed on day 0, last run on day 5
    // and now on day 7, they are 7, 2 and 5 days, the first being the sum of the other two.
    const auto now = KVTDateTime::Now();
    DoDailyEvents(now - freshInstallDateTime, now - gameLastRanDateTime,
                  gameLastRanDateTime - freshInstallDateTime);
}

void TBXGameManager::DoDailyEvents(System::TimeSpan sinceInstall, System::TimeSpan sinceLastRun,
                                   System::TimeSpan installToLastRun) {
    FireAnalyticsEvents(sinceInstall, sinceLastRun, installToLastRun);
}

void TBXGameManager::FireAnalyticsEvents(System::TimeSpan sinceInstall,
                                         System::TimeSpan sinceLastRun,
                                         System::TimeSpan installToLastRun) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FireDailyAnalyticsEvents(sinceInstall.TotalDays(), sinceLastRun.TotalDays(),
                                            installToLastRun.TotalDays());
}

void TBXGameManager::UpdateSettingsMenu() {
    if (refreshSettingsListView) refreshSettingsListView();
}

void TBXGameManager::OnAllAnalyticsInitialized() {
    // Analytics may be ready before the game manager is. The keys are then left alone here, since
    // they are written only once the manager is initialised.
    if (isInitialized) UpdateCrashReporterKeyValues();
}

void TBXGameManager::UpdateCrashReporterKeyValues() {
    // An unset hook counts as an empty id. The key is then not written, so a value set earlier is
    // not replaced by empty text.
    const std::string id = eventServiceUserId ? eventServiceUserId() : std::string();
    if (!id.empty()) Platform::KVTFirebaseCrashlyticsHandler::SetCustomKey("TD_UUID", id);
}

void TBXGameManager::OnInternalBannerAdClicked(std::string_view) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::Flurry, "TrnFreeAdClick", nullptr);
}

}  // namespace KVT::Common
