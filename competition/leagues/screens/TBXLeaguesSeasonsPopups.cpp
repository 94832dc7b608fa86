/*
 * Drives the popups around a season change: the first-time introduction, the start/end popup, the
 * earned badge and the "season completed" text. Each controller passes its data and a completion
 * to all of its layouts, and each layout writes its labels and puts one action on its button. The
 * introduction dismisses itself before it runs its completion; in the others the button runs the
 * completion directly, so closing the popup is left to the caller. The text popup can also go on
 * by itself when its clip ends. The helpers at the top tolerate missing widgets and managers.
 */
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/anim/AnimationClipField.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/interfaces/KVTToolbarButtons.h"

namespace TBX::Leagues {

namespace {

std::string MonthNameOf(std::int32_t month) {
    return KVT::Content::KVTLocalization::GetMonthName(month, true);
}

// The title of a tier; the last tier for an index past the ladder.
std::string TierTitle(const TBXLeaguesManager* leagues, std::int32_t tier) {
    // The definition holds a text key, which is looked up here; with no manager or no definition
    // the title is empty.
    if (!leagues) return {};
    auto definition = leagues->GetLeagueTier(tier);
    return definition ? LeaguesText(definition->tierTitle) : std::string();
}

// The season-end popups held the toolbar's "MoreGames" button while they showed.
void EnableMoreGamesButton() {
    // The leagues screens know only the general UI manager, while the toolbar belongs to the
    // shell's one, hence the cast. With no current manager or another kind of UI, nothing happens.
    auto* screens = TBXLeaguesUIManager::Current();
    if (auto* shell = screens ? dynamic_cast<KVT::UI::KVTUIManager*>(&screens->ui()) : nullptr)
        shell->SetToolBarButtonInteraction(KVT::UI::KVTToolbarButtons::MoreGames, true);
}

}  // namespace

// With a leagues UI manager the view leaves through the UI's own dismissal. Without one there is
// no view stack to remove it from, so its object is destroyed directly and the popup still goes
// away.
void DismissLeaguesView(KVT::UI::KVTIPresentableUIView& view, Engine::Object& object) {
    if (auto* ui = TBXLeaguesUIManager::Current()) {
        ui->ui().DismissView(&view, nullptr, {}, true, false, true);
        return;
    }
    object.GetWorld().Destroy(object);
}

// Differs from DismissLeaguesView in the fifth argument, and has no fallback: without a UI manager
// the view stays.
void DismissLeaguesViewNow(KVT::UI::KVTIPresentableUIView& view) {
    if (auto* ui = TBXLeaguesUIManager::Current())
        ui->ui().DismissView(&view, nullptr, {}, true, true, true);
}

// Clearing the listeners first means that initialising a layout again replaces the action instead
// of running two on one tap. An empty action leaves the button with no listener at all.
void SetOnlyClick(Engine::UI::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// Accepts null so that callers can pass the result of a handle's Get without checking it.
void SetLabelText(Engine::UI::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// --- First-time popup ------------------------------------------------------------------------

using FTUEElements = TBXLeaguesSeasonsFTUEElements;

void FTUEElements::DescribeFields(Engine::FieldTable<FTUEElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("popupHeaderText", &FTUEElements::popupHeaderText)
        .Field("popupSubHeaderText", &FTUEElements::popupSubHeaderText)
        .Field("popupBodyText", &FTUEElements::popupBodyText)
        .Field("closeButton", &FTUEElements::closeButton)
        .Field("closeButtonLabel", &FTUEElements::closeButtonLabel);
}

// The texts that depend on the user's tier are skipped without a manager, but the button is always
// wired, so the popup can be closed.
void FTUEElements::Init(std::function<void()> completion) {
    const auto* leagues = TheLeaguesManager();
    SetLabelText(popupHeaderText.Get(), LeaguesText("LEAGUES_SEASONS_FTUE_HEADER"));
    if (leagues) {
        const auto current = leagues->GetCurrentLeagueTier();
        SetLabelText(
            popupSubHeaderText.Get(),
            LeaguesTextFormat("LEAGUES_SEASONS_FTUE_SUBHEADER",
                              current ? LeaguesText(current->gemTierName) : std::string()));
        // In the final gem tier the body is a fixed text with no tier name in it; below that, the
        // body names the gem tier of the milestone, or an empty name when there is no milestone.
        const auto& configuration = leagues->leaguesConfiguration;
        if (configuration.IsLeaguesTierInTheFinalGemTier(
                leagues->GetHumanPlayerCurrentLeagueTier())) {
            SetLabelText(popupBodyText.Get(),
                         LeaguesText("LEAGUES_SEASONS_FTUE_GRANDMASTER_BODY_TEXT"));
        } else {
            const auto milestone = leagues->GetLeaguesMilestoneTierDefinition();
            SetLabelText(
                popupBodyText.Get(),
                LeaguesTextFormat("LEAGUES_SEASONS_FTUE_BODY",
                                  milestone ? LeaguesText(milestone->gemTierName) : std::string()));
        }
    }
    SetLabelText(closeButtonLabel.Get(), LeaguesText("OK"));
    // The sound is started before the completion, which dismisses the popup.
    SetOnlyClick(closeButton.Get(), [done = std::move(completion)] {
        PlayNamedAudio("seasonsFtuePopupDone");
        if (done) done();
    });
}

using FTUE = TBXLeaguesSeasonsFTUEController;

void FTUE::DescribeFields(Engine::FieldTable<FTUE>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup>());
}

// The buttons hold a handle, so a tap after the popup's destruction does nothing; Dismiss then
// runs the stored completion.
void FTUE::Init(std::function<void()> completion) {
    onCompletion = std::move(completion);
    Engine::Handle<FTUE> self(this);
    ForEachLayout([self](FTUEElements& e) {
        e.Init([self] {
            if (auto* popup = self.Get()) popup->Dismiss();
        });
    });
}

// The completion is moved to a local and the member cleared before the popup is dismissed. A
// second or nested Dismiss therefore finds nothing to run, and the last line touches no member, so
// it works even if the dismissal destroyed the popup. The explicit null matters because a
// moved-from function is not guaranteed to be empty.
void FTUE::Dismiss() {
    auto done = std::move(onCompletion);
    onCompletion = nullptr;
    DismissPopup();
    if (done) done();
}

void FTUE::ViewWillBeShown() {
    PlayNamedAudio("seasonsFtuePopupAppear");
}

// --- Start/end popup ---------------------------------------------------------------------------

using StartEndElement = TBXLeaguesSeasonsStartEndElement;

void StartEndElement::DescribeFields(Engine::FieldTable<StartEndElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("headerLabel", &StartEndElement::headerLabel)
        .Field("badge", &StartEndElement::badge)
        .Field("titleText", &StartEndElement::titleText)
        .Field("bodyText", &StartEndElement::bodyText)
        .Field("closeButton", &StartEndElement::closeButton)
        .Field("closeButtonLabel", &StartEndElement::closeButtonLabel)
        .Field("playButton", &StartEndElement::playButton)
        .Field("playButtonLabel", &StartEndElement::playButtonLabel);
}

void StartEndElement::Init(const TBXLeaguesSeasonsMonthArchive& month,
                           std::function<void()> completion) {
    const auto* leagues = TheLeaguesManager();
    const std::string monthName = MonthNameOf(static_cast<std::int32_t>(month.month));
    SetLabelText(headerLabel.Get(), LeaguesTextFormat("SEASONS_START_END_HEADER", monthName));
    SetLabelText(titleText.Get(), LeaguesTextFormat("SEASONS_START_END_TITLE", monthName));
    // The first line names the tier reached in the archived month, the second the user's tier now.
    // If the month ended in tier 7 and the user now stands in tier 4, the lines show the titles of
    // 7 and 4. The badge below comes from the archived month as well.
    SetLabelText(
        bodyText.Get(),
        LeaguesTextFormat("SEASONS_START_END_BODY_01", TierTitle(leagues, month.tierReached)) +
            "\n" +
            LeaguesTextFormat("SEASONS_START_END_BODY_02",
                              leagues
                                  ? TierTitle(leagues, leagues->GetHumanPlayerCurrentLeagueTier())
                                  : std::string()));
    if (auto* b = badge.Get()) b->SetUpLeagueBadgeIconForMonth(leagues, &month);
    SetLabelText(playButtonLabel.Get(), LeaguesText("LETS_GO"));
    // The close button is hidden, which leaves the play button as this layout's only button with
    // an action.
    if (auto* close = closeButton.Get()) close->GetObject().SetActive(false);
    SetOnlyClick(playButton.Get(), [done = std::move(completion)] {
        PlayNamedAudio("seasonsEndPopupDone");
        if (done) done();
    });
}

using StartEnd = TBXLeaguesSeasonsStartEndController;

void StartEnd::DescribeFields(Engine::FieldTable<StartEnd>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup>());
}

// Every layout's button gets its own copy of the completion, and nothing here limits it to one
// run: two taps before the popup closes call it twice.
void StartEnd::InitSeasonsStartEndInfo(const TBXLeaguesSeasonsMonthArchive& month,
                                       std::function<void()> completion) {
    ForEachLayout([&month, &completion](StartEndElement& e) { e.Init(month, completion); });
}

// The badge of the layout on screen, not of the first layout; null when no layout is displayed or
// its badge is missing. Check the result on each use.
TBXLeaguesBadge* StartEnd::GetCurrentBadgeObject() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->badge.Get() : nullptr;
}

void StartEnd::ViewWillBeShown() {
    PlayNamedAudio("seasonsEndPopupAppear");
}

// Tied to the dismissal and not to the play button, so the toolbar button comes back even when the
// popup is closed some other way.
void StartEnd::ViewWillBeDismissed() {
    EnableMoreGamesButton();
}

// --- Badge-earned popup --------------------------------------------------------------------------

using BadgeElement = TBXLeaguesSeasonsSummaryBadgeElement;

void BadgeElement::DescribeFields(Engine::FieldTable<BadgeElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("badge", &BadgeElement::badge)
        .Field("leaguesTierText", &BadgeElement::leaguesTierText)
        .Field("nextButton", &BadgeElement::nextButton)
        .Field("nextButtonLabel", &BadgeElement::nextButtonLabel);
}

// Both the badge and the title come from the archived month, so they show what was earned then,
// even if the user's tier has changed since.
void BadgeElement::Init(const TBXLeaguesSeasonsMonthArchive& month,
                        std::function<void()> completion) {
    const auto* leagues = TheLeaguesManager();
    if (auto* b = badge.Get()) b->SetUpLeagueBadgeIconForMonth(leagues, &month);
    SetLabelText(nextButtonLabel.Get(), LeaguesText("LETS_GO"));
    SetLabelText(leaguesTierText.Get(), TierTitle(leagues, month.tierReached));
    SetOnlyClick(nextButton.Get(), [done = std::move(completion)] {
        PlayNamedAudio("seasonsEndPopupDone");
        if (done) done();
    });
}

using BadgeEarned = TBXLeaguesSummaryBadgeController;

void BadgeEarned::DescribeFields(Engine::FieldTable<BadgeEarned>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup>());
}

void BadgeEarned::InitSeasonsBadgeEarnedInfo(const TBXLeaguesSeasonsMonthArchive& month,
                                             std::function<void()> completion) {
    ForEachLayout([&month, &completion](BadgeElement& e) { e.Init(month, completion); });
}

TBXLeaguesBadge* BadgeEarned::GetCurrentBadgeObject() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->badge.Get() : nullptr;
}

void BadgeEarned::ViewWillBeShown() {
    PlayNamedAudio("seasonsEndPopupAppear");
}

// Gives the toolbar button back on dismissal, just as the start/end popup does.
void BadgeEarned::ViewWillBeDismissed() {
    EnableMoreGamesButton();
}

// --- "Season completed" text
// ------------------------------------------------------------------------

using TextElement = TBXLeaguesSeasonsSummaryTextAnimationElement;

void TextElement::DescribeFields(Engine::FieldTable<TextElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("backgroundButton", &TextElement::backgroundButton)
        .Field("popupText", &TextElement::popupText)
        .Field("monthCompletedAnimation", &TextElement::monthCompletedAnimation);
}

// A running timer would otherwise outlive the element and could still call the completion later.
TextElement::~TBXLeaguesSeasonsSummaryTextAnimationElement() {
    EndAutoClose();
}

void TextElement::Init(KVT::System::DateTime completedSeason, std::function<void()> completion) {
    SetLabelText(popupText.Get(), LeaguesTextFormat("LEAGUES_SEASONS_SUMMARY_MONTH_COMPLETED",
                                                    MonthNameOf(completedSeason.Month())));
    Engine::Handle<TextElement> self(this);
    // The completion may destroy this element, so afterwards the element is reached only through
    // its handle; if it still exists, its timer is stopped.
    SetOnlyClick(backgroundButton.Get(), [self, done = std::move(completion)] {
        if (done) done();
        if (auto* e = self.Get()) e->EndAutoClose();
    });
}

// The tweener serves purely as a timer: its step function is empty, and its completion goes on
// once the clip's length has passed. A 2.5 second clip closes after 2.5 seconds; without a clip
// the length is 0. A timer from an earlier call is ended first, so at most one is pending per
// element.
void TextElement::SetupAutoClosePopupTween(std::function<void()> completion) {
    EndAutoClose();
    const float length = monthCompletedAnimation ? monthCompletedAnimation->Length() : 0.0f;
    autoClosePopupTweener = std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, length, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        std::move(completion));
    autoClosePopupTweener->Start();
}

// The member is emptied before the tweener is removed, so a nested call finds nothing to end. A
// completed tweener is merely released. Calling this with no timer, or twice, is harmless.
void TextElement::EndAutoClose() {
    if (auto tweener = std::move(autoClosePopupTweener); tweener && !tweener->tweenCompleted())
        tweener->Remove(false, false);
    autoClosePopupTweener = nullptr;
}

using TextAnimation = TBXLeaguesSeasonsSummaryTextAnimationController;

void TextAnimation::DescribeFields(Engine::FieldTable<TextAnimation>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup>());
}

void TextAnimation::InitSeasonCompletedTextAnimation(KVT::System::DateTime completedSeason,
                                                     std::function<void()> completion) {
    // Whichever ends first, the tap or the clip, goes on; the other does nothing.
    auto once = std::make_shared<std::function<void()>>(std::move(completion));
    // All layouts' buttons and the timer share the one stored completion. It is taken out before
    // it is called, so a second trigger, even one from inside the completion, finds it empty.
    auto fire = [once] {
        if (auto done = std::exchange(*once, nullptr)) done();
    };
    ForEachLayout([&](TextElement& e) { e.Init(completedSeason, fire); });
    // Only the displayed layout gets a timer; the hidden ones react to taps alone. With no layout
    // displayed, nothing goes on by itself.
    if (auto* shown = currentlyDisplayedElement) shown->SetupAutoClosePopupTween(fire);
}

// Stops the timer when the popup is dismissed before the clip has ended, for example after a tap.
void TextAnimation::ViewWillBeDismissed() {
    if (auto* shown = currentlyDisplayedElement) shown->EndAutoClose();
}

}  // namespace TBX::Leagues
