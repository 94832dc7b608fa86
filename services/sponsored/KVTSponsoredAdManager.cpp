/*
 * Keeps the campaigns' active state in step with date and country, and picks the screen for each
 * ad request. LoadMyData builds the instances from the definitions, DoFirstUpdate then evaluates
 * them, and HandleAdParamsReady sets the switches and the rotation limit. ShowSponsoredAd chooses
 * between campaign and house ad, and passes one run-once callback down every path so that the
 * caller always gets control back. The list of active campaigns holds plain pointers into the
 * owned instances, so the two lists must change together.
 */
#include "services/sponsored/KVTSponsoredAdManager.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "platform/system/KVTIUrlOpener.h"
#include "services/sponsored/KVTHouseAdController.h"
#include "services/sponsored/KVTSponsoredAdController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::SponsoredAd {

using Platform::AnalyticsParameters;

namespace {

AnalyticsParameters SponsorParameters() {
    return {{"parameter_tier", "Internal"},
            {"parameter_source", "Sponsor"},
            {"parameter_network", "Amazon"}};
}

// The cast makes ids count only within one kind of item: background 5 does not match card back 5.
// A different object with the same id does match, and a null current item never does.
template <typename Definition>
bool IsCurrent(const Definition* current, const Common::KVTResourceDefinition& option) {
    const auto* same = dynamic_cast<const Definition*>(&option);
    return current && same && (same == current || same->UniqueId() == current->UniqueId());
}

}  // namespace

KVTSponsoredAdManager::KVTSponsoredAdManager(KVTSponsoredAdManagerServices services)
    : services_(std::move(services)) {}

KVTSponsoredAdManager::~KVTSponsoredAdManager() {
    // The registered callback captures this, so it must not outlive the manager.
    if (auto* ads = Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

// --- Lifecycle and storage ---------------------------------------------------

void KVTSponsoredAdManager::DoFirstUpdate() {
    // This engine builds for one platform, whose configuration is the Android one.
    adConfigs = androidInternalAdsConfig ? &*androidInternalAdsConfig : nullptr;
    // A missing configuration only stops the house ads: HouseAdCount becomes 0 and ShowHouseAd
    // goes straight to the callback. Campaigns carry on.
    if (!adConfigs)
        Common::KVTLogger::LogWarningFormat(
            "[KVTSponsoredAdManager] Internal Ads Config has not been setup for: {0}",
            std::string("Android"));
    // Evaluated before registering, since HandleAdParamsReady uses the active list to choose the
    // default of the sponsored switch.
    EvaluateCampaignActivity();
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTSponsoredAdManager.HandleAdParamsReady",
                                       [this] { HandleAdParamsReady(); });
}

void KVTSponsoredAdManager::LoadMyData(Common::KVTIStorageReader& reader) {
    LoadSponsoredAdInstances(reader);
}

void KVTSponsoredAdManager::LoadSponsoredAdInstances(Common::KVTIStorageReader& reader) {
    // The active list goes first because its pointers refer to the instances destroyed on the next
    // line.
    activeSponsoredAdCampaignInstances.clear();
    sponsoredAdCampaignInstances.clear();
    for (const auto& definition : sponsoredAdCampaignDefinitions) {
        auto campaign = std::make_unique<KVTSponsoredAdCampaignInstance>(definition);
        reader.LoadMyDataWithPrefix(*campaign, std::to_string(definition.definitionId));
        // A campaign saved as active goes back on the list with its rewards unlocked here, because
        // Activate returns early for anything already listed. Being listed also lets the next
        // evaluation notice that the campaign ended between runs, and lock its rewards again.
        if (campaign->isActive) {
            campaign->SetRewardsUnlocked(true);
            activeSponsoredAdCampaignInstances.push_back(campaign.get());
        }
        // Moving the unique_ptr leaves the instance at the same address, so the pointer already in
        // the active list stays valid.
        sponsoredAdCampaignInstances.push_back(std::move(campaign));
    }
}

void KVTSponsoredAdManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    // The id is the key prefix here and in LoadSponsoredAdInstances, so ids must be unique, and
    // changing one loses that campaign's saved flags.
    for (const auto& campaign : sponsoredAdCampaignInstances)
        writer.SaveMyDataWithPrefix(
            *campaign, std::to_string(campaign->sponsoredAdCampaignDefinition.definitionId));
}

void KVTSponsoredAdManager::HandleAdParamsReady() {
    auto* ads = Common::KVTIAdManager::instance();
    if (!ads) return;
    // The value -1 stands for no limit. With 4 house ads, a parameter of 10 becomes 4, 2 stays 2
    // and -7 becomes -1.
    houseAdMaxRotationCount =
        std::clamp(ads->GetAdParamInt(HOUSE_AD_MAX_ROTATION_COUNT_KEY, -1), -1, HouseAdCount());
    // Without the parameter, sponsored ads are on exactly when a campaign is active at this
    // moment. Later activations do not update the value.
    sponsoredAdsEnabledValue =
        ads->GetAdParamBool(SPONSORED_ADS_ENABLED_KEY, !activeSponsoredAdCampaignInstances.empty());
    sponsoredHouseAdsEnabledValue = ads->GetAdParamBool(SPONSORED_HOUSE_ADS_ENABLED_KEY, false);
}

// --- Campaigns ---------------------------------------------------------------

void KVTSponsoredAdManager::EvaluateCampaignActivity() {
    const System::DateTime now = Common::KVTDateTime::Now();
    // An unknown country becomes an empty string, which no campaign accepts, so every active
    // campaign is then deactivated.
    const std::optional<std::string> country =
        services_.countryCode ? services_.countryCode() : Common::KVTUtil::GetCountryCode(true);
    for (const auto& campaign : sponsoredAdCampaignInstances) {
        if (campaign->AreCampaignConditionsMet(now, country.value_or("")))
            Activate(*campaign);
        else
            Deactivate(*campaign);
    }
}

void KVTSponsoredAdManager::Activate(KVTSponsoredAdCampaignInstance& campaign) {
    auto& active = activeSponsoredAdCampaignInstances;
    // Repeated evaluations leave an active campaign where it is in the list, so the one
    // GetActiveCampaign returns does not change.
    if (std::find(active.begin(), active.end(), &campaign) != active.end()) return;
    campaign.SetIsActive(true);
    campaign.SetRewardsUnlocked(true);
    active.push_back(&campaign);
}

void KVTSponsoredAdManager::Deactivate(KVTSponsoredAdCampaignInstance& campaign) {
    auto& active = activeSponsoredAdCampaignInstances;
    const auto it = std::find(active.begin(), active.end(), &campaign);
    if (it == active.end()) return;
    campaign.SetIsActive(false);
    campaign.SetRewardsUnlocked(false);
    active.erase(it);
    // This still works after the erase, because IsUsingCampaignReward searches all instances and
    // not just the active ones. If a campaign item is in use, the player's cached choice is
    // restored, through the service hook when there is one and otherwise through the game logic.
    if (!IsUsingCampaignReward()) return;
    if (services_.restoreCachedCustomizationOptions) {
        services_.restoreCachedCustomizationOptions();
    } else if (auto* manager = Common::KVTGameManagerBase::instance()) {
        if (auto* logic = manager->gameLogicBase()) logic->RestoreCachedCustomizationOptions();
    }
}

// The service hook takes precedence over the game logic. With neither, all three items are null,
// which reads as no campaign item in use.
KVTCurrentCustomization KVTSponsoredAdManager::CurrentCustomization() const {
    if (services_.currentCustomization) return services_.currentCustomization();
    auto* manager = Common::KVTGameManagerBase::instance();
    const Common::KVTGameLogic* logic = manager ? manager->gameLogicBase() : nullptr;
    if (!logic) return {};
    return {logic->CurrentBackground(), logic->CurrentCardFace(), logic->CurrentCardBack()};
}

// Inactive campaigns count too. A true result turns banner ads off and keeps ShowSponsoredAd from
// choosing the sponsored screen.
bool KVTSponsoredAdManager::IsUsingCampaignReward() const {
    const KVTCurrentCustomization current = CurrentCustomization();
    for (const auto& campaign : sponsoredAdCampaignInstances) {
        for (const auto& reward : campaign->dynamicRewards) {
            const auto option = reward ? reward->GetResourceDefinition() : nullptr;
            if (!option) continue;
            if (IsCurrent(current.background, *option) || IsCurrent(current.cardBack, *option) ||
                IsCurrent(current.cardFace, *option))
                return true;
        }
    }
    return false;
}

// Returns the campaign that has been on the active list longest; when it is removed, the next one
// moves up. Null if none is active.
KVTSponsoredAdCampaignInstance* KVTSponsoredAdManager::GetActiveCampaign() const {
    return activeSponsoredAdCampaignInstances.empty() ? nullptr
                                                      : activeSponsoredAdCampaignInstances.front();
}

void KVTSponsoredAdManager::SetActiveCampaignRewardStatusSeen() {
    KVTSponsoredAdCampaignInstance* campaign = GetActiveCampaign();
    if (!campaign) return;
    // Set before the event fires, so listeners already see the new value.
    campaign->SetHasSeenDynamicReward(true);
    OnSetActiveCampaignRewardStatusSeen.Trigger(campaign);
}

// --- Showing -----------------------------------------------------------------

std::int32_t KVTSponsoredAdManager::HouseAdCount() const {
    return adConfigs ? static_cast<std::int32_t>(adConfigs->ads.size()) : 0;
}

// HandleAdParamsReady keeps any other value between 0 and the number of house ads.
std::int32_t KVTSponsoredAdManager::RotationCount() const {
    return houseAdMaxRotationCount == -1 ? HouseAdCount() : houseAdMaxRotationCount;
}

void KVTSponsoredAdManager::ShowSponsoredAd(std::function<void()> argOnAdDismissed) {
    // Runs the caller's callback once, however many of the screen's paths try.
    auto once = std::make_shared<std::function<void()>>(std::move(argOnAdDismissed));
    // Copies of this lambda share one slot through the shared pointer. The slot is emptied before
    // the call, so an attempt made from inside the callback finds nothing to run.
    auto onDismissed = [once] {
        if (auto done = std::exchange(*once, {})) done();
    };
    KVTSponsoredAdCampaignInstance* campaign = GetActiveCampaign();
    // Clearing the flag gives the turn to the house ads below.
    if (IsUsingCampaignReward() || !sponsoredAdsEnabledValue || !campaign) {
        shouldShowSponsoredAd = false;
    } else if (shouldShowSponsoredAd) {
        ShowSponsoredScreen(*campaign, onDismissed);
        // With house ads on and a rotation count of 2, this becomes false (0 >= 2), so two house
        // ads follow. With house ads off, or a count of 0, it stays true and the sponsored screen
        // is next again.
        shouldShowSponsoredAd =
            !sponsoredHouseAdsEnabledValue || currentHouseAdIndex >= RotationCount();
        return;
    }
    if (!sponsoredHouseAdsEnabledValue) {
        onDismissed();
        return;
    }
    ShowHouseAd(onDismissed);
    // The index advances even when ShowHouseAd could show nothing, so one unusable entry does not
    // block the rotation. With a count of 2 it goes from 0 to 1, then reaches 2, returns to 0 and
    // hands the turn to the sponsored screen.
    if (++currentHouseAdIndex >= RotationCount()) {
        currentHouseAdIndex = 0;
        shouldShowSponsoredAd = true;
    }
}

void KVTSponsoredAdManager::DismissDisplayedAd() {
    Engine::Object* shown = currentDisplayedAd.Get();
    // Cleared before dismissing, so a second call finds no ad and does nothing.
    currentDisplayedAd = {};
    auto* view = shown ? shown->Find<UI::KVTIPresentableUIView>() : nullptr;
    if (view && services_.uiManager)
        services_.uiManager->DismissView(view, nullptr, {}, true, true, true);
}

void KVTSponsoredAdManager::ShowSponsoredScreen(KVTSponsoredAdCampaignInstance& campaign,
                                                std::function<void()> onDismissed) {
    Engine::World* world = Common::KVTEngineContext::World();
    UI::KVTSponsoredAdController* screen =
        services_.uiManager && world
            ? UI::InstantiateMultiLayoutUI<UI::KVTSponsoredAdController>(
                  *services_.uiManager, *world, &campaign.sponsoredAdCampaignDefinition.prefabPath)
            : nullptr;
    // The screen is null without a UI manager or world as well as when instantiation fails; the
    // caller must be released in each case.
    if (!screen) {
        Common::KVTLogger::LogError("[KVTSponsoredAdManager] Sponsored ad screen not available.");
        onDismissed();
        return;
    }
    const std::int32_t id = campaign.sponsoredAdCampaignDefinition.definitionId;
    // Captures the id and not the campaign, because LoadSponsoredAdInstances may replace the
    // instances while the screen is up. If the id is no longer found, the callback runs at once;
    // otherwise it waits for the previewer to end.
    screen->SetOnActionButtonPressed([this, id, onDismissed] {
        DismissDisplayedAd();
        for (const auto& c : sponsoredAdCampaignInstances)
            if (c->sponsoredAdCampaignDefinition.definitionId == id) {
                OpenSponsoredPreview(*c, onDismissed);
                return;
            }
        onDismissed();
    });
    screen->SetOnCloseButtonPressed([this, onDismissed] {
        DismissDisplayedAd();
        onDismissed();
    });
    services_.uiManager->ShowView(screen);
    currentDisplayedAd = &screen->GetObject();
    LogAdEvent("Ad", SponsorParameters());
}

void KVTSponsoredAdManager::OpenSponsoredPreview(KVTSponsoredAdCampaignInstance& campaign,
                                                 std::function<void()> onDismissed) {
    // Starts from the items in use and replaces only the kinds the campaign supplies; -1 means
    // none. With background 3, card face 4 and card back 5 in use, a campaign with card back 9
    // previews 3, 4 and 9. If two rewards are of one kind, the later one wins.
    const KVTCurrentCustomization current = CurrentCustomization();
    std::int32_t background = current.background ? current.background->UniqueId() : -1;
    std::int32_t cardFace = current.cardFace ? current.cardFace->UniqueId() : -1;
    std::int32_t cardBack = current.cardBack ? current.cardBack->UniqueId() : -1;
    for (const auto& reward : campaign.dynamicRewards) {
        const auto option = reward ? reward->GetResourceDefinition() : nullptr;
        if (dynamic_cast<const Common::KVTBackgroundDefinition*>(option.get()))
            background = option->UniqueId();
        else if (dynamic_cast<const Common::KVTCardFaceDefinition*>(option.get()))
            cardFace = option->UniqueId();
        else if (dynamic_cast<const Common::KVTCardBackDefinition*>(option.get()))
            cardBack = option->UniqueId();
    }
    // The UI manager is used untested, since this runs only from the button of a screen that
    // needed it. Of the two callbacks passed, the first also logs the set event.
    const auto* previewer = services_.uiManager->ShowCustomizePreviewer(
        UI::KVTCustomizeMode::SponsoredAd, background, cardFace, cardBack,
        [onDismissed] {
            LogAdEvent("AmazonSet", SponsorParameters());
            onDismissed();
        },
        onDismissed);
    if (!previewer) onDismissed();
    LogAdEvent("AmazonPreview", SponsorParameters());
    campaign.SetHasSeenDynamicReward(true);
}

void KVTSponsoredAdManager::ShowHouseAd(std::function<void()> onDismissed) {
    // An empty list, or a rotation past its end, is never indexed.
    const std::int32_t index = currentHouseAdIndex;
    // An entry without base data is treated like a missing one: no screen, and the callback runs
    // at once.
    if (!adConfigs || index < 0 || index >= HouseAdCount() ||
        !adConfigs->ads[static_cast<std::size_t>(index)].adBaseData) {
        onDismissed();
        return;
    }
    const Common::KVTInternalImageAdsConfig& ad = adConfigs->ads[static_cast<std::size_t>(index)];
    Engine::World* world = Common::KVTEngineContext::World();
    UI::KVTHouseAdController* screen = services_.uiManager && world
                                           ? UI::InstantiateMultiLayoutUI<UI::KVTHouseAdController>(
                                                 *services_.uiManager, *world, &houseAdPrefabPath)
                                           : nullptr;
    if (!screen) {
        Common::KVTLogger::LogError("[KVTSponsoredAdManager] House ad screen not available.");
        onDismissed();
        return;
    }
    screen->imageDirectory = adConfigs->internalAdsImageDirectory;
    screen->SetAdImage(*ad.adBaseData);
    // Both links are copied into the handler, so a later click does not depend on the
    // configuration entry. The handler itself neither dismisses the screen nor runs the caller's
    // callback; closing does both.
    screen->SetOnAdButtonPressed(
        [clickUrl = ad.adBaseData->clickurl, attributionUrl = ad.kochavaurl] {
            if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(clickUrl);
            if (auto* promo = Common::KVTICrossPromoManager::instance())
                promo->TryPopulateAndSendHardcodedQVXLink(attributionUrl);
        });
    screen->SetOnCloseButtonPressed([this, onDismissed](bool adWasClicked) {
        DismissDisplayedAd();
        onDismissed();
        LogAdEvent("Ad", {{"parameter_tier", "Internal"},
                          {"parameter_source", "Internal"},
                          {"parameter_network", "Internal"},
                          {"parameter_clicked", adWasClicked ? "Y" : "N"}});
    });
    services_.uiManager->ShowView(screen);
    currentDisplayedAd = &screen->GetObject();
    // Sent only after the screen has been handed to the UI manager, so the early returns above
    // report no impression.
    if (auto* promo = Common::KVTICrossPromoManager::instance())
        promo->TryPopulateAndSendHardcodedQVXLink(ad.impressionUrl);
}

void KVTSponsoredAdManager::LogAdEvent(std::string_view name, AnalyticsParameters params) {
    // Without an analytics manager the event is dropped.
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, name, &params);
}

}  // namespace KVT::SponsoredAd
