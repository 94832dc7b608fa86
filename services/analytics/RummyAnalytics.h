#pragma once
// The analytics manager of the game: the deal kind of relaxed and hard
// random deals, the game's user properties, the run's start events, the
// once-a-day user-settings events, the rules panel's pages, the first-time
// marks of table plays (kept by the game logic, saved here), the game's
// conversion values and the game's common player parameters.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/time/DateTime.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyAnalyticsFlags.h"
#include "services/analytics/TBXAnalyticsManager.h"

namespace Rummy::Analytics {

class RummyAnalytics : public TBX::Analytics::TBXAnalyticsManager {
public:
    static constexpr std::string_view LAST_TIME_SETTINGS_SENT_KEY = "SettingsLastDateSent";
    static constexpr std::string_view AUTO_SORTING_ENABLED_EVENT_NAME = "SettingAutomaticSortingOn";
    static constexpr std::string_view AUTO_SORTING_DISABLED_EVENT_NAME =
        "SettingAutomaticSortingOff";

    enum class InfoPanelOpenLocation { FTUE = 0, SETTINGS_MENU = 1, INFO_TOOLBAR = 2 };
    using GameFlowState = Controller::RummyGameLogic::GameFlowState;

    // The settings the game reports, gathered by the game manager.
    struct Settings {
        std::string avatarName;
        bool soundsOn = true;
        // "Portrait", "Landscape" or "Auto".
        std::string orientation = "Auto";
        bool hardMode = false;
        bool showReactions = true;
        bool showTextReactions = true;
        bool rightHanded = true;
        // Present only when the goals manager exists.
        std::optional<bool> goalAnimations;
        std::optional<bool> goalNotifications;
        bool sortBySuit = true;
        std::int32_t endScore = 0;
        std::int32_t cardsStarted = 0;
        std::int32_t decks = 0;
        std::int32_t jokers = 0;
        std::int32_t players = 0;
        bool meldRestriction = false;
        bool allowDeckFlipping = false;
        bool layoffsSwapConfirm = false;
        bool discardConfirm = false;
        std::string backgroundName, cardBackName, cardFaceName;
        // "None", "Melds" or "MeldsAndJokers".
        std::string automaticSortingType = "None";
        bool modernAssets = true;
        // "in_game", "completed", "pending" or "none".
        std::string worldCupState = "none";
    };

    // The game's instance, none while it is not this class.
    static RummyAnalytics* gameInstance();

    void OnCreated() override;
    std::unique_ptr<KVT::Analytics::KVTConversionValueAnalytics> CreateConversionAnalytics()
        override;
    std::string GetCurrentDealTypeAnalyticsName() const override;
    // The game's deal and game-end events go to app analytics too.
    bool shouldSendFirebaseDealEvents() const override { return true; }
    void ReportFirebaseUserProperties() override;
    void PopulatePlayerData(KVT::Analytics::KVTAnalyticsDictionary& playerDataDictionary) override;

    // "no_game", "game_playing" or "game_results"; any other value is logged
    // as an error and described as the empty text.
    static std::string GetAnalyticDescOfGameFlowState(GameFlowState state);
    // "game_start_state" (a breadcrumb) and "Start" with the games ever
    // started and the start state.
    void SendRummyStartEvents(GameFlowState state, std::int32_t gamesEverStarted);
    // "User_Settings_1" and "User_Settings_2" when more than a day has
    // passed since they were last sent; true when they were sent.
    bool SendStartupUserSettings(const Settings& settings);
    void ReportNumberInfoPanelPagesViewed(InfoPanelOpenLocation openedLocation,
                                          int numberPagesViewed);
    static std::string GetWorldCupStateString(const Settings& settings) {
        return settings.worldCupState;
    }

    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;

    // The current UTC time (replaceable for tests).
    std::function<KVT::System::DateTime()> utcNow;
    KVT::System::DateTime lastTimeSettingsSent;
    // The game logic's first-time marks, saved and loaded with this data.
    Controller::RummyAnalyticsFlags* flags = nullptr;
    // The settings now (unset: none are reported).
    std::function<Settings()> settings;
    // The game manager's own entries (ad library, last ad networks, the game
    // logic's entries).
    std::function<void(KVT::Common::KVTPlayerData&)> gameManagerPlayerData;
    // Rummy games completed (leagues and online included) and rounds completed.
    std::function<std::optional<std::pair<std::int32_t, std::int32_t>>()> gamesAndRoundsCompleted;

private:
    KVT::System::DateTime Now() const;
};

}  // namespace Rummy::Analytics
