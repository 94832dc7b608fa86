/*
 * Answers questions about a special opponent from public fields that a test sets, and counts the
 * emote rewrites, reward attempts and reveals asked of it. The isSpecialGame flag governs the
 * answers about the current deal, while the goals screen answers follow a small state of their
 * own: an opponent is present, then seen. Callbacks passed in are not called, so a flow under test
 * goes on only by the returned value.
 */
#pragma once
// A special-opponent manager for tests: its seat, whether the deal is its
// game, its own emote for the opponent's id, whether the player beat it and
// an archive of the progress against it; the lifecycle does nothing.
#include <cstdint>
#include <map>
#include <optional>

#include "competition/services/TBXISpecialOpponentManager.h"
#include "competition/services/TBXISpecialOpponentProgressArchive.h"
#include "competition/services/TBXLastMatchResult.h"

namespace LeaguesTest {

// Kept as plain values, so a test can set any progress without playing matches.
struct FakeSpecialOpponentArchive : TBX::Leagues::TBXISpecialOpponentProgressArchive {
    std::int32_t GetTotalWins() const override { return wins; }
    std::int32_t GetRequiredWinsForNextReward() const override { return winsForReward; }
    // Refers to the member itself, so the result is valid only as long as this archive.
    const TBX::Leagues::TBXLastMatchResult& GetLastMatchResult() const override { return last; }
    std::int32_t wins = 0;
    std::int32_t winsForReward = 0;
    TBX::Leagues::TBXLastMatchResult last{"SO_"};
};

class FakeSpecialOpponentManager : public TBX::Leagues::TBXISpecialOpponentManager {
public:
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader&,
                               KVT::Common::KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter&) override {}
    void ResetPlayerAccountData() override {}
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void LoadFirebaseRemoteCallback(bool) override {}
    // Fixed at true. The leagues manager fake has a flag of its own for this capability, which is
    // off by default.
    bool isSpecialOpponentCapabilityEnabled() const override { return true; }
    // No opponent is active in this fake; a special game on the table is described by seat,
    // isSpecialGame and definition instead.
    bool HasActiveSpecialOpponent() const override { return false; }
    std::int32_t ActiveSpecialOpponentUniqueId() const override { return 0; }
    std::shared_ptr<TBX::Leagues::TBXLeaguesParticipantDefinition> FindParticipantDefinition(
        std::int32_t) const override {
        return nullptr;
    }
    bool AttemptToDoSpecialOpponentActionsBeforeOpeningHub(std::function<void()>) override {
        // False tells the caller that nothing was started, so it need not wait for the callback.
        return false;
    }
    bool AttemptToDoSpecialOpponentActionsWhileHubIsOpen(std::function<void()>, int, int) override {
        return false;
    }
    void AttemptToPlayRVForPaidSpecialOpponentMatchAndDistributeTicket() override {}
    void OnLeaguesGameDealt() override {}
    void OnLeaguesGameWon() override {}
    void OnLeaguesGameLost() override {}
    void OnLeaguesGameForfeited() override {}
    bool ConsumeFreeAdTicket() override { return false; }
    std::int32_t numberOfHoursBetweenMatchCooldown() const override { return 0; }

    std::int32_t GetSpecialOpponentIndexInMatch() const override { return seat; }
    bool IsCurrentDealSpecialOpponentGame() const override { return isSpecialGame; }
    // Follows the same flag as the deal check above, so the two answers cannot differ here.
    bool IsCurrentMatchASpecialOpponentMatchWithoutRematch() const override {
        return isSpecialGame;
    }
    const TBX::Leagues::TBXLeaguesParticipantDefinition*
    GetSpecialOpponentDefinitionFromCurrentDeal() const override {
        // A definition set by the test stays hidden until isSpecialGame is set as well.
        return isSpecialGame ? definition : nullptr;
    }
    bool MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(std::int32_t& emoteId,
                                                                  bool& playDefaultSound,
                                                                  std::int32_t id) override {
        // Looks up the opponent's id, not the emote asked for. With an entry 7 -> 42, id 7 turns
        // any emote into 42. An id without an entry returns false and leaves both output values as
        // they were.
        const auto it = ownEmotes.find(id);
        if (it == ownEmotes.end()) return false;
        emoteId = it->second;
        playDefaultSound = true;
        // Counted only when an emote was replaced, not on each request.
        ++rewrites;
        return true;
    }
    std::shared_ptr<Engine::Sprite> GetSpecialOpponentAvatarSpriteForUniqueId(
        std::int32_t) const override {
        return nullptr;
    }
    bool DidPlayerDefeatSpecialOpponent() const override { return playerDefeatedOpponent; }
    const TBX::Leagues::TBXISpecialOpponentProgressArchive* GetSpecialOpponentProgressArchiveById(
        std::int32_t) const override {
        // The id is ignored. The pointer leads into the optional member, so resetting or replacing
        // the archive ends its use.
        return archive ? &*archive : nullptr;
    }
    bool IsPendingReward() const override { return pendingReward; }
    bool AttemptToShowSpecialOpponentRewardsEarned(bool, std::function<void()>) override {
        // Counts the attempt although false is returned, so a test can tell that the rewards were
        // asked for.
        ++rewardsShown;
        return false;
    }
    bool HasDefinitionToBeShownInGoalsScreen() override { return goalsScreenOpponent; }
    std::int32_t GetGoalsScreenSpecialOpponentBadgeCount() override {
        // The badge is 1 while the opponent is present and unseen, and drops to 0 once it is
        // marked as seen.
        return goalsScreenOpponent && !seenInGoalsTab ? 1 : 0;
    }
    bool MarkGoalsScreenOpponentSeenInGoalsTab() override {
        // Only the call that changes the state returns true; a repeat, or a call with no opponent
        // present, returns false.
        if (!goalsScreenOpponent || seenInGoalsTab) return false;
        seenInGoalsTab = true;
        return true;
    }
    void ShowGoalsScreenSpecialOpponentReveal() override { ++revealsShown; }

    // Starts at -1, which is no seat, so no player counts as the special opponent until a test
    // sets one.
    std::int32_t seat = -1;
    bool playerDefeatedOpponent = false;
    bool isSpecialGame = false;
    bool pendingReward = false;
    // Not owned: the test keeps the definition alive while the fake may return it.
    const TBX::Leagues::TBXLeaguesParticipantDefinition* definition = nullptr;
    // Special opponent's unique id -> its own emote.
    std::map<std::int32_t, std::int32_t> ownEmotes;
    // Left empty, it makes the archive lookup return null, as for an opponent without saved
    // progress.
    std::optional<FakeSpecialOpponentArchive> archive;
    int rewrites = 0;
    int rewardsShown = 0;
    // The goals screen's opponent, seen in the goals tab or not.
    bool goalsScreenOpponent = false;
    bool seenInGoalsTab = false;
    int revealsShown = 0;
};

}  // namespace LeaguesTest
