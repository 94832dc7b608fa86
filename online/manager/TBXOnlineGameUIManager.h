#pragma once
// The user-facing side of an online session: the loading indicators of
// online play (matchmaking on the loading screen or, by the remote switch, on
// the table with no indicator; reconnecting) and the online message boxes
// (first-time explanation, confirmation after an ad, matchmaking failed, no
// connection, reconnect, session ended, free game) with their analytics
// events. Matchmaking loadings are recorded by tag until they stop; a
// caller's callback learns once whether the user cancelled. Made and owned
// by the online manager; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Handle.h"

namespace KVT::UI {
class KVTLoadingIndicator;
class KVTMessageBoxController;
class KVTUIManagerBaseCore;
}  // namespace KVT::UI
namespace Engine {
class Object;
}

namespace TBX::Online {

class TBXOnlineGameUIManager {
public:
    using LoadingCallback = std::function<void(bool userCancelled)>;
    static constexpr const char* ONLINE_MATCHMAKING_LOADING_SCREEN_FIREBASE_KEY =
        "online_use_matchmaking_loading_screen";

    // Either indicator may be missing: each missing one is logged.
    TBXOnlineGameUIManager(KVT::UI::KVTLoadingIndicator* argMMIndicator,
                           KVT::UI::KVTLoadingIndicator* argReconnectingIndicator);
    virtual ~TBXOnlineGameUIManager() = default;

    std::map<std::string, std::uint32_t> matchmakingLoadingTags;
    std::map<std::string, std::function<void()>> matchmakingCallbacks;
    std::optional<std::uint32_t> reconnectingLoadingId;
    bool firebaseUseMatchmakingLoadingScreen = false;

    virtual bool defaultUsesMatchmakingLoadingScreen() const { return true; }
    bool usesMatchmakingLoadingScreen() const { return firebaseUseMatchmakingLoadingScreen; }
    bool usesPlayfieldMatchmaking() const { return !usesMatchmakingLoadingScreen(); }

    // On the first run: the remote switch of the loading screen.
    virtual void LoadFirebaseRemoteCallback(bool isFirstRun);

    // Id 0 without an indicator (the cancellation then runs at once).
    std::uint32_t StartLoadingWithDelay(float showDelay, KVT::UI::KVTLoadingIndicator* indicator,
                                        std::function<void()> cancellationCallback,
                                        bool argCancelable, const std::string& title);
    void StopLoading(KVT::UI::KVTLoadingIndicator* indicator, std::uint32_t operationId);

    virtual void StartMatchmakingUI(LoadingCallback onLoadingCallback);
    virtual void StopMatchmakingUI(const std::string& /*tag*/) {}
    void StartMatchmakingLoading(const std::string& tag, LoadingCallback optionalCallback,
                                 bool argCancelable, std::string title);
    void StopMatchmakingLoading(const std::string& tag);
    bool IsAnyMatchmakingUIActive() const { return !matchmakingLoadingTags.empty(); }

    // The reconnecting indicator shows after a second; not cancelable.
    void StartReconnectingLoading(std::function<void()> optionalCallback);
    void StopReconnectingLoading();

    // An indicator's visibility delegate: shows it as a view or dismisses it.
    void SetLoadingIndicatorVisibility(KVT::UI::KVTLoadingIndicator* indicator, bool visible);

    // --- Popups (an action given as none is skipped; its click event is
    // still sent) ------------------------------------------------------------
    void ShowOnlineGameFTUEPopup(std::function<void()> onDismiss);
    virtual void ShowMatchmakingConfirmationPopup(std::function<void()> onConfirmation);
    virtual void ShowMatchmakingTryAgainPopup(std::function<void()> onTryAgain);
    virtual void ShowMatchmakingTryAgainNoInternetPopup(std::function<void()> onTryAgain);
    void ShowReconnectPopup(std::function<void()> argOnForfeit,
                            std::function<void()> argOnReconnect);
    void ShowSessionEndedPopup(std::function<void()> onNewGame);
    void ShowFreeGamePopup();
    bool IsShowingReconnectPopup() const { return activeReconnectPopup() != nullptr; }
    void DismissReconnectPopup();
    // The reconnect popup while it is up; none once it has gone.
    KVT::UI::KVTMessageBoxController* activeReconnectPopup() const;

    static void SendOnlinePopupShownEvent(const std::string& argAnalyticKey);
    static void SendOnlinePopupClickedEvent(const std::string& argAnalyticKey, bool argIsButton2);

    // Whether the device reaches the internet (the engine's report).
    virtual bool IsInternetReachable() const;

protected:
    // A fresh message box from the message-box template; none (logged by
    // the factory) without a UI manager or world.
    virtual KVT::UI::KVTMessageBoxController* CreateMessageBox();
    // Shows the box on the view stack, with or without its own sound.
    virtual void ShowMessageBox(KVT::UI::KVTMessageBoxController& box, bool playSound = true);
    virtual KVT::UI::KVTUIManagerBaseCore* views() const;

private:
    void SetActiveReconnectPopup(KVT::UI::KVTMessageBoxController* box);

    // The box itself and its scene object, which tells whether it still lives.
    KVT::UI::KVTMessageBoxController* activeReconnectPopup_ = nullptr;
    Engine::Handle<Engine::Object> activeReconnectPopupObject_;
    KVT::UI::KVTLoadingIndicator* matchmakingIndicator_;
    KVT::UI::KVTLoadingIndicator* reconnectingIndicator_;
};

}  // namespace TBX::Online
