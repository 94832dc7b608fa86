/*
 * Holds the strings that online play hands to analytics, as compile-time constants without state.
 * TBXOnlineAppAttachment pairs an event name with parameter keys: the start of a round, for
 * instance, goes out as ONLINE_ROUND_STARTED with PARAMETER_TIME and MP_ROUND. The values, not the
 * constants' names, are what reaches analytics, so renaming a constant changes nothing there,
 * while changing a value starts a separate event or key.
 */
#pragma once
// The names of the online analytics events and parameters, and the
// locations an online game can be started from.
namespace TBX::Online::TBXOnlineAnalyticsKeys {

// One move can cause two of these events: a user's move made by an expired timer is logged as
// ONLINE_MOVE_TIMEOUT and then as ONLINE_MOVE_MADE, so adding the two up counts it twice.
inline constexpr const char* ONLINE_PLAY_BUTTON = "MultiplayerPlayButton";
inline constexpr const char* ONLINE_MATCHMAKING_STARTED = "MultiplayerMatchmakingStarted";
inline constexpr const char* ONLINE_MATCHMAKING_ENDED = "MultiplayerMatchmakingEnded";
inline constexpr const char* ONLINE_TRY_AGAIN = "MultiplayerTryAgain";
inline constexpr const char* ONLINE_CRASHED = "MultiplayerCrashed";
inline constexpr const char* ONLINE_DISCONNECTED = "MultiplayerDisconnected";
inline constexpr const char* ONLINE_MOVE_TIMEOUT = "MultiplayerMoveTimeout";
inline constexpr const char* ONLINE_MOVE_MADE = "MultiplayerMoveMade";
inline constexpr const char* ONLINE_ROUND_STARTED = "MultiplayerRoundStarted";

// PARAMETER_ERROR goes out with ONLINE_CRASHED as well as ONLINE_TRY_AGAIN, so its text must be
// read together with the event. PARAMETER_CANCEL is sent as "1" or "0".
inline constexpr const char* PARAMETER_ENTITY_ID = "parameter_entity_id";
inline constexpr const char* PARAMETER_MATCH_ID = "parameter_match_id";
inline constexpr const char* PARAMETER_TIME = "parameter_online_time";
inline constexpr const char* PARAMETER_CANCEL = "parameter_online_cancel";
inline constexpr const char* PARAMETER_ERROR = "parameter_online_error";
inline constexpr const char* PARAMETER_CODE = "parameter_online_code";

// The location constants share their prefix with a reward type, "MPTicket", so the prefix alone
// does not mark a value as a location.
inline constexpr const char* REWARDED_AD_LOCATION_UNKNOWN = "MPUnknown";
inline constexpr const char* REWARDED_AD_LOCATION_PLAY_MENU = "MPPlayMenu";
inline constexpr const char* REWARDED_AD_LOCATION_SESSION_ENDED = "MPSessionEnded";
inline constexpr const char* REWARDED_AD_LOCATION_RETRY_INTERNET = "MPRetryInternet";
inline constexpr const char* REWARDED_AD_LOCATION_RETRY_UNAVAILABLE = "MPRetryUnavailable";
inline constexpr const char* REWARDED_AD_LOCATION_GOAL = "MPGoal";
inline constexpr const char* REWARDED_AD_LOCATION_RESULTS = "MPGameResults";
inline constexpr const char* REWARDED_AD_LOCATION_FTUE = "MPFTUE";
inline constexpr const char* REWARDED_AD_REWARD_TYPE_TICKET = "MPTicket";
inline constexpr const char* REWARDED_AD_FREE_TICKET = "RVMultiplayerFreeTicket";
inline constexpr const char* REWARDED_AD_PREVENTED_PLAY = "RVMultiplayerBlockedByAd";

inline constexpr const char* AVATAR_SELECTION_SCREEN_SHOWN = "AvatarSelectorPopupShown";
inline constexpr const char* AVATAR_SELECTION_SCREEN_POPUP_CLICKED = "AvatarSelectionPopupClicked";
inline constexpr const char* AVATAR_SELECTION_SCREEN_CLOSED = "AvatarSelectionPopupClosed";
inline constexpr const char* PARAMETER_AVATAR_SELECTION_SCREEN_POPUP_CLICKED = "AvatarPopupClicked";

// Both move events carry the time passed, as text, and the readable code of the move. The status,
// "Auto" or "Manual", goes only with ONLINE_MOVE_MADE.
inline constexpr const char* PARAMETER_MOVE_TIME = "parameter_move_time";
inline constexpr const char* PARAMETER_MOVE_STATUS = "parameter_move_status";
inline constexpr const char* PARAMETER_MOVE_TYPE = "parameter_move_type";
inline constexpr const char* PARAMETER_MOVE_TIMEOUT = "parameter_move_timeout";
inline constexpr const char* PARAMETER_PLAYERS_FOUND = "parameter_online_players_found";

inline constexpr const char* MP_POPUP_SHOWN = "Multiplayer_PopUp_Shown";
inline constexpr const char* MP_POPUP_CLICKED = "Multiplayer_PopUp_Clicked";
inline constexpr const char* MP_GAME_CLICK = "MultiplayerGameClick";
inline constexpr const char* MP_AD_PROMPT = "MultiplayerAdPrompt";
inline constexpr const char* MP_AD_CLICK = "MultiplayerAdClick";
inline constexpr const char* MATCH_FAIL_POPUP = "MatchmakingFailedPopup";
inline constexpr const char* MATCH_FAIL_CLICK = "MatchmakingFailedClicked";
inline constexpr const char* MP_SESSION_END_POPUP = "MultiplayerSessionEndPopup";
inline constexpr const char* MP_SESSION_END_CLICK = "MultiplayerSessionEndClicked";
inline constexpr const char* MP_FORFEIT_POPUP = "MultiplayerForfeitPopup";
inline constexpr const char* MP_FORFEIT_CLICK = "MultiplayerForfeitClicked";
inline constexpr const char* MP_RECONNECT_POPUP = "MultiplayerReconnectPopup";
inline constexpr const char* MP_RECONNECT_CLICK = "MultiplayerReconnectClicked";
inline constexpr const char* PARAM_MP_POPUP_OPTION = "popup_option";

// The values in this group follow different patterns, so a key cannot be worked out from its
// constant's name: MP_ROUND is "parameter_online_round" and carries the round number as text.
inline constexpr const char* MP_NUM_GAMES = "stat_num_mp_games";
inline constexpr const char* MP_FREE_GAMES = "stat_free_MP";
inline constexpr const char* MP_AD_GAMES = "stat_ad_MP";
inline constexpr const char* MP_TICKET = "parameter_MP_ticket";
inline constexpr const char* MP_ROUND = "parameter_online_round";
inline constexpr const char* CUSTOM_DEF_INITIAL_INSTALL_VERSION = "initial_install_version";

}  // namespace TBX::Online::TBXOnlineAnalyticsKeys
