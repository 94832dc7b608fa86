/*
 * Gives the exact texts that card-game features put into analytics: event names, parameter keys
 * and parameter values, as compile-time constants with no state. Two of the texts are patterns
 * with a {0} that has to be filled before use. TBXAnalyticsManager takes its deal-type key and
 * most of its deal-type values from here. The text is what reaches the reports, so changing one
 * splits the reported data, while renaming a constant only affects the code.
 */
#pragma once
// The card game's analytics vocabulary (deal kinds, leagues, emotes, special
// opponents, tournaments and more), as features log them; spelling included.
#include <string_view>

namespace TBX::Analytics {

// The members are static, so no object is needed. The views point at string literals, which live
// as long as the program, so a caller may keep one without copying it.
class TBXAnalyticsKeys {
public:
    // AddParametersForDealType adds this key itself and throws when the map already has it, so a
    // caller of that method must not set it first.
    static constexpr std::string_view PARAMETER_DEAL_TYPE = "parameter_deal_type";
    // TBXAnalyticsManager reports this for a leagues deal that is not a special-opponent game.
    static constexpr std::string_view DEAL_TYPE_COMPETITIVE = "Competitive";
    // TBXAnalyticsManager's own choice of name does not return this text; a deal it has no fixed
    // name for gets the game logic's description.
    static constexpr std::string_view DEAL_TYPE_RELAXED = "Relaxed";
    // Reported for a deal of the online type, but only after the leagues test has failed: a
    // leagues deal of that type is reported as competitive or special opponent.
    static constexpr std::string_view DEAL_TYPE_ONLINE = "Online";
    // The placeholder takes the number of completed stages plus one, and no space stands before
    // it: with two stages completed the result is "Daily Tournament3".
    static constexpr std::string_view DEAL_TYPE_TIMED_TOURNEY_FORMATTER = "Daily Tournament{0}";
    // Written with a space, unlike the "SpecialOpponent" texts of the rewarded-video constants
    // below, so the two do not match in a comparison.
    static constexpr std::string_view DEAL_TYPE_SPECIAL_OPPONENT = "Special Opponent";
    // The deal's tutorial type is tested before anything else, so this name wins over the leagues
    // names.
    static constexpr std::string_view DEAL_TYPE_TUTORIAL = "Tutorial";
    static constexpr std::string_view PARAMETER_POPUP_NAME = "parameter_popup_name";
    static constexpr std::string_view PARAMETER_POPUP_OPTION = "parameter_popup_option";
    static constexpr std::string_view PARAMETER_PLAYER_SCORE = "parameter_player_score";
    static constexpr std::string_view PARAMETER_OPPONENT_SCORE = "parameter_opponent_score";
    static constexpr std::string_view PARAMETER_PLAYER_ROUND_SCORE = "parameter_player_round_score";
    static constexpr std::string_view PARAMETER_OPPONENT_ROUND_SCORE =
        "parameter_opponent_round_score";
    // The reported key contains "deprecated" although the constant's name does not; look for the
    // full text when matching reports with code.
    static constexpr std::string_view PARAMETER_ENTRY_POINT = "parameter_deprecated_entry_point";
    static constexpr std::string_view GOALS_SCREEN_SPECIAL_TAB_TAPPED = "SpecialOpponentTabTapped";
    static constexpr std::string_view GOALS_SCREEN_SPECIAL_INFO_TAPPED =
        "SpecialOpponentInfoButtonClicked";
    // The texts of the leagues group mix "League" and "Leagues" ("LeagueHubPlay",
    // "LeaguesHubShow"), so a filter on "Leagues" misses part of the group.
    static constexpr std::string_view LEAGUES_MENU_BUTTON = "LeagueHubPlay";
    static constexpr std::string_view LEAGUES_PROMPT = "LeaguePrompt";
    static constexpr std::string_view LEAGUES_LETS_GO_CLICK = "LeagueLetsGoClick";
    static constexpr std::string_view LEAGUES_NO_THANKS_CLICK = "LeagueNoThanksClick";
    static constexpr std::string_view LEAGUES_ANY_TIME_PROMPT = "LeaguesAnyTimePrompt";
    // Differs from the prompt's text above in two places, "League" for "Leagues" and "Anytime" for
    // "AnyTime", so neither text can be derived from the other.
    static constexpr std::string_view LEAGUES_ANY_TIME_AWESOME_CLICK = "LeagueAnytimeAwesomeClick";
    static constexpr std::string_view LEAGUES_BAR_CLICK = "LeaguesBarClick";
    static constexpr std::string_view LEAGUES_HUB_SHOW = "LeaguesHubShow";
    static constexpr std::string_view LEAGUES_FTUE_SHOW = "LeaguesFTUEShow";
    static constexpr std::string_view LEAGUES_LEVEL_UP_SHOWN = "LeaguesLevelUpShown";
    static constexpr std::string_view LEAGUES_LEVEL_UP_CLICK = "LeaguesLevelUpClick";
    static constexpr std::string_view LEAGUES_ADVANCE = "LeaguesAdvance";
    static constexpr std::string_view LEAGUES_SEASON_BADGE_MENU_SHOWN = "BadgeMenuView";
    static constexpr std::string_view LEAGUES_SEASON_BADGE_AWARDED = "LeaguesSeasonBadge";
    static constexpr std::string_view LEAGUES_SEASON_FIRST_START = "FirstSeasonStart";
    static constexpr std::string_view LEAGUES_SEASON_SUMMARY_VIEW = "SeasonSummaryView";
    // This key and the two badge keys after it have no "parameter_" prefix, so a key cannot be
    // recognised by that prefix alone.
    static constexpr std::string_view PARAMETER_LEAGUES_RATING = "league_rating";
    static constexpr std::string_view PARAMETER_LAST_SEASON_BADGE = "LastSeasonBadge";
    static constexpr std::string_view PARAMETER_CURRENT_SEASON_BADGE = "SeasonBadgeType";
    static constexpr std::string_view PARAMETER_SEASONS_SUMMARY_ENTRY_POINT =
        "parameter_seasons_summary_entry_point";
    // In spite of the PARAMETER_ name, this text and the next are written like event or screen
    // names and not like the "parameter_" keys.
    static constexpr std::string_view PARAMETER_SEASONS_SUMMARY_BADGE_COLLECTION = "SeasonBadgeTab";
    static constexpr std::string_view PARAMETER_SEASONS_SUMMARY_END_SEASON = "SeasonSummaryPopup";
    static constexpr std::string_view PARAMETER_LEAGUES_CHANGE = "LeaguesChange";
    static constexpr std::string_view PARAMETER_SEASONS_REBALANCE = "SeasonsRebalance";
    static constexpr std::string_view LEAGUES_SEASON_RESET = "ResetLeaguesSeason";
    static constexpr std::string_view EMOTE_WHEEL_CLICKED = "EmoteWheelClick";
    static constexpr std::string_view EMOTE_WHEEL_NEXT_PAGE = "EmoteWheelNext";
    static constexpr std::string_view EMOTE_WHEEL_SELECTED = "EmoteWheelSelected";
    static constexpr std::string_view EMOTE_REORDER = "EmoteReorder";
    static constexpr std::string_view OPEN_EMOTE_SELECTOR = "OpenEmoteSelector";
    // The emote features have an entry-point key of their own; the season summary and the daily
    // tournament do too, so the keys are not interchangeable.
    static constexpr std::string_view PARAMETER_EMOTE_ENTRY_POINT = "parameter_emote_entry_point";
    static constexpr std::string_view PARAMETER_EMOTE_SELECTED = "parameter_emote_selected";
    static constexpr std::string_view PARAMETER_EMOTE_USED = "parameter_emote_used";
    // The removed and applied keys drop the "parameter_" prefix that the selected and used keys
    // above carry.
    static constexpr std::string_view PARAMETER_EMOTE_REMOVED = "emote_removed";
    static constexpr std::string_view PARAMETER_EMOTE_APPLIED = "emote_applied";
    // On and off are two separate event names, not one event with a flag, so the caller has to
    // pick the name by the new state. The text reactions below work the same way.
    static constexpr std::string_view IMAGE_REACTIONS_ENABLED = "SettingShowReactionsOn";
    static constexpr std::string_view IMAGE_REACTIONS_DISABLED = "SettingShowReactionsOff";
    static constexpr std::string_view TEXT_REACTIONS_ENABLED = "SettingShowTextReactionsOn";
    static constexpr std::string_view TEXT_REACTIONS_DISABLED = "SettingShowTextReactionsOff";
    // The texts that end in FTUE are separate from the Player and Opponent ones, so a total of
    // sent text emotes has to add up several names.
    static constexpr std::string_view TEXT_EMOTE_SENT_FTUE = "TextEmoteSentFTUE";
    static constexpr std::string_view EMOTE_WHEEL_CLICK_BANTER_FTUE = "EmoteWheelClickBanterFTUE";
    static constexpr std::string_view TEXT_EMOTE_REPLY_FTUE = "TextEmoteReplyFTUE";
    static constexpr std::string_view TEXT_EMOTE_SENT_PLAYER = "TextEmoteSentPlayer";
    static constexpr std::string_view TEXT_EMOTE_SENT_OPPONENT = "TextEmoteSentOpponent";
    static constexpr std::string_view TEXT_EMOTE_REPLY_PLAYER = "TextEmoteReplyPlayer";
    static constexpr std::string_view TEXT_EMOTE_REPLY_OPPONENT = "TextEmoteReplyOpponent";
    static constexpr std::string_view PARAMETER_IS_SPECIAL_OPPONENT =
        "parameter_is_special_opponent";
    static constexpr std::string_view PARAMETER_IS_REPLY = "parameter_is_reply";
    static constexpr std::string_view PARAMETER_LINE_ID = "parameter_line_id";
    static constexpr std::string_view PARAMETER_TRIGGER_ID = "parameter_trigger_id";
    static constexpr std::string_view PARAMETER_TRIGGER_CONDITION = "parameter_trigger_condition";
    static constexpr std::string_view PARAMETER_AVATAR_HAT = "parameter_avatar_hat";
    static constexpr std::string_view GOAL_ACHIEVED = "GoalAchieved";
    static constexpr std::string_view PARAM_GOAL_ID = "parameter_goal_id";
    // Has no "parameter_" prefix, unlike the goal id key above it.
    static constexpr std::string_view PARAM_GOALS_ROUNDS = "goal_rounds";
    // The location and the type share one text, "SpecialOpponent"; they stay two constants so that
    // either can change alone, and a report tells them apart by the field they are in, not by the
    // text.
    static constexpr std::string_view SPECIAL_OPPONENT_RV_LOCATION_ANALYTICS_NAME =
        "SpecialOpponent";
    static constexpr std::string_view SPECIAL_OPPONENT_RV_TYPE_ANALYTICS_NAME = "SpecialOpponent";
    static constexpr std::string_view SPECIAL_OPPONENT_REVEAL_POPUP_NAME = "SpecialOpponentReveal";
    // A pattern, not a finished name: filling {0} with 7 gives "SO Announcement - 7". Logged as it
    // stands, it would show the braces.
    static constexpr std::string_view SPECIAL_OPPONENT_REVEAL_ANNOUNCEMENT_NAME =
        "SO Announcement - {0}";
    static constexpr std::string_view SPECIAL_OPPONENT_REWARD_EMOJI = "EmojiRewardUnlock";
    static constexpr std::string_view SPECIAL_OPPONENT_REWARD_AVATAR = "AvatarRewardUnlock";
    static constexpr std::string_view SPECIAL_OPPONENT_REWARD_AVATAR_HAT = "AvatarHatRewardUnlock";
    static constexpr std::string_view SPECIAL_OPPONENT_REWARD_XP_BOOST = "XPRewardUnlock";
    static constexpr std::string_view SPECIAL_OPPONENT_REWARD_XP_BOOSTER_CLICKED =
        "XPBoosterClicked";
    // "Equip" and "Close" say nothing about special opponents by themselves, so they are only
    // meaningful beside the event or popup they are logged with.
    static constexpr std::string_view SPECIAL_OPPONENT_REWARD_EQUIP = "Equip";
    static constexpr std::string_view SPECIAL_OPPONENT_REWARD_CLOSE = "Close";
    static constexpr std::string_view EVENT_SPECIAL_OPPONENT_REWARD_EARNED =
        "EarnedSpecialOpponentReward";
    static constexpr std::string_view PARAMETER_SPECIAL_OPPONENT_REWARD_TYPE =
        "parameter_special_opponent_reward_type";
    static constexpr std::string_view EVENTS_MILESTONE_CLICK = "MilestoneClick";
    static constexpr std::string_view PARAMETER_EVENT_NAME = "parameter_event_name";
    static constexpr std::string_view EVENT_PAGE_OPEN = "EventDetailOpen";
    // The constant names one particular event, but the reported text is the general
    // "EventHistoryOpen".
    static constexpr std::string_view CAPTURE_THE_CROWN_HISTORY_PAGE_OPEN = "EventHistoryOpen";
    // This text is also the beginning of the two crown position keys below, so compare whole keys
    // and not prefixes.
    static constexpr std::string_view PARAMETER_CROWN = "parameter_crown";
    static constexpr std::string_view PARAMETER_CROWN_POSITION = "parameter_crown_position";
    static constexpr std::string_view PARAMETER_CROWN_POSITION_CHANGE =
        "parameter_crown_position_change";
    static constexpr std::string_view PARAMETER_EVENT_STATUS = "parameter_event_status";
    static constexpr std::string_view PARAMETER_CROWN_HIGHEST_OPPONENT =
        "parameter_opponent_highest_crown_score";
    // The same text as the key above with "_range" added; a prefix search for the score therefore
    // finds both.
    static constexpr std::string_view PARAMETER_CROWN_HIGHEST_RANGE =
        "parameter_opponent_highest_crown_score_range";
    // The code says "timed tourney" where the reported texts say "DailyTournament" or
    // "tournament"; search for the text, not the constant's name, when starting from a report.
    static constexpr std::string_view TIMED_TOURNEY_ANNOUNCEMENT_POPUP_NAME =
        "DailyTournamentAvailablePopup";
    // Putting the tournament off is reported as "Skip". The text that begins with "Try" belongs to
    // the play-now option below, so the two are easy to swap by mistake.
    static constexpr std::string_view TIMED_TOURNEY_ANNOUNCEMENT_POPUP_OPTION_TRY_LATER =
        "SkipDailyTournament";
    static constexpr std::string_view TIMED_TOURNEY_ANNOUNCEMENT_POPUP_OPTION_PLAY_NOW =
        "TryDailyTournament";
    static constexpr std::string_view TIMED_TOURNEY_PARAMETER_ENTRY_POINT =
        "parameter_tournament_entry_point";
    static constexpr std::string_view TIMED_TOURNEY_STATS_POPUP = "DailyTournamentStatShown";
    static constexpr std::string_view TIMED_TOURNEY_RESUME = "DailyTournamentResume";
    static constexpr std::string_view TIMED_TOURNEY_COMPLETE = "DailyTournamentComplete";
    static constexpr std::string_view TIMED_TOURNEY_PARAMETER_TOTAL_RANK = "parameter_total_rank";
    static constexpr std::string_view STREAK_GAME_RESULTS_CLICK = "StreakGameResultsClick";
    static constexpr std::string_view PARAMETER_RULE_SET = "parameter_rule_set";
    static constexpr std::string_view RULESET_CLICKED = "RuleSetClicked";
    static constexpr std::string_view RULESET_SAVED = "RuleSetSaved";
    static constexpr std::string_view PLAYER_PROFILE_PAGE_SHOWN = "ProfilePageShown";
    // The two texts that begin with "XP_Bar_" tell the main menu from the end of a game; the other
    // two origins of the profile page end in "_Screen".
    static constexpr std::string_view PARAM_PLAYER_PROFILE_OPENED_FROM_MAIN_MENU =
        "XP_Bar_Main_Menu";
    static constexpr std::string_view PARAM_PLAYER_PROFILE_OPENED_FROM_END_GAME_FLOW =
        "XP_Bar_Game_End";
    static constexpr std::string_view PARAM_PLAYER_PROFILE_OPENED_FROM_LEAGUES_LEADERBOARD =
        "Tier_Screen";
    static constexpr std::string_view PARAM_PLAYER_PROFILE_OPENED_FROM_SETTINGS = "Settings_Screen";
    // The report card is reported as a game highlight, so the constant's name does not appear in
    // the data.
    static constexpr std::string_view REPORT_CARD_POPUP_SHOWN = "Game_Highlight";
    static constexpr std::string_view PARAMETER_PROMOTION_TARGET_SCORE =
        "parameter_promotion_target_score";
    static constexpr std::string_view PARAMETER_AVG_ACTIVITY = "parameter_avg_activity";
    static constexpr std::string_view PARAMETER_CHAMPION_SERIES = "parameter_champion_series";
    // "leaguespoint" is one word and singular in the key; it has to be matched exactly so.
    static constexpr std::string_view PARAMETER_BEST_LEAGUESPOINT = "parameter_best_leaguespoint";
    // The daily challenger texts are shortened to "DC".
    static constexpr std::string_view DAILY_CHALLENGER_TOAST_SHOW = "DCToastShow";
    static constexpr std::string_view DAILY_CHALLENGER_CALENDAR_CLOSE = "DCCalendarClose";
    static constexpr std::string_view PARAMETER_DIFFICULTY = "parameter_difficulty";
};

}  // namespace TBX::Analytics
