/*
 * Lays out a ranked list of participant rows by hand and scrolls it so that the user's row can be
 * seen. Populate binds participants to rows, fills allLinesInList and allBotLinesInList, adds the
 * promotion separator, settles the row gap and content size, and then positions the rows. Later
 * steps read what earlier ones left: heights sum over allLinesInList with the current gap, and
 * scroll targets use the positions already given to the rows. Both lists hold plain pointers from
 * the last Populate, so positioning, per-frame updates and scrolling depend on it having run.
 */
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"

#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/leagues/screens/TBXSpecialOpponentLeaguesHubLeaderboardLineItemView.h"

#include "meta/rewards/TBXUnlockableRewardsManager.h"

#include <algorithm>
#include <cmath>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::Leagues {

using List = TBXLeaguesHubLeaderboardListView;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

// The string keys are the names under which data supplies these members, so a renamed key no
// longer matches data written for the old one.
void List::DescribeFields(Engine::FieldTable<List>& t) {
    t.Field("playerIndexAutoScrollCutoff", &List::playerIndexAutoScrollCutoff)
        .Field("spaceBetweenListItemParticipants", &List::spaceBetweenListItemParticipants)
        .Field("alwaysCenterPlayerInScroll", &List::alwaysCenterPlayerInScroll)
        .Field("bots", &List::bots)
        .Field("player", &List::player)
        .Field("theSpecialOpponent", &List::theSpecialOpponent)
        .Field("promoteZoneIndicator", &List::promoteZoneIndicator)
        .Field("scrollRect", &List::scrollRect)
        .Field("scrollAreaRectTransform", &List::scrollAreaRectTransform);
}

List::~TBXLeaguesHubLeaderboardListView() {
    CancelScrollTween();
}

// Hands out the bot row at index used, or grows the pool by cloning the first bot under the same
// parent. With 3 bots, a call with 3 appends a clone at index 3, which later Populate calls reuse.
// On null, Populate skips that participant.
List::Row* List::NextBotRow(std::size_t used) {
    if (used < bots.size())
        if (Row* row = bots[used].Get()) return row;
    Row* first = bots.empty() ? nullptr : bots.front().Get();
    if (!first) return nullptr;
    Engine::Object& copy = GetWorld().Clone(first->GetObject(), first->GetObject().Parent());
    Row* row = copy.Find<Row>();
    if (!row) return nullptr;
    bots.emplace_back(row);
    return row;
}

// Bot rows and the special opponent's row are hidden first and switched on again as participants
// claim them, so rows left from a longer list do not linger. Without a leagues manager the method
// stops there, with both lists empty.
void List::Populate(bool positionsBeforeAnimation) {
    allLinesInList.clear();
    allBotLinesInList.clear();
    for (auto& handle : bots)
        if (Row* row = handle.Get()) row->GetObject().SetActive(false);
    auto* special = theSpecialOpponent.Get();
    if (special) special->GetObject().SetActive(false);
    const auto* leagues = TheLeaguesManager();
    if (!leagues) return;
    // With the capability off, the special opponent falls through to the last branch below and
    // takes an ordinary bot row.
    const bool specialOn = special && leagues->isSpecialOpponentCapabilityEnabled();
    const auto tier = leagues->GetCurrentLeagueTier();
    std::size_t usedBots = 0;
    std::size_t index = 0;
    for (const auto& participant : leagues->GetSortedLeaguesParticipantsInTier()) {
        if (!participant) continue;
        Row* row = nullptr;
        if (participant->isHumanPlayer) {
            row = player.Get();
        } else if (specialOn &&
                   IsSpecialOpponentDefinition(participant->participantDefinition.get())) {
            special->isShowingFromEndGameFlow = positionsBeforeAnimation;
            row = special;
        } else {
            row = NextBotRow(usedBots);
            if (row) ++usedBots;
        }
        if (!row) continue;
        row->GetObject().SetActive(true);
        row->Populate(tier.get(), participant.get());
        // index counts the rows shown, not the participants, so a skipped participant leaves no
        // hole in the sibling order.
        row->GetObject().SetSiblingIndex(index++);
        allLinesInList.push_back(row);
        // The special opponent's row counts as a rival here. The separator, inserted later, goes
        // into allLinesInList alone, because the place and rank calculations need this list to
        // hold competitors.
        if (row != player.Get()) allBotLinesInList.push_back(row);
    }
    // The separator has to be listed before the gap is fitted, since the fit compares against the
    // number of lines, and the gap has to be final before ContentHeight and the row positions are
    // computed from it.
    PlacePromotionZoneSeparator(*leagues);
    FitRowGapToViewport();
    if (auto* content = scrollAreaRectTransform.Get()) {
        auto size = content->SizeDelta();
        size.y = ContentHeight();
        content->SetSizeDelta(size);
    }
    if (positionsBeforeAnimation)
        PositionLeaderboardParticipantsBeforeAnimation();
    else
        PositionLeaderboardParticipants();
}

void List::PlacePromotionZoneSeparator(const TBXLeaguesManager& leagues) {
    Row* separator = promoteZoneIndicator.Get();
    if (!separator) return;
    const std::int32_t places = leagues.IsInChampionsTierWithPromotionZone()
                                    ? leagues.GetCurrentChampionTierNumPromotingParticipants()
                                    : -1;
    // Hidden is coded as -1, so 0 promoting places still shows the separator.
    separator->GetObject().SetActive(places >= 0);
    if (places < 0) return;
    // Right below the last promoting place (above rank 1 when none promotes).
    separator->GetObject().SetSiblingIndex(places + 1);
    // The separator shares the rank of the first row below it: with 3 promoting places it gets
    // rank 4, like the first participant who does not promote. HeightForRanks settles that tie by
    // placing the separator above.
    separator->OverrideRank(places + 1);
    // The clamp keeps the insertion inside the vector when fewer rows are shown than places
    // promote.
    const auto at = std::min(static_cast<std::size_t>(places), allLinesInList.size());
    allLinesInList.insert(allLinesInList.begin() + static_cast<std::ptrdiff_t>(at), separator);
}

// With a viewport of 1000, rows of 100 and an authored gap of 30, (1000 - 30) / 130 = 7.46 gives 7
// whole rows. The gap becomes (1000 - 700) / 8 = 37.5, and 7 rows with 8 gaps fill exactly 1000.
void List::FitRowGapToViewport() {
    // The fitted gap overwrites the field that held the authored one, so the authored value is
    // saved on the first call and later calls start from it. Otherwise repeated Populate calls
    // would build on an already widened gap.
    if (!authoredRowGap_) authoredRowGap_ = spaceBetweenListItemParticipants;
    const float authored = *authoredRowGap_;
    spaceBetweenListItemParticipants = authored;
    const Row* sample = player.Get();
    const float rowHeight = sample ? sample->GetHeight() : 0.0f;
    const float viewport = ViewportHeight();
    if (rowHeight <= 0 || viewport <= authored) return;
    const auto whole = static_cast<std::size_t>((viewport - authored) / (rowHeight + authored));
    if (whole == 0 || whole >= allLinesInList.size()) return;
    const float rows = static_cast<float>(whole);
    spaceBetweenListItemParticipants = (viewport - rows * rowHeight) / (rows + 1);
    if (auto* scroll = scrollRect.Get())
        scroll->SetScrollSensitivity(3 * (rowHeight + spaceBetweenListItemParticipants));
}

// One gap comes first and one follows each row: 3 rows of 100 with a gap of 30 give 30 + 3 * 130 =
// 420. An empty list still measures one gap.
float List::ContentHeight() const {
    float height = spaceBetweenListItemParticipants;
    for (const Row* row : allLinesInList)
        height += row->GetHeight() + spaceBetweenListItemParticipants;
    return height;
}

void List::DoUpdate(float deltaTime) {
    for (Row* row : allLinesInList)
        if (row->GetObject().IsActiveInHierarchy()) row->DoUpdate(deltaTime);
}

// Stacks from the bottom up, adding the height of each row that ranks worse. With rows of 100, a
// gap of 30 and no separator, rank 8 of 10 has two rows below it and stands at 30 + 2 * 130 = 290.
// Ordinary rows need distinct ranks, since equal ranks give equal heights.
float List::HeightForRanks(const Row& row, std::int32_t rank,
                           const std::function<std::int32_t(const Row&)>& rankOf) const {
    const bool isSeparator = &row == promoteZoneIndicator.Get();
    float y = spaceBetweenListItemParticipants;
    for (const Row* other : allLinesInList) {
        if (other == &row) continue;
        const std::int32_t d = rankOf(*other);
        // The separator also counts the row of equal rank as below it, which puts it directly
        // above that row.
        if (d > rank || (isSeparator && d == rank))
            y += other->GetHeight() + spaceBetweenListItemParticipants;
    }
    return y;
}

// Chooses whether current or previous ranks count. The override flips the choice for the user
// alone: with both flags true, rivals stand at their new ranks and the user at the old one. The
// increment shifts the measured row and leaves the others where they are.
float List::GetLeaderboardParticipantHeight(const Row& row, bool useNewRanks,
                                            bool overrideSettingForPlayer,
                                            std::int32_t incrementParticipantRank) const {
    const bool isSeparator = &row == promoteZoneIndicator.Get();
    const auto rankOf = [&](const Row& r) {
        if (isSeparator) return r.GetRank();
        const bool current = r.IsHuman() ? (useNewRanks != overrideSettingForPlayer) : useNewRanks;
        return current ? r.GetRank() : r.GetPreviousRank();
    };
    return HeightForRanks(row, rankOf(row) + incrementParticipantRank, rankOf);
}

// With rivals at 50, 30, 30 and 0 points, a user showing 30 takes place 2, ahead of both equals,
// while a user showing 0 takes place 5, behind the rival who also has 0.
std::int32_t List::PlaceOfPlayerShowingPoints(std::int32_t points) const {
    std::int32_t place = 1;
    for (const Row* bot : allBotLinesInList) {
        const auto* p = bot->currentParticipant;
        if (p && (p->currentPoints > points || (p->currentPoints == points && points == 0)))
            ++place;
    }
    return place;
}

std::int32_t List::RankWithPlayerAtPlace(const Row& row, std::int32_t place) const {
    if (&row == promoteZoneIndicator.Get()) return row.GetRank();
    if (row.IsHuman()) return place;
    // A rival's place among the rivals (by rank), one further down once the
    // user's row stands above it.
    std::int32_t above = 0;
    for (const Row* bot : allBotLinesInList)
        if (bot != &row && bot->GetRank() < row.GetRank()) ++above;
    // For a user at place 3, a rival with one better rival gets 2, and the next, with two above,
    // gets 2 + 2 = 4, which leaves 3 free for the user.
    return above + 1 < place ? above + 1 : above + 2;
}

float List::GetHeightWithPlayerAtPlace(const Row& row, std::int32_t place) const {
    const auto rankOf = [&](const Row& r) { return RankWithPlayerAtPlace(r, place); };
    return HeightForRanks(row, rankOf(row), rankOf);
}

// The displayed number comes from the same calculation as the height, so the two agree even while
// the user's row stands away from its real rank.
void List::PositionLeaderboardParticipantsWithPlayerAt(std::int32_t place) {
    for (Row* row : allLinesInList) {
        row->SetItemViewPosition(GetHeightWithPlayerAtPlace(*row, place));
        if (row != promoteZoneIndicator.Get())
            row->ShowRankNumber(RankWithPlayerAtPlace(*row, place));
    }
}

float List::GetBotPositionBeforeAnimation(const Row& row) const {
    std::int32_t inc = 0;
    const Row* user = player.Get();
    if (&row != promoteZoneIndicator.Get() && user) {
        const std::int32_t b = row.GetRank();
        const std::int32_t u = user->GetRank();
        const std::int32_t p = user->GetPreviousRank();
        if (p <= b && b <= u)
            inc = 1;
        else if (u <= b && b <= p)
            inc = -1;
    }
    return GetLeaderboardParticipantHeight(row, true, true, inc);
}

void List::PositionLeaderboardParticipants() {
    for (Row* row : allLinesInList) {
        row->SetItemViewPosition(GetLeaderboardParticipantHeight(*row, true, false, 0));
        if (row != promoteZoneIndicator.Get()) row->ShowRankNumber(row->GetRank());
    }
}

// The user's row where its points before the game stand among the rivals'
// points now: the count moves it from there (rivals' own points changed in
// the game, so its rank before the game may lie elsewhere).
void List::PositionLeaderboardParticipantsBeforeAnimation() {
    // Without a user row or its participant there are no earlier points to place by, so the rows
    // go straight to their current ranks.
    const Row* user = player.Get();
    const auto* u = user ? user->currentParticipant : nullptr;
    if (!u) return PositionLeaderboardParticipants();
    PositionLeaderboardParticipantsWithPlayerAt(PlaceOfPlayerShowingPoints(u->previousPoints));
}

float List::ViewportHeight() const {
    const auto* scroll = scrollRect.Get();
    const auto* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? viewport->GetRect().height : 0.0f;
}

float List::ContentY() const {
    const auto* content = scrollAreaRectTransform.Get();
    return content ? content->AnchoredPosition().y : 0.0f;
}

void List::SetContentY(float y) {
    if (auto* content = scrollAreaRectTransform.Get()) {
        auto p = content->AnchoredPosition();
        p.y = y;
        content->SetAnchoredPosition(p);
    }
    if (auto* scroll = scrollRect.Get()) scroll->StopMovement();
}

// Row positions count from the content's bottom and the scroll offset from its top, hence the
// subtraction. rowTop reaches to the middle of the row. With content 1500, viewport 800 and a row
// 100 high at 900, it is 1500 - 900 - 50 = 550, and 550 - 400 = 150 centres the row, within the
// limits 0 and 700.
float List::CentredContentY() const {
    const Row* user = player.Get();
    const float height = ContentHeight();
    const float maxY = std::max(0.0f, height - ViewportHeight());
    if (!user) return 0.0f;
    const float rowTop = height - user->GetItemViewPosition() - user->GetHeight() * 0.5f;
    return std::clamp(rowTop - ViewportHeight() * 0.5f, 0.0f, maxY);
}

// alwaysCenterPlayerInScroll wins over the other rules, forceScrollBottom included. Otherwise,
// with 30 participants and a cutoff of 5, ranks 26 to 30 go to the bottom, as does a user who was
// last before. Ranks 1 to 5 go to the top, except in a champions tier with its capability on,
// where they are centred like the middle ranks.
void List::ScrollToPlayer(bool forceScrollBottom) {
    const float bottom = std::max(0.0f, ContentHeight() - ViewportHeight());
    if (alwaysCenterPlayerInScroll) {
        SetContentY(CentredContentY());
        return;
    }
    const auto* leagues = TheLeaguesManager();
    const Row* user = player.Get();
    if (!leagues || !user) return;
    const std::int32_t n = leagues->NUM_PARTICIPANTS_IN_LEAGUE_TIER();
    const std::int32_t c = playerIndexAutoScrollCutoff;
    if (forceScrollBottom || user->GetRank() > n - c || user->GetPreviousRank() == n)
        SetContentY(bottom);
    else if ((!leagues->IsInChampionsTier() || !leagues->isChampionsCapabilityEnabled()) &&
             user->GetRank() <= c)
        SetContentY(0.0f);
    else
        SetContentY(CentredContentY());
}

// Start and target are fixed when the tween is made, so rows moved afterwards do not change where
// it ends. When nothing is returned neither callback runs, so a caller that chains work on
// onComplete must handle that case. The caller also starts the tween.
KVT::UI::KVTTweenerPtr List::GetScrollToPlayerTweenIfAny(float duration, float delay,
                                                         std::function<void()> onBegan,
                                                         std::function<void()> onComplete) {
    const float start = ContentY();
    const float target = CentredContentY();
    if (std::fabs(target - start) < 0.01f) return nullptr;
    Engine::Handle<List> self(this);
    auto tween = std::make_shared<KVT::UI::KVTGenericTweener>(
        [self, start, target](float f, bool) {
            if (auto* list = self.Get()) list->SetContentY(start + (target - start) * f);
        },
        duration, delay, Easing::Linear, std::move(onComplete));
    if (onBegan) tween->startCallbacks.Add(std::move(onBegan));
    return tween;
}

void List::AnimateScrollToPlayer() {
    if (auto running = std::move(scrollTween); running && !running->tweenCompleted())
        running->Remove(false, false);
    Engine::Handle<List> self(this);
    scrollTween = GetScrollToPlayerTweenIfAny(ANIMATED_SCROLL_DURATION, 0.0f, nullptr, [self] {
        if (auto* list = self.Get()) list->scrollTween.reset();
    });
    if (scrollTween) scrollTween->Start();
}

// The member is already empty when Remove acts, so a completion callback that resets it finds
// nothing there, while the local pointer keeps the tween alive.
void List::CancelScrollTween() {
    if (auto running = std::move(scrollTween); running && !running->tweenCompleted())
        running->Remove(true, true);
}

// Each step covers the fraction f of the distance still left: from 0 towards 100, f = 0.5 gives 50
// and f = 0.75 then gives 87.5, and f = 1 lands on the bottom exactly. The bottom is worked out
// anew each step, so a changing content height is followed.
KVT::UI::KVTTweenerPtr List::ScrollLeaderboardToTopOfFooter() {
    Engine::Handle<List> self(this);
    return std::make_shared<KVT::UI::KVTGenericTweener>(
        [self](float f, bool) {
            auto* list = self.Get();
            if (!list) return;
            const float bottom = std::max(0.0f, list->ContentHeight() - list->ViewportHeight());
            const float now = list->ContentY();
            list->SetContentY(now + std::clamp(f, 0.0f, 1.0f) * (bottom - now));
        },
        1.0f, 0.0f, Easing::Linear);
}

// The last four ranks count as covered: with 30 participants, 27 to 30. Landscape on anything but
// a tablet reports false whatever the rank.
bool List::isPlayerCoveredByFooterPopUp() const {
    const auto& layout = KVT::UI::KVTUIManagerBaseCore::currentLayout();
    if (layout.IsOrientationMatch(KVT::UI::KVTLayout::LayoutOrientations::Landscape) &&
        !layout.IsDeviceMatch(KVT::UI::KVTLayout::LayoutDevices::Tablet))
        return false;
    const auto* leagues = TheLeaguesManager();
    const Row* user = player.Get();
    if (!leagues || !user) return false;
    return user->GetRank() >= leagues->NUM_PARTICIPANTS_IN_LEAGUE_TIER() - 3;
}

bool List::IsPromotionZoneOnScreen() const {
    const Row* separator = promoteZoneIndicator.Get();
    if (!separator || !separator->GetObject().IsActiveInHierarchy()) return false;
    // This is the distance from the content's top down to the separator's top edge, and that edge
    // alone decides whether it counts as on screen.
    const float top = ContentHeight() - separator->GetItemViewPosition() - separator->GetHeight();
    return top >= ContentY() && top <= ContentY() + ViewportHeight();
}

void List::CancelAnimationsOnEachLineView() {
    for (Row* row : allLinesInList) row->CancelAnimations();
}

void List::SetAllButtonsInteractable(bool interactable) {
    if (Row* user = player.Get()) user->SetAllButtonsInteractable(interactable);
}

void List::ForceUpdateLeaguesHub(std::int32_t points) {
    if (Row* user = player.Get()) {
        user->UpdatePlayerPointsNumberLabel(points);
        user->SetPointsBadgeActive(false);
    }
    for (Row* row : allBotLinesInList) {
        row->SetMovementIconActive(false);
        row->SetPointsBadgeActive(false);
    }
    PositionLeaderboardParticipants();
}

void TBXLeaguesHubLeaderboardListView::OnViewWillBeShown() {
    auto* rewards = TBX::Rewards::TBXUnlockableRewardsManager::instance();
    // An existing subscription means the listener is already attached, so showing the view twice
    // in a row does not add a second one.
    if (!rewards || rewardSubscription) return;
    rewardSubscription = std::make_unique<RewardSubscription>();
    Engine::Handle<TBXLeaguesHubLeaderboardListView> self(this);
    rewards->onRewardUnlockedOrExpired +=
        KVT::Common::KVTDelegate<TBX::Rewards::TBXUnlockableRewardsManager::Reward, bool>(
            *rewardSubscription, [self](const auto&, const bool&) {
                if (auto* list = self.Get())
                    if (auto* row = list->GetLeaderboardPlayer()) row->UpdatePlayerAvatarReward();
            });
}

void TBXLeaguesHubLeaderboardListView::OnViewDismissed() {
    // The listener goes with its subscription.
    rewardSubscription.reset();
}

SpecialOpponent::TBXSpecialOpponentLeaguesHubLeaderboardLineItemView*
List::GetSpecialOpponentLineItemView() const {
    auto* special = theSpecialOpponent.Get();
    const auto* leagues = TheLeaguesManager();
    if (!special || !leagues || !leagues->isSpecialOpponentCapabilityEnabled()) return nullptr;
    const auto& participants = leagues->GetSortedLeaguesParticipantsInTier();
    // The tier size caps the search, and the max with 0 keeps a negative size from turning into a
    // huge unsigned count.
    const auto size = std::min<std::size_t>(
        participants.size(),
        static_cast<std::size_t>(std::max(0, leagues->NUM_PARTICIPANTS_IN_LEAGUE_TIER())));
    for (std::size_t i = 0; i < size; ++i)
        if (participants[i] &&
            IsSpecialOpponentDefinition(participants[i]->participantDefinition.get()))
            return special;
    return nullptr;
}

void List::UpdateSpecialOpponentLeaderboardLineItemState() {
    if (auto* special = GetSpecialOpponentLineItemView())
        special->UpdateSpecialOpponentLeaderboardLineItemFromCurrentState();
}

void List::OnLeaguesHubPointsAnimationFinished() {
    if (auto* special = GetSpecialOpponentLineItemView())
        special->OnLeaguesHubPointsAnimationFinished();
}

}  // namespace TBX::Leagues
