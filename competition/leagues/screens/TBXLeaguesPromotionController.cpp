/*
 * Fills each layout of the promotion popup from the leagues manager's current state and wires its
 * button to the popup's dismissal. The controller's Init stores the continuation, initialises the
 * layouts and then bursts confetti in the displayed one. A tap leads through Dismiss to
 * OnDismissalStarting, which logs the click and plays the closing sound. The tier is read during
 * Init, so the manager must already hold the new tier by then.
 */
#include "competition/leagues/screens/TBXLeaguesPromotionController.h"

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Leagues {

using Element = TBXLeaguesPromotionElement;
using Popup = TBXLeaguesPromotionController;

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("headerLabel", &Element::headerLabel)
        .Field("tierBadge", &Element::tierBadge)
        .Field("leagueInfoLabel", &Element::leagueInfoLabel)
        .Field("optionalLeagueDescriptionLabel", &Element::optionalLeagueDescriptionLabel)
        .Field("confettiParticles", &Element::confettiParticles)
        .Field("nextButton", &Element::nextButton)
        .Field("nextButtonLabel", &Element::nextButtonLabel);
}

// Without a leagues manager the header and the button are still set up, so the popup can be
// closed; the badge and the title keep what they had.
void Element::Init(std::function<void()> dismissAction) {
    auto* leagues = TheLeaguesManager();
    SetHeaderLabel(LeaguesText("CONGRATULATIONS"));
    if (leagues) {
        if (auto* badge = tierBadge.Get())
            badge->SetUpLeagueBadgeIcon(leagues, leagues->GetHumanPlayerCurrentLeagueTier(),
                                        leagues->GetChampionsSeries(), true);
        std::string title = leagues->GetCurrentLeagueTierName();
        // The series is added only from the second one on: in series 1 the title is the bare tier
        // name, in series 3 it is the name, a comma and the series text formatted with 3.
        if (leagues->IsInChampionsTier() && leagues->GetChampionsSeries() > 1)
            title += ", " + LeaguesTextFormat("LEAGUE_CHAMPION_TIER_PROMPT_SERIES",
                                              leagues->GetChampionsSeries());
        SetLeagueInfoLabel(title);
    }
    // The text stays empty when points allocation is unsupported or there is no manager, and an
    // empty text hides the whole label object, so no blank label stays active in the layout.
    if (auto* description = optionalLeagueDescriptionLabel.Get()) {
        std::string text;
        if (leagues && leagues->IsPointsAllocationSupported())
            text = leagues->pointsAllocationManager->GetOptionalLeaguesPointsPromotionText(
                leagues->GetHumanPlayerCurrentLeagueTier());
        description->GetObject().SetActive(!text.empty());
        description->SetText(text);
    }
    SetNextButtonLabel(LeaguesText("AWESOME"));
    SetNextButtonCallback(std::move(dismissAction));
}

void Element::SetHeaderLabel(const std::string& text) {
    if (auto* label = headerLabel.Get()) label->SetText(text);
}
void Element::SetLeagueInfoLabel(const std::string& text) {
    if (auto* label = leagueInfoLabel.Get()) label->SetText(text);
}
void Element::SetNextButtonLabel(const std::string& text) {
    if (auto* label = nextButtonLabel.Get()) label->SetText(text);
}
// The action is added to the button's existing listeners rather than replacing them; an empty
// action adds nothing.
void Element::SetNextButtonCallback(std::function<void()> action) {
    if (auto* button = nextButton.Get(); button && action)
        button->onClick.AddListener(std::move(action));
}

void Popup::DescribeFields(Engine::FieldTable<Popup>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup<Element>>());
}

// Each button captures a handle to the popup instead of a raw pointer, so a tap that arrives after
// the popup is gone resolves to null and does nothing.
void Popup::Init(std::function<void()> argOnCompletion) {
    onCompletion = std::move(argOnCompletion);
    Engine::Handle<Popup> self(this);
    ForEachLayout([self](Element& e) {
        e.Init([self] {
            if (auto* popup = self.Get()) popup->Dismiss();
        });
    });
    // Only the displayed layout emits; the other layouts were filled above too, but their
    // particles would not be seen. Nothing is emitted while no layout is displayed.
    if (auto* shown = currentlyDisplayedElement)
        if (auto* confetti = shown->confettiParticles.Get()) confetti->Emit(CONFETTI_COUNT);
}

// The analytics manager is optional: without one the event is dropped and the sound still plays.
void Popup::OnDismissalStarting() {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "LeaguesLevelUpClick",
                            nullptr);
    PlayAudio(TBXLeaguesAudioType::NewTierClosePopupSound);
}

}  // namespace TBX::Leagues
