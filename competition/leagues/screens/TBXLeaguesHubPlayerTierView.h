#pragma once
// The hub's header: the user's tier badge, the tier name and the progress
// towards the next tier; with seasons, also the season countdown (its text
// changes once a minute) and the badge collection button.
//
// Data fields: "leagueTierLabel", "leagueTierProgressLabel", "rivalsMovedUpLabel" (Label ids),
// "tierBadge" (TBXLeaguesBadge id); those of the seasons elements, named
// flat: "seasonTimerLabel" (Label id), "unseenSeasonBadgesBadgeOptions"
// (KVTBadgeOptions id), "badgeCollectionButton" (Button id),
// "timerExpiredText", "timerTextFontSize", "timerTextFontSizeWhenTimerExpired".
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/time/DateTime.h"

namespace KVT::UI {
class KVTBadgeOptions;
}

namespace TBX::Leagues {

class TBXLeaguesBadge;

// "2d 5h 7m": each part a whole number of at least 0.
std::string FormatLeaguesRemainingTime(const KVT::System::TimeSpan& remaining);

// The seasons part of the header: the season countdown and the badge
// collection button.
struct LeaguesHubPlayerTierViewSeasonsElements {
    Engine::Handle<Engine::UI::Label> seasonTimerLabel;
    std::string timerExpiredText = "Season ended";
    float timerTextFontSize = 72.0f;
    float timerTextFontSizeWhenTimerExpired = 60.0f;
    Engine::Handle<Engine::UI::Button> badgeCollectionButton;
    // The look of a badge counting unseen season badges (read by no code here).
    Engine::Handle<KVT::UI::KVTBadgeOptions> unseenSeasonBadgesBadgeOptions;
};

class TBXLeaguesHubPlayerTierView : public Engine::Component {
public:
    static constexpr int MAX_BADGE_COUNT = 9;
    static constexpr const char* tierAndSeriesFormat = "{0}\n<size=65%>{1}</size>";

    static void DescribeFields(Engine::FieldTable<TBXLeaguesHubPlayerTierView>& t);

    void Populate();
    // The season countdown; its label is rewritten only when the minutes change.
    void DoUpdate();
    void PopulateChampionsTierTimer(bool force);
    virtual void OnSeasonsBadgeCollectionButtonClicked();
    Engine::UI::RectTransform* GetSeasonBadgeCollectionBadgeTransform() const;
    bool HasSeasonsElements() const { return seasonsElements.seasonTimerLabel.Get() != nullptr; }
    // The label writes so far (the countdown's cost).
    int labelWrites() const { return labelWrites_; }

    Engine::Handle<Engine::UI::Label> leagueTierLabel;
    Engine::Handle<TBXLeaguesBadge> tierBadge;
    Engine::Handle<Engine::UI::Label> leagueTierProgressLabel;
    // The rivals that moved up to the next tier since the hub was last left;
    // hidden when none did.
    Engine::Handle<Engine::UI::Label> rivalsMovedUpLabel;
    // Present only in the seasons header (its countdown label set).
    LeaguesHubPlayerTierViewSeasonsElements seasonsElements;
    int remainingMinutesLastTimerUpdate = -1;
    bool isInChampionsTier = false;
    int remainingMinutesLastPromotionTimerUpdate = -1;

private:
    int labelWrites_ = 0;
};

}  // namespace TBX::Leagues
