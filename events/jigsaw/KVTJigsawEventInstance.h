#pragma once
// One jigsaw event as it runs: its puzzles, the life of every piece from
// award to placement (available, pending, in the holding area, placed), the
// six holding slots, the progress and badge bookkeeping, the hub's art and
// numbers, and its storage with the reading of the single-puzzle format.
//
// Index of this file:
//   [SECTION] Counts and lookups
//   [SECTION] Hub, button and card answers
//   [SECTION] Commands: start, reset, awards, transfers, placement
//   [SECTION] Storage
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "events/framework/KVTEventInstance.h"
#include "events/jigsaw/KVTJigsawEventDefinition.h"
#include "events/jigsaw/KVTJigsawEventRewardsStatus.h"
#include "events/jigsaw/KVTJigsawPuzzleData.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawEventInstance
    : public KVTEventInstance<KVTJigsawEventDefinition, KVTJigsawEventRewards,
                              KVTJigsawEventRewardsStatus> {
public:
    using Base = KVTEventInstance<KVTJigsawEventDefinition, KVTJigsawEventRewards,
                                  KVTJigsawEventRewardsStatus>;
    // One piece starts into a holding slot: piece, slot, pending pieces when
    // the transfer began, and the action that ends the move.
    using TransferPiecesHandler =
        std::function<void(std::int32_t, std::int32_t, std::int32_t, std::function<void()>)>;
    using PieceLists = std::vector<std::vector<std::int32_t>>;

    static constexpr std::int32_t HOLDING_AREA_CAPACITY = 6;
    static constexpr std::int32_t EMPTY_SLOT = -1;
    static constexpr const char* PUZZLE_INDEX_KEY = "PuzzleIndex";
    static constexpr const char* STARTED_POPUP_KEY = "HasShownPuzzleEventStartedPopup";
    static constexpr const char* ENGAGED_KEY = "engagedWithEventStartedPrompt";
    static constexpr const char* NUM_PUZZLES_KEY = "NumPuzzlesInEvent";
    static constexpr const char* PUZZLE_PREFIX = "PuzzleEventPuzzle{0}.";
    static constexpr const char* HOLDING_KEY = "HoldingAreaPieces";
    static constexpr const char* PIECES_TO_AWARD_KEY = "PiecesToAward";
    static constexpr const char* EXTRA_PIECES_KEY = "ShouldReceiveExtraPiecesAfterReset";
    // Placements on the current puzzle before engagement clears the
    // do-not-show flag.
    static constexpr std::int32_t ENGAGEMENT_PLACEMENTS = 3;

    explicit KVTJigsawEventInstance(std::shared_ptr<KVTJigsawEventDefinition> definition);
    explicit KVTJigsawEventInstance(DefinitionLookup lookup);

    // ---------------------------------------------------------------------------
    // [SECTION] Counts and lookups
    std::int32_t numPuzzles() const { return static_cast<std::int32_t>(puzzleData.size()); }
    std::int32_t MAX_TIER() const { return numPuzzles(); }
    KVTJigsawPuzzleData* GetCurrentPuzzleData();
    const KVTJigsawPuzzleData* GetCurrentPuzzleData() const;
    KVTJigsawPuzzleData* GetPuzzleDataForIndex(std::int32_t index);
    const KVTJigsawPuzzleData* GetPuzzleDataForIndex(std::int32_t index) const;
    KVTJigsawPuzzleAssets* GetPuzzleAssetsForIndex(std::int32_t index) const;
    KVTJigsawPuzzleAssets* GetCurrentPuzzleAssets() const {
        return GetPuzzleAssetsForIndex(currentPuzzleIndex);
    }
    std::int32_t GetNumberOfPiecesForCurrentPuzzle() const;
    std::int32_t GetNumberOfPiecesForPuzzleIndex(std::int32_t index) const;
    std::int32_t GetTotalNumberOfPieces() const;
    std::int32_t GetNumPiecesCompletedForCurrentPuzzle() const;
    std::int32_t GetNumPiecesCompletedForPuzzleIndex(std::int32_t index) const;
    std::int32_t GetNumPiecesAwardedForCurrentPuzzle() const;
    std::int32_t GetNumPiecesAwardedForPuzzleIndex(std::int32_t index) const;
    std::int32_t GetTotalCompletedPieces() const;
    std::int32_t GetTotalPendingAwardedPieces() const;
    std::int32_t GetTotalNumPiecesAwarded() const;
    std::int32_t GetTotalAvailableToAwardPieces() const;
    std::int32_t GetNumPiecesNotPlaced() const;
    std::vector<std::int32_t> GetPiecesInHoldingArea() const;
    std::vector<std::set<std::int32_t>> GetCompletedPiecesList() const;
    bool IsEventCompleted() const override;
    std::int32_t GetEventProgress() const override { return eventProgress; }
    std::int32_t GetNumberOfLevelsInEvent() const override {
        return GetNumberOfPiecesForCurrentPuzzle();
    }
    float GetEventProgressPercentage() const override;
    bool IsValid() const override { return Base::IsValid() && !puzzleData.empty(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Hub, button and card answers
    std::string GetEventHubIcon() const override;
    std::string GetEventHubIconShadow() const override;
    std::string GetEventHubIconLockedOverlay() const override;
    std::string GetEventHubBackground() const override;
    std::string GetPlayfieldButtonIcon() const override { return GetEventHubIcon(); }
    std::string GetEventPromptIcon() const override;
    std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const override;
    std::string GetEventHubBarIcon(std::int32_t index) const override;
    bool ShouldShowIconProgressBarInEventsHub() const override { return true; }
    std::int32_t GetMaxNumberOfIconsToDisplayInEventsHub() const override { return numPuzzles(); }
    std::string GetEventCardButtonText() const override;
    bool IsEventCardInteractable() const override;
    bool ShouldShowPlayfieldButtonDuringSuppression() const override;
    bool ShouldShowPlayfieldButtonDuringFTUE() const override;
    bool ShouldShowPlayfieldButtonForWinSequence() const override;
    std::int32_t GetPlayfieldButtonBadgeNumber() const override;
    std::int32_t GetEventHubBadgeNumber() const override { return GetPlayfieldButtonBadgeNumber(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Commands: start, reset, awards, transfers, placement
    // Subscribes the three callbacks once per start or load.
    void Configure(TransferPiecesHandler onPieceTransferred, std::function<void()> onReadyToStart,
                   std::function<void()> onAwardedCountChanged);
    void HandleEventStarted(std::vector<KVTJigsawPuzzleData> puzzles, std::int32_t piecesPerAward);
    void ResetAllActiveEventPieces();
    void ResetEventProgress() override;
    void ResetEventStartedPromptEngagementFlag() { engagedWithEventStartedPrompt = false; }
    void MarkEventStartedPopupSeen() { hasSeenEventStartedPopup = true; }
    void SetBadgeNumberOffset(std::int32_t offset) { badgeNumberOffset = offset; }
    // One list per puzzle from the current one to the last, each with the
    // pieces newly given to it; the count overflows into later puzzles.
    PieceLists AwardNewPieces(std::int32_t count);
    // A random piece of puzzle p not yet awarded (never a border piece as a
    // puzzle's first), or -1 when p is full.
    std::int32_t AwardNewPiece(std::int32_t puzzleIndex);
    // Moves pieces from the end of the current puzzle's pending list into
    // the free slots; the completion runs once, after the last move.
    std::vector<std::int32_t> TransferPiecesToHoldingArea(bool animated,
                                                          std::function<void()> onComplete);
    bool AddHoldingAreaPiece(std::int32_t slot, std::int32_t piece);
    std::int32_t RemoveHoldingAreaPiece(std::int32_t slot);
    bool PlacePieceByHoldingAreaIndex(std::int32_t slot);
    bool PlacePieceByPuzzleIndex(std::int32_t piece);
    void UpdateEventProgress();
    void SetEventProgress(std::int32_t progress) override;
    void HandleRewardCollected();
    void UpdatePuzzleCompletionState(bool countAllAwardedPieces);
    void SyncCompletedPieces(const std::vector<std::set<std::int32_t>>& placed);
    void SyncCurrentPuzzleState(std::int32_t index, bool rewardCollected);
    // Marks the event attempted (the hub hears of it).
    void MarkAttempted() { MarkEventAttempted(); }
    void MarkStartedPopupSeen() { hasSeenEventStartedPopup = true; }
    void ResetEndedPromptAndAttemptFlags() {
        ResetEventEndedPopupSeenFlag();
        ResetEventAttemptedFlag();
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Storage
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    std::int32_t currentPuzzleIndex = 0;
    std::vector<KVTJigsawPuzzleData> puzzleData;
    std::vector<std::int32_t> holdingAreaPieces;
    std::int32_t holdingAreaPieceCount = 0;
    bool shouldReceiveExtraPiecesAfterReset = false;
    bool engagedWithEventStartedPrompt = false;
    std::int32_t numPiecesToAward = 1;
    bool callbacksConfigured = false;
    std::int32_t badgeNumberOffset = 0;
    TransferPiecesHandler OnTransferPiecesToHoldingArea;
    std::function<void()> OnTransferPiecesToHoldingReadyToStart;
    std::function<void()> OnAwardedPieceCountChanged;

protected:
    std::unique_ptr<KVTJigsawEventRewardsStatus> CreateRewardsStatus() const override {
        return std::make_unique<KVTJigsawEventRewardsStatus>();
    }

private:
    bool IsInHoldingArea(std::int32_t piece) const;
    void LoadSinglePuzzleFormat(Common::KVTIStorageReader& reader);
    void LoadHoldingArea(Common::KVTIStorageReader& reader);
};

}  // namespace KVT::Events::Jigsaw
