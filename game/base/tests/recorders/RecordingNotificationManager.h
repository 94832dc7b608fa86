#pragma once
#include <vector>

#include "game/base/services/KVTNotificationManager.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"

namespace KVT::Testing {

class RecordingNotificationManager : public Common::KVTNotificationManager,
                                     public RecordingPromptOffers {
public:
    PermissionStatus GetPermissionStatus() const override { return permissionStatus; }
    bool AttemptToShowPendingNotificationPermissionPrompt(std::string_view key) override {
        return Offer("PendingNotificationPermissionPrompt:" + std::string(key));
    }
    void RegisterForLocalNotifications(const std::function<void(bool)>& onResult) override {
        ++registrations;
        if (onResult) onResult(grantOnRegister);
    }
    void RefreshLocalNotifications() override { ++refreshes; }
    void ClearAllLocalNotifications() override { ++clears; }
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
};

}  // namespace KVT::Testing
