#pragma once
// The card-game layer's emotes at the table: the gate every emote or line
// passes before a seat's bubble shows it, the rate limits of bot banter, the
// bot's reply to the player's own line with its chance and delay, the reply
// tutorial's schedule, the emote counters and their storage, and the
// bubbles. The game's subclass says which seat is the player's, which
// bubble a seat uses and which settings switch the feature.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTPlayerData.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "player/emotes/TBXBanterEmoteStatistics.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "player/emotes/TBXEmoteParticleBursts.h"
#include "player/emotes/TBXEmoteRequest.h"
#include "player/emotes/TBXIEmoteMenuBlockedUI.h"
#include "player/emotes/TBXIEmoteUIManager.h"
#include "player/emotes/TBXPlayerBubble.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
}

namespace TBX::Emotes {

class TBXEmoteManager : public KVT::Common::KVTSingletonManagerBehaviour<TBXEmoteManager> {
public:
    using Ptr = TBXEmoteRequest::Ptr;
    // A candidate line and the seat that would say it.
    using BanterOption = std::pair<Ptr, int>;

    static constexpr std::string_view BLOCKER_EMOTING = "Emoting";
    static constexpr std::string_view BLOCKER_END_GAME = "EndGame";
    static constexpr std::string_view BLOCKER_START_GAME = "StartGame";

    explicit TBXEmoteManager(std::shared_ptr<const TBXEmoteConfiguration> configuration);
    ~TBXEmoteManager() override;

    // --- Static queries (false without an instance) ------------------------------
    static bool IsEmotesSupported();
    static bool IsEmotesEnabled();
    static bool Static_IsBanterSupportedByApp();

    // --- Lifecycle ----------------------------------------------------------------
    void DoFirstUpdate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;

    // --- The game's switches --------------------------------------------------------
    virtual bool SupportsEquippedEmoteMenu() const { return false; }
    virtual bool IsFeatureSupported() const { return false; }
    virtual bool AreImageEmotesAvailableBySetting() const { return IsFeatureSupported(); }
    virtual bool AreBotImageReactionsAvailableForCurrentGame() const;
    virtual bool IsBanterViewableByApp() const { return false; }
    virtual bool AreChattyBanterBotsEnabled() const { return false; }
    virtual bool AreTextReactionsAvailableBySetting() const;
    virtual bool AreBotTextReactionsAvailableForCurrentGame() const;
    // An online game is being played (never without an online manager).
    virtual bool IsOnlineGameInProgress() const;
    virtual int GetAppUserIndex() const = 0;
    virtual int GetBubbleIndexForPlayer(int seat) const { return seat; }
    // The number of seats of the current deal (0 without one).
    virtual int GetCurrentNumberOfPlayers() const = 0;
    virtual bool IsTriggerIdBanterReplyFTUE(std::int32_t trigger) const {
        return trigger == TBXEmoteTextBanterConfiguration::EmoteTrigger_ReplyFTUE;
    }
    virtual bool IsTriggerExemptFromPreReplyFtueBlock(std::int32_t) const { return false; }
    // League opponents' own lines may replace their first line of a trigger.
    virtual bool AreLeagueAvatarBanterOverridesAvailable() const { return true; }
    // The unique id of the seat's player in the current deal (0: none).
    virtual std::int32_t GetPlayerUniqueIdInCurrentDeal(int /*seat*/) const { return 0; }
    // The analytics names of a shown line and of a reply, and the game's
    // condition text of a shown line.
    virtual std::string GetBanterSentEventName(int seat) const {
        return seat == GetAppUserIndex() ? "TextEmoteSentPlayer" : "TextEmoteSentOpponent";
    }
    virtual std::string GetBanterReplyEventName(int seat) const {
        return seat == GetAppUserIndex() ? "TextEmoteReplyPlayer" : "TextEmoteReplyOpponent";
    }
    virtual std::string GetBanterTriggerCondition(const TBXEmoteRequest&) const { return {}; }
    // A new request of the game's own kind.
    virtual Ptr CreateRequest(std::int32_t emoteId, float duration) const;

    // --- Playing ----------------------------------------------------------------
    // The gate: drops what may not show, then queues it on the seat's bubble.
    virtual void TryPlayEmote(int seat, const Ptr& request);
    // The player's choice from the menu: counted, sent, then played.
    void PlayEmoteAndSendEmoteRequestSignal(int seat, const Ptr& request);
    // Counts the emote or line and reports it; in an online game's active
    // room the other players are sent it too.
    void SendEmoteRequest(int seat, std::int32_t id, bool isTextLine);
    void UpdateEmoteUsedAnalytics(std::int32_t id);
    virtual void ResetEmotesForNewRound();
    const TBXEmoteDefinition* FindEmoteDefinitionById(std::int32_t id) const;
    // The emote's picture from the emote asset bundle; none without the
    // asset-bundle manager or without the picture.
    std::shared_ptr<Engine::Sprite> GetEmoteSprite(std::int32_t emoteId) const;

    // The current deal has a special opponent and the seat's leagues
    // participant is that opponent.
    bool IsPlayerCurrentDealSpecialOpponent(int seat) const;

    // --- Rate limits ----------------------------------------------------------------
    void FilterOutRateLimitedBanterOptions(std::vector<BanterOption>& options, bool forReplies);
    bool ShouldBanterBeRateLimited(int seat, const Ptr& request, bool forReplies);
    std::int32_t GetLimitBase(std::int32_t count, std::int32_t soft, std::int32_t hard,
                              const std::vector<std::int32_t>& chances);

    // --- Replies ------------------------------------------------------------------
    bool ShouldMakeBanterReply(const TBXEmoteRequest& playerLine);
    virtual BanterOption GetBanterReply(const TBXEmoteRequest& playerLine);
    bool TryGetBanterReply(const TBXEmoteRequest& playerLine, int& seat, Ptr& request);
    void ScheduleReplyRequest(int seat, const Ptr& request);
    void ClearScheduledReplyRequest();
    // The screens stop animating (showing the page, when given); the pending
    // reply is dropped and the pending reply tutorial tried at once.
    void CancelAllAnimations(std::optional<int> pageToDisplay);
    Ptr GetTextReplyRequestToTrigger(std::int32_t playerTrigger) const;
    int ChooseRandomPlayer(int seat, const std::set<int>* excluded);

    // --- Reply tutorial -----------------------------------------------------------
    bool CanShowReplyFtue();
    void ScheduleShowingReplyFtueInSeconds(float seconds);
    void CancelScheduledShowBanterFtue();
    void OnReplyFtueSucceeded();
    void MarkReplyFtueFinished();
    void SetReplyFtueBotResponseInactive() { isReplyFtueBotResponseReady = false; }
    bool hasSeenReplyFtueEver() const { return replyFtueSeenCount > 0; }
    // The reply bubble of the tutorial (the view reads it); the game adds
    // what its table does while the bubble shows.
    virtual bool TryOpenReplyBubbleFtue();
    virtual bool TryCloseReplyBubbleFtue();
    bool IsReplyBubbleActive() const { return replyBubbleShowing; }
    bool isEmoteMenuShowing = false;

    // --- Game-flow hooks ------------------------------------------------------------
    void UpdatePastTurnStatistics();
    void UpdatePastTrickStatistics() { recentBanterStats.UpdatePastTrickStatistics(); }
    void UpdatePastRoundStatistics();
    void UpdatePastGameStatistics();

    // --- Menu and settings analytics ---------------------------------------------------
    virtual void OnOpenEmoteMenu();
    virtual void OnCloseEmoteMenu();
    // What gives way while the menu is open (not owned; each removes itself
    // before it goes).
    std::vector<TBXIEmoteMenuBlockedUI*> mutuallyExclusiveUIElements;
    void ReportEmoteButtonClicked(const TBXEmoteButtonConfig& config);
    static void SendImageReactionsSettingChangedEvent(bool newValue);
    static void SendTextReactionsSettingChangedEvent(bool newValue);
    bool IsRecentEnoughToBeAReply() const {
        return numTurnsSinceLastReplyableBanterThisRound == 0 ||
               numTurnsSinceLastReplyableBanterThisRound == 1;
    }

    // --- Indicators ---------------------------------------------------------------
    void AddEmoteMenuIndicatorBlocker(const std::string& name);
    void RemoveEmoteMenuIndicatorBlocker(const std::string& name);
    bool AreEmoteMenuIndicatorsShown() const { return indicatorsShown; }
    // Undimmed while the menu can open and no reply bubble shows.
    bool AreEmoteMenuIndicatorsUndimmed() const { return indicatorsUndimmed; }
    void UpdateEmoteMenuIndicators(bool hideCompletely);
    // The indicator images on the person's avatar: each is active while the
    // indicators show, tinted undimmed while the menu can open and dimmed
    // otherwise.
    std::vector<Engine::Handle<Engine::UI::Image>> emoteMenuIndicators;
    Engine::Color dimmedEmoteMenuIndicatorColor{0.5f, 0.5f, 0.5f, 0.6f};
    Engine::Color undimmedEmoteMenuIndicatorColor = Engine::Color::White();
    // Adds an indicator image (once) and refreshes the indicators.
    void AddEmoteMenuIndicator(Engine::UI::Image& image);

    // --- The emote screens ------------------------------------------------------------
    // Made at the first update unless the composer handed the screens'
    // owner over already (SetEmoteUIManager); none: no screens, and every
    // screen step is skipped. The base makes none.
    virtual std::unique_ptr<TBXIEmoteUIManager> CreateEmoteUIManager();
    // The analytics player data: "stat_emotes_used", the emotes sent so far.
    void PopulatePlayerData(KVT::Common::KVTPlayerData& playerData) const;
    // The card game's analytics adds the current deal's kind
    // ("parameter_deal_type") to the menu's events; none leaves it out.
    std::function<KVT::Platform::AnalyticsParameters(const KVT::Platform::AnalyticsParameters*)>
        addParametersForDealType;
    TBXIEmoteUIManager* emoteUIManager() const { return emoteUIManager_.get(); }
    // Hands the screens' owner over now (its first update runs at once when
    // the manager's has run); none drops the screens' owner.
    void SetEmoteUIManager(std::unique_ptr<TBXIEmoteUIManager> ui);
    // Closes the person's menu (and empties the person's bubble when asked).
    void DismissEmoteMenu(bool hideBubbleContent);
    // The named blockers of the person's emote menu (none without screens).
    void AddEmoteMenuBlocker(const std::string& name);
    void RemoveEmoteMenuBlocker(const std::string& name);
    void ClearEmoteMenuBlockers();

    const TBXEmoteConfiguration& configuration() const { return *configuration_; }
    const TBXEmoteTextBanterConfiguration* banterConfiguration() const {
        return configuration_->GetBanterConfiguration();
    }
    TBXPlayerBubble* GetBubble(int bubbleIndex);
    std::vector<TBXPlayerBubble>& bubbles() { return bubbles_; }
    bool IsEmoteBubbleShowing(int bubbleIndex) const;

    // --- Equipped emotes -------------------------------------------------------------
    // The pages' slots from a new choice (a slot without a known emote keeps
    // its configured one), then the menu shows them.
    void AssignEquippedEmotes(const std::vector<std::vector<TBXEmoteButtonConfig>>& newlyEquipped);
    bool IsEmoteCurrentlyEquipped(std::int32_t emoteId) const;
    // The "new" badge: the profile screen is offered and some emote
    // definition still needs to be seen by the permanent rewards store.
    bool HasEmoteDefinitionsNeededToBeBadged() const;
    // The rewards store's test whether the option with this unique id still
    // carries its "new" badge (none: nothing is badged).
    std::function<bool(std::int32_t)> definitionNeedsToBeSeen;
    // Every slot back to its configured emote, the reply tutorial and the
    // menu's first opening forgotten.
    void ResetPlayerAccountData();
    // Redisplays the menu so that its pictures reload (after a style swap).
    void ReloadEmoteAssets();

    // --- Touches ----------------------------------------------------------------------
    // A touch that began while the menu showed and ends outside the menu's
    // box closes it (and empties the person's bubble).
    void OnTouchStarted(Engine::Vector3 worldPoint);
    void OnTouchEnded(Engine::Vector3 worldPoint);
    // The menu's box in the touch's world (min and max corners); none when
    // no menu shows.
    std::function<std::optional<std::pair<Engine::Vector3, Engine::Vector3>>()>
        emoteMenuWorldBounds;
    bool wasEmoteMenuShowingOnTouchStart = false;

    // --- Stored and counted state ---------------------------------------------------
    bool hasOpenedEmoteMenu = false;
    std::string LastKnownSelectedEmote;
    std::int32_t TotalAmountEmotesUsedAllTime = 0;
    std::int32_t TotalAmountEmotesUsedForRound = 0;
    std::vector<std::vector<TBXEmoteButtonConfig>> equippedEmotes;
    bool hasFinishedReplyFtue = false;
    KVT::System::DateTime lastReplyFtueDate = KVT::System::DateTime::MinValue();
    std::int32_t replyFtueSeenCount = 0;
    bool isReplyFtueBotResponseReady = false;
    std::int32_t numTurnsSinceLastReplyableBanterThisRound = -1;
    float defaultEmoteShowDuration = 1.0f;
    TBXBanterEmoteStatistics recentBanterStats;
    std::set<int> playerIndexesThatHaveSentAPremiumEmoteThisRound;
    KVT::Common::KVTEvent<int, const TBXEmoteRequest&> onEmoteShown;
    // The celebration bursts of emotes that start showing; the table tells
    // where its bubbles stand and the point the bursts aim at.
    TBXEmoteParticleBursts celebrations;
    std::vector<Engine::Vector3> bubbleWorldPositions;
    Engine::Vector3 celebrationFocusPoint;
    // Where on the screen the bursts aim, in viewport units (the bubbles'
    // view turns it into celebrationFocusPoint).
    Engine::Vector2 celebrationFocusViewportPoint{0.5f, 0.5f};
    struct LastShown {
        float time = 0.0f;
        int seat = -1;
        Ptr request;
    } lastEmoteShown;

protected:
    // The seats' bubbles (and any further ones the game adds), each showing a
    // line's formatted text or its catalogue text, and an image emote only
    // when its definition exists.
    void CreateBubbles(std::size_t count);
    // When a line starts showing: statistics, its analytics, the reply.
    void OnTextBanterEmoteShown(int seat, const Ptr& request);
    void SendBanterEvent(const std::string& name, int seat, const TBXEmoteRequest& request,
                         bool withCondition) const;
    // The event with the deal's kind added when the card game's analytics can.
    void LogWithDealType(std::string_view name,
                         const KVT::Platform::AnalyticsParameters* parameters) const;
    // A league opponent's unique line in place of the first line of its
    // trigger that it says in a game.
    void HandleLeagueAvatarOverride(int seat, const Ptr& request);
    // The special opponent's own emote in place of the happy ones.
    void HandleSpecialOpponentEmoteOverride(int seat, const Ptr& request);

    std::shared_ptr<const TBXEmoteConfiguration> configuration_;
    std::vector<TBXPlayerBubble> bubbles_;
    std::vector<std::string> emoteMenuIndicatorBlockers;
    bool indicatorsShown = false;
    bool indicatorsUndimmed = false;
    std::unique_ptr<TBXIEmoteUIManager> emoteUIManager_;
    bool firstUpdateDone_ = false;
    bool replyBubbleShowing = false;
    float timeSinceStart = 0.0f;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> scheduledReplyEmoteRequest;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> scheduledShowingReplyFtue;
    // Callbacks handed to timers and bubbles check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A countdown on the timer manager (started by hand without one).
std::shared_ptr<KVT::Timer::KVTCountdownTimer> StartEmoteCountdown(float seconds,
                                                                   std::function<void()> done);

}  // namespace TBX::Emotes
