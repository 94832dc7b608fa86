/*
 * Fills the league tier panel: badge, tier name, progress line, moved-up rivals, season countdown
 * and badge collection button. Populate reads the current league state from the leagues manager
 * and resets the cached season minute, so the next DoUpdate can redraw that countdown. DoUpdate is
 * the recurring step and writes a label only when the minutes part of the time left has changed.
 * In a champions tier with a promotion zone, the progress line becomes a second countdown with its
 * own cached minute.
 */
#include "competition/leagues/screens/TBXLeaguesHubPlayerTierView.h"

#include <algorithm>
#include <cmath>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"
#include "competition/leagues/champions/TBXLeaguesChampionsThresholdLogic.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "foundations/time/KVTDateTime.h"
#include "ui/framework/badges/KVTBadge.h"

namespace TBX::Leagues {

using Header = TBXLeaguesHubPlayerTierView;

// The day, hour and minute parts are printed without padding: 1565 minutes left gives "1d 2h 5m".
// Each part is clamped at zero, so a span that has run out never prints a minus sign.
std::string FormatLeaguesRemainingTime(const KVT::System::TimeSpan& remaining) {
    const int days = std::max(0, remaining.Days());
    const int hours = std::max(0, remaining.Hours());
    const int minutes = std::max(0, remaining.Minutes());
    return std::to_string(days) + "d " + std::to_string(hours) + "h " + std::to_string(minutes) +
           "m";
}

namespace {
// A field of the seasons elements, read under its own name.
template <typename V>
void SeasonsField(Engine::FieldTable<Header>& t, const char* name,
                  V LeaguesHubPlayerTierViewSeasonsElements::*member) {
    // These members sit inside seasonsElements, out of reach of a plain pointer to a member of the
    // view, so a getter and setter pair that captures the inner member pointer stands in for one.
    t.Property(
        name, [member](const Header& h) { return h.seasonsElements.*member; },
        [member](Header& h, V v) { h.seasonsElements.*member = std::move(v); });
}
}  // namespace

void Header::DescribeFields(Engine::FieldTable<Header>& t) {
    using S = LeaguesHubPlayerTierViewSeasonsElements;
    t.Field("leagueTierLabel", &Header::leagueTierLabel)
        .Field("tierBadge", &Header::tierBadge)
        .Field("leagueTierProgressLabel", &Header::leagueTierProgressLabel)
        .Field("rivalsMovedUpLabel", &Header::rivalsMovedUpLabel);
    SeasonsField(t, "seasonTimerLabel", &S::seasonTimerLabel);
    SeasonsField(t, "timerExpiredText", &S::timerExpiredText);
    SeasonsField(t, "timerTextFontSize", &S::timerTextFontSize);
    SeasonsField(t, "timerTextFontSizeWhenTimerExpired", &S::timerTextFontSizeWhenTimerExpired);
    SeasonsField(t, "badgeCollectionButton", &S::badgeCollectionButton);
    SeasonsField(t, "unseenSeasonBadgesBadgeOptions", &S::unseenSeasonBadgesBadgeOptions);
}

// Can be called again whenever the league state changes. Without a leagues manager it returns at
// once and leaves the panel as it was; each label, badge or button that is not bound is skipped by
// itself.
void Header::Populate() {
    auto* leagues = TheLeaguesManager();
    if (!leagues) return;
    isInChampionsTier = leagues->IsInChampionsTier();
    if (auto* badge = tierBadge.Get())
        badge->SetUpLeagueBadgeIcon(leagues, leagues->GetHumanPlayerCurrentLeagueTier(),
                                    leagues->GetChampionsSeries(), true);
    if (auto* label = leagueTierLabel.Get()) {
        std::string name = leagues->GetCurrentLeagueTierName();
        // The series is added only from the second one on: series 1 shows the bare tier name,
        // while series 3 first formats the series text with 3 and then joins it to the name.
        if (isInChampionsTier && leagues->GetChampionsSeries() > 1)
            name = LeaguesTextFormat(tierAndSeriesFormat, name,
                                     LeaguesTextFormat("LEAGUE_CHAMPION_TIER_PROMPT_SERIES",
                                                       leagues->GetChampionsSeries()));
        label->SetText(name);
    }
    if (auto* progress = leagueTierProgressLabel.Get()) {
        if (!isInChampionsTier) {
            progress->SetText(leagues->GetProgressForNextTierFormattedText());
        } else if (leagues->IsInChampionsTierWithPromotionZone()) {
            // Forced, because the cached promotion minute is not reset here; if it still matched,
            // the label would keep its previous text.
            PopulateChampionsTierTimer(true);
        } else if (const auto* threshold = leagues->GetChampionsManager()
                                               ? leagues->GetChampionsManager()->GetThresholdLogic()
                                               : nullptr) {
            progress->SetText(threshold->GetNextChampionsTierTargetScoreText());
        }
    }
    // Rivals that left the roster for the next tier are named, so that a
    // face gone from the list is explained.
    if (auto* movedUp = rivalsMovedUpLabel.Get()) {
        const std::string text = leagues->GetRivalsMovedUpText();
        movedUp->SetText(text);
        movedUp->GetObject().SetActive(!text.empty());
    }
    if (auto* button = seasonsElements.badgeCollectionButton.Get()) {
        // Cleared first so that repeated calls do not stack listeners and open the collection
        // several times per click. This also drops any listener added to the button elsewhere.
        button->onClick.RemoveAllListeners();
        // The listener holds a handle instead of a raw pointer and checks it on each click, as the
        // button may outlive this view.
        Engine::Handle<Header> self(this);
        button->onClick.AddListener([self] {
            if (auto* header = self.Get()) header->OnSeasonsBadgeCollectionButtonClicked();
        });
    }
    auto* ui = TBXLeaguesUIManager::Current();
    // currentSeasonEndsDate is a callback that may be unset; it must be tested before it is
    // called, here and in DoUpdate.
    const bool suppressed = !ui || !ui->currentSeasonEndsDate;
    if (auto* timer = seasonsElements.seasonTimerLabel.Get())
        timer->GetObject().SetActive(!suppressed && !isInChampionsTier);
    // While time is left the minutes part lies between 0 and 59, so -1 matches none of them and
    // the next DoUpdate writes the label.
    remainingMinutesLastTimerUpdate = -1;
}

void Header::DoUpdate() {
    auto* ui = TBXLeaguesUIManager::Current();
    auto* timer = seasonsElements.seasonTimerLabel.Get();
    if (ui && ui->currentSeasonEndsDate && timer) {
        const auto remaining = ui->currentSeasonEndsDate() - KVT::Common::KVTDateTime::Now();
        const int minutes = remaining.Minutes();
        // Minutes() is the part within the hour, not the total. Going from 2h 5m to 2h 4m redraws;
        // further updates within the same minute stop here.
        if (minutes == remainingMinutesLastTimerUpdate) return;
        if (remaining.TotalMinutes() < 0) {
            timer->SetText(seasonsElements.timerExpiredText);
            timer->SetFontSize(seasonsElements.timerTextFontSizeWhenTimerExpired);
        } else {
            timer->SetText(FormatLeaguesRemainingTime(remaining));
            // Both branches set the font size, so a label that showed the expired text gets its
            // normal size back once a later end date applies.
            timer->SetFontSize(seasonsElements.timerTextFontSize);
        }
        ++labelWrites_;
        remainingMinutesLastTimerUpdate = minutes;
        return;
    }
    // Reached when there is no season end date or no timer label to write to.
    PopulateChampionsTierTimer(false);
}

// Writes the promotion countdown into the progress label. It does nothing unless the champions
// manager, the label, the promotion zone and its logic are all present. With force it writes even
// when the minute is unchanged.
void Header::PopulateChampionsTierTimer(bool force) {
    auto* leagues = TheLeaguesManager();
    auto* champions = leagues ? leagues->GetChampionsManager() : nullptr;
    auto* progress = leagueTierProgressLabel.Get();
    if (!champions || !progress || !leagues->IsInChampionsTierWithPromotionZone()) return;
    auto* zone = champions->GetPromotionZoneLogic();
    if (!zone) return;
    const KVT::System::TimeSpan left = zone->GetPromotionTimeLeft();
    const int minutes = left.Minutes();
    if (minutes == remainingMinutesLastPromotionTimerUpdate && !force) return;
    remainingMinutesLastPromotionTimerUpdate = minutes;
    if (left.TotalMinutes() > 0) {
        const auto tier = champions->GetCurrentChampionTier();
        const std::string remaining = std::to_string(std::max(0, left.Days())) + "d " +
                                      std::to_string(std::max(0, left.Hours())) + "h " +
                                      std::to_string(std::max(0, minutes)) + "m";
        // With 5 promoting participants and 2 days and 7 minutes left, the text receives 5 and "2d
        // 0h 7m". If there is no current champion tier, the count is 0.
        progress->SetText(LeaguesTextFormat("LEAGUE_CHAMPION_TIER_TIMER",
                                            tier ? tier->numPromotingParticipants : 0, remaining));
    } else {
        progress->SetText(LeaguesText("LEAGUE_CHAMPION_TIER_PROMPT_TIME_UP_NOTIFICATION"));
    }
}

void Header::OnSeasonsBadgeCollectionButtonClicked() {
    if (auto* ui = TBXLeaguesUIManager::Current()) ui->ShowSeasonsBadgeCollectionUI(0, false);
}

// Returns null when no tier badge is bound, so callers must check the result.
Engine::UI::RectTransform* Header::GetSeasonBadgeCollectionBadgeTransform() const {
    const auto* badge = tierBadge.Get();
    return badge ? Engine::UI::RectTransform::Of(badge->GetObject()) : nullptr;
}

}  // namespace TBX::Leagues
