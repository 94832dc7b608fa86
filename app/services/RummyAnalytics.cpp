/*
 * Sends the events of a game start and, behind a one-day limit, a summary of the user's settings.
 * The limit rests on a stored time, so LoadMyData has to run before SendStartupUserSettings for it
 * to hold from one run to the next. Start events have no such limit and go out on every call when
 * an analytics manager exists. The attached first-time marks travel in the same saved data.
 */
#include "app/services/RummyAnalytics.h"

#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::App {

using KVT::Platform::AnalyticsParameters;
using KVT::Platform::AnalyticsServices;
using KVT::Platform::KVTIAnalyticsManager;

namespace {

const char* OnOff(bool on) {
    return on ? "On" : "Off";
}

const char* OrientationName(KVT::Common::KVTScreenOrientation orientation) {
    switch (orientation) {
        case KVT::Common::KVTScreenOrientation::Portrait:
            return "Portrait";
        case KVT::Common::KVTScreenOrientation::Landscape:
            return "Landscape";
        case KVT::Common::KVTScreenOrientation::Auto:
            return "Auto";
    }
    // Reached only by a value outside the enumeration. With no default case in the switch, a
    // compiler that checks enum switches can point out an orientation added later.
    return "";
}

}  // namespace

KVT::System::DateTime RummyAnalytics::Now() const {
    return utcNow ? utcNow() : KVT::Common::KVTDateTime::UtcNow();
}

std::string RummyAnalytics::GetAnalyticDescOfGameFlowState(GameFlowState state) {
    switch (state) {
        case GameFlowState::NoGame:
            return "no_game";
        case GameFlowState::Playing:
            return "game_playing";
        case GameFlowState::Results:
            return "game_results";
    }
    // The number is logged because an unknown state has no name. The start events are still sent,
    // with an empty state text.
    KVT::Common::KVTLogger::LogError("Invalid game flow state: " +
                                     std::to_string(static_cast<std::int32_t>(state)));
    return {};
}

void RummyAnalytics::SendRummyStartEvents(GameFlowState state, std::int32_t gamesEverStarted) {
    auto* analytics = KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    const std::string desc = GetAnalyticDescOfGameFlowState(state);
    // Both events take the same description, so they cannot disagree on the state, but the
    // parameter is called "state" here and "game_start_state" in the second event. The first goes
    // to Flurry alone.
    const AnalyticsParameters breadcrumb{{"state", desc}};
    analytics->LogEvent(AnalyticsServices::Flurry, "game_start_state", &breadcrumb);
    const AnalyticsParameters start{{"Games", std::to_string(gamesEverStarted)},
                                    {"game_start_state", desc}};
    analytics->LogEvent(AnalyticsServices::FlurryAndTD, "Start", &start);
}

bool RummyAnalytics::SendStartupUserSettings(const UserSettings& settings) {
    const KVT::System::DateTime now = Now();
    // TotalDays includes fractions, and exactly one day is not enough: 24 hours gives 1.0 and
    // stops here, while 25 hours gives about 1.04 and passes. A stored time ahead of the clock
    // gives a negative difference and stops here as well.
    if ((now - lastTimeSettingsSent).TotalDays() <= 1.0) return false;
    if (auto* analytics = KVTIAnalyticsManager::Instance()) {
        const AnalyticsParameters first{{"Avatar", settings.avatarName},
                                        {"Sounds", OnOff(settings.soundsOn)},
                                        {"Orientation", OrientationName(settings.orientation)},
                                        {"HardMode", OnOff(settings.hardMode)},
                                        {"ShowReactions", OnOff(settings.showReactions)}};
        AnalyticsParameters second{{"RightHanded", OnOff(settings.rightHanded)}};
        // The goal settings are added only when they hold a value, so an absent parameter stays
        // distinct from "Off".
        if (settings.goalAnimations) second["GoalAnimations"] = OnOff(*settings.goalAnimations);
        if (settings.goalNotifications)
            second["GoalNotifications"] = OnOff(*settings.goalNotifications);
        analytics->LogEvent(AnalyticsServices::Flurry, "User_Settings_1", &first);
        analytics->LogEvent(AnalyticsServices::Flurry, "User_Settings_2", &second);
    }
    // Stores the time read at the top, so the next check measures from the same moment this one
    // used.
    lastTimeSettingsSent = now;
    return true;
}

void RummyAnalytics::SaveMyData(KVT::Common::KVTIStorageWriter& w) {
    w.SetDateTime(LAST_TIME_SETTINGS_SENT_KEY, lastTimeSettingsSent);
    // The marks belong to the game logic and are only pointed to here, so they must stay alive
    // while attached.
    if (flags) flags->SaveMyData(w);
}

void RummyAnalytics::LoadMyData(KVT::Common::KVTIStorageReader& r) {
    // With nothing saved yet, the default makes the elapsed time close to zero, which holds the
    // first settings events back.
    lastTimeSettingsSent = r.GetDateTime(LAST_TIME_SETTINGS_SENT_KEY, Now());
    // The marks have to be attached before loading, or their saved values are not read.
    if (flags) flags->LoadMyData(r);
}

}  // namespace Rummy::App
