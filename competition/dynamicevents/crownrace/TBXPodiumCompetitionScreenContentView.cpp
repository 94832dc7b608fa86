// The crown race screen's main page. Index: set-up, preparing the hop lists,
// playing them and the trophy animation, cancelling.
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenContentView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventInstance.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionManager.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenElement.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using Page = TBXPodiumCompetitionScreenContentView;
using ParticipantPtr = std::shared_ptr<TBXPodiumCompetitionParticipant>;

namespace {

// Gives null when the component's object has no rect; callers check for that before reading sizes.
Engine::UI::RectTransform* RectOf(const Engine::Component& c) {
    return Engine::UI::RectTransform::Of(c.GetObject());
}

// Judges by who is displayed on the stand at this moment, not by rank. The answer therefore moves
// from stand to stand while hops are prepared and played.
bool ShowsHuman(const Page::Stand* stand) {
    const auto shown = stand ? stand->ShownParticipant() : nullptr;
    return shown && shown->IsHuman();
}

bool TakesPart(const Page::HopMovementDirection& pair, const Page::Stand* stand) {
    return pair.standA == stand || pair.standB == stand;
}

// The owner pointer serves only as the key under which the blocker was added and is not
// dereferenced here, so this also works after the page itself is gone.
void TakeBackBlocker(const void* owner) {
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(owner);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Set-up

void Page::DescribeFields(Engine::FieldTable<Page>& t) {
    TBXDynamicEventScreenPagedContentView::DescribeFields(
        t.As<TBXDynamicEventScreenPagedContentView>());
    t.Field("podiumWidgets", &Page::podiumWidgets)
        .Field("scrollRect", &Page::scrollRect)
        .Field("scrollableContentRect", &Page::scrollableContentRect)
        .Field("animationComponent", &Page::animationComponent)
        .Field("eventEndAnimation", &Page::eventEndAnimation)
        .Field("scrollRectCollider", &Page::scrollRectCollider);
}

TBXPodiumCompetitionManager* Page::RaceManager() const {
    return eventInstance ? eventInstance->manager() : nullptr;
}

// Returns a pointer into the manager's own hooks, not a copy, and null while the page has no race
// instance. Callers fetch it anew for each sound; the stands keep the pointer they were given in
// Init.
const TBXPodiumCompetitionAudioHooks* Page::Sounds() const {
    const auto* manager = RaceManager();
    return manager ? &manager->GetAudioHooks() : nullptr;
}

// Any missing link, such as a controller of another element type, counts as not finishing.
bool Page::IsFinishing() const {
    const auto* element = dynamic_cast<TBXPodiumCompetitionScreenElement*>(eventScreenController);
    const auto* screen = element ? element->controller : nullptr;
    return screen && screen->isFinishingEvent;
}

// An instance that is not a crown race leaves the page untouched. Otherwise the order matters:
// Sounds() reads eventInstance, the height and the filling need activePodiums, and the scroll
// position needs both the final height and the stand that shows the human.
void Page::Init(TBXIDynamicEventManager* manager,
                const std::shared_ptr<TBXIDynamicEventInstance>& optionalInstance,
                TBXDynamicEventScreenPagedElementBase* element) {
    auto race = std::dynamic_pointer_cast<TBXPodiumCompetitionEventInstance>(optionalInstance);
    if (!race) return;
    eventInstance = std::move(race);
    eventScreenController = element;
    TBXDynamicEventScreenPagedContentView::Init(manager, optionalInstance, element);
    for (auto& stand : podiumWidgets)
        if (auto* s = stand.Get()) s->audioHooks = Sounds();
    activePodiums = GetActivePodiums(MAX_PODIUMS);
    SetScrollableRectHeightToEncompassAllPodiums(activePodiums);
    PopulatePodiumsWithCurrentData();
    ScrollToHuman();
}

// Returns at most n stands, cut first to MAX_PODIUMS and then to what the template holds, so a too
// large request is logged and still served in part. Each returned stand gets the rank of its
// template slot, slot 0 being rank 1, and starts with avatar interaction off.
std::vector<Page::Stand*> Page::GetActivePodiums(std::int32_t n) {
    if (n > MAX_PODIUMS) {
        KVT::Common::KVTLogger::LogError(
            "requested more podiums than the max podiums configured in "
            "TBXPodiumCompetitionDefinition! (" +
            std::to_string(n) + " vs " + std::to_string(MAX_PODIUMS) +
            ") Please increase the max or request fewer.");
        n = MAX_PODIUMS;
    }
    const auto held = static_cast<std::int32_t>(podiumWidgets.size());
    if (held < n) {
        KVT::Common::KVTLogger::LogError(
            "TBXPodiumCompetitionScreenContentView: requested " + std::to_string(n) +
            " podiums but the screen template holds " + std::to_string(held));
        n = held;
    }
    // Hiding every stand first keeps those beyond the requested count from staying visible after
    // an earlier, larger request.
    for (auto& stand : podiumWidgets)
        if (auto* s = stand.Get()) s->GetObject().SetActive(false);
    std::vector<Stand*> result;
    for (std::int32_t i = 0; i < n; ++i) {
        auto* stand = podiumWidgets[static_cast<std::size_t>(i)].Get();
        if (!stand) continue;
        stand->SetStandRank(i + 1);
        stand->GetObject().SetActive(true);
        stand->EnableAvatarInteraction(false);
        result.push_back(stand);
    }
    return result;
}

// Positions run downwards as negative values, so the lowest edge is the minimum. A stand at y
// -1000 with height 200 gives -1000 - 250 = -1250, hence a content height of 1250; with no stands
// the height becomes 0.
void Page::SetScrollableRectHeightToEncompassAllPodiums(const std::vector<Stand*>& stands) {
    auto* content = scrollableContentRect.Get();
    if (!content) return;
    float lowest = 0.0f;
    for (const auto* stand : stands)
        if (const auto* rect = RectOf(*stand))
            lowest = std::min(lowest, rect->AnchoredPosition().y - 1.25f * rect->Size().y);
    content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, std::fabs(lowest));
}

// Puts the current standings on the stands and so also discards any swaps made while preparing
// hops. Stands beyond the number of participants are filled with null.
void Page::PopulatePodiumsWithCurrentData() {
    if (!eventInstance) return;
    const auto& sorted = eventInstance->progressArchive().GetSortedParticipants(true);
    for (std::size_t i = 0; i < activePodiums.size(); ++i)
        activePodiums[i]->PopulateWithParticipantData(i < sorted.size() ? sorted[i] : nullptr);
}

Page::Stand* Page::GetStandViewWithHumanParticipant() const {
    for (const auto& stand : podiumWidgets)
        if (ShowsHuman(stand.Get())) return stand.Get();
    return nullptr;
}

float Page::GetNormalizedVerticalPositionOfPodiumInScroll(const Stand* stand) const {
    const auto* scroll = scrollRect.Get();
    const auto* content = scrollableContentRect.Get();
    const auto* rect = stand ? RectOf(*stand) : nullptr;
    if (!scroll || !content || !rect) return 0.0f;
    const float contentHeight = content->Size().y;
    const auto* viewport = scroll->Viewport();
    const float viewHeight = viewport ? viewport->Size().y : 0.0f;
    // Content as tall as the view leaves nothing to scroll, and the division below would be by
    // zero or nearly so.
    if (contentHeight == 0.0f || std::fabs(contentHeight - viewHeight) < 0.1f) return 0.0f;
    const float y = stand->GetObject().GetTransform().LocalPosition().y;
    const float h = rect->Size().y;
    float d = 0.0f;
    const auto* container = stand->avatarParent.Get();
    const auto* view = stand->participantView.Get();
    // The offset of the participant's view from its container, measured in the stand's own space.
    // It makes the result follow an avatar that is away from its resting place, as during a hop,
    // instead of the stand alone.
    if (container && view) {
        const auto& own = stand->GetObject().GetTransform();
        d = own.InverseTransformPoint(view->GetObject().GetTransform().Position()).y -
            own.InverseTransformPoint(container->GetTransform().Position()).y;
    }
    const float e = (-y - h - d - 0.5f * viewHeight) / (contentHeight - viewHeight);
    return e < 0.0f ? 1.0f : 1.0f - std::min(e, 1.0f);
}

void Page::ScrollToHuman() {
    if (auto* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(
            GetNormalizedVerticalPositionOfPodiumInScroll(GetStandViewWithHumanParticipant()));
}

// The avatar button is switched only on the stand that shows the human at the time of the call,
// while avatar interaction is switched on every stand.
void Page::EnablePodiumAvatarButton(bool on) {
    for (auto& handle : podiumWidgets) {
        auto* stand = handle.Get();
        if (!stand) continue;
        if (ShowsHuman(stand))
            if (auto* button = stand->btnAvatar.Get()) button->SetInteractable(on);
        stand->EnableAvatarInteraction(on);
    }
}

void Page::EnableScrollInput(bool on) {
    if (auto* collider = scrollRectCollider.Get()) collider->SetRaycastTarget(on);
}

// ---------------------------------------------------------------------------------------
// Preparing the hop lists

bool Page::WillShowEventAnimations() const {
    return IsFinishing() ||
           (eventInstance && !TBXDynamicEventProgressArchiveBase::IsSet(
                                 eventInstance->progressArchive().viewedFinishedEvent));
}

void Page::ViewWillBeShown() {
    TBXDynamicEventMainScreenContentView::ViewWillBeShown();
    if (eventInstance && WillShowEventAnimations()) PrepareEventAnimations();
}

// Locks input and decides what DoEventAnimations will play. A finishing race hops the human alone,
// and only for a changed rank within the top three; otherwise the directions stay unset and the
// page waits at the top for the trophies. A running race includes rivals, and its list may be
// empty yet still set.
void Page::PrepareEventAnimations() {
    EnablePodiumAvatarButton(false);
    EnableScrollInput(false);
    nextAnimationDirections.reset();
    const auto* human = eventInstance->progressArchive().GetHumanParticipant();
    const bool finishing = IsFinishing();
    if (finishing) {
        if (human && human->rank <= 3 && human->rank != human->lastScreenViewedRank)
            nextAnimationDirections = PrepareHumanLedHopAnimationSequence(false);
    } else {
        nextAnimationDirections = PrepareHumanLedHopAnimationSequence(true);
    }
    if (finishing && !nextAnimationDirections) {
        if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    } else {
        // Scrolls again after preparing, because the swaps have moved the human back to the stand
        // where the hops begin.
        ScrollToHuman();
    }
}

std::vector<Page::HopList> Page::PrepareHumanLedHopAnimationSequence(bool includeRivals) {
    ScrollToHuman();
    return PrepareHopAnimations(includeRivals);
}

// Starts from the current standings and rewinds them: the rivals' moves are undone first, the
// human's last. Playback must run the lists in exactly the opposite order, from the back, so the
// human hops first and the stands end in the current standings.
std::vector<Page::HopList> Page::PrepareHopAnimations(bool includeRivals) {
    PopulatePodiumsWithCurrentData();
    std::vector<HopList> lists;
    if (includeRivals)
        for (auto& list : CreateBotLeaderboardHopDirections()) lists.push_back(std::move(list));
    const auto* human =
        eventInstance ? eventInstance->progressArchive().GetHumanParticipant() : nullptr;
    if (human)
        if (auto list = CreateHumanLeaderboardHopDirections(*human); !list.empty())
            lists.push_back(std::move(list));
    return lists;
}

// Walks back from the final stand to the starting one, swapping neighbours as it goes, so the
// stands end up showing the state before the move. From 5 to 2 the pairs are (2,3), (3,4), (4,5);
// played from the back, the participant climbs from 5 to 2. A fall from 1 to 3 gives (3,2), (2,1).
Page::HopList Page::CreateLeaderboardHopDirections(std::int32_t from, std::int32_t to,
                                                   std::vector<ParticipantPtr>* ignoreList) {
    HopList pairs;
    if (from == to) return pairs;
    const auto count = static_cast<std::int32_t>(activePodiums.size());
    const std::int32_t step = from < to ? -1 : 1;
    std::int32_t index = to;
    for (std::int32_t n = std::abs(to - from); n > 0; --n) {
        // A walk that would leave the stands in use ends at the last one.
        if (index < 0 || index >= count || index + step < 0 || index + step >= count) break;
        Stand* a = activePodiums[static_cast<std::size_t>(index)];
        index += step;
        Stand* b = activePodiums[static_cast<std::size_t>(index)];
        const auto pa = a->ShownParticipant();
        const auto pb = b->ShownParticipant();
        // An empty stand or a tie in crowns ends the walk early. The pairs found so far are kept,
        // so the participant simply starts from a nearer stand.
        if (!pa || !pb || pa->GetCollectionAmount() == pb->GetCollectionAmount()) break;
        // A participant already used by another list must not be moved again, so meeting one ends
        // the walk. The one being passed is then recorded for the lists that follow.
        if (ignoreList) {
            if (std::find(ignoreList->begin(), ignoreList->end(), pb) != ignoreList->end()) break;
            ignoreList->push_back(pb);
        }
        // The swap has to happen before the next step, which expects the moving participant on the
        // stand it has just reached.
        a->SwapParticipant(*b);
        pairs.push_back({a, b});
    }
    return pairs;
}

Page::HopList Page::CreateHumanLeaderboardHopDirections(
    const TBXPodiumCompetitionParticipant& human) {
    const std::int32_t previous = human.GetLastScreenViewedRankStandIndex();
    const std::int32_t current = human.GetRankStandIndex();
    if (previous == current) return {};
    // A climb is shown in full, a fall by its last two stands only. From index 9 to 4 the start is
    // max(9, 2) = 9, giving five hops; from 0 to 6 it is max(0, 4) = 4, giving two.
    return CreateLeaderboardHopDirections(std::max(previous, current - 2), current, nullptr);
}

// Builds hops for rivals whose rank changed and who now stand within BOT_HOP_MAX_DISTANCE of the
// human. Rivals whose walk yields no pair do not count towards MAX_BOT_HOP_LISTS.
std::vector<Page::HopList> Page::CreateBotLeaderboardHopDirections() {
    std::vector<HopList> lists;
    if (!eventInstance) return lists;
    auto& archive = eventInstance->progressArchive();
    const auto human = archive.humanParticipant;
    if (!human) return lists;
    // Listing the human from the start keeps a rival's walk from displacing them; their own move
    // is prepared separately.
    std::vector<ParticipantPtr> ignore{human};
    const std::int32_t humanIndex = human->GetRankStandIndex();
    // The order the stands were just filled in, not sorted again.
    const auto standings = archive.GetSortedParticipants(false);
    for (const auto& rival : standings) {
        if (!rival || rival->IsHuman()) continue;
        const std::int32_t current = rival->GetRankStandIndex();
        const std::int32_t previous = rival->GetLastScreenViewedRankStandIndex();
        if (current == previous || std::abs(current - humanIndex) > BOT_HOP_MAX_DISTANCE) continue;
        const std::int32_t moved = current - previous;
        // Limits a rival to two hops in either direction. A climb from 8 to 3 is a move of -5 and
        // starts at 5; a fall from 3 to 8 starts at 6; a move of one or two stands starts at the
        // previous stand.
        const std::int32_t from =
            std::abs(moved) < 3 ? previous : (moved < 0 ? current + 2 : current - 2);
        auto list = CreateLeaderboardHopDirections(from, current, &ignore);
        if (list.empty()) continue;
        ignore.push_back(rival);
        lists.push_back(std::move(list));
        if (lists.size() >= MAX_BOT_HOP_LISTS) break;
    }
    return lists;
}

// ---------------------------------------------------------------------------------------
// Playing

void Page::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    lastFrameTime_ = timeVals.deltaGameTime();
    TBXDynamicEventMainScreenContentView::DoUpdate(timeVals);
}

// Plays what PrepareEventAnimations left behind, so that must have run first. With nothing to
// show, the callback runs at once and neither the blocker nor the input is touched.
void Page::DoEventAnimations(std::function<void()> callback) {
    if (!eventInstance || !WillShowEventAnimations()) {
        if (callback) callback();
        return;
    }
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this, [] { return true; });
    // The animations can outlast the page, so callbacks hold a handle and check it. The raw owner
    // pointer is kept beside it, since the blocker has to be removed even when the handle is
    // empty.
    Engine::Handle<Page> self(this);
    const void* owner = this;
    Action completion = [self, owner, callback = std::move(callback)] {
        if (auto* page = self.Get()) {
            page->EnablePodiumAvatarButton(true);
            page->EnableScrollInput(true);
        }
        if (callback) callback();
        TakeBackBlocker(owner);
    };
    // A copy stays in the member for CancelAnimations and for the trophy step that follows the
    // finishing hops.
    onAnimationCompletionCallback = completion;
    auto prepared = std::move(nextAnimationDirections);
    // Moving out of an optional leaves it set, holding a moved-from list, so it is reset
    // explicitly.
    nextAnimationDirections.reset();

    if (IsFinishing()) {
        const auto* human = eventInstance->progressArchive().GetHumanParticipant();
        // The same test as in the preparation. It must come before PlayHopAnimations, which
        // updates the last viewed values it compares.
        if (!human || human->rank > 3 || human->rank == human->lastScreenViewedRank || !prepared) {
            PlayTrophyAwardAnimation(std::move(completion));
            return;
        }
        PlayHopAnimations(std::move(*prepared), [self] {
            if (auto* page = self.Get())
                page->PlayTrophyAwardAnimation(page->onAnimationCompletionCallback);
        });
        return;
    }
    if (prepared)
        PlayHopAnimations(std::move(*prepared), std::move(completion));
    else
        completion();
}

void Page::PlayHopAnimations(std::vector<HopList> hops, Action then) {
    // The hop lists were built from the last viewed ranks, so these may be updated only now. It
    // happens even when there are no hops to play.
    if (eventInstance)
        for (const auto& participant :
             eventInstance->progressArchive().GetSortedParticipants(false))
            if (participant) participant->UpdateLastScreenViewedValues();
    if (hops.empty()) {
        if (then) then();
        return;
    }
    if (const auto* sounds = Sounds())
        loopingAudioRequest = TBXPodiumCompetitionAudioHooks::StartLoop(sounds->screenScoresLoop);
    Engine::Handle<Page> self(this);
    RunAnimationListDirections(std::move(hops), [self, then = std::move(then)] {
        if (auto* page = self.Get()) {
            page->StopLoop();
            if (const auto* sounds = page->Sounds())
                TBXPodiumCompetitionAudioHooks::Play(sounds->screenScoresCap);
        }
        if (then) then();
    });
}

// The lists are shared because the callbacks read them long after this call returns. The empty
// check also protects the unsigned size() - 1 below from wrapping around.
void Page::RunAnimationListDirections(std::vector<HopList> lists, Action then) {
    auto shared = std::make_shared<std::vector<HopList>>(std::move(lists));
    if (shared->empty()) {
        if (then) then();
        return;
    }
    RecurseAnimationDirections(shared, shared->size() - 1, std::move(then));
}

// Plays one list and chains the one before it, down to index 0, whose end runs the final action.
// An empty list passes straight on to the next.
void Page::RecurseAnimationDirections(std::shared_ptr<std::vector<HopList>> lists,
                                      std::size_t index, Action then) {
    Engine::Handle<Page> self(this);
    Action next = index == 0 ? std::move(then) : Action([self, lists, index, then] {
        if (auto* page = self.Get()) page->RecurseAnimationDirections(lists, index - 1, then);
    });
    const auto& list = (*lists)[index];
    if (list.empty()) {
        if (next) next();
        return;
    }
    RecurseAnimation(lists, index, list.size() - 1, std::move(next));
}

// Plays one pair and chains the pair before it, so the highest index is the first hop and index 0
// the last.
void Page::RecurseAnimation(std::shared_ptr<std::vector<HopList>> lists, std::size_t list,
                            std::size_t index, Action then) {
    const HopList& pairs = (*lists)[list];
    const HopMovementDirection pair = pairs[index];
    const bool isFirstHop = index == pairs.size() - 1;
    bool lastHopA = true;
    bool lastHopB = true;
    Stand* earlyTrigger = nullptr;
    if (index > 0) {
        const HopMovementDirection& following = pairs[index - 1];
        // After the hop, the participant from standA is on standB, so it is finished when the next
        // pair leaves standB out; the same holds the other way round. With (4,5) followed by
        // (3,4), stand 5 drops out and lastHopA is true, while stand 4 hops on and lastHopB is
        // false.
        lastHopA = !TakesPart(following, pair.standB);
        lastHopB = !TakesPart(following, pair.standA);
        // When the two pairs share a stand, this picks the stand of the next pair that is not in
        // the current one: stand 3 in the example of (4,5) followed by (3,4).
        if (!(lastHopA && lastHopB))
            earlyTrigger = (following.standA == pair.standA || following.standA == pair.standB)
                               ? following.standB
                               : following.standA;
    }
    Engine::Handle<Page> self(this);
    Action done = index == 0 ? std::move(then) : Action([self, lists, list, index, then] {
        if (auto* page = self.Get()) page->RecurseAnimation(lists, list, index - 1, then);
    });
    pair.standA->PlayAnimationHopAndUpdate(
        *pair.standB, std::move(done),
        [self, pair](float) {
            if (auto* page = self.Get()) page->FollowHumanDuringHop(pair, page->lastFrameTime_);
        },
        true, isFirstHop, lastHopA, lastHopB, earlyTrigger);
}

// Moves the scroll position towards the human if they are on either stand of the pair. For two
// rivals the target equals the current position and nothing moves.
void Page::FollowHumanDuringHop(const HopMovementDirection& pair, float frameTime) {
    auto* scroll = scrollRect.Get();
    if (!scroll) return;
    const float current = scroll->VerticalNormalizedPosition();
    float target = current;
    if (ShowsHuman(pair.standA))
        target = GetNormalizedVerticalPositionOfPodiumInScroll(pair.standA);
    else if (ShowsHuman(pair.standB))
        target = GetNormalizedVerticalPositionOfPodiumInScroll(pair.standB);
    const float gap = target - current;
    if (std::fabs(gap) < SCROLL_FOLLOW_EPSILON) return;
    float next = target;
    // Larger gaps are smoothed, smaller ones jump straight to the target so the approach ends. The
    // blend halves the gap once per half-life whatever the frame rate: a frame of one half-life
    // gives 0.5, and two frames of half that length each close 29 percent, which together also
    // leaves half.
    if (std::fabs(gap) >= SCROLL_LERP_SNAP_THRESHOLD_NORMALIZED) {
        const float blend = std::clamp(
            1.0f - std::exp2(-frameTime / HOP_SCROLL_SMOOTHING_HALFLIFE_SECONDS), 0.0f, 1.0f);
        next = current + gap * blend;
    }
    scroll->SetVerticalNormalizedPosition(next);
}

// Shows the top of the page and starts the end clip together with the stands' own end animations.
// With the clip, the tweener's end runs the given action.
void Page::PlayTrophyAwardAnimation(Action then) {
    if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (const auto* sounds = Sounds())
        TBXPodiumCompetitionAudioHooks::Play(sounds->endAnimationStart);
    const auto* definition = eventInstance ? eventInstance->eventDefinition() : nullptr;
    const std::size_t trophies = definition ? definition->topXTrophies.size() : 0;
    // One stand lands for each configured trophy, but no more than the template holds: three
    // trophies on a page of fifty stands give three. Without a definition none do.
    const std::size_t landing = std::min(podiumWidgets.size(), trophies);
    auto* player = animationComponent.Get();
    if (player && eventEndAnimation) {
        player->Player().Stop();
        Engine::Handle<Engine::Anim::ClipAnimationComponent> clipPlayer(player);
        trophyAnimationTweener = KVT::UI::KVTClipAnimationTweener::Create(
            player, eventEndAnimation, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
            [clipPlayer, then] {
                if (auto* p = clipPlayer.Get()) p->Player().Stop();
                if (then) then();
            });
        trophyAnimationTweener->Start();
    }
    for (std::size_t i = 0; i < landing; ++i)
        if (auto* stand = podiumWidgets[i].Get()) stand->PlayAnimationEnd();
    // A template without the end clip still ends the animations.
    if (!trophyAnimationTweener && then) then();
}

// ---------------------------------------------------------------------------------------
// Cancelling

void Page::StopLoop() {
    if (!loopingAudioRequest) return;
    auto stop = std::move(*loopingAudioRequest);
    loopingAudioRequest.reset();
    if (stop) stop();
}

// Brings the page from any point of the animations to its resting state: running animations end
// first, then the stands are refilled, since prepared or half-played hops leave them in an older
// order. Scrolling follows the refill because it looks for the stand that shows the human.
void Page::CancelAnimations() {
    for (auto& stand : podiumWidgets)
        if (auto* s = stand.Get()) s->CancelAnimations();
    // The member is cleared before the tween is ended, so code run by EndTween does not find the
    // old tweener there.
    if (auto tweener = std::move(trophyAnimationTweener)) {
        trophyAnimationTweener = nullptr;
        tweener->EndTween(true, true);
    }
    StopLoop();
    PopulatePodiumsWithCurrentData();
    ScrollToHuman();
    EnableScrollInput(true);
    EnablePodiumAvatarButton(true);
    if (onAnimationCompletionCallback) {
        // Moved out and cleared before the call, so a nested cancel from within the completion
        // does not start it again.
        auto completion = std::move(onAnimationCompletionCallback);
        onAnimationCompletionCallback = nullptr;
        completion();
    }
}

void Page::Dismiss() {
    TBXDynamicEventMainScreenContentView::Dismiss();
    CancelAnimations();
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
