/*
 * Decides whether a sponsor's popup may appear, shows it and reports how the player leaves it.
 * AttemptToShowSponsorshipPrompt first runs the checks on the player and device, then walks
 * sponsorshipPromptConfigs and tests each prompt's own flag, dates and chance until one shows or
 * the list ends. Showing a prompt sets its flag in sponsorshipPromptsShownStatus, which LoadMyData
 * fills and SaveMyData writes, so the configs must be in place before the load. Button presses
 * come back through callbacks that dismiss the prompt and then log the click.
 */
#include "services/sponsored/KVTSponsorshipManager.h"

#include <algorithm>
#include <random>

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/system/KVTIUrlOpener.h"
#include "services/sponsored/KVTExactDay.h"
#include "services/sponsored/KVTSponsorshipPromptController.h"

namespace KVT::Sponsorship {

KVTSponsorshipManager::KVTSponsorshipManager(KVTSponsorshipManagerServices services)
    : services_(std::move(services)) {}

// Replaces the first "{0}" only: "SponsorshipPromptChance_{0}" with the ID "acme" gives
// "SponsorshipPromptChance_acme". A format without the mark comes back unchanged, and all prompts
// would then share one key.
std::string KVTSponsorshipManager::KeyFor(std::string_view format, std::string_view id) {
    std::string key(format);
    const auto at = key.find("{0}");
    if (at != std::string::npos) key.replace(at, 3, id);
    return key;
}

void KVTSponsorshipManager::LoadMyData(Common::KVTIStorageReader& reader) {
    // Flags of an earlier load are dropped, and a prompt with nothing stored counts as not yet
    // shown.
    sponsorshipPromptsShownStatus.clear();
    for (const auto& config : sponsorshipPromptConfigs)
        sponsorshipPromptsShownStatus.try_emplace(
            config.ID,
            reader.GetBool(KeyFor(SPONSORSHIP_PROMPT_SHOWN_KEY_FORMAT, config.ID), false));
}

void KVTSponsorshipManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    for (const auto& [id, shown] : sponsorshipPromptsShownStatus)
        writer.SetBool(KeyFor(SPONSORSHIP_PROMPT_SHOWN_KEY_FORMAT, id), shown);
}

System::DateTime KVTSponsorshipManager::ConvertDateStringToDateTime(std::string_view text) {
    if (const auto day = SponsoredAd::ParseMonthDayYear(text)) return *day;
    Common::KVTLogger::LogErrorFormat(
        "The date string is not in the expected format: MM/DD/YYYY. dateString: {0}",
        std::string(text));
    // The earliest date stands in for a text that can't be read: as an end date it closes the
    // window, as a start date it sets no lower bound.
    return System::DateTime::MinValue();
}

bool KVTSponsorshipManager::CanShowAnySponsorshipPrompt() const {
    if (!services_.isFreshInstall || services_.isFreshInstall()) return false;
    const bool online = services_.isInternetAvailable ? services_.isInternetAvailable()
                                                      : Common::KVTUtil::IsInternetAvailable();
    if (!online) return false;
    const bool us =
        services_.isCountryUS ? services_.isCountryUS() : Common::KVTUtil::IsCountryUS(true, false);
    if (!us) return false;
    const int won = services_.numGamesEverWon ? services_.numGamesEverWon() : 0;
    // The comparison is strict, so 4 wins fail and 5 pass.
    return won > MIN_GAMES_WON_EXCLUSIVE;
}

// Tests one prompt, cheapest check first, and ends with a random draw, so two calls for the same
// config can give different answers. Call it once for each attempt.
bool KVTSponsorshipManager::CanSponsorshipPromptBeShown(
    const KVTSponsorshipPromptConfig& config) const {
    const auto shown = sponsorshipPromptsShownStatus.find(config.ID);
    if (shown != sponsorshipPromptsShownStatus.end() && shown->second) return false;
    auto* ads = Common::KVTIAdManager::instance();
    if (!ads) return false;
    if (!ads->GetAdParamBool(KeyFor(SPONSORSHIP_PROMPT_ENABLED_AD_PARAMS_KEY_FORMAT, config.ID),
                             false))
        return false;
    const std::string start = ads->GetAdParamString(
        KeyFor(SPONSORSHIP_PROMPT_START_DATE_AD_PARAMS_KEY_FORMAT, config.ID), "");
    const std::string end = ads->GetAdParamString(
        KeyFor(SPONSORSHIP_PROMPT_END_DATE_AD_PARAMS_KEY_FORMAT, config.ID), "");
    // A missing date keeps the prompt off even when its enabled param is true.
    if (start.empty() || end.empty()) return false;
    const System::DateTime now = Common::KVTDateTime::Now();
    // Both bounds are exclusive and lie at midnight. With 03/01/2026 and 03/31/2026 the prompt can
    // show from just after midnight on March 1 through the end of March 30, but not on March 31.
    if (!(now > ConvertDateStringToDateTime(start) && now < ConvertDateStringToDateTime(end)))
        return false;
    // A missing param means 100, and values out of range are pulled in: 250 becomes 100 and -5
    // becomes 0.
    const int chance = std::clamp(
        ads->GetAdParamInt(KeyFor(SPONSORSHIP_PROMPT_CHANCE_AD_PARAMS_KEY_FORMAT, config.ID), 100),
        0, 100);
    int draw = 0;
    if (services_.drawPercent) {
        draw = services_.drawPercent();
    } else {
        std::random_device fresh;
        // The remainder is 0 to 99, so adding one gives 1 to 100: a generated 237 leaves 37 and
        // draws 38.
        draw = 1 + static_cast<int>(fresh() % 100u);
    }
    // With draws of 1 to 100, a chance of 30 passes for 1 to 30, which is 30 in 100. A chance of 0
    // fails for each draw and 100 passes for each; a draw starting at 0 would break the first of
    // these.
    return chance >= draw;
}

bool KVTSponsorshipManager::AttemptToShowSponsorshipPrompt() {
    if (!CanShowAnySponsorshipPrompt() || sponsorshipPromptConfigs.empty()) return false;
    // Each config makes its own draw. One that passes its checks but can't be put on screen
    // returns false, so the loop goes on to the next.
    for (const auto& config : sponsorshipPromptConfigs)
        if (CanSponsorshipPromptBeShown(config) && ShowSponsorshipPrompt(config)) return true;
    return false;
}

bool KVTSponsorshipManager::ShowSponsorshipPrompt(const KVTSponsorshipPromptConfig& config) {
    Engine::World* world = Common::KVTEngineContext::World();
    auto* prompt = config.promptPrefab().IsSet() && services_.uiManager && world
                       ? UI::InstantiateMultiLayoutUI<KVTSponsorshipPromptController>(
                             *services_.uiManager, *world, &config.promptPrefab())
                       : nullptr;
    // Nothing was shown, so the flag stays unset and the prompt can be tried again later.
    if (!prompt) {
        Common::KVTLogger::LogErrorFormat("Sponsorship prompt prefab is null for config {0}",
                                          config.ID);
        return false;
    }
    prompt->Configure(config);
    Engine::Handle<KVTSponsorshipPromptController> handle(prompt);
    // The callback keeps its own copy of config, since the reference may end before a button is
    // pressed, and a handle that gives null once the prompt is gone. It also holds the bare
    // manager pointer, so the manager must outlive the prompt.
    prompt->RegisterForCTAButtonPressed([this, handle, config] {
        if (auto* p = handle.Get()) HandleSponsorshipPromptCTAButtonPressed(*p, config);
    });
    prompt->RegisterForCloseButtonPressed([this, handle, config](const std::string& name) {
        if (auto* p = handle.Get()) HandleSponsorshipPromptCloseButtonPressed(*p, config, name);
    });
    // Shown only after both callbacks are registered, so that an early press already has a
    // handler.
    services_.uiManager->ShowView(prompt);
    HandleSponsorshipPromptShown(config);
    return true;
}

void KVTSponsorshipManager::HandleSponsorshipPromptShown(const KVTSponsorshipPromptConfig& config) {
    // Set even when no analytics manager exists. The index also adds an entry for a config that
    // was not in the list at load time, so SaveMyData writes its flag too.
    sponsorshipPromptsShownStatus[config.ID] = true;
    Platform::AnalyticsParameters params{{SPONSORSHIP_PROMPT_PARAM_ID, config.ID},
                                         {SPONSORSHIP_PROMPT_PARAM_NAME, config.sponsorshipName}};
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData,
                            SPONSORSHIP_PROMPT_SHOWN_EVENT, &params);
}

void KVTSponsorshipManager::Dismiss(KVTSponsorshipPromptController& prompt) {
    if (services_.uiManager) services_.uiManager->DismissView(&prompt, nullptr, {}, true, true);
}

void KVTSponsorshipManager::LogClick(const KVTSponsorshipPromptConfig& config,
                                     const std::string& option) const {
    Platform::AnalyticsParameters params{{SPONSORSHIP_PROMPT_PARAM_ID, config.ID},
                                         {SPONSORSHIP_PROMPT_PARAM_NAME, config.sponsorshipName},
                                         {SPONSORSHIP_PROMPT_CLICK_OPTION_PARAM, option}};
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData,
                            SPONSORSHIP_PROMPT_CLICKED_EVENT, &params);
}

void KVTSponsorshipManager::HandleSponsorshipPromptCTAButtonPressed(
    KVTSponsorshipPromptController& prompt, const KVTSponsorshipPromptConfig& config) {
    // Dismissal ends with the controller destroying its object, so the prompt is not touched after
    // this call. The click is logged and the link opened from config alone.
    Dismiss(prompt);
    LogClick(config, config.CTAButtonName);
    // A prompt without a link is still dismissed and logged; only the opening is left out.
    if (config.ctaButtonURL().empty()) return;
    if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(config.ctaButtonURL());
}

void KVTSponsorshipManager::HandleSponsorshipPromptCloseButtonPressed(
    KVTSponsorshipPromptController& prompt, const KVTSponsorshipPromptConfig& config,
    const std::string& closeButtonName) {
    Dismiss(prompt);
    LogClick(config, closeButtonName);
}

}  // namespace KVT::Sponsorship
