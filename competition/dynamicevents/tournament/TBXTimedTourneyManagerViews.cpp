// The tournament manager's views over the table and its message boxes: the
// winner or loser banner, the expiration and customization message boxes,
// the queued new-tournament toasts, the table look of a tournament game and
// the tournament's sounds.
#include <utility>

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenController.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyStatsPopup.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/services/TBXILeaguesUIManager.h"
#include "content/localization/LocString.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAudioManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace TBX::DynamicEvent::TimedTourney {

namespace {

using LocKVT = KVT::Content::LocKey::KVT;
using LocTBX = KVT::Content::LocKey::TBX;
using ButtonColor = KVT::UI::KVTMessageBoxController::ButtonColor;

// There is one overload per key enum, so callers can name a key from either table and get the
// localized string.
std::string Text(LocTBX key) {
    return KVT::Content::LocString(key).Get();
}
std::string Text(LocKVT key) {
    return KVT::Content::LocString(key).Get();
}

}  // namespace

// An empty hook stands for no sound, and without an audio manager the call does nothing, so
// callers pass hooks on unchecked.
void TBXTimedTourneyManager::PlayTourneySound(const std::string& hook) {
    if (hook.empty()) return;
    if (auto* audio = KVT::Common::KVTIAudioManager::instance())
        audio->PlayCoreSound(hook, {}, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------
// Playfield banner

void TBXTimedTourneyManager::ShowEventBanner(TBXTimedTourneyBannerView::State state,
                                             std::function<void()> onCompletion) {
    // Any banner still up goes first, since existingBannerView can track just one. A second banner
    // shown over it would leave the first with nobody to clear it.
    ClearEventBanner(true);
    const auto focused = focusedEvent();
    auto* definition = focused ? focused->eventDefinition() : nullptr;
    TBXTimedTourneyBannerView* banner = nullptr;
    // GetViewsWorld gives a world only when uiManager and its UI root exist, so uiManager is used
    // below without a check of its own. The same holds for the other methods here that ask for the
    // world first.
    if (auto* viewsWorld = definition ? GetViewsWorld() : nullptr) {
        auto& world = *viewsWorld;
        const auto& path = definition->eventBannerViewAsset;
        auto bannerTemplate =
            path.empty() ? nullptr : world.GetResources().Load<Engine::ObjectTemplate>(path);
        auto* root = uiManager->GetUiRoot();
        if (bannerTemplate && root) {
            auto* object = world.Instantiate(*bannerTemplate, &root->GetObject());
            banner = object ? object->Find<TBXTimedTourneyBannerView>() : nullptr;
            // An instance that lacks the banner component is destroyed at once, or it would stay
            // under the UI root with no handle to it.
            if (!banner && object) world.DestroyNow(*object);
        }
        if (!banner)
            KVT::Common::KVTLogger::LogError("TBXTimedTourneyManager: no banner view in \"" + path +
                                             "\"");
    }
    // With no banner the completion still runs, at once, so a flow waiting on it goes on. This
    // covers a missing focused event, definition, world, asset and component alike.
    if (!banner) {
        if (onCompletion) onCompletion();
        return;
    }
    existingBannerView = Engine::Handle<TBXTimedTourneyBannerView>(banner);
    banner->GetObject().SetActive(true);
    // The blocker is registered under this manager as its key, and ClearEventBanner removes it by
    // the same key. The VS banner uses another key, so clearing one banner leaves the other's
    // blocker in place.
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this, [this] { return IsAnyBannerVisible(); });
    // The banner is cleared before the caller's completion runs. A completion that shows the next
    // banner would otherwise have that new banner cleared right after.
    banner->ShowState(state, [this, onCompletion = std::move(onCompletion)] {
        ClearEventBanner(true);
        if (onCompletion) onCompletion();
    });
}

// Takes down the tracked banner and its frame rate blocker. The blocker is removed even when no
// banner is left, which covers a banner object that went away by other means. The flag goes to the
// view and decides whether cancelling its animations runs their callbacks.
void TBXTimedTourneyManager::ClearEventBanner(bool ignoreCallbacks) {
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
    auto* banner = existingBannerView.Get();
    if (!banner) return;
    // Forgotten first: a completion run by the cancel finds no banner left.
    existingBannerView = {};
    banner->ClearAllAnimations(ignoreCallbacks);
    banner->GetObject().GetWorld().Destroy(banner->GetObject());
}

// Follows the course of ShowEventBanner, with two differences: the view appears only when the
// current deal is a tournament game, and its prefab is chosen for the current layout. When no view
// can be shown, onCompletion runs at once.
void TBXTimedTourneyManager::ShowVSBanner(std::function<void()> onCompletion) {
    ClearVSBanner(true);
    const auto focused = focusedEvent();
    auto* definition = focused ? focused->eventDefinition() : nullptr;
    auto* viewsWorld = definition && IsCurrentDealTournamentGame() ? GetViewsWorld() : nullptr;
    TBXTimedTourneyVSView* view = nullptr;
    if (viewsWorld) {
        const auto path =
            definition->GetVSViewPrefab(KVT::UI::KVTUIManagerBaseCore::currentLayout());
        auto viewTemplate =
            path.empty() ? nullptr : viewsWorld->GetResources().Load<Engine::ObjectTemplate>(path);
        auto* root = uiManager->GetUiRoot();
        if (viewTemplate && root) {
            auto* object = viewsWorld->Instantiate(*viewTemplate, &root->GetObject());
            view = object ? object->Find<TBXTimedTourneyVSView>() : nullptr;
            if (!view && object) viewsWorld->DestroyNow(*object);
        }
        // The error is logged only inside the world check, so a deal that is no tournament game
        // passes on to the completion without a log entry.
        if (!view)
            KVT::Common::KVTLogger::LogError("TBXTimedTourneyManager: no VS view for the layout");
    }
    if (!view) {
        if (onCompletion) onCompletion();
        return;
    }
    existingVSView = Engine::Handle<TBXTimedTourneyVSView>(view);
    view->GetObject().SetActive(true);
    // The address of the handle member serves as a second key beside the manager's own pointer, so
    // the two banners' blockers are added and removed independently.
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(&existingVSView,
                                             [this] { return IsAnyBannerVisible(); });
    // The first callback lets the view choose the moment at which the table takes on the
    // tournament look. The second one ends the show: it clears the view and then continues the
    // caller's flow, in that order for the same reason as in ShowEventBanner.
    view->ShowPlayfieldState([this] { PrepareCustomizationForTournamentGameIfNeeded(); },
                             [this, onCompletion = std::move(onCompletion)] {
                                 ClearVSBanner(true);
                                 if (onCompletion) onCompletion();
                             });
}

void TBXTimedTourneyManager::ClearVSBanner(bool ignoreCallbacks) {
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(&existingVSView);
    auto* view = existingVSView.Get();
    if (!view) return;
    // The handle is emptied before the animations are cancelled, so a callback run by the cancel
    // that asks IsAnyBannerVisible no longer counts this view.
    existingVSView = {};
    view->ClearAllAnimations(ignoreCallbacks);
    view->GetObject().GetWorld().Destroy(view->GetObject());
}

void TBXTimedTourneyManager::ClearAllBanners(bool ignoreCallbacks) {
    ClearEventBanner(ignoreCallbacks);
    ClearVSBanner(ignoreCallbacks);
}

// Both blockers use this as their condition, so while either banner lives the condition holds for
// both.
bool TBXTimedTourneyManager::IsAnyBannerVisible() const {
    return existingBannerView.Get() != nullptr || existingVSView.Get() != nullptr;
}

// ---------------------------------------------------------------------------------------
// Message boxes

void TBXTimedTourneyManager::ShowEventExpirationPopup() {
    // The request is dropped before the box is made, so it does not stay raised when there is no
    // world to show the box in.
    needsToShowExpirationPopup = false;
    auto* world = GetViewsWorld();
    auto* box = world ? KVT::UI::CreateMessageBox(*uiManager, *world) : nullptr;
    if (!box) return;
    box->SetTitle(Text(LocTBX::TBX_TTO_TOURNAMENT_ONLY))
        .SetMainText(Text(LocTBX::TBX_TTO_EXPIRED_POPUP_BODY))
        .SetButton1(
            Text(LocKVT::CLOSE), [this] { OnExpirationPopupClosed(); }, ButtonColor::Blue);
    box->SetButton2Active(false);
    box->SetImage(EXPIRED_POPUP_IMAGE);
    uiManager->ShowView(box, nullptr, {}, true, false);
    PlayTourneySound(GetAudioHooks().expirationShown);
}

// Runs when the player closes the expiration box and picks where to go next. An unfinished focused
// tournament leads to its screen, a deal in progress leaves the player at the table, and otherwise
// the leagues hub opens.
void TBXTimedTourneyManager::OnExpirationPopupClosed() {
    PlayTourneySound(GetAudioHooks().expirationCloseButton);
    AttemptToAddAndUpdateAllEventStates(
        TBXDynamicEventCollectionConfiguration::CurrentServerTime());
    // Read after the event states were updated above, so this can be another tournament than the
    // one whose expiration was just announced.
    const auto focused = focusedEvent();
    if (focused && !focused->progressArchive().IsCompleted()) {
        // An open tournament screen follows the current tournament itself.
        if (GetActiveEventScreenController() == nullptr)
            if (const auto active = activeEventOfKind())
                active->ShowEventScreen(
                    TBXTimedTourneyEventDefinition::ENTRY_POINT_LOCATION_EXPIRED_POPUP, nullptr,
                    nullptr, true);
        return;
    }
    auto* gameManager = KVT::Common::KVTGameManagerBase::instance();
    auto* logic = gameManager ? gameManager->gameLogicBase() : nullptr;
    // With a deal on the table the hub is not opened over the running game.
    if (logic && logic->currDealBase()) return;
    auto* leagues = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(
        TBX::Leagues::TBXILeaguesManager::instance());
    if (auto* screens = leagues ? leagues->GetUIManager() : nullptr)
        screens->ShowLeaguesHubUI(false, true, false);
}

// The world is reached through the UI root, so null means there is no place to put a view. Callers
// treat that as "show nothing".
Engine::World* TBXTimedTourneyManager::GetViewsWorld() const {
    auto* root = uiManager ? uiManager->GetUiRoot() : nullptr;
    return root ? &root->GetObject().GetWorld() : nullptr;
}

bool TBXTimedTourneyManager::ShowAnnouncementPopup(const InstancePtr& instance,
                                                   std::function<void()> onLetsGo,
                                                   std::function<void()> onTryLater) {
    // Without an instance the result is false and neither callback will run, so the caller must go
    // on by itself.
    return instance &&
           instance->ShowEventAnnouncementPopup(std::move(onLetsGo), true, std::move(onTryLater));
}

// Builds the tournament screen from the definition's prefab and returns a handle to it, or null
// when the definition, the world or the prefab instance is missing. It does not show the screen;
// ShowHubScreenView does that.
TBXTimedTourneyManager::ScreenPtr TBXTimedTourneyManager::InitScreenPrefab(
    TBXDynamicEventDefinitionBase* definition) {
    auto* world = definition ? GetViewsWorld() : nullptr;
    auto* screen = world ? KVT::UI::InstantiateMultiLayoutUI<TBXTimedTourneyScreenController>(
                               *uiManager, *world, definition->GetScreenControllerPrefab())
                         : nullptr;
    if (!screen) return nullptr;
    // The screen gets the manager's UI manager before anyone else can reach it through the
    // returned handle.
    screen->uiManager = uiManager;
    return MakeDynamicEventScreenHandle(*screen, *screen);
}

void TBXTimedTourneyManager::ShowHubScreenView(TBXIDynamicEventScreenController& controller) {
    // The live screen is shown only if it is also a presentable view. With no live screen, or one
    // of another kind, the cast gives null and nothing is shown.
    auto* view = dynamic_cast<KVT::UI::KVTIPresentableUIView*>(controller.LiveScreen());
    if (view && uiManager) uiManager->ShowView(view, nullptr, {}, true, false, false);
}

// Opens the statistics popup of the scheduled tournament. The button's sound comes first and
// answers the tap even when no popup can be made.
void TBXTimedTourneyManager::ShowEventStatsPopup(std::function<void()> onCompletion) {
    const auto& sounds = GetAudioHooks();
    PlayTourneySound(sounds.hubStatsButton);
    const auto* definition = schedule().eventDefinition.get();
    auto* world = definition ? GetViewsWorld() : nullptr;
    auto* popup = world ? KVT::UI::InstantiateMultiLayoutUI<TBXTimedTourneyStatsController>(
                              *uiManager, *world, definition->eventStatsPopupControllerAsset)
                        : nullptr;
    // Without a popup the completion runs here, and neither the analytics event nor the popup's
    // own sound is sent.
    if (!popup) {
        if (onCompletion) onCompletion();
        return;
    }
    // The popup takes over the completion and must have the manager before ShowView puts it on
    // screen.
    popup->Init(this, std::move(onCompletion));
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData,
                            "DailyTournamentStatShown", nullptr);
    uiManager->ShowView(popup, nullptr, {}, true, false);
    PlayTourneySound(sounds.statsShown);
}

void TBXTimedTourneyManager::ShowTournamentCustomizationEnterPopup() {
    ShowCustomizationMessageBox(Text(LocTBX::TBX_TTO_CUSTOMIZATION_ENTER_HEADER),
                                Text(LocTBX::TBX_TTO_CUSTOMIZATION_ENTER_DESC));
}

void TBXTimedTourneyManager::ShowTournamentCustomizationUpdatePopup() {
    // The header is a TBX key and the description a KVT key, so the two calls go to different Text
    // overloads.
    ShowCustomizationMessageBox(Text(LocTBX::TBX_TTO_CUSTOMIZATION_UPDATE_HEADER),
                                Text(LocKVT::TBX_TTO_CUSTOMIZATION_UPDATE_DESC));
}

// Shared by the enter and update popups: a box with a single OK button. OK has no callback, so
// nothing in the tournament's flow depends on the answer.
void TBXTimedTourneyManager::ShowCustomizationMessageBox(const std::string& title,
                                                         const std::string& text) {
    auto* world = GetViewsWorld();
    auto* box = world ? KVT::UI::CreateMessageBox(*uiManager, *world) : nullptr;
    if (!box) return;
    box->SetTitle(title).SetMainText(text).SetButton1(Text(LocKVT::OK), nullptr, ButtonColor::Blue);
    box->SetButton2Active(false);
    KVT::UI::ShowMessageBox(*uiManager, *box);
}

// ---------------------------------------------------------------------------------------
// Toasts and the table look

void TBXTimedTourneyManager::DidOpenPlayMenu() {
    // The flag is lowered before the badges are refreshed below, so a refresh that reads it finds
    // the new value.
    isBadgingPlayMenuForReEngagement = false;
    auto* screens = TBX::Leagues::TBXLeaguesUIManager::Current();
    // Every link from the leagues screens to the next-game view can be missing, and each is tested
    // in turn. Badges are refreshed only while the hub is showing, and only in the layout element
    // now on display.
    auto* hub = screens && screens->IsShowingHub() ? screens->leaguesHubController.Get() : nullptr;
    auto* elements = hub ? hub->currentlyDisplayedElement : nullptr;
    if (auto* nextGame = elements ? elements->GetLeaguesHubNextGameView() : nullptr)
        nextGame->RefreshBadges();
}

void TBXTimedTourneyManager::ClearScheduledToasts() {
    // Dismissal goes by toast type, so toasts of other features stay queued.
    if (auto* toasts = KVT::UI::KVTToastManager::instance())
        toasts->DismissToastsOfType(KVT::UI::KVTToastManager::ToastType::TimedTourneyAvailable);
}

std::shared_ptr<KVT::Common::KVTBackgroundDefinition>
TBXTimedTourneyManager::GetTournamentBackground(
    const KVT::Common::KVTCustomizationOptions& options) const {
    // The look comes from the scheduled definition, not from the focused event. Null means that
    // there is no tournament look to apply.
    const auto* definition = schedule().eventDefinition.get();
    return definition ? options.GetBackgroundForId(definition->tournamentCustomizationId())
                      : nullptr;
}

std::shared_ptr<KVT::Common::KVTCardBackDefinition> TBXTimedTourneyManager::GetTournamentCardBack(
    const KVT::Common::KVTCustomizationOptions& options) const {
    // The same customization id as for the background is used, so both parts of a tournament's
    // look must be listed under one id.
    const auto* definition = schedule().eventDefinition.get();
    return definition ? options.GetCardBackForId(definition->tournamentCustomizationId()) : nullptr;
}

}  // namespace TBX::DynamicEvent::TimedTourney
