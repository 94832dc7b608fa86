// Rewarded videos: tiers and their activation (also offline), the request
// with its guards and debounce, the tiers and the house video tried in
// order, the library's reward and click events, and the two messages.
#include <nlohmann/json.hpp>

#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "services/adcontrol/AdControl.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTRewardedAdEventHandler.h"

namespace KVT::Common {

using Quorvant::Engine::AdControl2::AdClickEventArgs;
using Quorvant::Engine::AdControl2::AdControlEventArgs;
using Quorvant::Engine::AdControl2::AdRewardEventArgs;

namespace {
// Slots for the handlers of a single request. SubscribeToController subscribes the same owner to
// adRewarded and adClick under slots 2 and 5, so these numbers must stay outside its range of 1 to
// 7, or removing a request's handler would hit the manager's own.
enum Slot { kRequestReward = 100, kRequestClick = 101 };
bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

// Reads the tier names from the library as JSON: {"arraydata":["A","B"]} activates A, then B. The
// order matters, because DisplayActivatedRewardedVideo tries the tiers in the order they were
// activated. An empty text, or an "arraydata" that is no array, activates nothing.
void KVTAdManager::ActivateRewardedAds() {
    if (!adController_) return;
    try {
        const std::string text = adController_->getRewardTierNames();
        if (text.empty()) return;
        const auto root = nlohmann::json::parse(text);
        const auto& list = root.at("arraydata");
        if (!list.is_array()) return;
        for (const auto& tier : list) ActivateRewardedAdTier(tier.get<std::string>());
    } catch (const std::exception&) {
        // An unreadable tier list ends the activation; tiers before it stay.
    }
}

// False means the device is offline; the tier then waits in the pending list unless it is already
// active. Asking again for an active tier does not reach the library a second time.
bool KVTAdManager::ActivateRewardedAdTier(const std::string& tierName) {
    if (IsInternetAvailable()) {
        if (adController_ && !Contains(activatedRewardedTiers, tierName)) {
            adController_->activateRewardedAd(tierName);
            activatedRewardedTiers.push_back(tierName);
        }
        return true;
    }
    // Both lists are checked, so repeated offline calls queue a tier once and an active tier is
    // not queued at all.
    if (!Contains(activatedRewardedTiers, tierName) &&
        !Contains(pendingNoInternetRewardedTiers, tierName))
        pendingNoInternetRewardedTiers.push_back(tierName);
    return false;
}

void KVTAdManager::ActivatePendingRewardedTiers() {
    std::vector<std::string> done;
    // The loop walks a copy, since ActivateRewardedAdTier can change the pending list. Each call
    // asks for the connection anew: with A and B pending and the connection lost after A, only A
    // enters done and B stays pending for the next try.
    for (const auto& tier : std::vector<std::string>(pendingNoInternetRewardedTiers))
        if (ActivateRewardedAdTier(tier)) done.push_back(tier);
    std::erase_if(pendingNoInternetRewardedTiers,
                  [&](const std::string& t) { return Contains(done, t); });
}

// The result tells the polling timer of OnApplicationFocus whether it can stop; true means there
// was a connection, even if nothing was pending.
bool KVTAdManager::ActivatePendingRewardedTiersWhenInternetIsAvailable() {
    if (!IsInternetAvailable()) return false;
    ActivatePendingRewardedTiers();
    return true;
}

// A null pointer or arguments of another type fail the cast and count as no reward, so an empty
// holder may be passed.
bool KVTAdManager::ShouldRewardUser(const AdControlEventArgs* args) {
    const auto* reward = dynamic_cast<const AdRewardEventArgs*>(args);
    return reward && reward->errCode == AD_REWARDED_CODE;
}

bool KVTAdManager::IsIncentivizedAdAvailable() const {
    return AreAdsEnabled() && adController_->isRewardedAdAvailable();
}

// Returns true only when a tier or the house video was shown. Among the refusals, just the device
// option and the lack of any ad lead to argOnNoAdShown; the others return false without running
// the caller's actions, so a caller must look at the result too.
bool KVTAdManager::DisplayRewardedVideo(Action argOnAdShowStarted, Action argOnAdRewarded,
                                        Action argOnAdSkipped, Action argOnNoAdShown,
                                        KVTRewardedAdEventParams* adEventParams) {
    if (!IsInternetAvailable()) {
        if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowNetworkNotAvailableMessageBox({});
        return false;
    }
    // InitializeAds replaces MinValue with its start time, so finding it here means that call has
    // not happened.
    if (timeAtInitializeStart == System::DateTime::MinValue()) {
        KVTLogger::LogError(
            "KVTAdManager.DisplayRewardedVideo: InitializeAds() must be called first.");
        return false;
    }
    if (!AreRewardedVideoAdsEnabled()) return false;
    // Last chance to get a tier before the request: those asked for while offline come first, and
    // the library's own list is read only if that leaves none.
    if (activatedRewardedTiers.empty()) {
        ActivatePendingRewardedTiers();
        if (activatedRewardedTiers.empty()) ActivateRewardedAds();
    }
    const auto now = KVTDateTime::UtcNow();
    // One request a second; a last request in the future (the clock went
    // back since) does not hold the next one back.
    if (const double since = (now - lastTimeRVRequested).TotalSeconds();
        since >= 0.0 && since < 1.0)
        return false;
    // Moved only by a request that passed the pause, so refused taps do not prolong it: requests
    // at 0.0, 0.6 and 1.1 seconds are accepted, refused and accepted.
    lastTimeRVRequested = now;
    isRewardProcessing = false;
    if (!rewardedAdEventHandler)
        rewardedAdEventHandler = std::make_shared<KVTRewardedAdEventHandler>(*this);
    // Passes on the details of the previous video now, because onStart may overwrite the network
    // and source when the new one starts.
    rewardedAdEventHandler->SetLastRewardedNetworkInfo(
        lastRewardedAdNetwork(), lastRewardedAdSource(), adController_->getLastAdNets());
    isInternalAdShowing = false;
    const bool dontKeep =
        services_.isDontKeepActivitiesEnabled && services_.isDontKeepActivitiesEnabled();
    if (dontKeep) {
        // The prompt can close after the manager is gone, hence the look through alive before the
        // action runs.
        auto onDismissed = [alive = alive_, argOnNoAdShown] {
            if (auto* self = *alive) self->RunGuarded(argOnNoAdShown);
        };
        if (services_.showDisableDontKeepActivitiesPrompt)
            services_.showDisableDontKeepActivitiesPrompt(onDismissed);
        else
            onDismissed();
        return false;
    }
    currentDisplayAdType = AdType::Rewarded;
    auto handler = rewardedAdEventHandler;
    handler->OnAdRequested(adEventParams);

    // The params live as long as the request's steps: a copy is kept.
    auto params = std::make_shared<KVTRewardedAdEventParams>(
        adEventParams ? *adEventParams : KVTRewardedAdEventParams());
    // The copy exists even when the caller gave no params. This flag keeps the difference, so the
    // handler still receives null then and not an empty set.
    const bool hasParams = adEventParams != nullptr;
    auto alive = alive_;
    // Runs with the name of the tier that starts: it tells the caller, notes where the video came
    // from and subscribes to the reward and click of this one request. The tiers and the house
    // video share it.
    auto onStart = [this, alive, handler, params, hasParams, argOnAdShowStarted, argOnAdRewarded,
                    argOnAdSkipped](const std::string& tier) {
        RunGuarded(argOnAdShowStarted);
        if (hasParams) {
            // For the house video the library is not asked; the tier constant serves as both
            // network and source, and the two getters then answer with it.
            if (tier == INTERNAL_RV_TIER) {
                lastRewardedAdNetwork_ = lastRewardedAdSource_ = INTERNAL_RV_TIER;
            } else {
                lastRewardedAdNetwork_ = adController_->getLastRewardedAdNetworkName();
                lastRewardedAdSource_ = adController_->getLastRewardedAdSourceName();
            }
            params->Add("AdSource", lastRewardedAdSource());
            params->Add("rv_event_tier", tier);
        }
        handler->OnAdStarted(hasParams ? params.get() : nullptr);
        if (!adController_) return;
        // The library's reward arrives on its thread: only the arguments are
        // taken there.
        auto* controller = adController_.get();
        controller->adRewarded.Add(
            this, kRequestReward,
            [alive, controller, handler, params, hasParams, argOnAdRewarded, argOnAdSkipped](
                const void*, const AdControlEventArgs& args) {
                // A request takes one result: the first event removes both subscriptions, so a
                // repeated event cannot grant the reward twice.
                controller->adRewarded.Remove(*alive, kRequestReward);
                controller->adClick.Remove(*alive, kRequestClick);
                // The arguments are only a reference, so they are copied as their real type for
                // use on the main thread. Any other type leaves held null, which ends in the
                // skipped branch.
                std::shared_ptr<const AdControlEventArgs> held;
                if (const auto* reward = dynamic_cast<const AdRewardEventArgs*>(&args))
                    held = std::make_shared<AdRewardEventArgs>(*reward);
                KVTThreadManager::ExecuteOnMainThread(
                    [alive, held, handler, params, hasParams, argOnAdRewarded, argOnAdSkipped] {
                        auto* self = *alive;
                        if (!self) return;
                        // Kept on the manager while the callbacks below run, and released again at
                        // the end of this step.
                        self->adRewardEventArgs = held;
                        const auto* p = hasParams ? params.get() : nullptr;
                        if (ShouldRewardUser(held.get())) {
                            // Stored in UTC, since LoadMyData compares the saved value with
                            // UtcNow.
                            self->lastTimeRVRewarded = KVTDateTime::UtcNow();
                            self->RunGuarded(argOnAdRewarded);
                            handler->OnAdRewarded(p);
                        } else {
                            // A caller with its own skip action handles the case itself; only
                            // without one does the standard message appear.
                            if (argOnAdSkipped)
                                self->RunGuarded(argOnAdSkipped);
                            else
                                self->ShowNoSkippingAdMessage({});
                            handler->OnAdSkipped(p);
                        }
                        self->isRewardProcessing = false;
                        self->OnAdNoLongerShowing();
                        self->adRewardEventArgs.reset();
                    });
            });
        controller->adClick.Add(
            this, kRequestClick,
            [alive, handler, params, hasParams](const void*, const AdControlEventArgs& args) {
                const auto* click = dynamic_cast<const AdClickEventArgs*>(&args);
                // Stays empty when the event carries other arguments; the click is then still
                // reported, but without the network details.
                std::optional<AdClickEventArgs> copy;
                if (click) copy = *click;
                KVTThreadManager::ExecuteOnMainThread([alive, handler, params, hasParams, copy] {
                    if (!*alive) return;
                    try {
                        if (copy && hasParams) {
                            params->Add("AdSource", copy->adSource);
                            params->Add("AdNet", copy->adNet);
                            params->Add("Placement", copy->placement);
                        }
                        handler->OnAdClicked(hasParams ? params.get() : nullptr);
                    } catch (const std::exception& e) {
                        KVTLogger::LogException(e);
                    }
                });
            });
    };
    auto onFinished = [handler, params, hasParams] {
        handler->OnAdCompleted(hasParams ? params.get() : nullptr);
    };

    bool shown = DisplayActivatedRewardedVideo(onStart, onFinished);
    if (!shown) {
        // Raised before the call so that code running during the display already sees a house
        // video, then replaced by the actual outcome.
        isInternalAdShowing = true;
        isInternalAdShowing = DisplayedIncentivizedBakedAd(onStart, onFinished, {});
        shown = isInternalAdShowing;
    }
    if (!shown) {
        TryShowAdNotAvailableMessage(argOnNoAdShown);
        std::string tiers;
        // Joins the names for the report: tiers A and B give "Tiers: A, B failed."
        for (const auto& t : activatedRewardedTiers) tiers += (tiers.empty() ? "" : ", ") + t;
        handler->OnAdFailed("Tiers: " + tiers + " failed.", hasParams ? params.get() : nullptr);
        isRewardProcessing = false;
        return false;
    }
    isRewardProcessing = true;
    return true;
}

bool KVTAdManager::DisplayActivatedRewardedVideo(std::function<void(const std::string&)> onStart,
                                                 Action onFinished) {
    // The first tier that shows ends the search. The loop walks a copy, so an activation during a
    // display cannot disturb it.
    for (const auto& tier : std::vector<std::string>(activatedRewardedTiers))
        if (DisplayedIncentivizedAdWithTierName(tier, onStart, onFinished, {})) return true;
    return false;
}

bool KVTAdManager::DisplayedIncentivizedAdWithTierName(
    const std::string& tierName, std::function<void(const std::string&)> onStart, Action onFinished,
    Action onNoAd) {
    // Stays empty when ads are not enabled; DisplayAd is called even so and receives the callbacks
    // in either case.
    AdDisplayMethod method;
    if (AreAdsEnabled())
        method = [this, tierName] {
            return adController_->displayRewardedAdWithTierName(tierName);
        };
    return DisplayAd(
        std::move(method),
        [onStart, tierName] {
            if (onStart) onStart(tierName);
        },
        std::move(onFinished), std::move(onNoAd));
}

// Same path as a named tier, but onStart gets INTERNAL_RV_TIER, by which DisplayRewardedVideo
// tells the house video apart.
bool KVTAdManager::DisplayedIncentivizedBakedAd(std::function<void(const std::string&)> onStart,
                                                Action onFinished, Action onNoAd) {
    AdDisplayMethod method;
    if (AreAdsEnabled()) method = [this] { return adController_->displayInternalRewardedAd(); };
    return DisplayAd(
        std::move(method),
        [onStart] {
            if (onStart) onStart(INTERNAL_RV_TIER);
        },
        std::move(onFinished), std::move(onNoAd));
}

// Names no tier to the library, so onStart is a plain action here and learns of none.
bool KVTAdManager::DisplayedIncentivizedAd(Action onStart, Action onFinished, Action onNoAd) {
    AdDisplayMethod method;
    if (AreAdsEnabled()) method = [this] { return adController_->displayRewardedAd(); };
    return DisplayAd(std::move(method), std::move(onStart), std::move(onFinished),
                     std::move(onNoAd));
}

void KVTAdManager::TryShowAdNotAvailableMessage(Action argOnNoAdShown) {
    if (argOnNoAdShown)
        RunGuarded(argOnNoAdShown);
    else
        ShowAdNotAvailableMessage({});
}

// Without a UI manager no box can be confirmed, so onConfirm runs at once and the caller's flow
// goes on.
void KVTAdManager::ShowRewardMessage(const char* titleKey, const char* bodyKey, Action onConfirm) {
    auto* ui = KVTIUIManagerBase::instance();
    if (!ui) {
        RunGuarded(onConfirm);
        return;
    }
    KVTMessageBoxConfig box;
    box.title = titleKey;
    box.message = bodyKey;
    box.button1.text = "CLOSE";
    box.button1.color = KVTMessageBoxButton::ButtonColor::Blue;
    // The box may still be open when the manager is gone; the action is dropped then.
    box.button1.action = [alive = alive_, onConfirm] {
        if (auto* self = *alive) self->RunGuarded(onConfirm);
    };
    box.button2Hidden = true;
    ui->ShowMessageBox(std::move(box));
}

void KVTAdManager::ShowAdNotAvailableMessage(Action onConfirm) {
    ShowRewardMessage("REWARDED_AD_NOT_AVAILABLE_TITLE", "REWARDED_AD_NOT_AVAILABLE_BODY",
                      std::move(onConfirm));
}

void KVTAdManager::ShowNoSkippingAdMessage(Action onConfirm) {
    ShowRewardMessage("REWARDED_AD_SKIPPED_TITLE", "REWARDED_AD_SKIPPED_BODY",
                      std::move(onConfirm));
}

}  // namespace KVT::Common
