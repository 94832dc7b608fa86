#include "competition/leagues/screens/TBXLeaguesHubPlayerTierView.h"

#include <algorithm>
#include <cmath>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "foundations/time/KVTDateTime.h"

namespace TBX::Leagues {

using Header = TBXLeaguesHubPlayerTierView;

std::string FormatLeaguesRemainingTime(const KVT::System::TimeSpan& remaining) {
    const int days = std::max(0, remaining.Days());
    const int hours = std::max(0, remaining.Hours());
    const int minutes = std::max(0, remaining.Minutes());
    return std::to_string(days) + "d " + std::to_string(hours) + "h " + std::to_string(minutes) +
           "m";
}

void Header::DescribeFields(Engine::FieldTable<Header>& t) {
    t.Field("leagueTierLabel", &Header::leagueTierLabel)
        .Field("tierBadge", &Header::tierBadge)
        .Field("leagueTierProgressLabel", &Header::leagueTierProgressLabel)
        .Field("seasonTimerLabel", &Header::seasonTimerLabel)
        .Field("timerExpiredText", &Header::timerExpiredText)
        .Field("timerTextFontSize", &Header::timerTextFontSize)
        .Field("timerTextFontSizeWhenTimerExpired", &Header::timerTextFontSizeWhenTimerExpired)
        .Field("badgeCollectionButton", &Header::badgeCollectionButton);
}

void Header::Populate() {
    auto* leagues = TheLeaguesManager();
    if (!leagues) return;
    isInChampionsTier = leagues->IsInChampionsTier();
    if (auto* badge = tierBadge.Get())
        badge->SetUpLeagueBadgeIcon(leagues, leagues->GetHumanPlayerCurrentLeagueTier(),
                                    leagues->GetChampionsSeries(), true);
    if (auto* label = leagueTierLabel.Get()) label->SetText(leagues->GetCurrentLeagueTierName());
    if (auto* progress = leagueTierProgressLabel.Get(); progress && !isInChampionsTier)
        progress->SetText(leagues->GetProgressForNextTierFormattedText());
    if (auto* button = badgeCollectionButton.Get()) {
        button->onClick.RemoveAllListeners();
        Engine::Handle<Header> self(this);
        button->onClick.AddListener([self] {
            if (auto* header = self.Get()) header->OnSeasonsBadgeCollectionButtonClicked();
        });
    }
    auto* ui = TBXLeaguesUIManager::Current();
    const bool suppressed = !ui || !ui->currentSeasonEndsDate;
    if (auto* timer = seasonTimerLabel.Get())
        timer->GetObject().SetActive(!suppressed && !isInChampionsTier);
    remainingMinutesLastTimerUpdate = -1;
}

void Header::DoUpdate() {
    auto* ui = TBXLeaguesUIManager::Current();
    auto* timer = seasonTimerLabel.Get();
    if (ui && ui->currentSeasonEndsDate && timer) {
        const auto remaining = ui->currentSeasonEndsDate() - KVT::Common::KVTDateTime::Now();
        const int minutes = remaining.Minutes();
        if (minutes == remainingMinutesLastTimerUpdate) return;
        if (remaining.TotalMinutes() < 0) {
            timer->SetText(timerExpiredText);
            timer->SetFontSize(timerTextFontSizeWhenTimerExpired);
        } else {
            timer->SetText(FormatLeaguesRemainingTime(remaining));
            timer->SetFontSize(timerTextFontSize);
        }
        ++labelWrites_;
        remainingMinutesLastTimerUpdate = minutes;
        return;
    }
    PopulateChampionsTierTimer(false);
}

void Header::PopulateChampionsTierTimer(bool /*force*/) {
    // Without a champions manager (this game) there is no champions countdown.
}

void Header::OnSeasonsBadgeCollectionButtonClicked() {
    if (auto* ui = TBXLeaguesUIManager::Current()) ui->ShowSeasonsBadgeCollectionUI(0, false);
}

Engine::UI::RectTransform* Header::GetSeasonBadgeCollectionBadgeTransform() const {
    const auto* badge = tierBadge.Get();
    return badge ? Engine::UI::RectTransform::Of(badge->GetObject()) : nullptr;
}

}  // namespace TBX::Leagues
