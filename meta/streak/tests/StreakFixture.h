/*
 * Lets a test set everything the manager reads from outside: the process time zone, the app clock,
 * the remote values and the analytics receiver. The constructor installs the fakes and the clock,
 * then fills in the defaults and activates them; the destructor takes the process-wide fakes out
 * again. Tests write past days straight into the manager or log wins through it, and move time
 * with SetNow.
 */
#pragma once
// A Rummy streak manager on a pinned clock and zone, with recording
// analytics and notifications and a remote configuration of set values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "meta/streak/RummyDailyStreakManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace StreakTest {

using KVT::System::DateTime;
using KVT::System::DateTimeKind;

// Sets the TZ variable for the life of the object and puts the former state back afterwards. The
// variable belongs to the whole process, so two of these must be nested, not interleaved.
class PinnedZone {
public:
    explicit PinnedZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        // Copied, because the pointer from getenv may no longer be valid once setenv changes the
        // variable.
        if (old) saved_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again, so that local time conversions use the new zone.
        tzset();
    }
    ~PinnedZone() {
        // A variable that was not set before is removed, since an empty TZ is not the same as
        // none.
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

struct FakeRemoteConfig : Libraries::FirebaseRemoteConfig {
    std::string GetRemoteConfigValueString(std::string_view key,
                                           std::string_view d) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::string(d) : it->second;
    }
    bool GetRemoteConfigValueBool(std::string_view key, bool d) const override {
        const auto it = values.find(std::string(key));
        // Only the exact text "true" counts as true; any other stored value is false, and the
        // default is used just for a missing key.
        return it == values.end() ? d : it->second == "true";
    }
    std::int32_t GetRemoteConfigValueInt(std::string_view key, std::int32_t d) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? d : std::stoi(it->second);
    }
    std::map<std::string, std::string> values;
};

// Whether some error line holds the text.
inline bool HasError(const KVT::Testing::LogCapture& log, std::string_view text) {
    for (const auto& l : log.errors)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

class StreakFixture : public ::testing::Test {
protected:
    explicit StreakFixture(const char* zone = "UTC0") : zone_(zone) {
        Libraries::FirebaseRemoteConfig::SetInstance(&remote);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        SetNow(2026, 6, 10, 12, 0);  // a Wednesday
        Configure(m);
        // Runs after Configure, since the defaults are what activation uses for keys the remote
        // configuration lacks.
        m.ActivateRemoteConfigValues();
    }
    ~StreakFixture() override {
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
        Libraries::FirebaseRemoteConfig::SetInstance(nullptr);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }

    // The scene defaults the app authors: freezes unlock at 3, then every
    // 7 from 7, capacity 3; no-ads from 5 every 7 (never reached in Rummy).
    static void Configure(KVT::DailyStreak::KVTDailyStreakManager& manager) {
        manager.defaultDailyStreakEnabled = true;
        manager.defaultStreakRewardFrequency = 7;
        manager.defaultStreakSubscriptionOffset = 5;
        manager.defaultStreakSubscriptionTimes = {60, 120};
        manager.defaultStreakFreezeOffset = 7;
        manager.defaultStreakFreezeUnlock = 3;
        manager.defaultStreakFreezeCapacity = 3;
    }

    // The local time of the app clock from now on.
    void SetNow(int y, int mo, int d, int h = 12, int mi = 0) {
        const DateTime utc = DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local).ToUniversalTime();
        // The instant is captured by value, so time stands still until the next SetNow.
        KVT::Common::KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
    }
    // Noon keeps a date clear of midnight, where a small shift would change the day.
    static DateTime Day(int y, int mo, int d) { return DateTime(y, mo, d, 12, 0, 0); }
    // Logs wins on the days from `first` for `count` days.
    void WinDays(DateTime first, int count) {
        // Bypasses LogDailyWinStreak, so no reward, event or refresh results from these days.
        for (int i = 0; i < count; ++i) m.activityDates.insert(Code(first.AddDays(i)));
        m.lastWinDate = first.AddDays(count - 1);
    }
    static std::int32_t Code(DateTime d) {
        return KVT::DailyStreak::KVTDailyStreakManager::ConvertDateToInt(d);
    }
    std::int32_t Freezes() const { return m.streakFreezeInventory->freezesAvailable; }
    bool Logged(std::string_view event) const {
        for (const auto& e : analytics.events)
            if (e.name == event) return true;
        return false;
    }

    // Declared first, so the zone is pinned before the other members are built and restored after
    // they are gone. The manager comes last and is destroyed before the fakes it uses.
    PinnedZone zone_;
    KVT::Testing::LogCapture log;
    FakeRemoteConfig remote;
    KVT::Platform::RecordingAnalyticsManager analytics;
    Rummy::DailyStreak::RummyDailyStreakManager m;
};

}  // namespace StreakTest
