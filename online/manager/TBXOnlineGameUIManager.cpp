#include "online/manager/TBXOnlineGameUIManager.h"

#include "content/localization/LocString.h"
#include "engine/ui/Label.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"

namespace TBX::Online {

namespace {

constexpr const char* LOOKING_FOR_MATCH = "looking_for_match";

std::string TBXText(KVT::Content::LocKey::TBX key) {
    return KVT::Content::LocString(key).Get();
}

}  // namespace

TBXOnlineGameUIManager::TBXOnlineGameUIManager(
    KVT::UI::KVTLoadingIndicator* argMMIndicator,
    KVT::UI::KVTLoadingIndicator* argReconnectingIndicator)
    : matchmakingIndicator_(argMMIndicator), reconnectingIndicator_(argReconnectingIndicator) {
    if (!matchmakingIndicator_) {
        KVT::Common::KVTLogger::LogError(
            "Missing matchmaking loading screen for online games. This must be implemented.");
    }
    if (!reconnectingIndicator_) {
        KVT::Common::KVTLogger::LogError(
            "Missing reconnecting loading screen for online games. This must be implemented.");
    }
}

void TBXOnlineGameUIManager::LoadFirebaseRemoteCallback(bool isFirstRun) {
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
        if (cancellationCallback) cancellationCallback();
        return 0;
    }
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
    StartMatchmakingLoading(LOOKING_FOR_MATCH, std::move(onLoadingCallback), true, {});
}

void TBXOnlineGameUIManager::StartMatchmakingLoading(const std::string& tag,
                                                     LoadingCallback optionalCallback,
                                                     bool argCancelable, std::string title) {
    if (auto recorded = matchmakingLoadingTags.find(tag); recorded != matchmakingLoadingTags.end())
        StopLoading(matchmakingIndicator_, recorded->second);
    if (title.empty()) {
        if (tag == LOOKING_FOR_MATCH)
            title = TBXText(KVT::Content::LocKey::TBX::TBX_ONLINE_LOADING_LOOKING_FOR_PLAYERS);
        else if (tag == "room_assigned" || tag == "first_round_start")
            title = TBXText(KVT::Content::LocKey::TBX::TBX_ONLINE_LOADING_MATCH_FOUND);
    }
    std::uint32_t id = 0;
    if (usesMatchmakingLoadingScreen()) {
        id = StartLoadingWithDelay(
            0, matchmakingIndicator_,
            [this, tag, optionalCallback] {
                const bool recorded = matchmakingLoadingTags.erase(tag) > 0;
                if (optionalCallback) optionalCallback(recorded);
            },
            argCancelable, title);
    } else {
        matchmakingCallbacks[tag] = [optionalCallback] {
            if (optionalCallback) optionalCallback(false);
        };
    }
    matchmakingLoadingTags[tag] = id;
}

void TBXOnlineGameUIManager::StopMatchmakingLoading(const std::string& tag) {
    auto recorded = matchmakingLoadingTags.find(tag);
    if (recorded == matchmakingLoadingTags.end()) return;
    const std::uint32_t id = recorded->second;
    matchmakingLoadingTags.erase(recorded);
    StopLoading(matchmakingIndicator_, id);
    StopMatchmakingUI(tag);
    if (auto callback = matchmakingCallbacks.find(tag); callback != matchmakingCallbacks.end()) {
        auto action = std::move(callback->second);
        matchmakingCallbacks.erase(callback);
        if (action) action();
    }
}

void TBXOnlineGameUIManager::StartReconnectingLoading(std::function<void()> optionalCallback) {
    if (reconnectingLoadingId && *reconnectingLoadingId != 0) StopReconnectingLoading();
    reconnectingLoadingId = StartLoadingWithDelay(1.0f, reconnectingIndicator_,
                                                  [this, optionalCallback] {
                                                      reconnectingLoadingId.reset();
                                                      if (optionalCallback) optionalCallback();
                                                  },
                                                  false, {});
}

void TBXOnlineGameUIManager::StopReconnectingLoading() {
    if (reconnectingLoadingId) StopLoading(reconnectingIndicator_, *reconnectingLoadingId);
}

}  // namespace TBX::Online
