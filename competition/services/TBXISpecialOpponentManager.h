#pragma once
// The month's special opponent as the leagues manager and the game see it.
// The leagues manager owns it and forwards its lifecycle (load, save, cloud
// merge, account reset, first and per-frame update, remote values), the
// steps of the leagues hub and the events of leagues games; the game asks
// which seat it takes, whether the current deal is its game, its emote and
// portrait, whether the player beat it, and its rewards. The special
// opponent's library implements it.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTTimeVals.h"

namespace Engine {
class Sprite;
}

namespace TBX::Leagues {

class TBXISpecialOpponentProgressArchive;
class TBXLeaguesParticipantDefinition;

class TBXISpecialOpponentManager : public KVT::Common::KVTISaveable,
                                   public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    // --- Lifecycle (from the leagues manager) --------------------------------------------------
    virtual void DoFirstUpdate() = 0;
    virtual void DoUpdate(KVT::Common::KVTTimeVals timeVals) = 0;
    virtual void LoadFirebaseRemoteCallback(bool isFirstRun) = 0;
    // The remote switch of the feature.
    virtual bool isSpecialOpponentCapabilityEnabled() const = 0;
    // The hours from the end of a free match to the next one (the remote
    // cooldown, clamped).
    virtual std::int32_t numberOfHoursBetweenMatchCooldown() const = 0;
    // An opponent is active (it runs to its end after the switch goes off).
    virtual bool HasActiveSpecialOpponent() const = 0;
    // The unique id of the month's opponent; 0 without one.
    virtual std::int32_t ActiveSpecialOpponentUniqueId() const = 0;
    // The leagues identity of a configured opponent; none for another id.
    virtual std::shared_ptr<TBXLeaguesParticipantDefinition> FindParticipantDefinition(
        std::int32_t uniqueId) const = 0;

    // --- Hub steps ------------------------------------------------------------------------
    // The immediate actions before the hub opens; never takes over.
    virtual bool AttemptToDoSpecialOpponentActionsBeforeOpeningHub(
        std::function<void()> callIfSwizzleOpening) = 0;
    // The immediate actions of the open hub, then at most one popup step;
    // true when a step started and will call onContinueHubAnimations.
    virtual bool AttemptToDoSpecialOpponentActionsWhileHubIsOpen(
        std::function<void()> onContinueHubAnimations, int previousConditions,
        int currentActionDepth) = 0;
    // The opponent's hub row asks for the match bought with a video.
    virtual void AttemptToPlayRVForPaidSpecialOpponentMatchAndDistributeTicket() = 0;

    // --- Leagues games --------------------------------------------------------------------
    virtual void OnLeaguesGameDealt() = 0;
    virtual void OnLeaguesGameWon() = 0;
    virtual void OnLeaguesGameLost() = 0;
    virtual void OnLeaguesGameForfeited() = 0;
    // The active opponent's free ad ticket, used up by this call; false
    // without one.
    virtual bool ConsumeFreeAdTicket() = 0;

    // --- The game's questions ---------------------------------------------------------------
    virtual std::int32_t GetSpecialOpponentIndexInMatch() const = 0;
    virtual bool IsCurrentDealSpecialOpponentGame() const = 0;
    // The opponent plays in the next (current) match and it is not a rematch.
    virtual bool IsCurrentMatchASpecialOpponentMatchWithoutRematch() const = 0;
    // In a leagues deal, the participant of the first seat whose unique id
    // is a special opponent; none otherwise.
    virtual const TBXLeaguesParticipantDefinition* GetSpecialOpponentDefinitionFromCurrentDeal()
        const = 0;
    // With an emote of its own: the emote id becomes it, its sound is
    // switched on and "SpecialOpponentEmote" is logged; otherwise nothing
    // changes. True when the emote was rewritten.
    virtual bool MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(
        std::int32_t& emoteId, bool& playDefaultSound, std::int32_t specialOpponentId) = 0;
    // The opponent's portrait; none for an id without one.
    virtual std::shared_ptr<Engine::Sprite> GetSpecialOpponentAvatarSpriteForUniqueId(
        std::int32_t uniqueId) const = 0;
    virtual bool DidPlayerDefeatSpecialOpponent() const = 0;
    // The player's record against the opponent of that id; none without one.
    virtual const TBXISpecialOpponentProgressArchive* GetSpecialOpponentProgressArchiveById(
        std::int32_t uniqueId) const = 0;
    // The active opponent has a reward ready to be granted.
    virtual bool IsPendingReward() const = 0;
    // Grants and shows the next reward due; true when it did, and then
    // onFinishShowingRewards runs when its popup is done.
    virtual bool AttemptToShowSpecialOpponentRewardsEarned(
        bool inEndgameFlow, std::function<void()> onFinishShowingRewards) = 0;

    // --- The goals screen's special tab ----------------------------------------------------
    // An opponent to show in the goals screen: the active one, else the one
    // met last, else the one of the current month.
    virtual bool HasDefinitionToBeShownInGoalsScreen() = 0;
    // 1 while the user may meet special opponents and the goals screen's
    // opponent has an archive not yet seen in the goals tab, else 0.
    virtual std::int32_t GetGoalsScreenSpecialOpponentBadgeCount() = 0;
    // Marks the goals screen's opponent's archive seen in the goals tab;
    // true when it existed and had not been seen.
    virtual bool MarkGoalsScreenOpponentSeenInGoalsTab() = 0;
    // The announcement popup for the goals screen's opponent, opened from
    // the goals screen ("SpecialOpponentReveal"); nothing without one.
    virtual void ShowGoalsScreenSpecialOpponentReveal() = 0;
};

}  // namespace TBX::Leagues
