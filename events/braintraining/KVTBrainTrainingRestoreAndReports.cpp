// The brain-training restore link and player data: past weeks recreated as
// archives for customer support, and the analytics entries of the active
// event.
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "events/framework/KVTWeeklyEventSupport.h"
#include "meta/minigames/KVTMiniGameBase.h"

namespace KVT::Events::BrainTraining {

// Returns false when the parameters hold no usable week count or there is no archive collection to
// write to. Once the loop has been reached the answer is true, even if no week produced an
// archive.
bool KVTBrainTrainingEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    const auto weeks = WeeklyEventSupport::ParseRestoreWeeks(parameters, MULTI_RESTORE_KEY);
    if (!weeks) return false;
    auto* archives = brainTrainingEventArchiveCollection();
    if (archives == nullptr) return false;
    const std::int32_t days = GetDefaultEventDurationInDays();
    // Stepping back the event length plus a week keeps the newest restored event in the past. With
    // 7 days the search begins 14 days back, so a refresh found within the next week starts at
    // least 7 days ago and has already ended.
    const System::DateTime base =
        GetNextRefreshDate(latestDateTimeEver.AddDays(-(days + NUM_DAYS_IN_WEEK)));
    const auto* miniGame = GetMiniGame();
    const std::int32_t perGame = miniGame ? miniGame->GetMaxPointsPerMiniGame() : 0;
    // Weeks before the feature existed end the loop, so a huge count stays bounded.
    for (std::int32_t i = 0; i < *weeks; ++i) {
        // Week 0 is the newest and i = 3 starts 21 days before base. Starts only get earlier, so
        // the first one before the feature's introduction can end the loop.
        const System::DateTime start = base.AddDays(-NUM_DAYS_IN_WEEK * i);
        if (start < dateFeatureIntroduced()) break;
        auto d = GetEventDefinitionByDate(start.AddDays(GetOffsetDaysToStartOfWeek()));
        // A week without a definition is skipped but still counts, so fewer archives than
        // requested may result.
        if (!d) continue;
        auto e = MakeEvent(std::move(d), start, days);
        // The progress and the badge tier must be set before CreateEventArchive, which builds the
        // archive from this event.
        e->SetEventProgress(e->GetNumberOfLevelsInEvent());
        e->rewardsStatus()->highestCompletedBadgeTier = Instance::MAX_TIER;
        auto archive = CreateEventArchive(*e);
        // With 60 points needed and 20 per game, 3 games are recorded. The check on perGame avoids
        // dividing by zero when there is no mini game.
        archive->SetMiniGamesCompleted(perGame > 0 ? e->GetTotalMiniGamePointsNeeded() / perGame
                                                   : 0);
        archives->AddOrUpdateEventArchive(std::move(archive));
    }
    return true;
}

// Adds nothing without an active event.
void KVTBrainTrainingEventsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    auto a = activeEvent();
    if (!a) return;
    if (IsMiniGameActive() || IsPlayingEventDeal()) {
        const std::string week = "Week " + std::to_string(GetCurrentWeekIndex());
        // These four entries yield to values already present in data, while the entries further
        // down overwrite theirs.
        for (const auto& [key, value] :
             {std::pair<const char*, std::string>{"parameter_current_event", "BrainTrainingEvent"},
              {"parameter_current_event_type", "BrainTrainingEvent"},
              {"parameter_current_event_week", week},
              {"parameter_shuffle", "BrainTrainingEvent"}})
            if (!data.contains(key)) data[key] = value;
    }
    const auto* archives = brainTrainingEventArchiveCollection();
    data["parameter_brain_training_event_card_point_earned"] = a->GetTotalCardGamePointsEarned();
    data["parameter_brain_training_event_mini_game_point_earned"] =
        a->GetTotalMiniGamePointsEarned();
    data["parameter_brain_training_event_card_point_needed"] = a->GetTotalCardGamePointsNeeded();
    data["parameter_brain_training_event_mini_game_point_needed"] =
        a->GetTotalMiniGamePointsNeeded();
    data["parameter_brain_training_event_badge_tier"] =
        static_cast<std::int32_t>(a->rewardsStatus()->highestCompletedBadgeTier);
    data["parameter_brain_training_event_start_day_of_week"] =
        static_cast<std::int32_t>(a->GetEventStartTime().DayOfWeek());
    data["parameter_brain_training_event_num_of_days"] =
        static_cast<std::int32_t>(a->GetEventDuration().TotalDays());
    data["stat_total_brain_training_events_completed"] =
        archives ? archives->GetTotalNumCompletedEvents() : 0;
    // The trailing space is the key the reports read.
    data["stat_brain_training_badges "] = GetNumRewardsEarned();
    data["stat_total_brain_training_event_deals_completed"] = GetNumMiniGamesCompleted();
}

}  // namespace KVT::Events::BrainTraining
