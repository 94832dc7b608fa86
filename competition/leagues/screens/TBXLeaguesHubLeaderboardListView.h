#pragma once
// The hub's tier leaderboard: one row per participant of the user's tier in
// the leagues manager's ranking order, bot rows grown by copies of the
// first, the geometry of the rows (anchored y counted upward from the
// content's bottom, one gap between rows and at both ends), the scroll
// rules that keep the user's row in view and the tweens the end-of-game
// animation builds from them.
//
// Data fields: "playerIndexAutoScrollCutoff", "spaceBetweenListItemParticipants",
// "alwaysCenterPlayerInScroll", "bots" (row ids), "player" (row id),
// "theSpecialOpponent" (special-opponent row id, optional; the opponent takes
// a bot row without it), "promoteZoneIndicator" (row id, optional), "scrollRect" (ScrollRect id),
// "scrollAreaRectTransform" (RectTransform id).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/events/KVTEventTarget.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace TBX::Leagues {

class TBXLeaguesManager;

namespace SpecialOpponent {
class TBXSpecialOpponentLeaguesHubLeaderboardLineItemView;
}

class TBXLeaguesHubLeaderboardListView : public Engine::Component {
public:
    using Row = TBXLeaguesHubLeaderboardLineItemView;
    static constexpr float ANIMATED_SCROLL_DURATION = 0.25f;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesHubLeaderboardListView>& t);
    ~TBXLeaguesHubLeaderboardListView() override;

    void Populate(bool positionsBeforeAnimation);
    void DoUpdate(float deltaTime);
    void ScrollToPlayer(bool forceScrollBottom);
    void AnimateScrollToPlayer();
    // None when the list is already within 0.01 of the target.
    KVT::UI::KVTTweenerPtr GetScrollToPlayerTweenIfAny(float duration, float delay,
                                                       std::function<void()> onBegan,
                                                       std::function<void()> onComplete);
    void CancelScrollTween();
    KVT::UI::KVTTweenerPtr ScrollLeaderboardToTopOfFooter();
    bool isPlayerCoveredByFooterPopUp() const;
    bool IsPromotionZoneOnScreen() const;
    void PositionLeaderboardParticipants();
    void PositionLeaderboardParticipantsBeforeAnimation();
    float GetLeaderboardParticipantHeight(const Row& row, bool useNewRanks,
                                          bool overrideSettingForPlayer,
                                          std::int32_t incrementParticipantRank) const;
    float GetBotPositionBeforeAnimation(const Row& row) const;
    // The place (from 1) the user's row takes among the rivals' rows while it
    // shows `points`: below every rival with more, and below those with as
    // many only at 0 points (the ladder's tie rule); the rivals keep their order.
    std::int32_t PlaceOfPlayerShowingPoints(std::int32_t points) const;
    // The row's rank with the user's row at `place` among the rivals.
    std::int32_t RankWithPlayerAtPlace(const Row& row, std::int32_t place) const;
    // The row's height with the user's row at `place` among the rivals.
    float GetHeightWithPlayerAtPlace(const Row& row, std::int32_t place) const;
    // Every row at its height with the user's row at `place`.
    void PositionLeaderboardParticipantsWithPlayerAt(std::int32_t place);
    void CancelAnimationsOnEachLineView();
    void SetAllButtonsInteractable(bool interactable);
    // Forwarded to the special opponent's row while the capability is on.
    void UpdateSpecialOpponentLeaderboardLineItemState();
    void OnLeaguesHubPointsAnimationFinished();
    // The special opponent's row while the capability is on and the tier
    // holds the opponent; none otherwise.
    SpecialOpponent::TBXSpecialOpponentLeaguesHubLeaderboardLineItemView*
    GetSpecialOpponentLineItemView() const;
    // While the hub shows, a trophy unlocked or expired redraws the user's
    // row's trophy.
    void OnViewWillBeShown();
    void OnViewDismissed();
    // The user's row shows `points`, the rivals lose their markers, every
    // row stands at its current rank.
    void ForceUpdateLeaguesHub(std::int32_t points);
    Row* GetLeaderboardPlayer() const { return player.Get(); }
    const std::vector<Row*>& GetLeaderboardBots() const { return allBotLinesInList; }
    const std::vector<Row*>& GetAllLines() const { return allLinesInList; }
    float ContentHeight() const;
    // The content's anchored y that centres the user's row (clamped to the ends).
    float CentredContentY() const;

    std::int32_t playerIndexAutoScrollCutoff = 5;
    float spaceBetweenListItemParticipants = 30.0f;
    bool alwaysCenterPlayerInScroll = false;
    std::vector<Engine::Handle<Row>> bots;
    Engine::Handle<Row> player;
    Engine::Handle<SpecialOpponent::TBXSpecialOpponentLeaguesHubLeaderboardLineItemView>
        theSpecialOpponent;
    Engine::Handle<Row> promoteZoneIndicator;
    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    Engine::Handle<Engine::UI::RectTransform> scrollAreaRectTransform;
    std::vector<Row*> allLinesInList;
    std::vector<Row*> allBotLinesInList;
    KVT::UI::KVTTweenerPtr scrollTween;

private:
    struct RewardSubscription : KVT::Common::KVTEventTarget {};
    // The row's height at `rank` with every other row at `rankOf` (a better
    // rank stands higher).
    float HeightForRanks(const Row& row, std::int32_t rank,
                         const std::function<std::int32_t(const Row&)>& rankOf) const;
    Row* NextBotRow(std::size_t used);
    // In a champions tier with a weekly promotion zone the separator row
    // stands below its last promoting place; hidden otherwise.
    void PlacePromotionZoneSeparator(const TBXLeaguesManager& leagues);
    // Widens the gap between rows (never below the authored one) so that the
    // viewport holds a whole number of rows: scrolled to either end, no row
    // is cut at the viewport's edge. A wheel notch stays three rows.
    void FitRowGapToViewport();
    std::unique_ptr<RewardSubscription> rewardSubscription;
    std::optional<float> authoredRowGap_;
    float ViewportHeight() const;
    void SetContentY(float y);
    float ContentY() const;
};

}  // namespace TBX::Leagues
