/*
 * Fills the season summary with one archived month's tiers and points, then reveals it through a
 * chain of timed clips. The controller's Init hands the month to each layout and keeps the
 * caller's completion; once the view has been shown, only the displayed layout plays its sequence,
 * and the next button becomes usable when that ends. A screen size change skips all layouts to
 * their end state instead. The button leads to Dismiss, which closes the view and then calls the
 * completion, and the screen object is destroyed after the dismissal. Init has to run before the
 * animations, because it decides which tiles are visible and resets the delay they add up.
 */
#include "competition/leagues/screens/TBXLeaguesSeasonsSummaryController.h"

#include <algorithm>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesDimmedPopup.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/ui/RectTransform.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Leagues {

using Elements = TBXLeaguesSeasonsSummaryElements;
using Summary = TBXLeaguesSeasonsSummaryController;

namespace {

void SetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

void SetAllActive(const std::vector<Engine::Handle<Engine::Object>>& objects, bool active) {
    for (const auto& o : objects) SetActive(o, active);
}

std::string Grouped(std::int32_t value) {
    return KVT::Content::LocalizationExtensions::ToDelimitedString(value);
}

// Clips are registered with the player by name on first use, so a clip whose name is already taken
// plays the one registered earlier. A missing player or clip is skipped.
void PlayClip(Engine::Anim::ClipAnimationComponent* player, const Elements::ClipPtr& clip) {
    if (!player || !clip) return;
    auto& clips = player->Player();
    if (!clips.FindState(clip->Name())) clips.AddClip(clip);
    clips.Play(clip->Name());
}

// The clip's pose at a normalized time, then the player stopped.
void SampleAndStop(Engine::Anim::ClipAnimationComponent* player, const Elements::ClipPtr& clip,
                   float normalizedTime) {
    if (!player || !clip) return;
    auto& clips = player->Player();
    if (!clips.FindState(clip->Name())) clips.AddClip(clip);
    clips.Play(clip->Name());
    // The state can only be looked up once the clip is registered, and the time has to be set
    // before Sample, which applies the pose. Stop comes last so that the clip does not run on from
    // there.
    if (auto* state = clips.FindState(clip->Name())) state->SetNormalizedTime(normalizedTime);
    player->Sample();
    clips.Stop();
}

}  // namespace

// The strings are the keys under which the layout data supplies these members, so renaming one
// means changing the data with it.
void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("newMilestoneReachedTextObject", &Elements::newMilestoneReachedTextObject)
        .Field("popupHeaderText", &Elements::popupHeaderText)
        .Field("topDividers", &Elements::topDividers)
        .Field("bottomDividers", &Elements::bottomDividers)
        .Field("tierStartedInSummaryTileObject", &Elements::tierStartedInSummaryTileObject)
        .Field("tierStartedInBadge", &Elements::tierStartedInBadge)
        .Field("tierStartedInTierName", &Elements::tierStartedInTierName)
        .Field("tierStartedSeriesName", &Elements::tierStartedSeriesName)
        .Field("tierStartedInHeader", &Elements::tierStartedInHeader)
        .Field("tierReachedSummaryTileObject", &Elements::tierReachedSummaryTileObject)
        .Field("tierReachedBadge", &Elements::tierReachedBadge)
        .Field("tierReachedTierName", &Elements::tierReachedTierName)
        .Field("tierReachedSeriesName", &Elements::tierReachedSeriesName)
        .Field("milestoneTierSummaryTileObject", &Elements::milestoneTierSummaryTileObject)
        .Field("milestoneTierBadge", &Elements::milestoneTierBadge)
        .Field("milestoneTierName", &Elements::milestoneTierName)
        .Field("milestoneSeriesName", &Elements::milestoneSeriesName)
        .Field("leaguesPointsYouEarnedAmount", &Elements::leaguesPointsYouEarnedAmount)
        .Field("leaguesPointsAllTimeBestAmount", &Elements::leaguesPointsAllTimeBestAmount)
        .Field("lifetimeLeaguesPointsYouEarnedObject",
               &Elements::lifetimeLeaguesPointsYouEarnedObject)
        .Field("lifetimeLeaguesPointsYouEarnedAmount",
               &Elements::lifetimeLeaguesPointsYouEarnedAmount)
        .Field("lifetimeLeaguesPointsYouEarnedTitleText",
               &Elements::lifetimeLeaguesPointsYouEarnedTitleText)
        .Field("nextButton", &Elements::nextButton)
        .Field("nextButtonLabel", &Elements::nextButtonLabel)
        .Field("tierStartedInAnimationObject", &Elements::tierStartedInAnimationObject)
        .Field("tierReachedAnimationObject", &Elements::tierReachedAnimationObject)
        .Field("milestoneTierReachedAnimationObject",
               &Elements::milestoneTierReachedAnimationObject)
        .Field("leaguesPointsSlideInAnimationObject",
               &Elements::leaguesPointsSlideInAnimationObject)
        .Field("tileBumpAnimation", &Elements::tileBumpAnimation)
        .Field("tileMilestoneAnimation", &Elements::tileMilestoneAnimation)
        .Field("leaguesPointsSlideInAnimation", &Elements::leaguesPointsSlideInAnimation)
        .Field("leaguesPointsSummaryContainer", &Elements::leaguesPointsSummaryContainer)
        .Field("championTierTextOffset", &Elements::championTierTextOffset);
}

// The sequence is moved out and loses its callback before it is released, so nothing it does while
// being torn down can call back into an element already in destruction.
Elements::~TBXLeaguesSeasonsSummaryElements() {
    if (auto sequence = std::move(summaryAnimationSequence))
        sequence->onSequenceCompleted = nullptr;
}

void Elements::SetNextButtonEnabled(bool enabled) {
    if (auto* button = nextButton.Get()) button->SetInteractable(enabled);
}

// False as well when the layout has no button.
bool Elements::IsNextButtonEnabled() const {
    const auto* button = nextButton.Get();
    return button && button->Interactable();
}

// Fills one tile; badge, name and series label may each be null. Champions art needs
// championsDrawn, a series of at least 1 and a tier at or past the champions start; otherwise the
// tile falls back to the ordinary league tier. The series label depends on seriesNumber alone.
void Elements::SetTile(TBXLeaguesBadge* badge, Engine::UI::Label* name, Engine::UI::Label* series,
                       std::int32_t tier, std::int32_t seriesNumber, bool championsDrawn) {
    const auto* leagues = TheLeaguesManager();
    // A champions tier of the archive, clamped to the champions list.
    std::shared_ptr<TBXLeaguesTierDefinition> champion;
    if (leagues && championsDrawn && seriesNumber >= 1) {
        const auto& configuration = leagues->leaguesConfiguration;
        const auto& champions = configuration.championsTierDefinitions();
        // With champions starting at tier 20 and three definitions, tier 21 gives index 1, while
        // tier 24 gives 4 and is clamped to 2. A tier below 20 gives a negative index and stays an
        // ordinary tier.
        const std::int32_t index = tier - configuration.GetStartOfChampionsTiers();
        if (index >= 0 && !champions.empty())
            champion = champions[static_cast<std::size_t>(
                std::min(index, static_cast<std::int32_t>(champions.size()) - 1))];
    }
    std::shared_ptr<const TBXLeaguesTierDefinition> definition;
    if (champion) {
        if (badge)
            badge->HandleChampionIcon(*leagues, *champion, seriesNumber, seriesNumber > 1, true);
        definition = champion;
    } else {
        if (badge) badge->SetUpLeagueBadgeIcon(leagues, tier, seriesNumber, true);
        if (leagues) definition = leagues->GetLeagueTier(tier);
    }
    // Without a definition the title is empty, so the label is cleared rather than left with its
    // previous text.
    const std::string title = definition ? LeaguesText(definition->tierTitle) : std::string();
    // The first series is not numbered: series 1 shows the plain title, series 2 and up show the
    // formatted title plus the series line.
    const bool showsSeries = seriesNumber >= 2;
    if (series) {
        series->SetText(showsSeries
                            ? LeaguesTextFormat("LEAGUE_CHAMPION_TIER_PROMPT_SERIES", seriesNumber)
                            : std::string());
        series->GetObject().SetActive(showsSeries);
    }
    if (name) {
        name->SetText(showsSeries ? LeaguesTextFormat(CHAMPIONS_TIER_FORMAT, title) : title);
        if (auto* rect = Engine::UI::RectTransform::Of(name->GetObject())) {
            auto at = rect->AnchoredPosition();
            // The offset replaces y instead of being added to it, so filling the tile again does
            // not shift the name further.
            at.y = showsSeries ? championTierTextOffset : 0.0f;
            rect->SetAnchoredPosition(at);
        }
    }
}

std::int32_t Elements::GetMilestoneLeaguesTierFromMonthArchive(
    const TBXLeaguesManager& leagues, const TBXLeaguesSeasonsMonthArchive& month) {
    // The first tier of the next gem category (of the last one when there is none).
    const auto starts = leagues.leaguesConfiguration.GetGemTierStartingIndexes();
    // Covers a tier past the last start, and an empty list, which gives tier 0.
    std::int32_t milestone = starts.empty() ? 0 : starts.back();
    for (const std::int32_t start : starts) {
        // Strictly greater, so a tier that is itself a category start moves on to the next one:
        // with starts 0, 5 and 10, tier 5 gives 10, tier 3 gives 5 and tier 12 keeps the fallback
        // 10. Stopping at the first match relies on the starts being in ascending order.
        if (start > month.tierReached) {
            milestone = start;
            break;
        }
    }
    return milestone;
}

void Elements::Init(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
                    bool fromBadgeCollection, std::function<void()> completion) {
    // The element keeps its own copy because the header is built again in JumpToEnd, long after
    // the caller's reference may be gone.
    seasonMonthArchive = month.GetCopy();
    currentSeasonYear = year;
    SetOnlyClick(nextButton.Get(), std::move(completion));
    SetLabelText(nextButtonLabel.Get(), LeaguesText(fromBadgeCollection ? "OK" : "NEXT"));
    // Opened from the badge collection, the button works at once. Otherwise it stays off until the
    // sequence completes or JumpToEnd runs.
    SetNextButtonEnabled(fromBadgeCollection);

    const auto* leagues = TheLeaguesManager();
    const auto* seasons = leagues ? leagues->GetSeasonsManager() : nullptr;
    // Both tier and series must match: going from tier 20 in series 1 to tier 20 in series 2
    // counts as a change, so the reached tile is shown.
    const bool unchanged = month.championsSeriesAtStartOfSeason == month.championsSeries &&
                           month.leaguesTierAtSeasonStart == month.tierReached;
    const bool final =
        leagues && leagues->leaguesConfiguration.IsLeaguesTierInTheFinalGemTier(month.tierReached);
    // A missing seasons manager counts as no resets, which hides the milestone tile, the bottom
    // dividers and the lifetime points.
    const bool noResets = !seasons || seasons->suppressLeaguesSeasonsResets();

    SetActive(newMilestoneReachedTextObject, !unchanged && !final);
    SetActive(milestoneTierSummaryTileObject, !final && !noResets);
    SetActive(tierReachedSummaryTileObject, !unchanged);

    if (leagues) {
        const std::int32_t milestone = GetMilestoneLeaguesTierFromMonthArchive(*leagues, month);
        if (auto* badge = milestoneTierBadge.Get())
            badge->SetUpLeagueBadgeIcon(leagues, milestone, -1, true);
        const auto definition = leagues->GetLeagueTier(milestone);
        SetLabelText(milestoneTierName.Get(),
                     definition ? LeaguesText(definition->tierTitle) : std::string());
        if (auto* series = milestoneSeriesName.Get()) series->GetObject().SetActive(false);
    }
    SetTile(tierReachedBadge.Get(), tierReachedTierName.Get(), tierReachedSeriesName.Get(),
            month.tierReached, month.championsSeries, true);
    // When nothing changed the reached tile is hidden, so the started-in tile stands alone and is
    // headed as the current tier.
    SetLabelText(tierStartedInHeader.Get(),
                 LeaguesText(unchanged ? "LEAGUES_SEASONS_SUMMARY_YOUR_CURRENT_TIER"
                                       : "LEAGUES_SEASONS_SUMMARY_YOU_STARTED_IN"));
    SetTile(tierStartedInBadge.Get(), tierStartedInTierName.Get(), tierStartedSeriesName.Get(),
            unchanged ? month.tierReached : month.leaguesTierAtSeasonStart,
            unchanged ? month.championsSeries : month.championsSeriesAtStartOfSeason,
            leagues && leagues->isChampionsCapabilityEnabled());

    const bool reachedHidden = unchanged;
    const bool milestoneHidden = final || noResets;
    // A top divider needs both neighbouring tiles, so one hidden tile is enough to remove them.
    // Nothing here switches dividers back on, so Init counts on a freshly made layout.
    if (reachedHidden || milestoneHidden) SetAllActive(topDividers, false);
    if (noResets) SetAllActive(bottomDividers, false);

    // Points gained during the month, not the total: 1200 at the end against 900 at the start
    // shows 300. A total below the starting value shows 0.
    SetLabelText(leaguesPointsYouEarnedAmount.Get(),
                 Grouped(std::max(0, month.points - month.leaguesPointsAtSeasonStart)));
    // Which record is shown depends on whether resets are suppressed. Without a seasons manager
    // the label keeps the text it has.
    if (seasons)
        SetLabelText(
            leaguesPointsAllTimeBestAmount.Get(),
            Grouped(std::max(0, noResets ? seasons->highestLeaguesPointsSingleEarningsInASeason
                                         : seasons->highestLeaguesPointsEverEarnedInASeason)));
    if (leagues)
        SetLabelText(lifetimeLeaguesPointsYouEarnedAmount.Get(),
                     Grouped(leagues->GetPlayersTotalTierPoints()));
    SetLabelText(lifetimeLeaguesPointsYouEarnedTitleText.Get(),
                 LeaguesText("LEAGUES_SEASONS_SUMMARY_LIFETIME_POINTS_TITLE"));
    SetActive(lifetimeLeaguesPointsYouEarnedObject, !noResets);
    SetPopupHeaderText();
    // AddStep adds to this, so the first clip of the next sequence starts without a delay only if
    // it is zero here.
    totalDelay = 0.0f;
}

void Elements::SetPopupHeaderText() {
    if (!seasonMonthArchive) return;
    SetLabelText(popupHeaderText.Get(),
                 LeaguesTextFormat("LEAGUES_SEASONS_SUMMARY_HEADER",
                                   KVT::Content::KVTLocalization::GetMonthName(
                                       static_cast<std::int32_t>(seasonMonthArchive->month), true),
                                   currentSeasonYear));
}

// Queues one clip to start when the earlier ones have run their length. The running total is the
// delay: clips of 0.5, 0.5 and 0.8 seconds get delays 0, 0.5 and 1.0, and a fourth would get 1.8.
void Elements::AddStep(KVT::UI::KVTTweenSequenceController& sequence,
                       Engine::Anim::ClipAnimationComponent* player, const ClipPtr& clip,
                       std::function<void()> onStart) {
    // A handle rather than the raw pointer, since the player can be destroyed before the delay is
    // over.
    Engine::Handle<Engine::Anim::ClipAnimationComponent> target(player);
    sequence.AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(
        totalDelay, [target, clip, onStart = std::move(onStart)] {
            auto* p = target.Get();
            // Without a player onStart is skipped too, though the clip's length still counts in
            // the delays of later steps. A missing clip adds no time and still lets onStart run.
            if (!p) return;
            if (onStart) onStart();
            PlayClip(p, clip);
        }));
    totalDelay += clip ? clip->Length() : 0.0f;
}

// Bumps the visible tiles in order, slides in the points and finally plays the milestone clip on
// the reached tile. Hidden tiles add no step, so they leave no pause.
void Elements::PlaySummaryScreenAnimations() {
    auto sequence = std::make_unique<KVT::UI::KVTTweenSequenceController>();
    const auto shown = [](const Engine::Handle<Engine::Object>& o) {
        return o.Get() && o->IsActiveSelf();
    };
    if (shown(tierStartedInSummaryTileObject))
        AddStep(*sequence, tierStartedInAnimationObject.Get(), tileBumpAnimation);
    const bool reached = shown(tierReachedSummaryTileObject);
    if (reached) AddStep(*sequence, tierReachedAnimationObject.Get(), tileBumpAnimation);
    if (shown(milestoneTierSummaryTileObject))
        AddStep(*sequence, milestoneTierReachedAnimationObject.Get(), tileBumpAnimation);
    Engine::Handle<Engine::Object> container = leaguesPointsSummaryContainer;
    AddStep(*sequence, leaguesPointsSlideInAnimationObject.Get(), leaguesPointsSlideInAnimation,
            [container] { SetActive(container, true); });
    if (reached) AddStep(*sequence, tierReachedAnimationObject.Get(), tileMilestoneAnimation);
    Engine::Handle<Elements> self(this);
    // The handle makes a completion that arrives after the element is gone do nothing.
    sequence->onSequenceCompleted = [self](bool, bool) {
        if (auto* e = self.Get()) e->SetNextButtonEnabled(true);
    };
    // Stored before it starts, because the member keeps the sequence alive and is where JumpToEnd
    // looks for it.
    summaryAnimationSequence = std::move(sequence);
    summaryAnimationSequence->StartSequence();
}

// Puts the layout in its finished state whether or not its sequence ever ran; a layout that was
// not displayed has none to cancel.
void Elements::JumpToEnd() {
    // Cancelling comes first, so that pending steps cannot play over the poses set below.
    if (auto* sequence = summaryAnimationSequence.get(); sequence && sequence->isPlaying())
        sequence->CancelSequence(false, true, true);
    SetPopupHeaderText();
    // The reached tile rests on the first frame of its milestone clip, while the points rest on
    // the last frame of their slide.
    SampleAndStop(tierReachedAnimationObject.Get(), tileMilestoneAnimation, 0.0f);
    SampleAndStop(leaguesPointsSlideInAnimationObject.Get(), leaguesPointsSlideInAnimation, 1.0f);
    SetActive(leaguesPointsSummaryContainer, true);
    SetNextButtonEnabled(true);
}

void Summary::DescribeFields(Engine::FieldTable<Summary>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<Elements>>());
}

// Sets up all layouts, not just the displayed one, since a size change can bring up another. The
// log entry records whether the screen came from the badge collection and is skipped without an
// analytics manager.
void Summary::Init(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
                   bool fromBadgeCollection, std::function<void()> completion) {
    onCompletion = std::move(completion);
    Engine::Handle<Summary> self(this);
    ForEachLayout([&](Elements& e) {
        // Clicks go through a handle, so one that arrives after the controller is destroyed is
        // ignored.
        e.Init(month, year, fromBadgeCollection, [self] {
            if (auto* s = self.Get()) s->Dismiss();
        });
    });
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{
            {"parameter_seasons_summary_entry_point",
             fromBadgeCollection ? "SeasonBadgeTab" : "SeasonSummaryPopup"}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "SeasonSummaryView",
                            &parameters);
    }
}

// The completion is taken out and cleared first, so a second call cannot run it again. Held in a
// local, it can still be called last even if dismissing the view ends this object, as no member is
// touched afterwards.
void Summary::Dismiss() {
    auto done = std::move(onCompletion);
    onCompletion = nullptr;
    DismissLeaguesView(*this, GetObject());
    if (done) done();
}

void Summary::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    // Only the layout displayed when the view was shown has played its clips, so another one
    // coming up now would otherwise lack its points and a usable button.
    ForEachLayout([](Elements& e) { e.JumpToEnd(); });
}

void Summary::ViewWillBeShown() {
    PlayNamedAudio("seasonsSummaryPopupAppear");
}

// Starts once the view is fully shown, and does nothing when no layout is displayed.
void Summary::ViewWasShown() {
    if (auto* shown = currentlyDisplayedElement) shown->PlaySummaryScreenAnimations();
}

void Summary::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

}  // namespace TBX::Leagues
