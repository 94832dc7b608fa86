/*
 * Turns the steps of an online session into loading indicators and message boxes, with analytics
 * events for most of the boxes. Matchmaking loadings pass through two maps that share the tag as
 * key: one holds the indicator's operation id, the other the callback of a loading that runs
 * without the indicator. A start records its tag and a stop removes it before anything else runs,
 * so a callback can tell by the record whether the loading was stopped or cancelled. The popups
 * follow one path: create the box, fill it through chained setters, show it, then report it. The
 * reconnect popup is also remembered, so that it can be dismissed from outside.
 */
#include "online/manager/TBXOnlineGameUIManager.h"

#include "content/audio/KVTAudioHook.h"
#include "content/audio/TBXOnlineAudioHooks.h"
#include "content/localization/LocString.h"
#include "engine/ui/Label.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "online/manager/TBXOnlineAnalyticsKeys.h"
#include "online/manager/TBXOnlineGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::Online {

namespace {

// Serves as the map key and also selects the default title in StartMatchmakingLoading, so a stop
// must pass this same text.
constexpr const char* LOOKING_FOR_MATCH = "looking_for_match";

// The text is looked up at the moment of the call, so a box keeps the strings it was built with.
std::string TBXText(KVT::Content::LocKey::TBX key) {
    return KVT::Content::LocString(key).Get();
}
std::string KVTText(KVT::Content::LocKey::KVT key) {
    return KVT::Content::LocString(key).Get();
}

using TBX::Online::TBXOnlineConfiguration;
using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
using Tbx = KVT::Content::LocKey::TBX;
using Kvt = KVT::Content::LocKey::KVT;
namespace Keys = TBX::Online::TBXOnlineAnalyticsKeys;

// Runs the action when one is given.
void Run(const std::function<void()>& action) {
    if (action) action();
}

// Null when no manager instance exists or when the instance is of another type, so callers test
// the result before use.
TBX::Online::TBXOnlineGameManager* OnlineManager() {
    return dynamic_cast<TBX::Online::TBXOnlineGameManager*>(
        TBX::Online::TBXIOnlineGameManager::instance());
}

}  // namespace

TBXOnlineGameUIManager::TBXOnlineGameUIManager(
    KVT::UI::KVTLoadingIndicator* argMMIndicator,
    KVT::UI::KVTLoadingIndicator* argReconnectingIndicator)
    : matchmakingIndicator_(argMMIndicator), reconnectingIndicator_(argReconnectingIndicator) {
    // A missing indicator is only logged here; the start and stop methods check for null again, so
    // construction goes on.
    if (!matchmakingIndicator_) {
        KVT::Common::KVTLogger::LogError(
            "Missing matchmaking loading screen for online games. This must be implemented.");
    } else {
        // The delegate captures this manager, so it must not be called after the manager is gone.
        // The indicator decides when it is visible, and the manager only shows or dismisses the
        // view.
        matchmakingIndicator_->setVisibilityDelegate = [this](bool visible) {
            SetLoadingIndicatorVisibility(matchmakingIndicator_, visible);
        };
    }
    if (!reconnectingIndicator_) {
        KVT::Common::KVTLogger::LogError(
            "Missing reconnecting loading screen for online games. This must be implemented.");
    } else {
        reconnectingIndicator_->setVisibilityDelegate = [this](bool visible) {
            SetLoadingIndicatorVisibility(reconnectingIndicator_, visible);
        };
    }
}

void TBXOnlineGameUIManager::LoadFirebaseRemoteCallback(bool isFirstRun) {
    // The switch is read once, on the first run, so a later fetch can't change the matchmaking
    // mode. Until then the field stays false, which means matchmaking on the table.
    if (!isFirstRun) return;
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    firebaseUseMatchmakingLoadingScreen =
        remote ? remote->GetRemoteConfigValueBool(ONLINE_MATCHMAKING_LOADING_SCREEN_FIREBASE_KEY,
                                                  defaultUsesMatchmakingLoadingScreen())
               : defaultUsesMatchmakingLoadingScreen();
}

std::uint32_t TBXOnlineGameUIManager::StartLoadingWithDelay(
    float showDelay, KVT::UI::KVTLoadingIndicator* indicator,
    std::function<void()> cancellationCallback, bool argCancelable, const std::string& title) {
    if (!indicator) {
        KVT::Common::KVTLogger::LogError("Missing loading screen for online games");
        // Runs before the method returns, so the caller's callback finishes before the caller has
        // stored the id 0.
        if (cancellationCallback) cancellationCallback();
        return 0;
    }
    // An empty title leaves the label's present text alone, whether that came from the template or
    // from an earlier loading.
    if (!title.empty()) {
        if (Engine::UI::Label* label = indicator->optionalTextLabel.Get()) label->SetText(title);
    }
    return indicator->StartLoading(std::move(cancellationCallback), showDelay, argCancelable,
                                   false);
}

void TBXOnlineGameUIManager::StopLoading(KVT::UI::KVTLoadingIndicator* indicator,
                                         std::uint32_t operationId) {
    if (!indicator) {
        KVT::Common::KVTLogger::LogError("Missing loading screen for online games");
        return;
    }
    indicator->StopLoading(operationId);
}

void TBXOnlineGameUIManager::StartMatchmakingUI(LoadingCallback onLoadingCallback) {
    // The empty title makes StartMatchmakingLoading pick the "looking for players" text by the
    // tag.
    StartMatchmakingLoading(LOOKING_FOR_MATCH, std::move(onLoadingCallback), true, {});
}

void TBXOnlineGameUIManager::StartMatchmakingLoading(const std::string& tag,
                                                     LoadingCallback optionalCallback,
                                                     bool argCancelable, std::string title) {
    // Starting a tag again first stops the indicator operation recorded for it, because the new id
    // overwrites the old one below and the old operation could then no longer be stopped.
    if (auto recorded = matchmakingLoadingTags.find(tag); recorded != matchmakingLoadingTags.end())
        StopLoading(matchmakingIndicator_, recorded->second);
    // A title from the caller wins. A tag other than these three keeps the empty title, so the
    // label isn't touched.
    if (title.empty()) {
        if (tag == LOOKING_FOR_MATCH)
            title = TBXText(KVT::Content::LocKey::TBX::TBX_ONLINE_LOADING_LOOKING_FOR_PLAYERS);
        else if (tag == "room_assigned" || tag == "first_round_start")
            title = TBXText(KVT::Content::LocKey::TBX::TBX_ONLINE_LOADING_MATCH_FOUND);
    }
    // The id stays 0 when matchmaking runs on the table, where no indicator operation exists.
    std::uint32_t id = 0;
    if (usesMatchmakingLoadingScreen()) {
        id = StartLoadingWithDelay(
            0, matchmakingIndicator_,
            [this, tag, optionalCallback] {
                // The erase doubles as the test for a cancel. StopMatchmakingLoading removes the
                // tag before it stops the indicator, so a callback run by that stop erases nothing
                // and passes false; while the tag is still recorded, the erase returns 1 and the
                // callback gets true.
                const bool recorded = matchmakingLoadingTags.erase(tag) > 0;
                if (optionalCallback) optionalCallback(recorded);
            },
            argCancelable, title);
    } else {
        // With no indicator there is nothing for the user to cancel, so the callback is kept here
        // until StopMatchmakingLoading runs it with false.
        matchmakingCallbacks[tag] = [optionalCallback] {
            if (optionalCallback) optionalCallback(false);
        };
    }
    // Recorded in both modes, even with id 0, since IsAnyMatchmakingUIActive and
    // StopMatchmakingLoading go by this map alone.
    matchmakingLoadingTags[tag] = id;
}

void TBXOnlineGameUIManager::StopMatchmakingLoading(const std::string& tag) {
    auto recorded = matchmakingLoadingTags.find(tag);
    // A tag that was never started, or was already stopped or cancelled, is ignored, so a second
    // stop does nothing.
    if (recorded == matchmakingLoadingTags.end()) return;
    // The id is copied out because the erase invalidates the iterator. The erase must come before
    // StopLoading, or the cancellation callback would take this stop for a cancel by the user.
    const std::uint32_t id = recorded->second;
    matchmakingLoadingTags.erase(recorded);
    StopLoading(matchmakingIndicator_, id);
    // Does nothing in this class; a subclass can override it to take down its own matchmaking
    // display.
    StopMatchmakingUI(tag);
    if (auto callback = matchmakingCallbacks.find(tag); callback != matchmakingCallbacks.end()) {
        // The callback is moved out and its entry erased before it runs, so it may start the same
        // tag again without its new entry being lost, and it can't run twice.
        auto action = std::move(callback->second);
        matchmakingCallbacks.erase(callback);
        if (action) action();
    }
}

void TBXOnlineGameUIManager::StartReconnectingLoading(std::function<void()> optionalCallback) {
    // Stops an earlier loading so that two don't overlap. Id 0 means that the earlier start had no
    // indicator, so there is nothing to stop.
    if (reconnectingLoadingId && *reconnectingLoadingId != 0) StopReconnectingLoading();
    reconnectingLoadingId = StartLoadingWithDelay(1.0f, reconnectingIndicator_,
                                                  [this, optionalCallback] {
                                                      // The id is cleared before the caller's callback,
                                                      // which therefore sees no reconnecting loading and
                                                      // may start a new one.
                                                      reconnectingLoadingId.reset();
                                                      if (optionalCallback) optionalCallback();
                                                  },
                                                  false, {});
}

void TBXOnlineGameUIManager::StopReconnectingLoading() {
    // The id isn't reset here; that is left to the callback handed over in
    // StartReconnectingLoading.
    if (reconnectingLoadingId) StopLoading(reconnectingIndicator_, *reconnectingLoadingId);
}

void TBXOnlineGameUIManager::SetLoadingIndicatorVisibility(KVT::UI::KVTLoadingIndicator* indicator,
                                                           bool visible) {
    auto* ui = views();
    // Without a UI manager the request is dropped silently, as there is no view stack to change.
    if (!ui || !indicator) return;
    if (visible)
        ui->ShowView(indicator, nullptr, {}, true, true, false);
    else
        ui->DismissView(indicator, nullptr, {}, true, true, true);
}

// --- Popups ------------------------------------------------------------------------

KVT::UI::KVTUIManagerBaseCore* TBXOnlineGameUIManager::views() const {
    return KVT::UI::KVTUIControlsHost::UIManager();
}

// Both the UI manager and the engine's world are needed to build a box. Callers must handle null:
// most just return, without running the action they were given.
KVT::UI::KVTMessageBoxController* TBXOnlineGameUIManager::CreateMessageBox() {
    auto* ui = views();
    Engine::World* world = KVT::Common::KVTEngineContext::World();
    if (!ui || !world) {
        KVT::Common::KVTLogger::LogError("Online popups need the UI manager and its world");
        return nullptr;
    }
    return KVT::UI::CreateMessageBox(*ui, *world);
}

void TBXOnlineGameUIManager::ShowMessageBox(KVT::UI::KVTMessageBoxController& box, bool playSound) {
    if (auto* ui = views()) ui->ShowView(&box, nullptr, {}, true, playSound, false);
}

bool TBXOnlineGameUIManager::IsInternetReachable() const {
    return KVT::Common::KVTEngineContext::SystemInfo().internetReachable;
}

void TBXOnlineGameUIManager::SendOnlinePopupShownEvent(const std::string& argAnalyticKey) {
    // The event is skipped when there is no analytics manager; this one carries no parameters.
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, argAnalyticKey, nullptr);
}

void TBXOnlineGameUIManager::SendOnlinePopupClickedEvent(const std::string& argAnalyticKey,
                                                         bool argIsButton2) {
    auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
    if (!analytics) return;
    // The chosen button is sent by position, not by its text: false gives "parameter_1" and true
    // gives "parameter_2".
    const KVT::Platform::AnalyticsParameters parameters{
        {Keys::PARAM_MP_POPUP_OPTION, argIsButton2 ? "parameter_2" : "parameter_1"}};
    analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, argAnalyticKey, &parameters);
}

void TBXOnlineGameUIManager::ShowOnlineGameFTUEPopup(std::function<void()> onDismiss) {
    auto* box = CreateMessageBox();
    if (!box) {
        // Without a box nobody could dismiss it, so the action runs at once and whatever waits for
        // the dismissal still continues.
        Run(onDismiss);
        return;
    }
    std::string title, text;
    // Each of the two texts is chosen on its own: the optional one when it is valid, else the
    // standard one. Without an online manager both stay empty and the box is still shown.
    if (auto* online = OnlineManager()) {
        const TBXOnlineConfiguration& configuration = online->configuration;
        title = configuration.optionalGXOnlineFtuePopupTitle.IsValid()
                    ? configuration.optionalGXOnlineFtuePopupTitle.Get()
                    : configuration.onlineFtuePopupTitle.Get();
        text = configuration.optionalGXOnlineFtuePopupMainText.IsValid()
                   ? configuration.optionalGXOnlineFtuePopupMainText.Get()
                   : configuration.onlineFtuePopupMainText.Get();
    }
    box->SetImage(TBXOnlineConfiguration::ONLINE_FTUE_MESSAGE_BOX_ICON_PATH)
        .SetTitle(title)
        .SetMainText(text)
        .SetButton1(KVTText(Kvt::AWESOME), nullptr, Color::Blue)
        .SetOnDismissedCompleteAction([onDismiss] {
            // Hung on the end of the dismissal and not on the button, which has no action of its
            // own. The click event is thus sent as button 1 however the box was closed.
            Run(onDismiss);
            SendOnlinePopupClickedEvent(Keys::MP_POPUP_CLICKED, false);
        });
    box->SetButton2Active(false);
    ShowMessageBox(*box);
    SendOnlinePopupShownEvent(Keys::MP_POPUP_SHOWN);
}

void TBXOnlineGameUIManager::ShowMatchmakingConfirmationPopup(
    std::function<void()> onConfirmation) {
    auto* box = CreateMessageBox();
    // The confirmation isn't run when no box can be made, so matchmaking doesn't start without the
    // user's consent.
    if (!box) return;
    box->SetImage(TBXOnlineConfiguration::ONLINE_FTUE_MESSAGE_BOX_ICON_PATH)
        .SetTitle(TBXText(Tbx::TBX_ONLINE_POST_AD_PROMPT_TITLE))
        .SetMainText(TBXText(Tbx::TBX_ONLINE_POST_AD_PROMPT_MESSAGE))
        .SetButton1(
            KVTText(Kvt::LATER), [] { SendOnlinePopupClickedEvent(Keys::MP_AD_CLICK, false); },
            Color::Grey)
        .SetButton2(
            KVTText(Kvt::LETS_GO),
            [onConfirmation] {
                // The action runs first and the click event follows; the reconnect popup does it
                // the other way round.
                Run(onConfirmation);
                SendOnlinePopupClickedEvent(Keys::MP_AD_CLICK, true);
            },
            Color::Blue);
    ShowMessageBox(*box);
    SendOnlinePopupShownEvent(Keys::MP_AD_PROMPT);
}

void TBXOnlineGameUIManager::ShowMatchmakingTryAgainPopup(std::function<void()> onTryAgain) {
    auto* box = CreateMessageBox();
    if (!box) return;
    box->SetImage(TBXOnlineConfiguration::ONLINE_TRY_AGAIN_MESSAGE_BOX_ICON_PATH)
        .SetTitle(TBXText(Tbx::TBX_ONLINE_TRY_AGAIN_PROMPT_HEADER))
        .SetMainText(TBXText(Tbx::TBX_ONLINE_TRY_AGAIN_PROMPT_MESSAGE))
        .SetButton1(
            KVTText(Kvt::CLOSE),
            [] {
                SendOnlinePopupClickedEvent(Keys::MATCH_FAIL_CLICK, false);
                // Closing gives up the matchmaking attempts through the online manager, looked up
                // at the click and not when the box was built.
                if (auto* online = OnlineManager()) online->OnCancelOnlineMatchmakingAttempts();
            },
            Color::Blue)
        .SetButton2(
            TBXText(Tbx::TBX_TRY_AGAIN),
            [onTryAgain] {
                Run(onTryAgain);
                SendOnlinePopupClickedEvent(Keys::MATCH_FAIL_CLICK, true);
            },
            Color::Blue);
    ShowMessageBox(*box);
    SendOnlinePopupShownEvent(Keys::MATCH_FAIL_POPUP);
}

// Built like ShowMatchmakingTryAgainPopup but with the no-internet message, and it sends neither a
// shown nor a click event.
void TBXOnlineGameUIManager::ShowMatchmakingTryAgainNoInternetPopup(
    std::function<void()> onTryAgain) {
    auto* box = CreateMessageBox();
    if (!box) return;
    box->SetImage(TBXOnlineConfiguration::ONLINE_TRY_AGAIN_MESSAGE_BOX_ICON_PATH)
        .SetTitle(TBXText(Tbx::TBX_ONLINE_TRY_AGAIN_PROMPT_HEADER))
        .SetMainText(TBXText(Tbx::TBX_ONLINE_NO_INTERNET_TRY_AGAIN_PROMPT_MESSAGE))
        .SetButton1(
            KVTText(Kvt::CLOSE),
            [] {
                if (auto* online = OnlineManager()) online->OnCancelOnlineMatchmakingAttempts();
            },
            Color::Blue)
        .SetButton2(
            TBXText(Tbx::TBX_TRY_AGAIN), [onTryAgain] { Run(onTryAgain); }, Color::Blue);
    ShowMessageBox(*box);
}

void TBXOnlineGameUIManager::ShowReconnectPopup(std::function<void()> argOnForfeit,
                                                std::function<void()> argOnReconnect) {
    auto* box = CreateMessageBox();
    if (!box) return;
    box->SetImage(TBXOnlineConfiguration::ONLINE_RECONNECT_MESSAGE_BOX_ICON_PATH)
        .SetTitle(TBXText(Tbx::TBX_ONLINE_RECONNECT_PROMPT_HEADER))
        .SetMainText(TBXText(Tbx::TBX_ONLINE_RECONNECT_PROMPT_MESSAGE))
        .SetButton1(
            KVTText(Kvt::QUIT),
            [this, argOnForfeit] {
                // The record is cleared before the action runs, so IsShowingReconnectPopup is
                // already false inside it, and a new reconnect popup shown by the action keeps its
                // own record.
                SetActiveReconnectPopup(nullptr);
                SendOnlinePopupClickedEvent(Keys::MP_RECONNECT_CLICK, false);
                Run(argOnForfeit);
            },
            Color::Blue)
        .SetButton2(
            TBXText(Tbx::TBX_RECONNECT),
            [this, argOnReconnect] {
                SetActiveReconnectPopup(nullptr);
                SendOnlinePopupClickedEvent(Keys::MP_RECONNECT_CLICK, true);
                Run(argOnReconnect);
            },
            Color::Blue);
    // Recorded before the box is shown, so the popup already counts as active while the view stack
    // brings it up.
    SetActiveReconnectPopup(box);
    ShowMessageBox(*box);
    SendOnlinePopupShownEvent(Keys::MP_RECONNECT_POPUP);
}

KVT::UI::KVTMessageBoxController* TBXOnlineGameUIManager::activeReconnectPopup() const {
    // The plain pointer can outlast the box, so the handle to its scene object is asked first and
    // the pointer is given out only while that object lives.
    return activeReconnectPopupObject_.IsAlive() ? activeReconnectPopup_ : nullptr;
}

void TBXOnlineGameUIManager::SetActiveReconnectPopup(KVT::UI::KVTMessageBoxController* box) {
    // Pointer and handle are set together here and must always describe the same box; null clears
    // both.
    activeReconnectPopup_ = box;
    activeReconnectPopupObject_ = box ? &box->GetObject() : nullptr;
}

void TBXOnlineGameUIManager::DismissReconnectPopup() {
    // The box must be fetched before the record is cleared, since afterwards activeReconnectPopup
    // returns null. Neither the forfeit nor the reconnect action is called from here.
    KVT::UI::KVTMessageBoxController* box = activeReconnectPopup();
    SetActiveReconnectPopup(nullptr);
    if (!box) return;
    if (auto* ui = views()) KVT::UI::DismissMessageBox(*ui, *box);
}

void TBXOnlineGameUIManager::ShowSessionEndedPopup(std::function<void()> onNewGame) {
    auto* box = CreateMessageBox();
    if (!box) return;
    box->SetImage(TBXOnlineConfiguration::ONLINE_SESSION_ENDED_MESSAGE_BOX_ICON_PATH)
        .SetTitle(TBXText(Tbx::TBX_ONLINE_SESSION_ENDED_PROMPT_HEADER))
        .SetMainText(TBXText(Tbx::TBX_ONLINE_SESSION_ENDED_PROMPT_MESSAGE))
        .SetButton1(
            KVTText(Kvt::CLOSE),
            [] { SendOnlinePopupClickedEvent(Keys::MP_SESSION_END_CLICK, false); }, Color::Blue)
        .SetButton2(
            TBXText(Tbx::TBX_NEW_GAME),
            [onNewGame] {
                Run(onNewGame);
                SendOnlinePopupClickedEvent(Keys::MP_SESSION_END_CLICK, true);
            },
            Color::Blue);
    ShowMessageBox(*box);
    SendOnlinePopupShownEvent(Keys::MP_SESSION_END_POPUP);
}

void TBXOnlineGameUIManager::ShowFreeGamePopup() {
    auto* box = CreateMessageBox();
    if (!box) return;
    box->SetImage(TBXOnlineConfiguration::ONLINE_FREE_GAME_MESSAGE_BOX_ICON_PATH)
        .SetTitle(TBXText(Tbx::TBX_ONLINE_FREE_GAME_PROMPT_HEADER))
        .SetMainText(TBXText(Tbx::TBX_ONLINE_FREE_GAME_PROMPT_MESSAGE))
        .SetButton1(KVTText(Kvt::AWESOME), nullptr, Color::Blue);
    box->SetButton2Active(false);
    if (auto* online = OnlineManager()) {
        // The popup has its own sound from the audio hooks, so the box is shown with playSound
        // false to keep the two from overlapping. A missing hook is skipped and the box still
        // appears. No analytics events are sent.
        if (auto* hooks = online->GetAudioHooks())
            if (auto* sound = hooks->Hook("freeRoundPopup")) sound->Play();
    }
    ShowMessageBox(*box, false);
}

}  // namespace TBX::Online
