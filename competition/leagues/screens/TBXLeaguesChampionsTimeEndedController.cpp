/*
 * Tells the player how a champions promotion zone ended: promoted, with the tier name and
 * confetti, or not, with the placement reached. The popup passes the result to each layout's
 * element, which fills its own texts, badge and rows of promoted bots. Tier and series are read
 * from the leagues manager and not passed in, so the manager must already hold the new tier when
 * Init runs. The next button leads back to the popup, which dismisses itself.
 */
#include "competition/leagues/screens/TBXLeaguesChampionsTimeEndedController.h"

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::Leagues {

using Row = TBXLeaguesChampionsPromotionLineItemView;
using Element = TBXLeaguesChampionsPromotionElement;
using Popup = TBXLeaguesChampionsTimeEndedController;

void Row::DescribeFields(Engine::FieldTable<Row>& t) {
    t.Field("avatarImage", &Row::avatarImage).Field("avatarName", &Row::avatarName);
}

// Keeps the participant even when it has no definition, but then leaves picture and name as they
// were. A definition without a sprite changes the name alone.
void Row::Populate(std::shared_ptr<TBXLeaguesParticipantData> participant) {
    currentParticipant = std::move(participant);
    // The conditional makes a temporary, which the const reference keeps alive to the end of the
    // function.
    const auto& definition =
        currentParticipant ? currentParticipant->participantDefinition : nullptr;
    if (!definition) return;
    if (auto* image = avatarImage.Get())
        if (auto sprite = definition->GetAvatarSprite()) image->SetSprite(*sprite);
    if (auto* name = avatarName.Get()) name->SetText(definition->GetName());
}

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("headerLabel", &Element::headerLabel)
        .Field("championTierBadge", &Element::championTierBadge)
        .Field("godRaysEffectContainer", &Element::godRaysEffectContainer)
        .Field("championsPromotedGroup", &Element::championsPromotedGroup)
        .Field("championsNewTierText", &Element::championsNewTierText)
        .Field("championsTryAgainGroup", &Element::championsTryAgainGroup)
        .Field("championsSameTierDescriptiveText", &Element::championsSameTierDescriptiveText)
        .Field("championsSameTierLeagueLevelText", &Element::championsSameTierLeagueLevelText)
        .Field("confettiParticles", &Element::confettiParticles)
        .Field("nextButton", &Element::nextButton)
        .Field("nextButtonLabel", &Element::nextButtonLabel)
        .Field("promotedBotViewsParent", &Element::promotedBotViewsParent)
        .Field("promotedBotsHeaderText", &Element::promotedBotsHeaderText);
}

namespace {
// A layout may leave out labels and objects; an empty handle is passed over.
void SetLabel(const Engine::Handle<Engine::UI::Label>& handle, const std::string& text) {
    if (auto* label = handle.Get()) label->SetText(text);
}
void SetShown(const Engine::Handle<Engine::Object>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}
}  // namespace

// Fills everything for one of two outcomes. Each branch hides the other's group before showing its
// own, so the result does not depend on how the template was saved. Without the manager the badge
// is left alone and the zone counts as 0.
void Element::Init(std::int32_t playerPlacement, bool shouldPromote,
                   const Participants& promotableBots, std::function<void()> dismissAction) {
    auto* leagues = TheLeaguesManager();
    SetHeaderLabel(LeaguesText(
        shouldPromote ? "CONGRATULATIONS" : "LEAGUE_CHAMPION_PROMO_ZONE_ENDED_TRY_AGAIN_HEADER"));
    std::string tierText;
    if (leagues) {
        if (auto* badge = championTierBadge.Get())
            badge->SetUpLeagueBadgeIcon(leagues, leagues->GetHumanPlayerCurrentLeagueTier(),
                                        leagues->GetChampionsSeries(), true);
        const auto tier = leagues->GetCurrentLeagueTier();
        tierText = LeaguesText(tier ? tier->tierTitle : std::string());
        // The first series is not named: series 1 gives the tier title alone, series 3 the title,
        // a comma and the series text with 3.
        if (leagues->IsInChampionsTier() && leagues->GetChampionsSeries() > 1)
            tierText += ", " + LeaguesTextFormat("LEAGUE_CHAMPION_TIER_PROMPT_SERIES",
                                                 leagues->GetChampionsSeries());
    }
    // The zone's size from the champions tier itself.
    const auto* champions = leagues ? leagues->GetChampionsManager() : nullptr;
    const auto championTier = champions ? champions->GetCurrentChampionTier() : nullptr;
    // The header above the rows gets this number and not the count of bots given: a zone of 10
    // with 9 bots still reads 10.
    const std::int32_t zone = championTier ? championTier->numPromotingParticipants : 0;
    if (shouldPromote) {
        PlayNamedAudio("championsPromotedPopup");
        SetShown(championsTryAgainGroup, false);
        SetShown(championsPromotedGroup, true);
        SetLabel(championsNewTierText, tierText);
        SetGodraysEffectsContainerActive(true);
        SetNextButtonLabel(LeaguesText("AWESOME"));
        SetLabel(promotedBotsHeaderText,
                 LeaguesTextFormat("LEAGUE_CHAMPION_PROMO_ZONE_ENDED_SUCCESS_PLAYERS", zone));
    } else {
        PlayNamedAudio("championsNotPromotedPopup");
        SetShown(championsPromotedGroup, false);
        SetShown(championsTryAgainGroup, true);
        SetLabel(championsSameTierDescriptiveText,
                 LeaguesTextFormat("LEAGUE_CHAMPION_PROMO_ZONE_ENDED_TRY_AGAIN_LINE_1",
                                   playerPlacement));
        SetLabel(championsSameTierLeagueLevelText,
                 LeaguesTextFormat("LEAGUE_CHAMPION_PROMO_ZONE_ENDED_TRY_AGAIN_LINE_3", tierText));
        SetGodraysEffectsContainerActive(false);
        SetNextButtonLabel(LeaguesText("OK"));
        SetLabel(promotedBotsHeaderText,
                 LeaguesTextFormat("LEAGUE_CHAMPION_PROMO_ZONE_ENDED_TRY_AGAIN_PLAYERS", zone));
    }
    // Done for both outcomes, since the bots promoted are listed whether or not the player is
    // among those promoted.
    SetPromotedBotsContent(promotableBots);
    SetNextButtonCallback(std::move(dismissAction));
}

void Element::EmitCelebrationConfettiParticles() {
    if (auto* confetti = confettiParticles.Get()) confetti->Emit(CONFETTI_COUNT);
}
void Element::SetHeaderLabel(const std::string& text) {
    SetLabel(headerLabel, text);
}
void Element::SetNextButtonLabel(const std::string& text) {
    SetLabel(nextButtonLabel, text);
}
// Adds to the listeners the button already has, so a second call gives the button a second action
// and does not replace the first. An empty action is left out, as calling it would throw.
void Element::SetNextButtonCallback(std::function<void()> action) {
    if (auto* button = nextButton.Get(); button && action)
        button->onClick.AddListener(std::move(action));
}
void Element::SetGodraysEffectsContainerActive(bool active) {
    SetShown(godRaysEffectContainer, active);
}

// The rows are the ones placed under the parent, gathered afresh at each call; none are made here.
// The order in which they are collected decides which bot each row shows.
void Element::SetPromotedBotsContent(const Participants& bots) {
    auto* parent = promotedBotViewsParent.Get();
    if (!parent) return;
    std::vector<Row*> rows;
    parent->CollectInChildren(rows, true);
    promotedBotViews.clear();
    for (Row* row : rows) promotedBotViews.emplace_back(row);
    SetPromotedBots(bots);
}

void Element::SetPromotedBots(const Participants& bots) {
    if (promotedBotViews.empty()) return;
    // With 8 bots and 5 rows the log asks for 3 more and the first 5 bots are shown. The sizes are
    // unsigned, so the subtraction is right only inside this test; with fewer bots than rows it
    // would wrap to a huge number.
    if (promotedBotViews.size() < bots.size())
        KVT::Common::KVTLogger::LogError(LeaguesTextFormat(
            "Not enough views to display all bots who also promoted alongside the app user in the "
            "champions promotion popup! Please add {0} more.",
            bots.size() - promotedBotViews.size()));
    for (std::size_t i = 0; i < promotedBotViews.size(); ++i) {
        auto* row = promotedBotViews[i].Get();
        if (!row) continue;
        // Each row is hidden before it is filled, and only those with a bot come back. With 3 bots
        // and 5 rows the last two stay hidden, whatever they showed before.
        row->GetObject().SetActive(false);
        if (i < bots.size()) {
            row->Populate(bots[i]);
            row->GetObject().SetActive(true);
        }
    }
}

void Popup::DescribeFields(Engine::FieldTable<Popup>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup<Element>>());
}

// The layouts must already be made, as this fills those that exist. Every one of them is filled,
// not just the one on display, so another layout holds the same result.
void Popup::Init(std::int32_t playerPlacement, bool shouldPromote,
                 const TBXLeaguesChampionsPromotionElement::Participants& promotableBots,
                 std::function<void()> argOnCompletion) {
    onCompletion = std::move(argOnCompletion);
    Engine::Handle<Popup> self(this);
    ForEachLayout([&](Element& e) {
        // The button holds a handle, so a press after the popup is destroyed does nothing.
        e.Init(playerPlacement, shouldPromote, promotableBots, [self] {
            if (auto* popup = self.Get()) popup->Dismiss();
        });
    });
    // Confetti comes once the texts and rows are set, and only from the layout on display; with
    // none displayed it is skipped.
    if (shouldPromote)
        if (auto* shown = currentlyDisplayedElement) shown->EmitCelebrationConfettiParticles();
}

// The sound belongs to the dismissal and not to the button, whose action just calls Dismiss.
void Popup::OnDismissalStarting() {
    PlayAudio(TBXLeaguesAudioType::NewTierClosePopupSound);
}

}  // namespace TBX::Leagues
