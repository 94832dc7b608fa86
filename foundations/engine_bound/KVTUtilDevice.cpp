/*
 * Gathers facts about the app, the device and the user from the engine context, the Android
 * bridge, the event service and the analytics interface, and turns them into link parameters and
 * support text. The analytics, localisation and request-sender objects are looked up on each call
 * and may be null, so each use has a fallback. The region tests share one path: GetCountryCode
 * finds the code, NormalisedCountry cleans it, then it is compared. The version text is kept
 * between calls until ResetVersionCache clears it.
 */
#include "foundations/engine_bound/KVTUtilDevice.h"

#include "engine/core/Screen.h"
#include "foundations/engine_bound/KVTDisplayTexts.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTIAnalyticsIdentity.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "foundations/engine_bound/KVTIRequestSender.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUrlEncode.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/events/QVESManager.h"

namespace KVT::Common::KVTUtil {
namespace {

constexpr std::string_view LIMITED_DEVICE_ID = "0000-0000-0000-0000";

// Holding the static inside a function lets versionFull and ResetVersionCache share one value,
// built on first use rather than at program start.
std::optional<std::string>& CachedVersionString() {
    static std::optional<std::string> _cachedVersionString;
    return _cachedVersionString;
}

// The code cut at its first '-' and upper-cased; none for a missing or empty code.
std::optional<std::string> NormalisedCountry(const std::optional<std::string>& code) {
    if (!code || code->empty()) return std::nullopt;
    // Without a '-' find returns npos and substr keeps the whole code, so "us" becomes "US" and
    // "pt-BR" becomes "PT". The upper-casing touches ASCII letters alone and so does not depend on
    // the locale.
    std::string c = code->substr(0, code->find('-'));
    for (char& ch : c) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return c;
}

// Whether the code is one of the comma-separated entries.
bool IsListed(std::string_view list, std::string_view code) {
    // Whole entries are compared, so "A" does not match "AT". For "BE" in "AT,BE" the comma is at
    // 2, "AT" differs, three characters are dropped and the remaining "BE" matches. The break at
    // the last entry is needed because npos + 1 wraps to 0, which would remove nothing and loop
    // forever.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (list.substr(0, comma) == code) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

std::string GetDeviceModel() {
    return GetAndroidDeviceModel();
}

std::string GetTreasureId() {
    const KVTIAnalyticsIdentity* analytics = KVTIAnalyticsIdentity::Instance();
    if (analytics == nullptr) return {};
    return analytics->GetTreasureDataUUID().value_or(std::string());
}

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // The value is encoded once, and each search resumes after the text just inserted, so an
    // inserted value is not searched again for its own placeholder and the loop ends.
    const std::string encoded = UrlEncode(value);
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + encoded.size())) {
        text.replace(at, placeholder.size(), encoded);
    }
}

// Build.BRAND and Build.DEVICE as the summary reads them; empty outside a device.
std::string BuildField(std::string (Platform::Android::KVTIAndroidSystem::*read)()) {
    Platform::Android::KVTIAndroidSystem* activity = AndroidGetCurrentActivity();
    return activity ? (activity->*read)() : std::string();
}

}  // namespace

std::string versionFull() {
    std::optional<std::string>& cached = CachedVersionString();
    if (!cached || cached->empty()) {
        cached = KVTEngineContext::SystemInfo().applicationVersion;
        // The fallback is stored too, so a missing version is not looked up again until
        // ResetVersionCache is called.
        if (cached->empty() || *cached == "0") cached = "0.0.0";
    }
    return *cached;
}

void ResetVersionCache() {
    CachedVersionString().reset();
}

std::optional<std::string> GetCountryCode(bool argUseLocaleOnly) {
    const auto& events = Platform::Events::QVESManager::instance();
    if (events.isInitialized() && !argUseLocaleOnly) {
        std::string code = events.GetCountryISOCode();
        // An empty answer from the event service is not final: control falls through to the
        // plug-in.
        if (!code.empty()) return code;
    }
    // The plug-in is asked for only on a device, so elsewhere the result is none unless the event
    // service answered.
    Platform::Android::KVTIAndroidPlugin* plugin =
        Platform::Android::KVTAndroidBridge::IsOnDevice()
            ? Platform::Android::KVTAndroidBridge::Plugin()
            : nullptr;
    if (plugin == nullptr) return std::nullopt;
    return plugin->GetUserCountryCode(argUseLocaleOnly);
}

bool IsCountryInEU(bool argUseLocaleOnly, bool argDefaultReturn) {
    const auto code = NormalisedCountry(GetCountryCode(argUseLocaleOnly));
    // An unknown country is kept apart from an unlisted one: the default answers for no code,
    // while a code such as "US" gives false.
    if (!code) return argDefaultReturn;
    return IsListed(EU_COUNTRIES, *code);
}

bool IsCountryUS(bool argUseLocaleOnly, bool argDefaultReturn) {
    const auto code = NormalisedCountry(GetCountryCode(argUseLocaleOnly));
    if (!code) return argDefaultReturn;
    return *code == "US";
}

bool IsCountryJapan() {
    // Passing true skips the event service, so its country cannot change this answer.
    const auto code = NormalisedCountry(GetCountryCode(true));
    return code && *code == "JP";
}

std::string GetDeviceOSVersion() {
    return GetAndroidOSVersionString();
}

std::string GetDeviceId() {
    const KVTIAnalyticsIdentity* analytics = KVTIAnalyticsIdentity::Instance();
    if (analytics == nullptr || analytics->advertisingTrackingLimited()) {
        return std::string(LIMITED_DEVICE_ID);
    }
    return analytics->advertisingID();
}

void ReplaceStringBuilderDataParameters(std::string& originalString) {
    // A missing language, region or analytics id is passed on as empty text instead of skipping
    // the call, so its placeholder does not stay in the link.
    const KVTILocalizationTexts* texts = KVTILocalizationTexts::Instance();
    ReplaceAll(originalString, "[appVersion]", versionFull());
    ReplaceAll(originalString, "[appLanguage]",
               texts ? texts->CurrentLoadedLanguage() : std::string());
    ReplaceAll(originalString, "[deviceRegion]", GetCountryCode(false).value_or(std::string()));
    ReplaceAll(originalString, "[deviceOsVersion]", GetDeviceOSVersion());
    ReplaceAll(originalString, "[treasureDataId]", GetTreasureId());
    ReplaceAll(originalString, "[deviceId]", GetDeviceId());
    ReplaceAll(originalString, "[deviceModel]", GetDeviceModel());
}

std::string GetGeneralCustomerSupportInfo() {
    const KVTEngineSystemInfo& info = KVTEngineContext::SystemInfo();
    const Engine::Screen& screen = KVTEngineContext::Screen();
    const std::string& culture = KVTCulture::Current().Name();
    const KVTIAnalyticsIdentity* analytics = KVTIAnalyticsIdentity::Instance();
    const std::string language = info.systemLanguage.empty()
                                     ? Detail::EnglishLanguageName(GetLocaleLanguageCode())
                                     : info.systemLanguage;

    std::string text;
    text += info.productName + " Free version " + versionFull() + "\n";
    text += "Android Version=" + info.operatingSystem + "\n";
    text += "Device Model=" + GetEngineDeviceModel() +
            ", Brand=" + BuildField(&Platform::Android::KVTIAndroidSystem::GetBuildBrand) +
            ", Device=" + BuildField(&Platform::Android::KVTIAndroidSystem::GetBuildDevice) + "\n";
    text += "Screen Width=" + ToFormatText(screen.Width()) +
            ", Height=" + ToFormatText(screen.Height()) +
            ", DPI=" + Detail::FormatN2(GetScreenDPI(), culture) +
            ", Inches=" + Detail::FormatN2(GetScreenDiagonal(), culture) + "\n";
    text += "Language=" + language + "\n";
    // The std::string is needed: adding a literal to the conditional's character pointer would not
    // compile.
    text += std::string("TD=") +
            (analytics != nullptr && analytics->IsTreasureDataEnabled() ? "True" : "False") + "\n";
    text += "TD UUID=" +
            (analytics ? analytics->GetTreasureDataUUID().value_or(std::string()) : std::string()) +
            "\n";
    text += "TD Session=" +
            (analytics ? analytics->GetTreasureDataSessionID().value_or(std::string())
                       : std::string()) +
            "\n";
    return text;
}

std::string GetGeneralCustomerSupportEmailInfo() {
    return "My problem/comment is:\n\n\n\n" + GetGeneralCustomerSupportInfo();
}

void TriggerAttributionLink(std::string_view argLink) {
    if (argLink.empty()) return;
    std::string link(argLink);
    const KVTIAnalyticsIdentity* analytics = KVTIAnalyticsIdentity::Instance();
    // The id goes into the link only when it is non-empty and tracking is not limited; otherwise
    // the link is requested with its placeholder untouched.
    if (analytics != nullptr && !analytics->advertisingID().empty() &&
        !analytics->advertisingTrackingLimited()) {
        constexpr std::string_view placeholder = "device_id=device_id";
        const std::string filled = "device_id=" + analytics->advertisingID();
        for (std::size_t at = link.find(placeholder); at != std::string::npos;
             at = link.find(placeholder, at + filled.size())) {
            link.replace(at, placeholder.size(), filled);
        }
    }
    if (KVTIRequestSender* sender = KVTIRequestSender::Instance()) {
        sender->ExecuteAsyncGet(link, 60);
    }
}

}  // namespace KVT::Common::KVTUtil
