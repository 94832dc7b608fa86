#pragma once
// The loading indicators of online play: matchmaking (on the loading screen
// or, by the remote switch, on the table with no indicator) and
// reconnecting. Matchmaking loadings are recorded by tag until they stop; a
// caller's callback learns once whether the user cancelled. Made and owned
// by the online manager; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace KVT::UI {
class KVTLoadingIndicator;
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

private:
    KVT::UI::KVTLoadingIndicator* matchmakingIndicator_;
    KVT::UI::KVTLoadingIndicator* reconnectingIndicator_;
};

}  // namespace TBX::Online
