/*
 * Extends the shared analytics manager with Rummy's deal names, settings, start events and info
 * panel reports. Much of the data comes through optional callbacks, and a part whose callback is
 * not set is left out. The overrides for player data, user properties and storage run the base
 * version first and then add their own. The settings events are limited by a last-sent time that
 * is saved and loaded with the rest of the state.
 */
#include "services/analytics/RummyAnalytics.h"

#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/controller/deals/RummyDeal.h"
#include "services/analytics/KVTAnalyticsKeys.h"
#include "services/analytics/RummyConversionValueAnalytics.h"

namespace Rummy::Analytics {

using KVT::Analytics::KVTAnalyticsKeys;
using KVT::Platform::AnalyticsParameters;
using KVT::Platform::AnalyticsServices;

namespace {

// The day the settings were last sent: a real date of this game's years.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "RummyAnalytics",
    {{RummyAnalytics::LAST_TIME_SETTINGS_SENT_KEY, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true}}};

const char* OnOff(bool on) {
    return on ? "On" : "Off";
}

}  // namespace

// Null both when no manager exists and when the current one is of another type, so callers have to
// check.
RummyAnalytics* RummyAnalytics::gameInstance() {
    return dynamic_cast<RummyAnalytics*>(KVTAnalyticsManager::instance());
}

void RummyAnalytics::OnCreated() {
    TBXAnalyticsManager::OnCreated();
}

std::unique_ptr<KVT::Analytics::KVTConversionValueAnalytics>
RummyAnalytics::CreateConversionAnalytics() {
    return std::make_unique<RummyConversionValueAnalytics>();
}

// Uses the utcNow callback when one is set, else the system's UTC clock. The last-sent time is
// both written and compared through this, so the two sides share one clock.
KVT::System::DateTime RummyAnalytics::Now() const {
    return utcNow ? utcNow() : KVT::Common::KVTDateTime::UtcNow();
}

// Only a random deal outside leagues gets a name here: one for hard bots, "Relaxed" for other
// difficulties. Everything else, including no manager, no game logic or a deal of another type,
// falls through to the base name.
std::string RummyAnalytics::GetCurrentDealTypeAnalyticsName() const {
    auto* manager = KVT::Common::KVTGameManagerBase::instance();
    auto* logic = manager ? manager->GetGameLogic<Controller::RummyGameLogic>() : nullptr;
    if (logic != nullptr)
        if (const auto* deal = dynamic_cast<const Controller::RummyDeal*>(logic->currDealBase());
            deal != nullptr && !deal->isLeaguesDeal &&
            deal->type == KVT::Common::KVTDealBase::Type::Random)
            return std::string(deal->botsDifficulty == Controller::RummyDeal::BotsDifficulty::Hard
                                   ? KVTAnalyticsKeys::DEAL_TYPE_RELAXED_HARD_DEAL
                                   : std::string_view("Relaxed"));
    return TBXAnalyticsManager::GetCurrentDealTypeAnalyticsName();
}

void RummyAnalytics::ReportFirebaseUserProperties() {
    TBXAnalyticsManager::ReportFirebaseUserProperties();
    if (!setUserProperty || !gamesAndRoundsCompleted) return;
    // Without counts the properties are left unset rather than reported as zero.
    if (const auto counts = gamesAndRoundsCompleted()) {
        setUserProperty("stat_gamescompleted", std::to_string(counts->first));
        setUserProperty("stat_roundscompleted", std::to_string(counts->second));
    }
}

void RummyAnalytics::PopulatePlayerData(KVT::Analytics::KVTAnalyticsDictionary& data) {
    TBXAnalyticsManager::PopulatePlayerData(data);
    if (settings) {
        // Takes one copy of the settings, so all the values below describe the same moment.
        const Settings s = settings();
        // The same flag is also reported as "setting_show_reactions" below, so both keys must
        // change together. Switches passed through OnOff are sent as text, while others, such as
        // the right-handed one, keep their own type.
        data.Set("setting_emotes", std::string(OnOff(s.showReactions)));
        data.Set("setting_hardmode", std::string(OnOff(s.hardMode)));
        data.Set("setting_avatar", s.avatarName);
        // Despite its key, this reports how the cards are sorted: by suit or by value.
        data.Set("setting_deadwood", std::string(s.sortBySuit ? "Suit" : "Value"));
        data.Set("setting_endscore", s.endScore);
        data.Set("setting_cards_started", s.cardsStarted);
        data.Set("setting_decks", s.decks);
        data.Set("setting_jokers", s.jokers);
        data.Set("setting_players", s.players);
        data.Set("setting_meldrestriction", s.meldRestriction);
        data.Set("setting_allowdeckflipping", s.allowDeckFlipping);
        data.Set("setting_layoffs_swap_confirm", s.layoffsSwapConfirm);
        data.Set("setting_discard_confirm", s.discardConfirm);
        data.Set("setting_backgroundIndex", s.backgroundName);
        data.Set("setting_cardBackIndex", s.cardBackName);
        data.Set("setting_cardFaceIndex", s.cardFaceName);
        data.Set("setting_sounds", std::string(OnOff(s.soundsOn)));
        data.Set("setting_orientation", s.orientation);
        data.Set("setting_righthanded", s.rightHanded);
        data.Set("setting_show_reactions", std::string(OnOff(s.showReactions)));
        data.Set("setting_show_text_reactions", std::string(OnOff(s.showTextReactions)));
        // Derived from the type's name: "None" gives false and any other text gives true, with the
        // name itself under the next key.
        data.Set("setting_automatic_sorting", s.automaticSortingType != "None");
        data.Set("setting_automatic_sorting_type", s.automaticSortingType);
        data.Set("setting_art_style", std::string(s.modernAssets ? "Modern" : "Classic"));
        data.Set(KVTAnalyticsKeys::PLAYER_DATA_WORLD_CUP_STATE, GetWorldCupStateString(s));
    }
    if (gameManagerPlayerData) {
        // The callback fills a dictionary of its own, which is then merged. This happens after the
        // settings and also when there is no settings callback.
        KVT::Common::KVTPlayerData extra;
        gameManagerPlayerData(extra);
        data.SetAll(extra);
    }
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
    // Reached only by a value outside the three states, such as a number cast to the enum. It is
    // logged with its number, and the description is empty.
    KVT::Common::KVTLogger::LogError("Invalid game flow state: " +
                                     std::to_string(static_cast<std::int32_t>(state)));
    return {};
}

// Sends the state twice: alone to Flurry, then with the game count to both services. For Playing
// with 12 games the second event carries "Games" as "12" and "game_start_state" as "game_playing";
// the count is sent as text.
void RummyAnalytics::SendRummyStartEvents(GameFlowState state, std::int32_t gamesEverStarted) {
    const std::string desc = GetAnalyticDescOfGameFlowState(state);
    LogEvent(AnalyticsServices::Flurry, KVTAnalyticsKeys::GAME_START_STATE, "state", desc);
    LogEvent(AnalyticsServices::FlurryAndTD, KVTAnalyticsKeys::START, "Games",
             std::to_string(gamesEverStarted), "game_start_state", desc);
}

// Sends the settings as two events and returns whether it did, so a false result means that
// nothing was sent and the stored time is unchanged.
bool RummyAnalytics::SendStartupUserSettings(const Settings& s) {
    const KVT::System::DateTime now = Now();
    // More than a full day must have passed: exactly 24 hours is still too early, 25 hours is
    // enough. A last-sent time in the future gives a negative difference and also sends nothing.
    // Since loading uses the current time when none is stored, a new player's settings are first
    // sent over a day after that load.
    if ((now - lastTimeSettingsSent).TotalDays() <= 1.0) return false;
    const AnalyticsParameters first{{"Avatar", s.avatarName},
                                    {"Sounds", OnOff(s.soundsOn)},
                                    {"Orientation", s.orientation},
                                    {"HardMode", OnOff(s.hardMode)},
                                    {"ShowReactions", OnOff(s.showReactions)}};
    AnalyticsParameters second{{"RightHanded", OnOff(s.rightHanded)}};
    // A goal setting that has no value is left out of the event, which keeps "not known" apart
    // from "Off".
    if (s.goalAnimations) second["GoalAnimations"] = OnOff(*s.goalAnimations);
    if (s.goalNotifications) second["GoalNotifications"] = OnOff(*s.goalNotifications);
    LogEvent(AnalyticsServices::Flurry, KVTAnalyticsKeys::USER_SETTINGS_1, &first);
    LogEvent(AnalyticsServices::Flurry, KVTAnalyticsKeys::USER_SETTINGS_2, &second);
    // Starts the next one-day wait. SaveMyData stores it, so the limit also holds across restarts.
    lastTimeSettingsSent = now;
    return true;
}

void RummyAnalytics::ReportNumberInfoPanelPagesViewed(InfoPanelOpenLocation openedLocation,
                                                      int numberPagesViewed) {
    // Stays empty for a location outside the three cases, and the check after the switch then
    // sends nothing.
    std::string_view name;
    switch (openedLocation) {
        case InfoPanelOpenLocation::FTUE:
            name = KVTAnalyticsKeys::HOW_TO_PLAY_SHOWN_FROM_FTUE;
            break;
        case InfoPanelOpenLocation::SETTINGS_MENU:
            name = KVTAnalyticsKeys::HOW_TO_PLAY_SHOWN_FROM_SETTINGS_MENU;
            break;
        case InfoPanelOpenLocation::INFO_TOOLBAR:
            name = KVTAnalyticsKeys::HOW_TO_PLAY_SHOWN_FROM_TOOLBAR;
            break;
    }
    if (name.empty()) return;
    // The location is told by the event's name and the page count is its only parameter, sent as
    // text: 3 pages seen from the settings menu give that menu's event with "3".
    LogEvent(AnalyticsServices::FlurryAndTD, name,
             KVTAnalyticsKeys::PARAMETER_INFO_PANEL_PAGES_VIEWED,
             std::to_string(numberPagesViewed));
}

// Flags are optional and use the same writer as this class, so their keys have to differ from the
// ones written here and by the base.
void RummyAnalytics::SaveMyData(KVT::Common::KVTIStorageWriter& w) {
    TBXAnalyticsManager::SaveMyData(w);
    w.SetDateTime(LAST_TIME_SETTINGS_SENT_KEY, lastTimeSettingsSent);
    if (flags) flags->SaveMyData(w);
}

void RummyAnalytics::LoadMyData(KVT::Common::KVTIStorageReader& r) {
    TBXAnalyticsManager::LoadMyData(r);
    // Always set (now when none is stored).
    lastTimeSettingsSent = kStoredKeys.ClampDate(LAST_TIME_SETTINGS_SENT_KEY,
                                                 r.GetDateTime(LAST_TIME_SETTINGS_SENT_KEY, Now()),
                                                 KVT::System::DateTime());
    // Flags are read only if the object is already set at this point; loading does not create it.
    if (flags) flags->LoadMyData(r);
}

}  // namespace Rummy::Analytics
