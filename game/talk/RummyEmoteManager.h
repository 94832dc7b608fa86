#pragma once
// The Rummy emote manager: which settings switch emotes and banter, the A/B
// bucket and languages that show banter, the cooldown between emotes, one
// banter line per bubble, the scoring bubble for lines of the point
// counting, which bot answers the player's own lines, and the bubble of each
// seat for every player count. The controller reaches it through its
// reaction interface.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/controller/services/RummyTableReactionServices.h"
#include "player/emotes/TBXEmoteManager.h"

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::Talk {

class RummyEmoteTextBanterConfiguration;
class RummyPlayerBubbleController;

class RummyEmoteManager : public TBX::Emotes::TBXEmoteManager,
                          public Controller::RummyEmoteManager {
public:
    struct PlayerIndexToBubbleIndexMapEntry {
        std::vector<int> playerToBubbleMappings;
        int numPlayers() const { return static_cast<int>(playerToBubbleMappings.size()); }
    };

    static constexpr std::int32_t PlayerBanterTrigger_NiceMove = 3100;
    static constexpr std::int32_t PlayerBanterTrigger_Thanks = 3200;
    static constexpr std::int32_t PlayerBanterTrigger_Wow = 3300;
    static constexpr std::int32_t PlayerBanterTrigger_Sigh = 3400;
    static constexpr std::int32_t PlayerBanterTrigger_Relief = 3500;
    static constexpr std::int32_t PlayerBanterTrigger_Sorry = 3600;
    static constexpr std::int32_t PlayerBanterTrigger_Greeting = 3800;
    static constexpr float REPLY_FTUE_BANTER_DELAY = 0.75f;
    static constexpr const char* EMOTE_BLOCKER_ENDGAME = "PostEndGameAnimations";
    static constexpr const char* HAS_PLAYED_FEW_CARDS_LEFT_EMOTE_KEY =
        "HAS_PLAYED_FEW_CARDS_LEFT_EMOTE";
    static constexpr const char* HAS_PLAYED_UNDO_BUTTON_EMOTE_THIS_ROUND_KEY =
        "HAS_PLAYED_UNDO_BUTTON_EMOTE_THIS_ROUND";
    static constexpr const char* FRIENDLY_BANTER_AB_TEST = "v_1_5_0_Friendly_Banter_AB";
    // The menu's indicators stay hidden while the reply tutorial's bubble shows.
    static constexpr const char* BLOCKER_REPLY_FTUE = "ReplyFtue";

    // Four seat bubbles and the scoring bubble after them.
    static constexpr int SEAT_BUBBLES = 4;
    static constexpr int SCORING_BUBBLE_INDEX = SEAT_BUBBLES;

    RummyEmoteManager(std::shared_ptr<const TBX::Emotes::TBXEmoteConfiguration> configuration,
                      Controller::RummyGameLogic* gameLogic);
    ~RummyEmoteManager() override;
    static RummyEmoteManager* gameInstance() { return gameInstance_; }

    void SetGameLogic(Controller::RummyGameLogic* gameLogic) { gameLogic_ = gameLogic; }
    const RummyEmoteTextBanterConfiguration* rummyBanterConfiguration() const;
    // The table's bubbles controller (the seats' bubbles and the scoring
    // bubble over the HUD); none while no bubbles are drawn. The controller
    // sets itself as it is made and clears itself as it goes.
    RummyPlayerBubbleController* bubbleController() const { return bubbleController_; }
    void SetBubbleController(RummyPlayerBubbleController* controller) {
        bubbleController_ = controller;
    }

    // --- The card-game layer's switches --------------------------------------------
    bool SupportsEquippedEmoteMenu() const override { return true; }
    bool IsFeatureSupported() const override { return true; }
    bool AreImageEmotesAvailableBySetting() const override;
    bool IsBanterViewableByApp() const override;
    bool AreChattyBanterBotsEnabled() const override { return IsBanterViewableByApp(); }
    bool AreTextReactionsAvailableBySetting() const override;
    int GetAppUserIndex() const override { return 0; }
    int GetBubbleIndexForPlayer(int seat) const override;
    int GetCurrentNumberOfPlayers() const override;
    bool IsTriggerExemptFromPreReplyFtueBlock(std::int32_t trigger) const override;
    // League opponents' own lines are English only.
    bool AreLeagueAvatarBanterOverridesAvailable() const override;
    std::int32_t GetPlayerUniqueIdInCurrentDeal(int seat) const override;
    Ptr CreateRequest(std::int32_t emoteId, float duration) const override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;

    // --- The emote menu -------------------------------------------------------------
    // The piles' highlight under the stock and the discard pile gives way to
    // the open menu, and comes back (when the person is still due to draw)
    // at the update after the menu closed.
    void OnOpenEmoteMenu() override;
    void OnCloseEmoteMenu() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;

    // --- Playing ------------------------------------------------------------------
    void TryPlayEmote(int seat, const Ptr& request) override;
    // The controller's bot image emotes.
    void TryPlayEmote(int seat, int emoteId) override;
    void RecordCompletedPlay(int seat) override;
    void ResetEmotesForNewRound() override;
    BanterOption GetBanterReply(const TBX::Emotes::TBXEmoteRequest& playerLine) override;
    BanterOption GetBanterReplyForSpecificPlayer(std::int32_t playerTrigger, int seat);
    std::string GetBanterTriggerCondition(const TBX::Emotes::TBXEmoteRequest& shown) const override;
    void ResetRummyReplyConditionStateForNewGame();
    // The parts of the round reset: the seat marks, the bots' reaction
    // flags of the controller's seats.
    void ResetRummyReplyConditionStateForNewRound();
    void ResetBotSpecificEmoteTriggers();
    // After a style swap; the emotes carry nothing persistent here.
    void RefreshPersistentEmotes() {}
    bool IsValidOpponentPlayerIndex(int seat) const {
        return seat >= 1 && seat < GetCurrentNumberOfPlayers();
    }
    bool IsRulesEmote(std::int32_t emoteId) const;
    bool PassesScoringBanterGates(const TBX::Emotes::TBXEmoteRequest& request) const;
    static bool IsBotBanterAboutPlayerActionTrigger(std::int32_t trigger);

    // --- Cooldown and blockers ----------------------------------------------------------
    void StartEmoteCooldown(bool isBanter);
    bool IsEmoteCooldownActive() const { return emoteCooldownTimer != nullptr; }
    void AddEmoteBlocker(const std::string& id);
    void RemoveEmoteBlocker(const std::string& id);
    void ClearEmoteBlockers() { emoteBlockers.clear(); }
    // Requests from other players (online play): blocked while any blocker is set.
    void ReceiveEmoteRequest(int seat, const Ptr& request);

    // --- Controller hooks ---------------------------------------------------------------
    void OnTurnChanged() override;
    // The versus intro and the scoring keep the person's emote menu shut.
    void OnDealStarting(bool versusIntroWillPlay) override;
    void OnDealFinished() override;
    void OnRoundScored() override;
    void OnRoundEndRecorded(bool gameCompleted) override;
    void OnAppUserMoveRecorded() override;
    bool IsEmoteMenuShowing() const override { return isEmoteMenuShowing; }
    void OnRoundComplete() override;
    void OnScoringPresentationEnded() override;
    // Every blocker goes before a saved game comes back.
    void OnSavedGameResuming() override;
    void OnTableEmptied() override;
    void OnNewGameStarted() override;
    // A suspended leagues game back on the table changes nothing of the emotes.
    void OnLeaguesGameResumed() override {}
    bool CanRunReplyFtueThisGame() override;
    bool AreEmotesEnabled() const override { return IsEmotesEnabled(); }
    bool AreBotLinesAvailable() const override;
    bool HasOpenedEmoteMenu() const override { return hasOpenedEmoteMenu; }

    // --- Reply tutorial -------------------------------------------------------------------
    // While its bubble shows, the menu's indicators are blocked and the
    // person's seat button (which would open the menu under the bubble)
    // takes no touches; closing gives both back.
    bool TryOpenReplyBubbleFtue() override;
    bool TryCloseReplyBubbleFtue() override;

    // --- Outside switches (set by the app) ----------------------------------------------
    // Bucket 1 of the friendly-banter A/B test; none: not in the bucket.
    std::function<bool()> isFriendlyBanterEnabled;
    // The current language code; none: the localization's.
    std::function<std::string()> languageCode;
    // Whether the person's seat button (it opens the emote menu) takes touches.
    std::function<void(bool)> setEmoteMenuButtonInteractable;

    // --- State ---------------------------------------------------------------------------
    std::vector<PlayerIndexToBubbleIndexMapEntry> playerToBubbleIndexMaps;
    std::vector<std::string> emoteBlockers;
    bool isNextEmoteScoringFlow = false;
    int lastCompletedBotPlayPlayerIndex = -1;
    int lastBotBanterAboutPlayerActionPlayerIndex = -1;
    bool appUserHasCompletedPlayThisGame = false;
    bool hasBotGreetedThisRound = false;
    std::set<int> bubblesShowingBanter;
    std::vector<std::int32_t> rummyRulesEmotes;
    // Where the round's scoring presentation puts a seat's scoring bubble:
    // whether the seat won the round and the bubble's point in its parent;
    // false while no presentation can place it. A point-counting line goes
    // to the scoring bubble only when it answers true. Set by the play screen.
    std::function<bool(int seat, bool& isWinner, Engine::Vector2& anchoredPosition)>
        scoringBubbleTarget;
    // Plays a line on the scoring bubble, its tail set for the winner or a
    // loser, at the point in the bubble's parent. Set by the bubbles'
    // controller while it lives; without it the line is queued on the
    // scoring bubble where it stands.
    std::function<void(const Ptr& request, bool isWinner, Engine::Vector2 anchoredPosition)>
        playEmoteOnScoringBubble;

    // The language the lines show in ("EN", "DE", ...).
    std::string CurrentLanguageCode() const;

private:
    // The reply-bubble introduction closes, through the screens' owner when
    // there is one.
    void CloseReplyBubbleFtue();
    void UpdateRummyReplyConditionStateForShownBanter(int seat, const Ptr& request);
    bool IsTutorialDeal() const;
    // The person's reaction switches, from the game's user settings (on
    // while no game logic is given).
    bool EmotesSetting() const;
    bool TextReactionsSetting() const;
    bool pileHighlightReplayPending_ = false;

    Controller::RummyGameLogic* gameLogic_ = nullptr;
    RummyPlayerBubbleController* bubbleController_ = nullptr;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> emoteCooldownTimer;
    static inline RummyEmoteManager* gameInstance_ = nullptr;
};

}  // namespace Rummy::Talk
