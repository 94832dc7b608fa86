/*
 * Shows a podium competition on its goals-screen card. Init ties the card to its event and its
 * button, Populate then reads the state that Init stored to choose the visible objects and fill
 * the texts, and DoUpdate keeps the visible timer running. A card may have no event, so the parts
 * that depend on one test for it first, and a press without a race does nothing.
 */
#include "competition/dynamicevents/crownrace/TBXDynamicEventPodiumEventUICard.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventInstance.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTierDefinition.h"
#include "content/localization/LocString.h"
#include "content/localization/TextByKeyName.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/util/KVTTextFormat.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using Card = TBXDynamicEventPodiumEventUICard;
using Config = TBXDynamicEventCollectionConfiguration;

void Card::DescribeFields(Engine::FieldTable<Card>& t) {
    // These names are what template data refers to, so a changed string cuts a field off from its
    // data.
    t.Field("belowCardDividerImage", &Card::belowCardDividerImage)
        .Field("timerLabel", &Card::timerLabel)
        .Field("currentProgressLabel", &Card::currentProgressLabel)
        .Field("activeStateObjects", &Card::activeStateObjects)
        .Field("button", &Card::button)
        .Field("placementLabel", &Card::placementLabel)
        .Field("finishedStateObjects", &Card::finishedStateObjects)
        .Field("upcomingStateObjects", &Card::upcomingStateObjects)
        .Field("upcomingTimerLabel", &Card::upcomingTimerLabel)
        .Field("lockedStateObjects", &Card::lockedStateObjects)
        .Field("lockedLeagueBadge", &Card::lockedLeagueBadge)
        .Field("lockedLeagueName", &Card::lockedLeagueName);
}

void Card::Init(TBXDynamicEventDefinitionBase* argEventDefinition,
                std::shared_ptr<TBXIDynamicEventInstance> argEventInstance, std::string argState) {
    TBXSpecialGoalsEventUICard::Init(argEventDefinition, argEventInstance, std::move(argState));
    // Empty when there is no event or it is of another kind; the press and the placement text are
    // then skipped.
    optionalPodiumEventInstance =
        std::dynamic_pointer_cast<TBXPodiumCompetitionEventInstance>(argEventInstance);
    if (auto* b = button.Get()) {
        // Init can run again on the same card, and without this a press would call the handler
        // once for each run.
        b->onClick.RemoveAllListeners();
        // The listener holds a handle and not the bare pointer, so a press after the card is gone
        // finds none.
        Engine::Handle<Card> self(this);
        b->onClick.AddListener([self] {
            if (auto* card = self.Get()) card->OnButtonPressed();
        });
    }
}

void Card::OnButtonPressed() {
    // The copy keeps the race alive until the method ends, even if the card is given another event
    // meanwhile.
    const auto race = optionalPodiumEventInstance;
    auto* manager = race ? race->manager() : nullptr;
    if (!manager) return;
    if (Config::HasAccessToOnlineEvents()) {
        manager->ShowEventScreen(race->eventDefinition(), race, ENTRY_SPECIAL_EVENT_TAB, nullptr,
                                 nullptr, false);
        return;
    }
    auto* ui = manager->uiManager;
    auto* world = manager->GetViewsWorld();
    auto* box = ui && world ? KVT::UI::CreateMessageBox(*ui, *world) : nullptr;
    if (!box) return;
    using LocKVT = KVT::Content::LocKey::KVT;
    box->SetTitle(KVT::Content::LocString(LocKVT::NO_INTERNET_TITLE).Get())
        .SetMainText(KVT::Content::LocString(LocKVT::NO_INTERNET_ERROR_MESSAGE).Get())
        .SetButton1(KVT::Content::LocString(LocKVT::OK).Get(), nullptr,
                    KVT::UI::KVTMessageBoxController::ButtonColor::Blue);
    box->SetButton2Active(false);
    ui->ShowView(box, nullptr, {}, true, false);
}

void Card::Populate() {
    const std::string& state = cardState();
    const std::pair<const char*, std::vector<Engine::Handle<Engine::Object>>*> lists[] = {
        {CARD_STATE_ACTIVE, &activeStateObjects},
        {CARD_STATE_FINISHED, &finishedStateObjects},
        {CARD_STATE_UPCOMING, &upcomingStateObjects},
        {CARD_STATE_LOCKED, &lockedStateObjects}};
    // Hiding everything comes in a pass of its own because an object may be in several lists. With
    // one pass, an object listed for both active and finished would be shown for an active card
    // and then hidden again by the finished list.
    for (const auto& [name, objects] : lists)
        for (const auto& object : *objects)
            if (auto* o = object.Get()) o->SetActive(false);
    // An unknown state matches no list, so all listed objects stay hidden.
    for (const auto& [name, objects] : lists)
        if (state == name)
            for (const auto& object : *objects)
                if (auto* o = object.Get()) o->SetActive(true);
    auto* definition = eventDefinition();
    // The start is asked for once here, and DoUpdate counts down to the stored date.
    if (state == CARD_STATE_UPCOMING && definition)
        if (auto* manager = definition->GetAssociatedManager())
            upcomingStartDate = manager->GetStartDateOfNextEvent(Config::CurrentServerTime());
    const std::int32_t tier = definition ? definition->minimumLeaguesTierRequirement : 0;
    const auto* leagues =
        KVT::Common::KVTSingletonBehaviour<Leagues::TBXLeaguesManager>::instance();
    if (auto* badge = lockedLeagueBadge.Get()) badge->SetUpLeagueBadgeIcon(leagues, tier, 0, true);
    if (auto* name = lockedLeagueName.Get())
        if (const auto tierDefinition = leagues ? leagues->GetLeagueTier(tier) : nullptr) {
            // The title is used as a text key; if no text is found for it, the title itself is
            // shown.
            const auto* text = KVT::Content::FindTextByKeyName(tierDefinition->tierTitle);
            name->SetText(text ? *text : tierDefinition->tierTitle);
        }
    const auto* human = optionalPodiumEventInstance
                            ? optionalPodiumEventInstance->progressArchive().GetHumanParticipant()
                            : nullptr;
    if (auto* placement = placementLabel.Get(); placement && human)
        placement->SetText(KVT::Common::Format(
            KVT::Content::LocString(KVT::Content::LocKey::TBX::CTC_RANK_PLACEMENT).Get(),
            human->GetCurrentRankText()));
}

void Card::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    TBXSpecialGoalsEventUICard::DoUpdate(timeVals);
    // At most one timer is updated, the upcoming one first. A label under a hidden object is not
    // active in the hierarchy, so the objects Populate switched on decide which it is.
    if (auto* upcoming = upcomingTimerLabel.Get();
        upcoming && upcoming->GetObject().IsActiveInHierarchy()) {
        timerTextUpdater.TryUpdateTimerWithServerTime(*upcoming, upcomingStartDate, "", true);
    } else if (auto* timer = timerLabel.Get(); timer && timer->GetObject().IsActiveInHierarchy()) {
        timerTextUpdater.TryUpdateTimerWithServerTime(*timer, GetExpirationDate(), "", true);
    }
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
