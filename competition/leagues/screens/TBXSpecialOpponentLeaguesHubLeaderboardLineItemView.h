#pragma once
// The special opponent's row of the hub leaderboard: a row whose line under
// the name says what the opponent offers now (a match earned by a rewarded
// video, or the cooldown until the next one) and whose tap asks for that
// match. After a leagues game its watch-ad icon fades in once the hub's
// points animation ends. The opponent's emotes play in the row's bubble
// when its template has one ("specialOpponentEmoteBubble"); each is also
// recorded as played.
//
// Data fields: those of TBXLeaguesHubLeaderboardLineItemView,
// "textBelowSpecialOpponentName" (Label id), "watchAdIcon" (Image id),
// "clockObject", "textContainerBelowSpecialOpponentName" (Object ids),
// "specialOpponentEmoteBubble" (TBXLeaguesEmoteBubbleView id, optional).
#include <cstdint>

#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace TBX::Leagues {
class TBXLeaguesEmoteBubbleView;
}

namespace TBX::Leagues::SpecialOpponent {

class TBXSpecialOpponentLeaguesHubLeaderboardLineItemView
    : public TBXLeaguesHubLeaderboardLineItemView {
public:
    static constexpr float RV_ICON_REAPPEAR_DURATION = 0.3f;
    static constexpr std::int32_t EMOTE_SLEEPING = 1019;

    static void DescribeFields(
        Engine::FieldTable<TBXSpecialOpponentLeaguesHubLeaderboardLineItemView>& t);
    ~TBXSpecialOpponentLeaguesHubLeaderboardLineItemView() override;

    void Populate(const TBXLeaguesTierDefinition* tierDefinition,
                  const TBXLeaguesParticipantData* participant) override;
    void DoUpdate(float deltaTime) override;
    void HandleLineItemButtonClicked() override;
    void CancelAnimations() override;

    void UpdateSpecialOpponentLeaderboardLineItemFromCurrentState();
    void OnLeaguesHubPointsAnimationFinished();
    void PlaySpecialOpponentEmote();
    void ToggleSpecialOpponentLeaderboardLineItemEmote(std::int32_t emoteId, bool played);
    void SetupSpecialOpponentRVIconAppearTweener();
    void OnSpecialOpponentRVAnimationCompleted();
    // The emotes the row asked to play, in order.
    const std::vector<std::int32_t>& EmotesPlayed() const { return emotesPlayed_; }

    bool isShowingFromEndGameFlow = false;
    Engine::Handle<Engine::UI::Label> textBelowSpecialOpponentName;
    Engine::Handle<Engine::UI::Image> watchAdIcon;
    Engine::Handle<Engine::Object> clockObject;
    Engine::Handle<Engine::Object> textContainerBelowSpecialOpponentName;
    Engine::Handle<TBXLeaguesEmoteBubbleView> specialOpponentEmoteBubble;
    bool hasPlayedSpecialOpponentLineItemEmoteThisSession = false;
    SpecialOpponentState currentSpecialOpponentLineItemState = SpecialOpponentState::DEFAULT;
    TBX::TBXTimerTextUpdater specialOpponentTimer;
    KVT::UI::KVTTweenerPtr specialOpponentRVIconAppearTweener;

protected:
    // The watch-ad icon starts hidden.
    void OnCreated() override;

private:
    void SetRVAlphas(float f);
    void PlayEmoteInBubble(std::int32_t emoteId);
    void EndAppearTween(bool callCompletion);
    std::vector<std::int32_t> emotesPlayed_;
};

}  // namespace TBX::Leagues::SpecialOpponent
