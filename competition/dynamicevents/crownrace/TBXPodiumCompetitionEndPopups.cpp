/*
 * Fills the win and loss popups at the end of a race and handles their dismissal. A controller's
 * Init reads the server time once, lets a pure text function choose between finished text and a
 * live countdown, and pushes the result, the button action and the pictures into each instanced
 * layout. Init therefore has to run once the layouts exist, since a layout added later would get
 * none of this. Elements skip widgets whose handles resolve to nothing, so a layout may leave some
 * out.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEndPopups.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionTrophySprites.h"

#include <algorithm>
#include <cmath>

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventInstance.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipant.h"
#include "content/localization/LocString.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using LocTBX = KVT::Content::LocKey::TBX;
using KVT::System::DateTime;

namespace {

std::string Text(LocTBX key) {
    return KVT::Content::LocString(key).Get();
}

// Floor rather than a plain cast matters for past dates: half an hour ago is about -0.02 days and
// gives -1, where truncation would give 0 and look like a date still to come today.
std::int64_t WholeDays(DateTime now, DateTime date) {
    return static_cast<std::int64_t>(std::floor((date - now).TotalDays()));
}

std::string DaysText(std::int64_t days) {
    return days == 1 ? Text(LocTBX::SINGLE_DAY)
                     : KVT::Common::Format(Text(LocTBX::PLURAL_DAYS), days);
}

}  // namespace

// An expiration 2 days and 5 hours away gives the text for 2 days. Under one day, or already past,
// the default result comes back: kind Countdown with empty text, which tells Init to start the
// timer.
TBXPodiumCompetitionEndBodyText WinBodyText(DateTime now, DateTime expiration) {
    const std::int64_t days = WholeDays(now, expiration);
    if (days < 1) return {};
    return {TBXPodiumCompetitionEndBodyText::Kind::Days,
            KVT::Common::Format(Text(LocTBX::CTC_END_POPUP_WON_BODY_LINE_2), DaysText(days))};
}

// Negative days have to be told apart from zero: a start that has passed gives the no-data text,
// while one 5 hours ahead gives 0 and leaves the text to the countdown.
TBXPodiumCompetitionEndBodyText LossBodyText(DateTime now, DateTime nextStart) {
    const std::int64_t days = WholeDays(now, nextStart);
    if (days < 0)
        return {TBXPodiumCompetitionEndBodyText::Kind::NoData,
                Text(LocTBX::CTC_END_POPUP_LOST_BODY_LINE_2_NO_DATA)};
    if (days == 0) return {};
    return {TBXPodiumCompetitionEndBodyText::Kind::Days,
            KVT::Common::Format(Text(LocTBX::CTC_END_POPUP_LOST_BODY_LINE_2), DaysText(days))};
}

// ---------------------------------------------------------------------------------------
// Elements

void TBXPodiumCompetitionEndElementBase::DescribeBaseFields(
    Engine::FieldTable<TBXPodiumCompetitionEndElementBase> t) {
    // Each derived element's DescribeFields calls this helper, which is how the shared label and
    // button get into its table; a new element type has to do the same.
    KVT::UI::DescribeLayoutPresentationFields(t);
    t.Field("bodyLabel", &TBXPodiumCompetitionEndElementBase::bodyLabel)
        .Field("button", &TBXPodiumCompetitionEndElementBase::button);
}

void TBXPodiumCompetitionEndElementBase::SetOnButtonPressed(Action action) {
    auto* b = button.Get();
    if (!b) return;
    // Clearing first keeps a second Init from stacking actions, so one press runs only the latest
    // one. An empty action leaves a button that does nothing when pressed.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

void TBXPodiumCompetitionEndElementBase::SetBodyText(const std::string& format,
                                                     const std::vector<std::string>& args) {
    // Without arguments the text is shown untouched, so finished text from the body functions is
    // not run through the formatter a second time.
    if (auto* label = bodyLabel.Get())
        label->SetText(args.empty() ? format : KVT::Common::FormatCompositeLenient(format, args));
}

void TBXPodiumCompetitionEndElementBase::SetBodyText(DateTime date, const std::string& format) {
    if (auto* label = bodyLabel.Get())
        bodyCountdown_.TryUpdateTimerWithServerTime(*label, date, format, true);
}

void TBXPodiumCompetitionEndWinElement::DescribeFields(
    Engine::FieldTable<TBXPodiumCompetitionEndWinElement>& t) {
    DescribeBaseFields(t.As<TBXPodiumCompetitionEndElementBase>());
    t.Field("avatarRewardContainer", &TBXPodiumCompetitionEndWinElement::avatarRewardContainer)
        .Field("avatarBackgroundBanner", &TBXPodiumCompetitionEndWinElement::avatarBackgroundBanner)
        .Field("avatarIcon", &TBXPodiumCompetitionEndWinElement::avatarIcon);
}

void TBXPodiumCompetitionEndWinElement::SetAvatarReward(
    const Rewards::TBXAvatarTrophyReward& reward) {
    Engine::World& world = GetWorld();
    if (auto* container = avatarRewardContainer.Get()) {
        // The sprites live only inside this block, so the pointer handed over is valid just for
        // the length of the call.
        const TBXAvatarTrophySprites sprites = LoadTrophySprites(world, reward);
        container->SetDisplayedReward(&sprites);
    }
    if (auto* banner = avatarBackgroundBanner.Get())
        banner->SetSprite(LoadOptionalSprite(world, reward.wonEventBackgroundBanner));
}

void TBXPodiumCompetitionEndWinElement::SetAvatarIcon(const std::optional<Engine::Sprite>& sprite) {
    if (auto* icon = avatarIcon.Get()) icon->SetSprite(sprite);
}

void TBXPodiumCompetitionEndLossElement::DescribeFields(
    Engine::FieldTable<TBXPodiumCompetitionEndLossElement>& t) {
    DescribeBaseFields(t.As<TBXPodiumCompetitionEndElementBase>());
    t.Field("placementAvatarIcons", &TBXPodiumCompetitionEndLossElement::placementAvatarIcons);
}

void TBXPodiumCompetitionEndLossElement::SetPlacementAvatarIcons(
    const std::vector<std::shared_ptr<TBXPodiumCompetitionParticipant>>& participants) {
    // Stops at the shorter list: 5 participants and 3 icons fill 3 icons. Pairing is by index, so
    // a skipped participant leaves its own icon alone and does not shift the ones after it.
    const std::size_t n = std::min(participants.size(), placementAvatarIcons.size());
    for (std::size_t i = 0; i < n; ++i)
        if (auto* icon = placementAvatarIcons[i].Get(); icon && participants[i])
            if (auto sprite = participants[i]->GetAvatar()) icon->SetSprite(*sprite);
}

// ---------------------------------------------------------------------------------------
// Controllers

template <typename Element>
void TBXPodiumCompetitionEndController<Element>::ViewWasDismissed() {
    // The dimmer is cleared before the popup's own object is destroyed, because bgDim is reached
    // through this controller. Whoever showed the popup must not use it after dismissal.
    if (auto* dim = bgDim.Get()) dim->Clear(false);
    this->GetWorld().Destroy(this->GetObject());
}

template <typename Element>
bool TBXPodiumCompetitionEndController<Element>::HandleBackButtonPressed() {
    // Without a uiManager the popup stays up, yet the key press is still reported as handled. The
    // dimmer tap takes this same path.
    if (uiManager) uiManager->DismissView(this, nullptr, {}, true, true, true);
    return true;
}

// The template's dismissal methods are defined in this source file, so other sources can link
// against them only for the element types instantiated here. A controller for a new element type
// needs its own line.
template class TBXPodiumCompetitionEndController<TBXPodiumCompetitionEndWinElement>;
template class TBXPodiumCompetitionEndController<TBXPodiumCompetitionEndLossElement>;

void TBXPodiumCompetitionEndWinController::Init(TBXPodiumCompetitionEventInstance& race,
                                                std::int32_t placement,
                                                DateTime crownRewardExpirationDate,
                                                std::function<void()> onButtonPressed) {
    // Chosen once, before the loop, so that all layouts show the same text even if a day boundary
    // passes meanwhile.
    const auto body = WinBodyText(TBXDynamicEventCollectionConfiguration::CurrentServerTime(),
                                  crownRewardExpirationDate);
    for (auto* element : instancedLayouts) {
        if (body.kind == TBXPodiumCompetitionEndBodyText::Kind::Countdown)
            element->SetBodyText(crownRewardExpirationDate,
                                 Text(LocTBX::CTC_END_POPUP_WON_BODY_LINE_2));
        else
            element->SetBodyText(body.text);
    }
    SetOnButtonPressed(onButtonPressed);
    const auto* definition = race.eventDefinition();
    // The conditional mixes a stored list with a temporary one, so it yields a copy, and the
    // reference keeps that copy alive until Init returns. Without a definition the list is empty
    // and no trophy is set.
    const auto& trophies = definition
                               ? definition->topXTrophies
                               : std::vector<std::shared_ptr<Rewards::TBXAvatarTrophyReward>>{};
    // Placements count from 1 and the list from 0, so place 2 takes entry 1. Place 0 would wrap to
    // a huge index, which the placement >= 1 test stops first; place 4 with three trophies fails
    // the size test. In both cases the layouts keep the trophy art they had.
    const auto at = static_cast<std::size_t>(placement - 1);
    if (placement >= 1 && at < trophies.size() && trophies[at])
        for (auto* element : instancedLayouts) element->SetAvatarReward(*trophies[at]);
    const auto* human = race.progressArchive().GetHumanParticipant();
    // With no human participant, or one without a picture, the layout's own icon stays.
    const auto avatar = human ? human->GetAvatar() : nullptr;
    if (avatar)
        for (auto* element : instancedLayouts) element->SetAvatarIcon(*avatar);
}

void TBXPodiumCompetitionEndLossController::Init(TBXPodiumCompetitionEventInstance& race,
                                                 DateTime nextScheduledPodiumEventStartDate,
                                                 std::function<void()> onButtonPressed) {
    const auto body = LossBodyText(TBXDynamicEventCollectionConfiguration::CurrentServerTime(),
                                   nextScheduledPodiumEventStartDate);
    for (auto* element : instancedLayouts) {
        // Only the Countdown kind needs the raw format, which the timer fills in; the Days and
        // NoData kinds both arrive as finished text and take the other branch.
        if (body.kind == TBXPodiumCompetitionEndBodyText::Kind::Countdown)
            element->SetBodyText(nextScheduledPodiumEventStartDate,
                                 Text(LocTBX::CTC_END_POPUP_LOST_BODY_LINE_2));
        else
            element->SetBodyText(body.text);
    }
    // The order of this list decides which avatar lands in which icon, as the element pairs them
    // by index.
    const auto& standings = race.progressArchive().GetSortedParticipants(false);
    for (auto* element : instancedLayouts) element->SetPlacementAvatarIcons(standings);
    SetOnButtonPressed(onButtonPressed);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
