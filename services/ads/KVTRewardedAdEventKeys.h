/*
 * Names the events and parameters of rewarded-video analytics as compile-time constants. The texts
 * are what the services receive, so changing one starts a new series in the reports.
 */
#pragma once
// The events and parameters of rewarded-video analytics.
namespace KVT::Common::KVTRewardedAdEventKeys {

inline constexpr const char* RV_REQUESTED_EVENT = "RVRequested";
inline constexpr const char* RV_CLICKED_EVENT = "RVClicked";
inline constexpr const char* RV_STARTED_EVENT = "RVStarted";
// The text differs from the constant's name: a finished video appears as "RVCompleted".
inline constexpr const char* RV_FINISHED_EVENT = "RVCompleted";
inline constexpr const char* RV_REWARDED_EVENT = "RVRewarded";
inline constexpr const char* RV_SKIPPED_EVENT = "RVSkipped";
inline constexpr const char* RV_FAILED_EVENT = "RVFailed";
inline constexpr const char* RV_WATCH_COUNT = "RV_Watched";
inline constexpr const char* ENTRY_POINT = "Entry_Point";
inline constexpr const char* PROMPT_REASON = "Prompt_Reason";
inline constexpr const char* RV_GAINED_REWARD_VAL = "Gained_Reward";
inline constexpr const char* RV_REWARD_DETAIL = "Reward_Detail";
inline constexpr const char* RV_FAILED_REASON = "Failed_Reason";
inline constexpr const char* RV_EVENT_TIER = "rv_event_tier";
// Sent only with the extended parameters, never as part of the plain set.
inline constexpr const char* RV_WATCHED_CURRENT_SESSION = "rv_watched_current_session";

}  // namespace KVT::Common::KVTRewardedAdEventKeys
