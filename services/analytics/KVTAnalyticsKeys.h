/*
 * Supplies fixed texts for logging, as compile-time views plus three functions that return
 * literals; it holds no state and no code that sends, checks or joins them. Event names, parameter
 * keys and values all have the type std::string_view, so the compiler cannot catch one used in
 * place of another, and the constant's name and neighbours are the guide to its role.
 * KVTAnalyticsDictionary finds an entry by the key's characters, so two constants with equal text
 * are one key there. Renaming a constant affects source code alone, while editing its text changes
 * what the services receive.
 */
#pragma once
// The framework's analytics vocabulary: event names, parameter keys, popup
// names and options and parameter values, as features log them. The texts
// reach the services unchanged (the event service adds "parameter_" to keys
// without it), spelling included.
#include <string_view>

namespace KVT::Analytics {

// Nothing here needs an instance, since the members are static. A static constexpr member is
// implicitly inline, so many source files can include this header without a separate definition
// elsewhere. The texts are compiled into whatever includes them, so a changed text takes effect
// once those sources are rebuilt. The views refer to string literals, which live as long as the
// program, so a caller may keep a view without copying it.
class KVTAnalyticsKeys {
public:
    // Read as properties.
    static std::string_view CLOUD_SAVE_ENTRY_POINT_PARAM_KEY() { return "Entry_Point"; }
    // A function, so callers need the parentheses: CLOUD_SAVE_FAILURE_REASON_PARAM_KEY() yields
    // "Failed_Reason". It is not constexpr, so the result cannot initialise a constexpr variable.
    // The returned view stays valid after the call because it refers to a literal.
    static std::string_view CLOUD_SAVE_FAILURE_REASON_PARAM_KEY() { return "Failed_Reason"; }
    // PARAMETER_ in a constant's name does not promise the prefix in its text: this one is plain
    // "appName", while PARAMETER_BONUS_SCORE is "parameter_bonus_score". Check the text before
    // comparing a key with one that has already been prefixed.
    static std::string_view PARAMETER_APPNAME() { return "appName"; }

    // Rewarded-video reward names.
    class RVRewardType {
    public:
        // Same text as GameLocation::GOALS_SCREEN_NEW_GOALS, so a logged "new_goals" does not say
        // whether it is a reward or a location. The key it is stored under has to tell them apart.
        static constexpr std::string_view NEW_GOALS = "new_goals";
        // EXTRA_ is part of the constant names and not of the texts, so recorded rewards are found
        // as "puzzle_pieces" and "watering_cans".
        static constexpr std::string_view EXTRA_PUZZLE_PIECES = "puzzle_pieces";
        static constexpr std::string_view EXTRA_WATERING_CANS = "watering_cans";
    };

    // Entry points and locations reported with events.
    class GameLocation {
    public:
        // The weekly, holiday and travel events each have a level-start and a more-deals location.
        // Within each pair the texts differ in their first word alone: object, holiday or travel.
        // The weekly constants therefore map to "object_event_...", which does not contain
        // "weekly".
        static constexpr std::string_view WEEKLY_EVENT_OBJECT_EVENT_LEVEL_START =
            "object_event_level_start";
        static constexpr std::string_view WEEKLY_EVENT_MORE_DEALS_PROMPT =
            "object_event_more_deals_prompt";
        static constexpr std::string_view GOALS_SCREEN_NEW_GOALS = "new_goals";
        static constexpr std::string_view TOOLBAR = "toolbar";
        // The three saga map locations follow no common pattern: "objective_saga_map" here,
        // "HolidaySagaMap" and "TravelSagaMap" below. One cannot be derived from another by
        // swapping the event's name, so use the constants.
        static constexpr std::string_view WEEKLY_EVENT_SAGAMAP = "objective_saga_map";
        // The three interstitial values say which kind of game the location refers to.
        // "ObjectiveEvent" is a complete value here, although many weekly event names also begin
        // with those characters, such as "ObjectiveEventProgress"; match it whole and not as a
        // prefix.
        static constexpr std::string_view INTERSTITIAL_RANDOM = "Random";
        static constexpr std::string_view INTERSTITIAL_DAILY_CHALLENGE = "Daily";
        static constexpr std::string_view INTERSTITIAL_OBJECTIVE = "ObjectiveEvent";
        static constexpr std::string_view HOLIDAY_EVENT_OBJECT_EVENT_LEVEL_START =
            "holiday_event_level_start";
        static constexpr std::string_view HOLIDAY_EVENT_MORE_DEALS_PROMPT =
            "holiday_event_more_deals_prompt";
        static constexpr std::string_view HOLIDAY_EVENT_SAGA_MAP = "HolidaySagaMap";
        static constexpr std::string_view TRAVEL_EVENT_OBJECT_EVENT_LEVEL_START =
            "travel_event_level_start";
        static constexpr std::string_view TRAVEL_EVENT_MORE_DEALS_PROMPT =
            "travel_event_more_deals_prompt";
        static constexpr std::string_view TRAVEL_EVENT_SAGA_MAP = "TravelSagaMap";
        // Two locations start with "DoublePuzzlePieces": the results screen here and
        // PIECE_AWARD_SEQUENCE_EXTRA_PIECES, which ends in "EndGame". The ending is what separates
        // them in the data.
        static constexpr std::string_view RESULTS_SCREEN_EXTRA_PIECES =
            "DoublePuzzlePiecesResultsScreen";
        // "ResultsScreen" and "EventHub" are used again by the Royal Garden entry points below.
        // The value alone does not identify the feature, so that must come from the event name or
        // the parameter key.
        static constexpr std::string_view JIGSAW_ENTRY_POINT_RESULTS = "ResultsScreen";
        static constexpr std::string_view JIGSAW_ENTRY_POINT_EVENTS_HUB = "EventHub";
        static constexpr std::string_view JIGSAW_ENTRY_POINT_DEEP_LINK = "DeepLink";
        static constexpr std::string_view PIECE_AWARD_SEQUENCE_EXTRA_PIECES =
            "DoublePuzzlePiecesEndGame";
        // The characters equal JIGSAW_EVENT_FIRST_PROMPT followed by
        // EVENTS_PROMPT_OPTION_PLAY_NOW, that is "JigsawEventFirstPrompt" + "PlayNow". It is
        // written out as one literal, so editing either of those constants leaves this one
        // unchanged.
        static constexpr std::string_view JIGSAW_ENTRY_POINT_FIRST_PROMPT_PLAY_NOW =
            "JigsawEventFirstPromptPlayNow";
        // The next constant, "JigsawBoard", is a prefix of this text. A test with starts-with
        // would count board plays as settings entries too, so compare the full value.
        static constexpr std::string_view JIGSAW_ENTRY_POINT_BOARD_PLAY = "JigsawBoardPlay";
        static constexpr std::string_view JIGSAW_SETTINGS_ENTRY_POINT = "JigsawBoard";
        // A parameter key that sits among location values. Its text already carries "parameter_",
        // and the ROYAL_GARDEN_EVENT_ENTRY_POINT_ constants that follow are texts of the kind it
        // can hold.
        static constexpr std::string_view ROYAL_GARDEN_EVENT_ENTRY_POINT_PARAM_KEY =
            "parameter_screen_entry_point";
        static constexpr std::string_view ROYAL_GARDEN_EVENT_ENTRY_POINT_EVENTS_HUB = "EventHub";
        static constexpr std::string_view ROYAL_GARDEN_EVENT_ENTRY_POINT_RESULTS_SCREEN =
            "ResultsScreen";
        // This value and the next separate two buttons of the same popup. The lower-case "for"
        // belongs to both texts, and comparison is case-sensitive.
        static constexpr std::string_view ROYAL_GARDEN_EVENT_ENTRY_POINT_WATER_BUTTON =
            "WaterButtonforExtraCansPopup";
        static constexpr std::string_view ROYAL_GARDEN_EVENT_ENTRY_POINT_RV_BUTTON =
            "RVButtonforExtraCansPopup";
        // Ends in "Popup", unlike the related ROYAL_GARDEN_NEW_FEATURE_PROMPT, whose text is
        // "RoyalGardenNewFeature". A location value and a prompt name for the same feature
        // therefore do not compare equal.
        static constexpr std::string_view ROYAL_GARDEN_EVENT_ENTRY_POINT_NEW_FEATURE_POPUP =
            "RoyalGardenNewFeaturePopup";
        static constexpr std::string_view ROYAL_GARDEN_EVENT_ENTRY_POINT_STARTED_POP_UP =
            "RoyalGardenStartedPopup";
        // Names the popup that offers the cans, while RESULTS_SCREEN_EXTRA_CANS below is
        // "DoubleWateringCansResultsScreen". Both constants begin with RESULTS_SCREEN_, but the
        // texts share no prefix.
        static constexpr std::string_view RESULTS_SCREEN_EXTRA_CANS_POPUP =
            "ExtraWateringCansPopup";
        static constexpr std::string_view RESULTS_SCREEN_EXTRA_CANS =
            "DoubleWateringCansResultsScreen";
        static constexpr std::string_view DAILY_STREAK_FIRST_PROMPT = "DailyStreakFirstPrompt";
        // Two deep link values name their target, and ENTRY_POINT_DEEP_LINK is the general
        // "DeepLink". That general text equals JIGSAW_ENTRY_POINT_DEEP_LINK, so the two constants
        // are interchangeable in the data.
        static constexpr std::string_view DAILY_CHALLENGE_DEEP_LINK = "DCDeepLink";
        static constexpr std::string_view WELCOME_BACK_POPUP_DEEP_LINK = "WelcomeBackDeepLink";
        static constexpr std::string_view ENTRY_POINT_DEEP_LINK = "DeepLink";
    };

    // The display and the two answers have a text each, so an answer can be counted by its own
    // text without reading a parameter.
    static constexpr std::string_view BOT_DIFFICULTY_SHOWN = "BotDifficultyShown";
    static constexpr std::string_view BOT_DIFFICULTY_YES = "BotDifficultyYes";
    static constexpr std::string_view BOT_DIFFICULTY_NO = "BotDifficultyNo";
    static constexpr std::string_view TBX_DOWNLOAD = "TBX_Download";
    static constexpr std::string_view TBX_SHOWN = "TBX_Shown";
    static constexpr std::string_view FAQ_BASIC_RULES = "FAQBasicRules";
    static constexpr std::string_view FAQ_BASIC_TERMINOLOGY = "FAQBasicTerminology";
    static constexpr std::string_view FAQ_GENERAL_TIPS = "FAQGeneralTips";
    static constexpr std::string_view GAME_SCORE_VIEW = "GameScoreView";
    static constexpr std::string_view GAME_START_STATE = "game_start_state";
    static constexpr std::string_view HARD_MODE_FOLLOWUP_YES = "HardModeContinue";
    static constexpr std::string_view HARD_MODE_FOLLOWUP_NO = "HardModeCancel";
    static constexpr std::string_view ROUND_DEALT = "RoundDealt";
    // A prefix of ROUND_END_ANALYTICS, "RoundEndAnalytics". They are separate texts, and matching
    // on the beginning would merge them.
    static constexpr std::string_view ROUND_END = "RoundEnd";
    static constexpr std::string_view ROUND_END_ANALYTICS = "RoundEndAnalytics";
    // Not the same text as TUTORIAL_COMPLETE further down, which is "tutorial_complete" in lower
    // case and without the final d. Picking the other constant files the event under a different
    // name.
    static constexpr std::string_view TUTORIAL_COMPLETED = "Tutorial_Completed";
    static constexpr std::string_view SORT_SETTING_CLICK = "Sort_Setting_Clicked";
    // "Playfield" stands in the middle, so the text does not begin with SORT_SETTING_CLICK. Both
    // share the shorter stem "Sort_Setting_", which is the one to use for finding the two
    // together.
    static constexpr std::string_view SORT_BUTTON_PLAYFIELD_CLICK =
        "Sort_Setting_Playfield_Clicked";
    static constexpr std::string_view OUT_OF_CARDS = "Out_Of_Cards";
    // EMOTES occurs in the constant names and not in the texts. The pair shares one stem and ends
    // in Off or On, so the setting's new state is part of the text.
    static constexpr std::string_view SETTINGS_EMOTES_DISABLED = "SettingShowRectionsOff";
    static constexpr std::string_view SETTINGS_EMOTES_ENABLED = "SettingShowRectionsOn";
    // Each milestone is a literal of its own, with one space after the colon. Seven exist in this
    // class: 25, 50, 250, 500 and 1000 here, 1 and 100 further down. A count such as 75 has no
    // constant, and no code here maps a number to its text.
    static constexpr std::string_view GAMES_WON_25 = "Games Won: 25";
    static constexpr std::string_view GAMES_WON_50 = "Games Won: 50";
    static constexpr std::string_view GAMES_WON_250 = "Games Won: 250";
    static constexpr std::string_view GAMES_WON_500 = "Games Won: 500";
    static constexpr std::string_view GAMES_WON_1000 = "Games Won: 1000";
    static constexpr std::string_view PARAMETER_TBX_TYPE = "TBX_type";
    // No "parameter_" in this text, nor in the round length and rank keys below. Before any prefix
    // is added, a KVTAnalyticsDictionary treats "round" and "parameter_round" as two keys and
    // would keep an entry for each, so use one form for one parameter.
    static constexpr std::string_view PARAMETER_ROUND = "round";
    // The text names no unit. Callers have to keep sending the same one, since values in a new
    // unit would mix with those already recorded under this key.
    static constexpr std::string_view PARAMETER_ROUND_TIME = "round_length";
    static constexpr std::string_view PARAMETER_RANK = "rank";
    static constexpr std::string_view PARAMETER_TOTAL_RANK = "total_rank";
    static constexpr std::string_view DEAL_TYPE_RELAXED_HARD_DEAL = "Hard";
    static constexpr std::string_view HOW_TO_PLAY_SHOWN_FROM_TOOLBAR = "HowToPlayShownFromToolbar";
    // One letter separates this from HOW_TO_PLAY_SHOWN_FROM_SETTINGS further down:
    // "...FromSetting" here, "...FromSettings" there. They are two distinct texts, so swapping the
    // constants moves the counts from one to the other.
    static constexpr std::string_view HOW_TO_PLAY_SHOWN_FROM_SETTINGS_MENU =
        "HowToPlayShownFromSetting";
    static constexpr std::string_view HOW_TO_PLAY_SHOWN_FROM_FTUE = "HowToPlayShownFromFTUE";
    // ONLINE in the three names corresponds to "MultiplayerNewMode" in the texts. Shown, clicked
    // and dismissed each have their own text.
    static constexpr std::string_view ONLINE_NEW_FEATURE_SHOWN = "MultiplayerNewModePopup";
    static constexpr std::string_view ONLINE_NEW_FEATURE_CLICKED = "MultiplayerNewModeClicked";
    static constexpr std::string_view ONLINE_NEW_FEATURE_DISMISSED = "MultiplayerNewModeDismissed";
    // The HAS_EVER_ names read like flags, yet the members are plain texts that start with
    // "First". No code here remembers whether the first time has passed, so the caller has to make
    // sure of that before using them.
    static constexpr std::string_view HAS_EVER_PLAYED_A_MELD = "FirstMeldPlayed";
    static constexpr std::string_view HAS_EVER_LAID_OFF_A_CARD = "FirstCardLayoff";
    static constexpr std::string_view HAS_EVER_LAID_OFF_JOKER = "FirstJokerPlayed";
    static constexpr std::string_view HAS_EVER_JOKER_SWAPPED = "FirstJokerSwaped";
    static constexpr std::string_view HAS_EVER_GONE_RUMMY = "FirstGoRummy";
    // A separate key from PARAMETER_DEADWOOD_SCORE_END, "parameter_deadwood_score_end". Since the
    // shorter text is a prefix of the longer one, look both up by their full length.
    static constexpr std::string_view PARAMETER_PLAYER_ROUND_DEADWOOD_SCORE =
        "parameter_deadwood_score";
    static constexpr std::string_view PARAMETER_PLAYER_ROUND_MELDED_CARDS =
        "parameter_melded_cards";
    static constexpr std::string_view PARAMETER_PLAYER_ROUND_CONNECTED_CARDS =
        "parameter_connected_cards";
    static constexpr std::string_view PARAMETER_PLAYER_ROUND_TURNS = "parameter_turns";
    static constexpr std::string_view PARAMETER_PLAYER_ROUND_DRAW_FROM_DISCARD =
        "parameter_draw_from_discard";
    static constexpr std::string_view PARAMETER_PLAYER_ROUND_HIGH_CARDS = "parameter_high_cards";
    // Equal in text to PARAMETER_APP_USER_TOTAL_SCORE below, so one event can hold one of the two
    // values. If a KVTAnalyticsDictionary gets 40 through Set with this key and then 75 with the
    // other, a single entry remains, in its first position, with 75. Using Add for the second
    // returns false and leaves 40.
    static constexpr std::string_view PARAMETER_APP_USER_GAME_SCORE = "parameter_player_score";
    static constexpr std::string_view PARAMETER_OPPONENT_GAME_SCORE = "parameter_opponent_score";
    static constexpr std::string_view PARAMETER_GAME_WINNER = "parameter_winner";
    static constexpr std::string_view PARAMETER_TURNS_BEFORE_FIRST_MELD =
        "parameter_turns_before_first_meld";
    static constexpr std::string_view PARAMETER_BONUS_SCORE = "parameter_bonus_score";
    static constexpr std::string_view PARAMETER_MELDS_LAYOFF = "parameter_melds_layoff";
    // The name limits this to cards other than jokers, while the text says just
    // "single_card_layoff". Jokers have PARAMETER_LAID_OFF_JOKER and whole melds
    // PARAMETER_MELDS_LAYOFF, so a caller must sort a layoff into one of the three before counting
    // it.
    static constexpr std::string_view PARAMETER_LAID_OFF_CARD_NON_JOKER =
        "parameter_single_card_layoff";
    static constexpr std::string_view PARAMETER_JOKER_SWAPS = "parameter_joker_swap";
    static constexpr std::string_view PARAMETER_LAID_OFF_JOKER = "parameter_joker_layoff";
    static constexpr std::string_view PARAMETER_DEADWOOD_SCORE_END = "parameter_deadwood_score_end";
    static constexpr std::string_view PARAMETER_MELDS_END = "parameter_melds_end";
    static constexpr std::string_view PARAMETER_NUMBER_CARDS_END = "parameter_cards_end";
    static constexpr std::string_view PARAMETER_TABLE_MOVES = "parameter_table_move";
    // The score of a single round, kept apart from the total score on the next line by "_round_"
    // in the text. Both can stand in one event because the keys differ.
    static constexpr std::string_view PARAMETER_APP_USER_ROUND_SCORE =
        "parameter_player_round_score";
    static constexpr std::string_view PARAMETER_APP_USER_TOTAL_SCORE = "parameter_player_score";
    static constexpr std::string_view PARAMETER_OPPONENT_BEST_SCORE =
        "parameter_opponent_best_score";
    static constexpr std::string_view PARAMETER_OPPONENT_ROUND_BEST_SCORE =
        "parameter_opponent_round_best_score";
    // The names speak of broken melds and missed chances, but all three texts end in "_discard".
    // The counts thus concern what a discard gave up: a meld, a single-card layoff or a joker
    // swap.
    static constexpr std::string_view PARAMETER_MELDS_BROKEN = "parameter_meld_break_discard";
    static constexpr std::string_view PARAMETER_LAYOFFS_MISSED = "parameter_single_layoff_discard";
    static constexpr std::string_view PARAMETER_JOKER_SWAPS_MISSED = "parameter_joker_swap_discard";
    static constexpr std::string_view PARAMETER_INFO_PANEL_PAGES_VIEWED =
        "parameter_info_pages_view";
    static constexpr std::string_view PARAMETER_UNDOS_USED = "parameter_undos";
    static constexpr std::string_view PARAMETER_HINTS_USED = "parameter_hints";
    static constexpr std::string_view WORLD_CUP_TUTORIAL = "WorldCup_Tutorial";
    static constexpr std::string_view WORLD_CUP_FLAG_PICKER = "WorldCup_FlagPicker";
    static constexpr std::string_view WORLD_CUP_VS = "WorldCup_VS";
    static constexpr std::string_view WORLD_CUP_VICTORY = "WorldCup_Victory";
    // "Trigger" appears in this text and not in the two that follow, "FTUE_Rummy_Win" and
    // "FTUE_Backup_Win". The common stem of the three conditions is just "FTUE_", which FTUE_DAILY
    // shares as well.
    static constexpr std::string_view FTUE_TRIGGER_CONDITION_GREETING = "FTUE_Trigger_Greeting";
    static constexpr std::string_view FTUE_TRIGGER_CONDITION_RUMMY_WIN = "FTUE_Rummy_Win";
    static constexpr std::string_view FTUE_TRIGGER_CONDITION_BACKUP_WIN = "FTUE_Backup_Win";
    // The key for the state, with the four WORLD_CUP_STATE_ texts below as its values. Note that
    // the key says "worldcup" as one word, without the underscore of the constant's name.
    static constexpr std::string_view PLAYER_DATA_WORLD_CUP_STATE = "worldcup_state";
    // A real text and not a missing value. In a KVTAnalyticsDictionary it is written to JSON as
    // the string "none", not as null, and RemoveNullValues keeps the entry.
    static constexpr std::string_view WORLD_CUP_STATE_NONE = "none";
    static constexpr std::string_view WORLD_CUP_STATE_PENDING = "pending";
    static constexpr std::string_view WORLD_CUP_STATE_IN_GAME = "in_game";
    static constexpr std::string_view WORLD_CUP_STATE_COMPLETED = "completed";
    static constexpr std::string_view ACHIEVEMENT_EARNED = "Achievement earned";
    static constexpr std::string_view AD_CLICK = "AdClick";
    // The keys around here shorten or replace words of their names: AD_NETWORK is "AdNet" and
    // AD_TYPE is "display_type". Search recorded data by the text.
    static constexpr std::string_view AD_NETWORK = "AdNet";
    static constexpr std::string_view AD_SHOWN = "AdShown";
    static constexpr std::string_view AD_SOURCE = "AdSource";
    static constexpr std::string_view AD_TYPE = "display_type";
    // The prompt that comes before the tracking popup has its own shown and clicked texts.
    // AD_USER_TRACKING_POPUP_COMPLETE belongs to the popup itself, so these two must not be used
    // for its outcome.
    static constexpr std::string_view AD_USER_TRACKING_PRE_POPUP_SHOWN = "AdUserTrackingPrePrompt";
    static constexpr std::string_view AD_USER_TRACKING_PRE_POPUP_CLICKED = "AdUserTrackingPreClick";
    static constexpr std::string_view AD_USER_TRACKING_POPUP_COMPLETE =
        "AdUserTrackingPromptComplete";
    // This text, the key after it and the reason after that belong together. An entry with that
    // key and that reason gives the JSON member "ad_suppressed_reason":"AdManager" before any key
    // prefix is added.
    static constexpr std::string_view AD_SUPPRESSION_EVENT = "Ad Suppressed";
    static constexpr std::string_view AD_SUPPRESSION_PARAMETER_TYPE = "ad_suppressed_reason";
    static constexpr std::string_view AD_SUPPRESSION_REASON_AD_MANAGER = "AdManager";
    static constexpr std::string_view CCPAConfirm = "CCPAConfirm";
    static constexpr std::string_view CCPADataRequest = "CCPADataRequest";
    static constexpr std::string_view CCPAStatusChange = "CCPAStatusChange";
    static constexpr std::string_view COMEBACK_NOTIFICATION = "Comeback_Notification";
    // Tablet and phone are told apart after a hyphen, a character the other event texts here do
    // not use as a separator. A query that splits names at underscores sees each as one word.
    static constexpr std::string_view COMMITTED_SURFACE_TABLET = "CommittedSurface-Tablet";
    static constexpr std::string_view COMMITTED_SURFACE_PHONE = "CommittedSurface-Phone";
    static constexpr std::string_view CONGRATS_CROSSPROMOTION_SHOWN = "CongratsCrossPromotionShown";
    static constexpr std::string_view CONGRATS_NOT_SHOWN = "CongratsNotShown";
    static constexpr std::string_view CONGRATS_WINNING = "CongratsWinning";
    // "CongratsNewDeal" is a prefix of "CongratsNewDealDone" on the next line, so the two steps
    // need whole-text comparison to be counted separately.
    static constexpr std::string_view CONGRATS_NEW_DEAL = "CongratsNewDeal";
    static constexpr std::string_view CONGRATS_NEW_DEAL_DONE = "CongratsNewDealDone";
    static constexpr std::string_view CONNECTION_TYPE = "connectionType";
    static constexpr std::string_view CP_PROMPT = "CP_Prompt";
    static constexpr std::string_view CP_PROMPT_TRYNOW = "CP_Prompt_TryNow";
    static constexpr std::string_view CP_PROMPT_INSTALL = "CP_Prompt_Install";
    // The results tray and the plain tray each have an impression, a click and an install text,
    // declared in mixed order. "CP_Tray_" does not match the results set, whose texts start with
    // "CP_Results_Tray_".
    static constexpr std::string_view CP_RESULTS_TRAY_IMPRESSIONS = "CP_Results_Tray_Impression";
    static constexpr std::string_view CP_TRAY_IMPRESSIONS = "CP_Tray_Impression";
    static constexpr std::string_view CP_TRAY_INSTALL = "CP_Tray_Install";
    static constexpr std::string_view CP_RESULTS_TRAY_CLICK = "CP_Results_Tray_Click";
    static constexpr std::string_view CP_RESULTS_TRAY_INSTALL = "CP_Results_Tray_Install";
    static constexpr std::string_view CP_TRAY_CLICK = "CP_Tray_Click";
    static constexpr std::string_view TRAY_SCROLL = "TrayScroll";
    static constexpr std::string_view FTUE_DAILY = "FTUE_Daily";
    static constexpr std::string_view DAILY_CHALLENGE_BADGE = "DailyChallengeBadge";
    static constexpr std::string_view DAILY_DEAL_DEALT = "DailyDealDealt";
    // The dismissed and played constants below shorten their names, but their texts keep
    // "FirstTime": "DailyPromptFirstTime_Dismissed" and "DailyPromptFirstTime_Played". This text
    // is the common stem of the three.
    static constexpr std::string_view DAILY_PROMPT_FIRST_TIME = "DailyPromptFirstTime";
    static constexpr std::string_view DAILY_PROMPT_DISMISSED = "DailyPromptFirstTime_Dismissed";
    static constexpr std::string_view DAILY_PROMPT_PLAYED = "DailyPromptFirstTime_Played";
    // The player's three choices repeat this text and add "_Replay", "_Close" or "_ShowHow". Each
    // is a full literal, so changing the stem means editing all four lines.
    static constexpr std::string_view DAILY_STUCK_PROMPT = "DailyStuckPrompt";
    static constexpr std::string_view DAILY_STUCK_PROMPT_REPLAY = "DailyStuckPrompt_Replay";
    static constexpr std::string_view DAILY_STUCK_PROMPT_CLOSE = "DailyStuckPrompt_Close";
    static constexpr std::string_view DAILY_STUCK_PROMPT_SHOWHOW = "DailyStuckPrompt_ShowHow";
    // One of three texts with the ending "_after_DC". RD_AFTER_DC and WD_AFTER_DC stand much
    // further down, so a change to the pattern has to reach all three places.
    static constexpr std::string_view DC_AFTER_DC = "DC_after_DC";
    // The active and ending prompts each have a second text ending in "_Play". The intro prompt
    // has none here, so code that appends "_Play" to any of the three would produce a text without
    // a constant.
    static constexpr std::string_view DC_CAMPAIGN_PROMPT_ACTIVE = "DCCampaignPromptActive";
    static constexpr std::string_view DC_CAMPAIGN_PROMPT_ACTIVE_PLAY =
        "DCCampaignPromptActive_Play";
    static constexpr std::string_view DC_CAMPAIGN_PROMPT_ENDING = "DCCampaignPromptEnding";
    static constexpr std::string_view DC_CAMPAIGN_PROMPT_ENDING_PLAY =
        "DCCampaignPromptEnding_Play";
    static constexpr std::string_view DC_CAMPAIGN_PROMPT_INTRO = "DCCampaignPromptIntro";
    static constexpr std::string_view DC_CALENDAR_PLAY = "CalendarPlayDC";
    static constexpr std::string_view DLC_BACKGROUND_DOWNLOAD = "BackgroundDownloaded";
    static constexpr std::string_view EARNED_BRONZE_TROPHY = "EarnedBronzeTrophy";
    static constexpr std::string_view EARNED_GOLD_TROPHY = "EarnedGoldTrophy";
    static constexpr std::string_view EARNED_SILVER_TROPHY = "EarnedSilverTrophy";
    // The text for entering a deal number. ENTERED_DEAL_NUMBER_ID, "dealnumber", is a separate
    // lower-case text for the number, so the number does not have to be built into this one.
    static constexpr std::string_view ENTERED_DEAL_NUMBER = "EnteredDealNumber";
    static constexpr std::string_view ENTERED_DEAL_NUMBER_ID = "dealnumber";
    static constexpr std::string_view ENTERED_FROM_DAILY_NOTIFICATION =
        "EnteredFromDailyNotification";
    static constexpr std::string_view ENTERED_FROM_GOAL_NOTIFICATION =
        "EnteredFromGoalNotification";
    // "Piece" is dropped in the text, which is "EnteredFromPuzzleNotification". The other
    // ENTERED_FROM_ constants keep the words of their names in the text.
    static constexpr std::string_view ENTERED_FROM_PUZZLE_PIECE_NOTIFICATION =
        "EnteredFromPuzzleNotification";
    static constexpr std::string_view ENTERED_FROM_DOUBLE_XP_NOTIFICATION =
        "EnteredFromDoubleXpNotification";
    static constexpr std::string_view ENTERED_FROM_ACHIEVEMENTS_NOTIFICATION =
        "EnteredFromAchievementsNotification";
    static constexpr std::string_view ENTERED_SURFACE_SELECTOR = "EnteredSurfaceSelector";
    static constexpr std::string_view FULLSCREEN_CHOICE = "FullscreenChoice";
    // This group of game texts has spaces and a lower-case second word: "Game dealt", "Game first
    // move". The two GAME_IN_PROGRESS_ texts that follow are written without spaces, so the style
    // cannot be inferred from the GAME_ prefix.
    static constexpr std::string_view GAME_DEALT = "Game dealt";
    static constexpr std::string_view GAME_FIRST_MOVE = "Game first move";
    static constexpr std::string_view GAME_RESUMED = "Game resumed";
    static constexpr std::string_view GAME_WON = "Game won";
    static constexpr std::string_view GAME_LOST = "Game lost";
    static constexpr std::string_view GAME_IN_PROGRESS_CONTINUE = "GameInProgressContinue";
    static constexpr std::string_view GAME_IN_PROGRESS_DEAL_NEW = "GameInProgressDealNew";
    static constexpr std::string_view GAMES_WON_1 = "Games Won: 1";
    static constexpr std::string_view GAMES_WON_100 = "Games Won: 100";
    static constexpr std::string_view GOALS_ASSIGNED = "GoalAssigned";
    static constexpr std::string_view GOALS_BONUS_COMPLETED = "BonusCompleted";
    static constexpr std::string_view GOALS_COMPLETED = "GoalCompleted";
    static constexpr std::string_view GOALS_NOTIFICATION_PROMPT = "NotificationPromptGoals";
    // The answer stands inside the text, "NotificationPrompt" + "No" + "Goals", and not at its
    // end. It cannot be made by adding a suffix to GOALS_NOTIFICATION_PROMPT.
    static constexpr std::string_view GOALS_NOTIFICATION_PROMPT_NO = "NotificationPromptNoGoals";
    static constexpr std::string_view GOALS_NOTIFICATION_PROMPT_YES = "NotificationPromptYesGoals";
    static constexpr std::string_view GOALS_REPLACED = "GoalReplaced";
    // A template and not a finished name: {0} marks where the number of completed goals goes. With
    // 2 the result is "GoalsResetWith2Completed". The view is read-only, so the caller has to
    // build a new string and keep it alive while it is in use; logging the constant directly would
    // send the braces.
    static constexpr std::string_view GOALS_RESET_WITH_X_COMPLETED = "GoalsResetWith{0}Completed";
    static constexpr std::string_view GOALS_SCREEN_START = "GoalScreenStart";
    static constexpr std::string_view GOOGLE_PLAY_BUTTON_PRESSED = "GooglePlayButtonPressed";
    static constexpr std::string_view GDPR_CONFIRM_EVENT = "gdpr_confirm";
    static constexpr std::string_view GDPR_PORTABILITY_SUBMIT_EVENT = "gdpr_portability_submit";
    static constexpr std::string_view HOW_TO_PLAY_FIRST_RUN_HID = "HowToPlayFirstRunHid";
    static constexpr std::string_view HOW_TO_PLAY_SHOWN_FROM_SETTINGS =
        "HowToPlayShownFromSettings";
    static constexpr std::string_view IAM_ALREADY_SET = "IAMBackgroundAlreadySet";
    static constexpr std::string_view IAM_BACKGROUND = "IAMBackground";
    static constexpr std::string_view IAM_LATER = "IAMLater";
    // The text "SeasonalOff" does not share the "IAM" beginning of its neighbours, so collecting
    // this feature's events by that prefix leaves it out.
    static constexpr std::string_view IAM_NOTIFICATION_DISABLED = "SeasonalOff";
    static constexpr std::string_view IAM_PREVIEW = "IAMPreview";
    static constexpr std::string_view IAM_SET = "IAMSet";
    static constexpr std::string_view INSTALLED_GAME_CHECK = "InstalledGameCheck";
    static constexpr std::string_view INTERNET_REQUIRED_PROMPT = "InternetRequiredPrompt";
    // "Display" is the text's word for the interstitial of the constant's name. The rewarded
    // counterparts below use another style, "LastRewardedAdNetworkName" and
    // "LastRewardedAdSourceName", so the keys cannot be formed from one pattern.
    static constexpr std::string_view LAST_INTERSTITIAL_AD_NETWORK = "last_display_network";
    static constexpr std::string_view LAST_REWARDED_AD_NETWORK = "LastRewardedAdNetworkName";
    static constexpr std::string_view LAST_REWARDED_AD_SOURCE = "LastRewardedAdSourceName";
    // The text fixes the number of networks at three. This class keeps no history, so the caller
    // has to collect the networks and stop at three for the value to match its key.
    static constexpr std::string_view LAST_AD_NETWORKS = "last_3_networks";
    static constexpr std::string_view LAUNCH_SOURCE = "LaunchSource";
    static constexpr std::string_view LEADERBOARD = "Leaderboard";
    static constexpr std::string_view LOAD_SAVE_FAILED = "load_save_failed";
    static constexpr std::string_view LOW_PRIORITY_QV_GAMES = "low_priority_qv_games";
    static constexpr std::string_view MORE_GAMES = "MoreGames";
    // A parameter key although the name does not say so, like RANDOM_SEED further down. Both texts
    // already begin with "parameter_".
    static constexpr std::string_view MOVES = "parameter_moves";
    static constexpr std::string_view MULTI_PLAYER_USER_NAME = "MultiPlayerUserName";
    static constexpr std::string_view NATIVEAD_CLICK = "NativeAd_Click";
    static constexpr std::string_view NATIVEAD_IMPRESSION = "NativeAd_Impression";
    static constexpr std::string_view NEW_CARD_FRONT_SHOWN = "NewCardFrontShown";
    static constexpr std::string_view NEW_CARD_FRONT_PREVIEW = "NewCardFrontPreview";
    static constexpr std::string_view NEW_CARD_FRONT_APPLY = "NewCardFrontApply";
    static constexpr std::string_view NEW_CARD_FRONT_CANCEL = "NewCardFrontCancel";
    static constexpr std::string_view NEW_UPDATE_PROMPT_CONFIRM = "NewUpdatePrompt_Confirm";
    static constexpr std::string_view NEW_UPDATE_PROMPT_SHOW = "NewUpdatePrompt_Show";
    static constexpr std::string_view NEW_USER_INSTALL = "newUserInstall";
    static constexpr std::string_view NO_MORE_MOVES_PROMPT = "NoMoreMovesPrompt";
    static constexpr std::string_view NO_RATE = "NoRate";
    static constexpr std::string_view NOTIFICATION_CLICKED = "NotificationClicked";
    // Written in lower case with an underscore, while NOTIFICATION_CLICKED just above is
    // "NotificationClicked". A case-sensitive search for "Notification" finds the click and misses
    // the receipt.
    static constexpr std::string_view NOTIFICATION_RECEIVED = "notification_received";
    // The number before DC runs from 1 to 3, and each prompt has a second text with "Yes" at the
    // end. There is no text for a refusal, unlike the goals prompt above, which has both answers.
    static constexpr std::string_view NOTIFICATION_PROMPT_1DC = "NotificationPrompt1DC";
    static constexpr std::string_view NOTIFICATION_PROMPT_1DCYES = "NotificationPrompt1DCYes";
    static constexpr std::string_view NOTIFICATION_PROMPT_2DC = "NotificationPrompt2DC";
    static constexpr std::string_view NOTIFICATION_PROMPT_2DCYES = "NotificationPrompt2DCYes";
    static constexpr std::string_view NOTIFICATION_PROMPT_3DC = "NotificationPrompt3DC";
    static constexpr std::string_view NOTIFICATION_PROMPT_3DCYES = "NotificationPrompt3DCYes";
    static constexpr std::string_view PERSONAL_LEADERBOARD = "PersonalLeaderboard";
    static constexpr std::string_view PLAYER_RESET_STATS = "PlayerResetStats";
    static constexpr std::string_view PRIVACY_CONFIRM = "PrivacyConfirm";
    static constexpr std::string_view PRIVACY_DATA_REQUEST = "PrivacyDataRequest";
    static constexpr std::string_view PRIVACY_IMP = "privacy_imp";
    static constexpr std::string_view PRIVACY_OK = "privacy_ok";
    // PROGRESSION_EVENT in the names is "XpEvent" in the three texts, so recorded data has to be
    // searched for "XpEventPrompt".
    static constexpr std::string_view PROGRESSION_EVENT_PROMPT_ACTIVE = "XpEventPromptActive";
    static constexpr std::string_view PROGRESSION_EVENT_PROMPT_ENDING = "XpEventPromptEnding";
    static constexpr std::string_view PROGRESSION_EVENT_PROMPT_INTRO = "XpEventPromptIntro";
    static constexpr std::string_view PUZZLE_GALLERY_BANNER_CLICK = "PuzzleBannerTap";
    static constexpr std::string_view PUZZLE_GALLERY_RESULTS = "PuzzleGalleryResults";
    static constexpr std::string_view PUZZLE_GALLERY_SETTINGS = "PuzzleGallerySettings";
    static constexpr std::string_view RANDOM_SEED = "parameter_random_seed";
    static constexpr std::string_view RATED = "Rated";
    static constexpr std::string_view RATE_MESSAGE_SHOWN = "RateMessageShown";
    static constexpr std::string_view RD_AFTER_DC = "RD_after_DC";
    static constexpr std::string_view REMIND = "Remind";
    static constexpr std::string_view REWARD_RECEIVED = "RewardReceived";
    static constexpr std::string_view SETTINGS_ENTER = "SettingsEnter";
    static constexpr std::string_view SETTINGS_STATS = "SettingsStats";
    // Three similar texts: this one for the act of selecting, then the key "SettingSelection" and
    // the key "SettingSelectionValue". Each text begins with "SettingSelecti" or "SettingSelect",
    // so a shortened match easily picks the wrong one.
    static constexpr std::string_view SETTING_SELECTED = "SettingSelected";
    static constexpr std::string_view SETTING_SELECTION_PARAM_KEY = "SettingSelection";
    static constexpr std::string_view SETTING_SELECTION_VALUE_PARAM_KEY = "SettingSelectionValue";
    static constexpr std::string_view SETTING_SCROLL = "SettingScroll";
    static constexpr std::string_view SHOW_DAILY_DEALS = "ShowDailyDeals";
    static constexpr std::string_view SMHTW = "SMHTW";
    static constexpr std::string_view START = "Start";
    static constexpr std::string_view START_REGION = "StartRegion";
    static constexpr std::string_view STEP_COMPLETED = "StepCompleted";
    static constexpr std::string_view PARAMETER_THEME_SELECTED = "parameter_theme_selected";
    static constexpr std::string_view SUPPORT_CLICK = "Support_Click";
    static constexpr std::string_view SURVEY_NO = "SurveyNo";
    static constexpr std::string_view SURVEY_YES = "SurveyYes";
    static constexpr std::string_view SURVEY_PROMPT = "SurveyPrompt";
    static constexpr std::string_view TITLE_KING = "TitleKing";
    static constexpr std::string_view TITLE_QUEEN = "TitleQueen";
    static constexpr std::string_view TITLE_SET = "TitleSet";
    // The toolbar texts name the button after "Toolbar". GameLocation::TOOLBAR is lower-case
    // "toolbar" and names the place, so it neither equals nor prefixes these.
    static constexpr std::string_view TOOLBAR_HINT = "ToolbarHint";
    static constexpr std::string_view TOOLBAR_COMPLETE = "ToolbarComplete";
    // Also the beginning of TOOLBAR_GAMES_DISABLED, "ToolbarGamesDisabled", declared further down.
    // Compare the whole text, or the disabled case is counted here as well.
    static constexpr std::string_view TOOLBAR_GAMES = "ToolbarGames";
    static constexpr std::string_view TOOLBAR_GOALS = "ToolbarGoals";
    static constexpr std::string_view TOOLBAR_HELP = "ToolbarHelp";
    static constexpr std::string_view TOOLBAR_PLAY = "ToolbarPlay";
    static constexpr std::string_view TOOLBAR_SETTINGS = "ToolbarSettings";
    static constexpr std::string_view TOOLBAR_UNDO = "ToolbarUndo";
    static constexpr std::string_view TOOLBAR_WINNING = "ToolbarWinning";
    static constexpr std::string_view TURNED_ON_DAILY_NOTIFICATIONS = "TurnedOnDailyNotifications";
    static constexpr std::string_view TURNED_ON_PUZZLE_NOTIFICATIONS =
        "TurnedOnPuzzleNotifications";
    static constexpr std::string_view USER_ICON = "User_icon";
    static constexpr std::string_view USER_SETTINGS_1 = "User_Settings_1";
    static constexpr std::string_view USER_SETTINGS_2 = "User_Settings_2";
    static constexpr std::string_view WD_AFTER_DC = "WD_after_DC";
    static constexpr std::string_view GAME_PERFORMANCE_REPORT = "GamePerformanceReport";
    static constexpr std::string_view BAD_AD = "BadAd";
    static constexpr std::string_view TAP_MOVE_PROMPT_SHOWN = "TapToPlayShown";
    static constexpr std::string_view LEADERBOARD_CLOSED = "LeaderboardClosed";
    static constexpr std::string_view TOOLBAR_GAMES_DISABLED = "ToolbarGamesDisabled";
    static constexpr std::string_view AD_PARAMS_LOADED = "AdParamsLoaded";
    static constexpr std::string_view LOADING_SCREEN_DISMISSED = "LoadingScreenDismissed";
    static constexpr std::string_view GAME_OVER_PROMPT_ENABLED_PARAM_KEY =
        "parameter_game_over_prompt_enabled";
    static constexpr std::string_view TUTORIAL_SKIPPED = "tutorial_skipped";
    static constexpr std::string_view TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr std::string_view LEVEL_UP = "level_up";
    // Three popup texts that do not name the popup. Which popup it was, which option was chosen
    // and where it was opened from go into the three keys below, so one set of texts can serve
    // many popups.
    static constexpr std::string_view POPUP_SHOWN = "PopupShown";
    static constexpr std::string_view POPUP_CLICKED = "PopupClicked";
    static constexpr std::string_view POPUP_SELECTION = "PopupSelection";
    static constexpr std::string_view POPUP_NAME_PARAM_KEY = "popup_name";
    // A KVTAnalyticsDictionary holds one value per key, so an event carries one option. This is
    // why two choices made together need a combined text, such as
    // EVENTS_PROMPT_OPTION_PLAY_NOW_DONT_SHOW.
    static constexpr std::string_view POPUP_OPTION_PARAM_KEY = "popup_option";
    static constexpr std::string_view POPUP_ENTRY_POINT_KEY = "popup_entry_point";
    // After the underscore the words run together in lower case: "goalscompletedeasy". The
    // difficulty is the ending, and each difficulty is a key of its own, so one event can carry
    // all three counts.
    static constexpr std::string_view GOALS_NUM_COMPLETED_EASY = "progression_goalscompletedeasy";
    static constexpr std::string_view GOALS_NUM_COMPLETED_MEDIUM =
        "progression_goalscompletedmedium";
    static constexpr std::string_view GOALS_NUM_COMPLETED_HARD = "progression_goalscompletedhard";
    // SKIPPED in the name is "replaced" in the text, which matches the wording of GOALS_REPLACED,
    // "GoalReplaced".
    static constexpr std::string_view GOALS_NUM_SKIPPED = "progression_goalsreplaced";
    // A key with a value of its own. No code here adds up the easy, medium and hard counts, so the
    // caller must supply the total and keep it in step with them.
    static constexpr std::string_view GOALS_NUM_COMPLETED_TOTAL = "progression_goalscompletedtotal";
    static constexpr std::string_view GOALS_ANIMATION_ENABLED = "setting_goalanimations";
    static constexpr std::string_view GOALS_NOTIFICATIONS_ENABLED = "setting_goalnotifications";
    static constexpr std::string_view GOALS_TOTAL_XP_EARNED_FROM_GOALS = "progression_goalsxp";
    static constexpr std::string_view GOALS_NUM_TIMES_BONUS_AWARDED =
        "progression_goalscompletedbonus";
    static constexpr std::string_view GOAL_EASED = "GoalEased";
    // Holds the kind of easing and goes with GOAL_EASED, the text on the line before. The pair
    // uses different styles, "GoalEased" and "progression_goaleasetype".
    static constexpr std::string_view GOAL_EASED_TYPE = "progression_goaleasetype";
    static constexpr std::string_view GOAL_TOAST_TAP = "goalToastTap";
    static constexpr std::string_view IF_RV_ICON_ON_PLAY_BUTTON = "parameter_if_has_rv_icon";
    static constexpr std::string_view SETTINGS_ENTRY_POINT = "parameter_settings_entry_point";
    // Completing and claiming are separate steps with separate texts, and claiming all at once has
    // a third. ACHIEVEMENT_EARNED, "Achievement earned", is a fourth text declared near the ad
    // constants; they are not interchangeable.
    static constexpr std::string_view ACHIEVEMENT_COMPLETED = "AchievementCompleted";
    static constexpr std::string_view ACHIEVEMENT_CLAIMED = "AchievementClaimed";
    static constexpr std::string_view ACHIEVEMENT_CLAIMED_ALL = "AchievementClaimedAll";
    static constexpr std::string_view ACHIEVEMENT_TOAST_SHOWN = "AchievementsToastShown";
    static constexpr std::string_view GOALS_SCREEN_LIFETIME_TAB_TAPPED = "LifetimeTabTapped";
    static constexpr std::string_view GOALS_SCREEN_DAILY_TAB_TAPPED = "DailyTabTapped";
    static constexpr std::string_view GOALS_SCREEN_INFO_BUTTON_TAPPED =
        "DailyGoalsInfoButtonClicked";
    // ACHIEVEMENTS in the name is "LifetimeGoals" in the text, in line with the
    // "LifetimeTabTapped" text of the tab. The daily tab's info button is
    // "DailyGoalsInfoButtonClicked".
    static constexpr std::string_view GOALS_SCREEN_ACHIEVEMENTS_INFO_TAPPED =
        "LifetimeGoalsInfoButtonClicked";
    static constexpr std::string_view GOALS_NOTIFICATION_ON_FROM_SETTINGS_TOGGLE =
        "SettingGoalsNotificationOn";
    static constexpr std::string_view GOALS_NOTIFICATION_OFF_FROM_SETTINGS_TOGGLE =
        "SettingGoalsNotificationOff";
    static constexpr std::string_view PARAMETER_ACHIEVEMENT_ID = "parameter_achievement_id";
    // The reward for one claimed achievement. A claim of all uses the next two keys instead, which
    // separate the sum of the rewards from the number of achievements: three achievements worth 10
    // each would be 30 under the first and 3 under the second.
    static constexpr std::string_view PARAMETER_ACHIEVEMENT_SINGLE_REWARD_AMOUNT =
        "parameter_single_achievement_rewards_amount";
    static constexpr std::string_view PARAMETER_ACHIEVEMENT_CLAIM_ALL_REWARD_AMOUNT =
        "parameter_claim_all_achievements_rewards_amount";
    static constexpr std::string_view PARAMETER_ACHIEVEMENT_CLAIM_ALL_ACHIEVEMENTS_AMOUNT =
        "parameter_claim_all_achievements_amount";
    static constexpr std::string_view PARAMETER_ACHIEVEMENT_NAME = "parameter_achievement_name";
    // Tells whether an achievement was claimed as part of a claim of all, which the achievement's
    // id and name alone do not show.
    static constexpr std::string_view PARAMETER_ACHIEVEMENT_CLAIMED_FROM_CLAIM_ALL =
        "parameter_if_claim_all_achievements";
    static constexpr std::string_view PARAMETER_FTUE_GOAL = "parameter_ftue_goals";
    static constexpr std::string_view PARAMETER_GOALS_TOTAL_GAMES = "goal_games";
    // AMOUNT in the name is a number of times in the text, "num_time_achievement_claimed". It
    // counts claims and is not a reward, unlike the two REWARD_AMOUNT keys above.
    static constexpr std::string_view PARAMETER_ACHIEVEMENT_CLAIMED_AMOUNT =
        "parameter_num_time_achievement_claimed";
    // WEEKLY_EVENT in the names mostly becomes "ObjectiveEvent" in the texts, so a search for
    // "Weekly" does not find the map and prompt events.
    static constexpr std::string_view WEEKLY_EVENT_MAP_SHOWN = "ObjectiveEventMapShown";
    static constexpr std::string_view WEEKLY_EVENT_MAP_PLAY_CLICK = "ObjectiveEventMapClickPlay";
    // This text and that of the level node click start with "Clicked" and not with
    // "ObjectiveEventMap", so a filter on that prefix does not catch every action taken on the
    // map.
    static constexpr std::string_view WEEKLY_EVENT_MAP_WATCH_AD_TO_UNLOCK_PLAY_CLICK =
        "ClickedUnlockEventsButton";
    static constexpr std::string_view WEEKLY_EVENT_MAP_MENU_CLICK = "ObjectiveEventMapClickMenu";
    static constexpr std::string_view WEEKLY_EVENT_MAP_LEVEL_NODE_CLICK =
        "ClickedObjectiveEventCurrentLevelNode";
    // One letter in the constant's name decides the text: WEEKLY_EVENT_PROGRESS is
    // "ObjectiveEventProgress", while WEEKLY_EVENTS_PROGRESS below is "WeeklyEventProgress". The
    // two COMPLETE constants differ in the same way.
    static constexpr std::string_view WEEKLY_EVENT_PROGRESS = "ObjectiveEventProgress";
    static constexpr std::string_view WEEKLY_EVENT_COMPLETE = "ObjectiveEventComplete";
    static constexpr std::string_view WEEKLY_EVENT_FIRST_PROMPT = "ObjectiveEventFirstPrompt";
    static constexpr std::string_view WEEKLY_EVENT_ENDED_PROMPT = "ObjectiveEventHasEnded";
    static constexpr std::string_view WEEKLY_EVENT_ENDING_SOON_PROMPT = "ObjectiveEventEndingSoon";
    static constexpr std::string_view WEEKLY_EVENT_COMING_SOON_PROMPT =
        "ObjectiveEventComingSoonPrompt";
    // The failure texts turn the words round to "EventObjective", where most of the group has
    // "ObjectiveEvent". A prefix filter needs both forms to cover the weekly event.
    static constexpr std::string_view WEEKLY_EVENT_TRY_AGAIN_OBJECTIVE_INCOMPLETE =
        "EventObjectiveTryAgain_ObjectiveIncomplete";
    static constexpr std::string_view WEEKLY_EVENT_FAILED = "EventObjectiveFailed";
    static constexpr std::string_view WEEKLY_EVENT_TRY_AGAIN_NO_MOVES =
        "EventObjectiveTryAgain_NoMoreMove";
    // Values for a chosen option. Seven of these eight texts, all but "Awesome", are repeated as
    // EVENTS_PROMPT_OPTION_ constants below. They are separate literals, so a change to one set
    // does not reach the other.
    static constexpr std::string_view WEEKLY_EVENT_POPUP_OPTION_PLAY_NOW = "PlayNow";
    static constexpr std::string_view WEEKLY_EVENT_POPUP_OPTION_NOT_NOW = "NotNow";
    static constexpr std::string_view WEEKLY_EVENT_POPUP_OPTION_TRY_LATER = "TryLater";
    static constexpr std::string_view WEEKLY_EVENT_POPUP_OPTION_GO_BACK = "GoBack";
    static constexpr std::string_view WEEKLY_EVENT_POPUP_OPTION_RETRY = "Retry";
    static constexpr std::string_view WEEKLY_EVENT_POPUP_OPTION_NEW_DEAL = "NewDeal";
    static constexpr std::string_view WEEKLY_EVENT_POPUP_OPTION_NOT_SHOW_AGAIN = "DoNotShowAgain";
    static constexpr std::string_view WEEKLY_EVENT_POPUP_OPTION_AWESOME = "Awesome";
    static constexpr std::string_view WEEKLY_EVENT_NEW_PROMPT = "NewObjectiveEventPrompt";
    static constexpr std::string_view WEEKLY_EVENT_NEW_PROMPT_PLAY =
        "NewObjectiveEventPromptClickClose";
    static constexpr std::string_view WEEKLY_EVENT_NEW_PROMPT_TRY_LATER =
        "NewObjectiveEventPromptClickTryNow";
    static constexpr std::string_view WEEKLY_EVENT_PLAYFIELD_BUTTON_CLICK =
        "ObjectiveEventButtonInGameClick";
    static constexpr std::string_view WEEKLY_EVENT_PLAY_MENU_BUTTON_CLICK =
        "ObjectiveEventButtonInMenuClick";
    // The MENU_ constants say "WeeklyEventHub" in their texts, except for the badge and map tabs,
    // which are "WeeklyEventBadgesButtonClick" and "WeeklyEventMapButtonClick".
    static constexpr std::string_view WEEKLY_EVENT_MENU_SHOWN = "WeeklyEventHubShown";
    static constexpr std::string_view WEEKLY_EVENT_MENU_CLOSE_CLICK = "WeeklyEventHubClickClose";
    static constexpr std::string_view WEEKLY_EVENT_MENU_PLAY_CLICK = "WeeklyEventHubClickPlay";
    static constexpr std::string_view WEEKLY_EVENT_MENU_REPLAY_CLICK = "WeeklyEventHubClickRePlay";
    static constexpr std::string_view WEEKLY_EVENT_MENU_MENU_CLICK = "WeeklyEventHubClickMenu";
    static constexpr std::string_view WEEKLY_EVENT_MENU_BADGE_TAB_CLICK =
        "WeeklyEventBadgesButtonClick";
    static constexpr std::string_view WEEKLY_EVENT_MENU_MAP_TAB_CLICK = "WeeklyEventMapButtonClick";
    static constexpr std::string_view WEEKLY_EVENTS_PROGRESS = "WeeklyEventProgress";
    static constexpr std::string_view WEEKLY_EVENTS_COMPLETE = "WeeklyEventComplete";
    // The popup's name, followed by its two options, "Future" and "Classic". Those option texts
    // are ordinary words, so they mean something just in combination with this name.
    static constexpr std::string_view DC_FUTURE_DAYS_POPUP = "DailyChallengeFutureDays";
    static constexpr std::string_view DC_FUTURE_DAYS_OPTION_FUTURE_CLICKED = "Future";
    static constexpr std::string_view DC_FUTURE_DAYS_OPTION_CLASSIC_CLICKED = "Classic";
    static constexpr std::string_view DC_TYPE_PARAM_KEY = "parameter_dc_type";
    // "DC" is in capitals inside this key but in lower case in "parameter_dc_type" above. Keys are
    // matched character by character, so "parameter_dc_calendar_date" would be a different one.
    static constexpr std::string_view DC_CALENDAR_DATE_PARAM_KEY = "parameter_DC_calendar_date";
    static constexpr std::string_view BASE_STREAK_POPUP = "StreakPopup";
    static constexpr std::string_view GENERIC_NOTIFICATION_REMINDER_POPUP =
        "GenericNotificationReminder";
    static constexpr std::string_view CURRENT_DAILY_STREAK_PARAM_KEY =
        "parameter_current_daily_streak";
    static constexpr std::string_view DAILY_STREAK_PERFECT_WEEK_PARAM_KEY =
        "parameter_daily_streak_perfect_week";
    // Starts with "stat_", while the current streak above starts with "parameter_". The two streak
    // values therefore do not share a prefix, and a filter on "parameter_" in these texts passes
    // over the highest one.
    static constexpr std::string_view HIGHEST_DAILY_STREAK_PARAM_KEY = "stat_highest_daily_streak";
    static constexpr std::string_view NOTIFICATION_ID_PARAM_KEY = "parameter_notification_id";
    // Neither the name nor the text gives a unit for the interval. Code that writes it and whoever
    // reads it have to agree on one.
    static constexpr std::string_view NOTIFICATION_TIME_INTERVAL_PARAM_KEY =
        "parameter_notification_time_interval";
    static constexpr std::string_view DAILY_STREAK_VIEWED_HUB = "ViewedDailyStreakHub";
    static constexpr std::string_view DAILY_STREAK_FREEZE_USED = "StreakFreezeUsed";
    // A key-style text for how many freezes are held, next to "StreakFreezeUsed" for spending one
    // and "streak_freeze_earned" for gaining one. The number is not worked out from the other two
    // here.
    static constexpr std::string_view DAILY_STREAK_INV_STREAK_FREEZES = "inv_streak_freezes";
    static constexpr std::string_view DAILY_STREAK_FREEZE_EARNED = "streak_freeze_earned";
    static constexpr std::string_view DAILY_STREAK_IS_AD_FREE = "parameter_is_ad_free";
    static constexpr std::string_view CLICKED_ALLOW_OS_NOTIFICATION_PROMPT =
        "ClickedAllowOSNotificationPrompt";
    static constexpr std::string_view CLICKED_DENY_OS_NOTIFICATION_PROMPT =
        "ClickedDontAllowOSNotificationPrompt";
    static constexpr std::string_view NOTIFICATIONS_GO_TO_OS_SETTINGS = "GoToOSSettings";
    // The popup has two names, chosen by whether a deal is in progress: "WelcomeBack_Continue" if
    // so, "WelcomeBack_NewDeal" if not. The name alone therefore records the state the player came
    // back to.
    static constexpr std::string_view WELCOME_BACK_POPUP_NAME_DEAL_IN_PROGRESS =
        "WelcomeBack_Continue";
    static constexpr std::string_view WELCOME_BACK_POPUP_NAME_NO_DEAL = "WelcomeBack_NewDeal";
    // The same button is told apart by where it was pressed: "InGame" for the playfield, "InMenu"
    // for the play menu on the next line.
    static constexpr std::string_view EVENTS_PLAYFIELD_BUTTON_CLICK = "ClickedEventHubInGame";
    static constexpr std::string_view EVENTS_PLAY_MENU_BUTTON_CLICK = "ClickedEventHubInMenu";
    static constexpr std::string_view EVENTS_HUB_SHOWN = "EventHubShown";
    static constexpr std::string_view EVENTS_HUB_PLAY_BUTTON_CLICKED =
        "ClickedEventHubPlayCurrentEvent";
    static constexpr std::string_view EVENTS_HUB_CLOSE_BUTTON_CLICKED = "ClickedEventHubClose";
    static constexpr std::string_view EVENTS_TUTORIAL_RIGHT_ARROW = "ClickedHowtoPlayRightArrow";
    static constexpr std::string_view EVENTS_TUTORIAL_CLOSE_BUTTON = "ClickedHowtoPlayCloseButton";
    static constexpr std::string_view EVENTS_TUTORIAL_SKIP_BUTTON = "ClickedSkipTutorial";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_PLAY_NOW = "PlayNow";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_NOT_NOW = "NotNow";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_TRY_NOW = "TryNow";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_TRY_LATER = "TryLater";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_GO_BACK = "GoBack";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_RETRY = "Retry";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_NEW_DEAL = "NewDeal";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_NOT_SHOW_AGAIN = "DoNotShowAgain";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_UNLOCK_LEVELS = "UnlockLevels";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_CLOSE = "Close";
    // One text for two facts, the choice to try later and the wish not to see the prompt again.
    // EVENTS_PROMPT_OPTION_PLAY_NOW_DONT_SHOW does the same for playing now. A count of "TryLater"
    // or "PlayNow" by exact match leaves these out.
    static constexpr std::string_view EVENTS_PROMPT_OPTION_TRY_LATER_DONT_SHOW =
        "TryLaterDoNotShow";
    static constexpr std::string_view EVENTS_PROMPT_OPTION_PLAY_NOW_DONT_SHOW = "PlayNowDoNotShow";
    // The _SUFFIX constants are fragments, not full names. Placed directly after a _PROMPT_PREFIX
    // constant they read as one name: "HolidayEvent" + "FirstPrompt" gives
    // "HolidayEventFirstPrompt". No separator is part of either piece, and joining them creates a
    // new string that the caller must own.
    static constexpr std::string_view EVENTS_FIRST_PROMPT_SUFFIX = "FirstPrompt";
    static constexpr std::string_view EVENTS_EVENT_HAS_ENDED_PROMPT_SUFFIX = "HasEnded";
    static constexpr std::string_view EVENTS_ENDING_SOON_PROMPT_SUFFIX = "EndingSoon";
    static constexpr std::string_view EVENTS_BLOCKER_PROMPT_SUFFIX = "NoMoreObjectives";
    static constexpr std::string_view EVENTS_FAILED_PROMPT_SUFFIX = "ObjectiveFailed";
    // The underscore is inside the suffix, so with "TravelEvent" in front the result is
    // "TravelEventTryAgain_ObjectiveIncomplete", with none between prefix and suffix.
    static constexpr std::string_view EVENTS_TRY_AGAIN_OBJECTIVE_INCOMPLETE_PROMPT_SUFFIX =
        "TryAgain_ObjectiveIncomplete";
    static constexpr std::string_view EVENTS_TRY_AGAIN_NO_MOVES_PROMPT_SUFFIX =
        "TryAgain_NoMoreMove";
    static constexpr std::string_view EVENTS_PROGRESS_SUFFIX = "Progress";
    static constexpr std::string_view EVENTS_COMPLETE_SUFFIX = "Complete";
    // JIGSAW_COMPLETED_PASSIVE_EVENT below has the same text, so events logged through either
    // constant fall under one name. Another parameter has to say which passive event it was.
    static constexpr std::string_view COMPLETED_PASSIVE_EVENT = "CompletedPassiveEvent";
    // Says "EventMap" without naming the event, in contrast to the weekly
    // "ObjectiveEventMapShown". Which event's map it was has to come from a parameter.
    static constexpr std::string_view EVENT_SAGA_MAP_SHOWN = "EventMapShown";
    static constexpr std::string_view EVENT_SAGA_MAP_PLAY_CLICK = "ClickedEventMapPlay";
    static constexpr std::string_view EVENT_SAGA_MAP_LEVEL_NODE_CLICK =
        "ClickedEventCurrentLevelNode";
    static constexpr std::string_view HOLIDAY_EVENT_PROMPT_PREFIX = "HolidayEvent";
    static constexpr std::string_view IS_CHALLENGE_LEVEL_PARAM_KEY = "parameter_is_challenge_level";
    static constexpr std::string_view TRAVEL_EVENT_PROMPT_PREFIX = "TravelEvent";
    static constexpr std::string_view BRAIN_TRAINING_EVENT_PROMPT_PREFIX = "BrainTrainingEvent";
    // The page events put the verb first, "Opened..." or "Clicked...", so they do not begin with
    // BRAIN_TRAINING_EVENT_PROMPT_PREFIX. They are complete names and take no prefix.
    static constexpr std::string_view BRAIN_TRAINING_EVENT_PAGE_OPENED =
        "OpenedBrainTrainingEventPage";
    static constexpr std::string_view BRAIN_TRAINING_EVENT_PAGE_CARD_GAME_BUTTON_CLICKED =
        "ClickedBrainTrainingEventCardIcon";
    static constexpr std::string_view BRAIN_TRAINING_EVENT_PAGE_MINI_GAME_ICON_BUTTON_CLICKED =
        "ClickedBrainTrainingEventMiniGameIcon";
    static constexpr std::string_view BRAIN_TRAINING_EVENT_PAGE_PLAY_MINI_GAME_BUTTON_CLICKED =
        "ClickedBrainTrainingEventPlayMiniGameButton";
    static constexpr std::string_view JIGSAW_OPENED_BOARD = "OpenedJigsawBoard";
    static constexpr std::string_view JIGSAW_CLICKED_PUZZLE_PIECE_BOX = "ClickedPuzzlePieceBox";
    static constexpr std::string_view JIGSAW_CLICKED_COMPLETED_PUZZLE_COLLECT =
        "ClickedCompletedPuzzleCollect";
    // CLICKED_CLOSE in the name is "Closed" in the text, so it does not turn up in a search for
    // the "Clicked..." events of the board.
    static constexpr std::string_view JIGSAW_CLICKED_CLOSE_JIGSAW_BOARD = "ClosedJigsawBoard";
    static constexpr std::string_view JIGSAW_COMPLETED_PASSIVE_EVENT = "CompletedPassiveEvent";
    // A parameter key, as its text shows, although the name lacks the PARAM of the keys below.
    static constexpr std::string_view JIGSAW_AUTO_PLACED_PIECES =
        "parameter_auto_place_puzzle_pieces";
    static constexpr std::string_view JIGSAW_PARAM_PUZZLE_ID = "parameter_puzzle_id";
    static constexpr std::string_view JIGSAW_PARAM_PIECES_REQUIRED =
        "parameter_puzzle_pieces_required";
    // Pieces earned over the whole event. JIGSAW_PARAM_PIECES_EARNED_IN_DEAL below is for a single
    // deal, and the required and placed counts have their own keys, so a piece that is earned but
    // not yet placed can be told from one on the board.
    static constexpr std::string_view JIGSAW_PARAM_PIECES_EARNED_IN_EVENT =
        "parameter_puzzle_pieces_earned_in_event";
    static constexpr std::string_view JIGSAW_PARAM_PUZZLE_PIECES_PLACED =
        "parameter_puzzle_pieces_placed";
    static constexpr std::string_view JIGSAW_PARAM_CURRENT_JIGSAW_EVENT =
        "parameter_current_jigsaw_event";
    // Not the same key as GameLocation::ROYAL_GARDEN_EVENT_ENTRY_POINT_PARAM_KEY,
    // "parameter_screen_entry_point". The two features share some entry point values, such as
    // "EventHub", and the key keeps them apart.
    static constexpr std::string_view JIGSAW_PARAM_BOARD_ENTRY_POINT =
        "parameter_jigsaw_board_entry_point";
    static constexpr std::string_view JIGSAW_PARAM_PIECES_EARNED_IN_DEAL =
        "parameter_puzzle_pieces_earned_in_deal";
    static constexpr std::string_view JIGSAW_PARAM_EVENT_TIER = "parameter_jigsaw_event_tier";
    static constexpr std::string_view JIGSAW_EVENT_FIRST_PROMPT = "JigsawEventFirstPrompt";
    static constexpr std::string_view ROYAL_GARDEN_NEW_FEATURE_PROMPT = "RoyalGardenNewFeature";
    static constexpr std::string_view ROYAL_GARDEN_EVENT_STARTED_PROMPT = "RoyalGardenEventStarted";
    static constexpr std::string_view ROYAL_GARDEN_EVENT_SCREEN_VIEWED = "ViewedRoyalGardenScreen";
    static constexpr std::string_view ROYAL_GARDEN_EVENT_TIER_COMPLETED =
        "CompletedRoyalGardenTier";
    // Used and needed are two keys for one tier, so their values have to be taken for the same
    // tier if progress is to be read from them. ROYAL_GARDEN_EVENT_TIER_PARAM_KEY says which tier
    // that is.
    static constexpr std::string_view ROYAL_GARDEN_EVENT_CURRENCY_USED_PER_TIER_PARAM_KEY =
        "parameter_royal_garden_currency_used_per_tier";
    static constexpr std::string_view ROYAL_GARDEN_EVENT_CURRENCY_NEEDED_PER_TIER_PARAM_KEY =
        "parameter_royal_garden_currency_needed_per_tier";
    // WATERING_CANS in the name is "currency" in the text. The text also resembles
    // "stat_royal_garden_currency_earned" below, but the beginnings differ, so a dictionary keeps
    // both entries.
    static constexpr std::string_view ROYAL_GARDEN_EVENT_WATERING_CANS_EARNED_PARAM_KEY =
        "parameter_royal_garden_currency_earned";
    static constexpr std::string_view ROYAL_GARDEN_EVENT_EXTRA_CANS_POPUP_WATER_PARAM_KEY = "Water";
    static constexpr std::string_view ROYAL_GARDEN_EVENT_EXTRA_CANS_POPUP_WATCH_RV_PARAM_KEY =
        "WatchRV";
    static constexpr std::string_view ROYAL_GARDEN_EVENT_START_DATE_PARAM_KEY =
        "parameter_royal_garden_start_date";
    static constexpr std::string_view ROYAL_GARDEN_EVENT_TIER_PARAM_KEY =
        "parameter_royal_garden_tier";
    // The STAT_KEY pair covers the current event as a whole, in contrast to the per-tier key
    // above. No code here resets the values, so starting again with a new event is up to whoever
    // supplies them.
    static constexpr std::string_view ROYAL_GARDEN_EVENT_CURRENCY_USED_FOR_CURRENT_EVENT_STAT_KEY =
        "stat_royal_garden_currency_used";
    static constexpr std::string_view
        ROYAL_GARDEN_EVENT_CURRENCY_EARNED_FOR_CURRENT_EVENT_STAT_KEY =
            "stat_royal_garden_currency_earned";
    static constexpr std::string_view NAVIGATION_MENU_SHOWN = "NavigationMenuShown";
    static constexpr std::string_view NAVIGATION_ENTRY_POINT_PARAM_KEY = "navigation_entry_point";
    // Two texts for deep links, "DeepLinkOpen" here and "DeepLinkLaunched" on the next line. The
    // keys that follow are shared ground for the details: destination, content, source, address
    // and type.
    static constexpr std::string_view DEEPLINK_OPEN_EVENT = "DeepLinkOpen";
    static constexpr std::string_view LINK_RECEIVED_EVENT = "DeepLinkLaunched";
    static constexpr std::string_view LINK_DESTINATION_KEY = "parameter_deep_link_destination";
    // PARAMS in the name is "content" in the text; the other link keys keep the last word of their
    // names.
    static constexpr std::string_view LINK_PARAMS_KEY = "parameter_deep_link_content";
    static constexpr std::string_view LINK_SOURCE_KEY = "parameter_deep_link_source";
    static constexpr std::string_view LINK_URL_KEY = "parameter_deep_link_url";
    static constexpr std::string_view DEEPLINK_TYPE_KEY = "parameter_deep_link_type";
    static constexpr std::string_view CAMPAIGN_INSTALL = "CampaignInstall";
    // The three UA_ keys already carry "parameter_" in their texts and are separate, so a campaign
    // can be reported even when the referrer or the source is not known.
    static constexpr std::string_view UA_REFERRER_PARAM_KEY = "parameter_ua_referrer";
    static constexpr std::string_view UA_CAMPAIGN_PARAM_KEY = "parameter_ua_campaign";
    static constexpr std::string_view UA_SOURCE_PARAM_KEY = "parameter_ua_source";
    static constexpr std::string_view CLOUD_SAVE_INTRO_POPUP_NAME = "CloudSavePrompt";
    // The sign-in popup is recorded as "CloudSaveHub". The success and failure popups after it do
    // have "SignIn" in their texts, so a search for that word finds the results and not the popup
    // itself.
    static constexpr std::string_view CLOUD_SAVE_SIGN_IN_POPUP_NAME = "CloudSaveHub";
    static constexpr std::string_view CLOUD_SAVE_SIGN_IN_SUCCESS_POPUP_NAME =
        "CloudSaveSignInSuccess";
    static constexpr std::string_view CLOUD_SAVE_SIGN_IN_FAIL_POPUP_NAME = "CloudSaveSignInFail";
    // Begins with "SaveLoad", as do the confirmation and loading popups, while
    // "CloudSaveSignOutSuccess" does not. It is also a prefix of "SaveLoadSignOutConfirmation", so
    // compare it whole.
    static constexpr std::string_view CLOUD_SAVE_SIGN_OUT_POPUP_NAME = "SaveLoadSignOut";
    static constexpr std::string_view CLOUD_SAVE_SIGN_OUT_CONFIRMATION_POPUP_NAME =
        "SaveLoadSignOutConfirmation";
    static constexpr std::string_view CLOUD_SAVE_SIGN_OUT_SUCCESS_POPUP_NAME =
        "CloudSaveSignOutSuccess";
    static constexpr std::string_view CLOUD_SAVE_LOADING_NOW_POPUP_NAME = "SaveLoadLoadingNow";
    static constexpr std::string_view CLOUD_SAVE_CLICKED_EVENT = "CloudSaveClicked";
    // Values for the key returned by CLOUD_SAVE_ENTRY_POINT_PARAM_KEY(), "Entry_Point", start
    // here. Those beginning with "Atop" name the screen or popup that the prompt was shown over.
    static constexpr std::string_view CLOUD_SAVE_ENTRY_POINT_SETTINGS = "Setting";
    static constexpr std::string_view CLOUD_SAVE_ENTRY_POINT_NEW_FEATURE_POPUP = "NewFeaturePopup";
    static constexpr std::string_view CLOUD_SAVE_ENTRY_POINT_PLAY_MENU = "PlayMenuButton";
    static constexpr std::string_view CLOUD_SAVE_ENTRY_POINT_RESULTS_SCREEN =
        "AtopResultsScreenPrompt";
    static constexpr std::string_view CLOUD_SAVE_ENTRY_POINT_DAILY_CHALLENGE_WIN = "AtopDCWonPopup";
    static constexpr std::string_view CLOUD_SAVE_ENTRY_POINT_EVENT_SAGA_MAP =
        "AtopEventSagaMapPopup";
    static constexpr std::string_view CLOUD_SAVE_ENTRY_POINT_JIGSAW_EVENT_BOARD =
        "AtopJigsawBoardPopup";
    // An attempt and its two outcomes are separate events, and nothing here forces an attempt to
    // be followed by one of them. Callers have to log exactly one outcome for the counts to add
    // up.
    static constexpr std::string_view CLOUD_SAVE_SIGN_IN_ATTEMPTED_EVENT = "SignInAttempted";
    static constexpr std::string_view CLOUD_SAVE_SIGN_IN_SUCCEEDED_EVENT = "SignInSucceeded";
    static constexpr std::string_view CLOUD_SAVE_SIGN_IN_FAILED_EVENT = "SignInFailed";
    // Switching accounts has its own success and failure texts, so a switch is not to be counted
    // among the "SignInSucceeded" and "SignInFailed" events.
    static constexpr std::string_view CLOUD_SAVE_ACCOUNT_SWITCH_SUCCEEDED_EVENT =
        "SwitchCloudSaveAccountSucceeded";
    static constexpr std::string_view CLOUD_SAVE_ACCOUNT_SWITCH_FAILED_EVENT =
        "SwitchCloudSaveAccountFailed";
    // The event for signing out. The popups of the same flow have longer texts, "SaveLoadSignOut"
    // and "CloudSaveSignOutSuccess", which contain this one, so a contains-search would mix popups
    // with the event.
    static constexpr std::string_view CLOUD_SAVE_SIGN_OUT_EVENT = "SignOut";
    static constexpr std::string_view CLOUD_SAVE_DATA_SYNC_FAILED_EVENT = "CloudSyncFailed";
    static constexpr std::string_view CLOUD_SAVE_DATA_MERGE_SUCCEEDED_EVENT =
        "CloudDataMergeSucceeded";
    static constexpr std::string_view CLOUD_SAVE_PLATFORM_ATTEMPTED_PARAM_KEY =
        "parameter_cloud_save_platform_attempted";
    // Gives no unit in the text, unlike the merge duration below, so the unit has to be known from
    // the code that measures it.
    static constexpr std::string_view CLOUD_SAVE_AUTHENTICATION_LATENCY_PARAM_KEY =
        "parameter_cloud_save_auth_latency";
    // The ending "_msec" makes milliseconds part of the key: a merge of 1.5 seconds has to be
    // passed as 1500. A value measured in another unit must be converted first.
    static constexpr std::string_view CLOUD_SAVE_MERGE_DURATION_PARAM_KEY =
        "parameter_cloud_merge_duration_msec";
};

}  // namespace KVT::Analytics
