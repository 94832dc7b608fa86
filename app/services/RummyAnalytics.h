#pragma once
// The game's analytics at start-up: the start events of each run and, at most
// once a day, the user-settings events. It also carries the first-time marks
// of the table plays (kept by the game logic) in its saved data.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/KVTScreenOrientation.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyAnalyticsFlags.h"

namespace Rummy::App {

class RummyAnalytics : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view LAST_TIME_SETTINGS_SENT_KEY = "SettingsLastDateSent";
    static constexpr std::string_view AUTO_SORTING_ENABLED_EVENT_NAME = "SettingAutomaticSortingOn";
    static constexpr std::string_view AUTO_SORTING_DISABLED_EVENT_NAME =
        "SettingAutomaticSortingOff";

    using GameFlowState = Controller::RummyGameLogic::GameFlowState;

    // What the user-settings events report, gathered by the game manager.
    struct UserSettings {
        std::string avatarName;
        bool soundsOn = true;
        KVT::Common::KVTScreenOrientation orientation = KVT::Common::KVTScreenOrientation::Auto;
        bool hardMode = false;
        bool showReactions = true;
        bool rightHanded = true;
        // Present only when the goals manager exists.
        std::optional<bool> goalAnimations;
        std::optional<bool> goalNotifications;
    };

    // "no_game", "game_playing" or "game_results"; any other value is logged
    // as an error and described as the empty text.
    static std::string GetAnalyticDescOfGameFlowState(GameFlowState state);

    // The run's start events: "game_start_state" (a breadcrumb) and "Start"
    // with the games ever started and the start state.
    void SendRummyStartEvents(GameFlowState state, std::int32_t gamesEverStarted);

    // "User_Settings_1" and "User_Settings_2" when more than a day has passed
    // since they were last sent; true when they were sent.
    bool SendStartupUserSettings(const UserSettings& settings);

    // "SettingsLastDateSent" (read with now as default, so a fresh install
    // waits a day), then the first-time marks when they are attached.
    void SaveMyData(KVT::Common::KVTIStorageWriter& w) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& r) override;

    // The current UTC time (replaceable for tests).
    std::function<KVT::System::DateTime()> utcNow;
    KVT::System::DateTime lastTimeSettingsSent;
    // The game logic's first-time marks, saved and loaded with this data.
    Controller::RummyAnalyticsFlags* flags = nullptr;

private:
    KVT::System::DateTime Now() const;
};

}  // namespace Rummy::App
