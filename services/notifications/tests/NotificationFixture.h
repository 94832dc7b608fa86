/*
 * Builds the surroundings in which the notification tests run: the fixture owns the recorders and
 * a manager wired to them, and providers feed that manager lists to schedule. A test sets the
 * local time, registers providers, triggers a refresh and then reads the outcome from the device,
 * UI, analytics or error records. The zone, clock source, analytics instance and error listener
 * are shared by the whole process, so they are installed on construction and taken back on
 * destruction. Two fixtures must therefore not be alive at the same time.
 */
#pragma once
// A notification manager over the recording device, with the ad manager,
// analytics and UI recorders, the clock pinned to a local time and the zone
// pinned to one with daylight saving.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "platform/tests/recorders/RecordingLocalNotificationPlatform.h"
#include "services/notifications/KVTAndroidNotificationService.h"
#include "services/notifications/KVTNotificationManager.h"

namespace KVT::Testing {

// Pins TZ for the fixture's life.
class PinnedZone {
public:
    explicit PinnedZone(const char* zone) {
        // The old value is copied because the getenv pointer may not survive the setenv below.
        // hadZone_ tells an unset TZ from an empty one.
        const char* old = std::getenv("TZ");
        if (old) saved_ = old;
        hadZone_ = old != nullptr;
        setenv("TZ", zone, 1);
        // Makes the C library's local time functions take up the new TZ value.
        tzset();
    }
    ~PinnedZone() {
        if (hadZone_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

// The framework's service with the come-back channel.
struct ComeBackNotificationService : Common::KVTAndroidNotificationService {
    using KVTAndroidNotificationService::KVTAndroidNotificationService;
    bool ComeBackNotificationSupported() const override { return true; }
};

class TestNotificationManager : public Common::KVTNotificationManager {
public:
    explicit TestNotificationManager(Platform::KVTILocalNotificationPlatform* device,
                                     bool tracking = false)
        : tracking_(tracking) {
        // Texts come back as their keys, so tests can compare against names such as GREAT_JOB
        // without any language data.
        textOf = [](std::string_view key) { return std::string(key); };
        Create(std::make_unique<ComeBackNotificationService>([device] { return device; }));
    }
    bool useNotificationReceivedTracking() const override { return tracking_; }

private:
    bool tracking_;
};

struct Provider : Common::KVTINotificationProvider {
    std::vector<Common::KVTNotification> GetLocalNotificationsToSchedule() override {
        ++asked;
        if (throws) throw std::runtime_error("provider failed");
        return list;
    }
    std::vector<Common::KVTNotification> list;
    bool throws = false;
    int asked = 0;
};

class NotificationFixture {
public:
    explicit NotificationFixture(bool tracking = false) : manager(&device, tracking) {
        Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        SetLocalNow(System::DateTime(2027, 6, 10, 12, 0, 0, System::DateTimeKind::Local));
        // The listener is added after the manager has been built, so errors logged during its
        // creation are not collected. The prefix is cut off to let tests compare plain messages.
        errorListener_ = Common::KVTLogger::AddErrorListener([this](const std::string& text) {
            const std::string prefix = "[QVError] ";
            errors.push_back(text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text);
        });
    }
    ~NotificationFixture() {
        Common::KVTLogger::RemoveErrorListener(errorListener_);
        Common::KVTDateTime::SetUtcSourceForTests(nullptr);
        Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }
    void SetLocalNow(System::DateTime local) {
        now = System::DateTime::SpecifyKind(local, System::DateTimeKind::Local).ToUniversalTime();
        // The source reads now through this, so the fixture must stay in place while it is
        // installed. Noon on 2027-06-10 in Berlin is held as 10:00 UTC.
        Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
    }
    // A notification at a local time.
    static Common::KVTNotification At(std::int32_t code, System::DateTime local) {
        return Common::KVTNotification(code, -1, "ComeBackNotificationChannelID", "T", "B", local,
                                       "small", "", std::nullopt);
    }
    std::vector<std::int32_t> ScheduledCodes() const {
        std::vector<std::int32_t> codes;
        for (const auto& n : device.scheduled) codes.push_back(n.requestCode);
        return codes;
    }

    // Member order matters: the zone is pinned before the rest is built and restored after it is
    // gone, and the device exists before the manager that receives its address.
    PinnedZone zone{"Europe/Berlin"};
    System::DateTime now;
    Platform::RecordingLocalNotificationPlatform device;
    RecordingAdManager ads;
    RecordingUIManager ui;
    Platform::RecordingAnalyticsManager analytics;
    TestNotificationManager manager;
    std::vector<std::string> errors;

private:
    Common::KVTLogger::ListenerId errorListener_ = 0;
};

}  // namespace KVT::Testing
