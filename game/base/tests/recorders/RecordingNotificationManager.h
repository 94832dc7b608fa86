/*
 * Stands in for the platform's notifications. The permission questions are derived from one status
 * field that the test sets, prompts go through the shared offer recorder, and the remaining
 * requests are counted. Providers are held by address in the order they registered.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "game/base/services/KVTINotificationManager.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"

namespace KVT::Testing {

class RecordingNotificationManager : public Common::KVTINotificationManager,
                                     public RecordingPromptOffers {
public:
    PermissionStatus GetPermissionStatus() const override { return permissionStatus; }
    // The key becomes part of the recorded name, so willShow must hold the whole text: for key
    // "Win" that is "PendingNotificationPermissionPrompt:Win".
    bool AttemptToShowPendingNotificationPermissionPrompt(std::string_view key) override {
        return Offer("PendingNotificationPermissionPrompt:" + std::string(key));
    }
    // Answers at once with grantOnRegister but leaves permissionStatus unchanged, so a test that
    // wants notifications enabled afterwards must set the status too.
    void RegisterForLocalNotifications(const std::function<void(bool)>& onResult) override {
        ++registrations;
        if (onResult) onResult(grantOnRegister);
    }
    std::vector<Common::KVTNotification> RefreshLocalNotifications() override {
        ++refreshes;
        return {};
    }
    bool localNotificationsEnabled() const override {
        return permissionStatus == PermissionStatus::Allowed;
    }
    // NotRequested counts as neither enabled nor denied, so both questions answer false in the
    // default state.
    bool localNotificationsDenied() const override {
        return permissionStatus == PermissionStatus::Denied ||
               permissionStatus == PermissionStatus::DeniedDontAskAgain ||
               permissionStatus == PermissionStatus::NotificationsBlockedForApp;
    }
    bool AreChannelNotificationsEnabled(std::string_view) const override {
        return localNotificationsEnabled();
    }
    // Providers are compared by address, so registering the same object twice keeps one entry.
    void RegisterNotificationProvider(Common::KVTINotificationProvider& provider) override {
        if (std::find(providers.begin(), providers.end(), &provider) == providers.end())
            providers.push_back(&provider);
    }
    // Removing a provider that was not registered does nothing, and the order of the rest is kept.
    void UnRegisterNotificationProvider(Common::KVTINotificationProvider& provider) override {
        std::erase(providers, &provider);
    }
    std::string DefaultSmallIconName() const override { return "ic_stat_onesignal_default"; }
    std::string DefaultIconName() const override { return {}; }
    void ClearAllLocalNotifications() override { ++clears; }
    void CancelAllLocalNotifications() override { ++cancels; }
    std::string GetAndroidSdkVersion() const override { return androidSdkVersion; }
    bool IsSmartNotificationSchedulerEnabled() const override { return false; }
    void RecordOpenNotificationBoost(const System::DateTime&) override {}
    void RecordNotificationOpened(const std::map<std::string, std::string, std::less<>>&) override {
    }
    PermissionStatus permissionStatus = PermissionStatus::NotRequested;
    std::string androidSdkVersion = "33";
    bool grantOnRegister = true;
    std::int32_t registrations = 0;
    std::int32_t refreshes = 0;
    std::int32_t clears = 0;
    std::int32_t cancels = 0;
    // Not owned: a provider must outlive its entry or unregister first.
    std::vector<Common::KVTINotificationProvider*> providers;
};

}  // namespace KVT::Testing
