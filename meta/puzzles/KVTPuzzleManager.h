#pragma once
// The daily puzzle: a won game earns at most one piece per calendar day (with
// a bonus piece while the puzzle has room), the pieces fill the puzzles of the
// descriptor list one after the other, and a completed puzzle unlocks its
// picture as a table background. The manager also offers the piece reminders,
// the two explanation prompts, the support restore link and the deal
// analytics parameter. Dormant unless the game manager's
// PuzzleFeaturesEnabled answers true.
//
// Index: queries and awards in KVTPuzzleManager.cpp; reminders, prompts,
// the restore link and saving in KVTPuzzleManagerServices.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "meta/puzzles/KVTPuzzleDescriptor.h"
#include "meta/puzzles/KVTPuzzleProgress.h"

namespace KVT::Common {

class KVTCustomizationOptions;
class KVTIPuzzleProgressView;
struct KVTInternalBannerAdDefinition;
class KVTIWinningSequence;

class KVTPuzzleManager : public KVTSingletonManagerBehaviour<KVTPuzzleManager>,
                         public KVTIPuzzleManager,
                         public KVTINotificationProvider {
public:
    using DescriptorPtr = KVTPuzzleProgress::DescriptorPtr;
    using AnalyticsParameters = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view NUM_PIECES_EARNED_KEY = "numPiecesEarned";
    static constexpr std::string_view NUM_PUZZLES_COMPLETED_KEY = "numPuzzlesCompleted";
    static constexpr std::string_view NOTIFICATIONS_ENABLED_KEY = "puzzlePieceNotificationsEnabled";
    static constexpr std::string_view VISUALS_ENABLED_KEY = "puzzlePieceVisualsEnabled";
    static constexpr std::string_view SEEN_FIRST_PIECE_KEY = "hasSeenFirstPieceEarnedExplanation";
    static constexpr std::string_view SEEN_END_OF_CONTENT_KEY = "hasSeenEndOfPuzzleContentPopup";
    static constexpr std::string_view HAS_PUZZLE_IN_PROGRESS_KEY = "hasPuzzleInProgress";
    static constexpr std::string_view CURR_PUZZLE_PROGRESS_KEY = "currPuzzleProgress";
    static constexpr std::string_view LAST_PIECE_AWARDED_KEY = "lastPieceAwardedDateTime";
    // The app configuration's setting that holds the restore links' salt;
    // without it every restore link is refused.
    static constexpr std::string_view RESTORE_SALT_SETTING = "PuzzleRestoreMD5Salt";
    static constexpr std::string_view NOTIFICATION_CHANNEL_ID = "PuzzlePieceNotificationChannelID";
    static constexpr std::int32_t NOTIFICATION_DAYS[] = {1, 2, 3, 7, 30};
    static constexpr std::string_view NOTIFICATION_DAY_BODY_KEYS[] = {
        "PUZZLE_PIECE_NOTIFICATION_D1_BODY", "PUZZLE_PIECE_NOTIFICATION_D2_BODY",
        "PUZZLE_PIECE_NOTIFICATION_D3_BODY", "PUZZLE_PIECE_NOTIFICATION_D7_BODY",
        "PUZZLE_PIECE_NOTIFICATION_D30_BODY"};
    static constexpr std::string_view PUZZLE_PIECE_IMAGE =
        "Message Box Images/img_KVT_ui_v5_img_messagebox_puzzle_piece";

    KVTPuzzleManager();
    static KVTPuzzleManager* instance() {
        return KVTSingletonManagerBehaviour<KVTPuzzleManager>::instance();
    }
    ~KVTPuzzleManager() override;

    // Scene values.
    std::vector<DescriptorPtr> puzzleDescriptors;
    KVTIPuzzleProgressView* puzzleProgressView = nullptr;
    bool canObtainPuzzleDayOne = true;
    std::int32_t firstPuzzleStartNumPiecesLeft = 4;
    std::int32_t notificationHour = 20;
    // The house banner of the gallery (the gallery itself shows no banner).
    std::shared_ptr<const KVTInternalBannerAdDefinition> puzzleGalleryBannerAdDefinition;

    std::int32_t numPiecesEarned = 0;
    std::optional<System::DateTime> lastPieceAwardedDateTime;
    bool hasSeenFirstPieceEarnedExplanation = false;
    bool hasSeenEndOfContentPopup = false;
    // The source of the piece choice (seeded from the clock).
    KVTRandom random;

    // Queries.
    std::int32_t GetNumPuzzles() const {
        return static_cast<std::int32_t>(puzzleDescriptors.size());
    }
    std::int32_t GetNumPiecesEarned() const override { return numPiecesEarned; }
    std::int32_t GetNumPuzzlesCompleted() const override { return numPuzzlesCompleted_; }
    const std::shared_ptr<KVTPuzzleProgress>& currPuzzleProgress() const {
        return currPuzzleProgress_;
    }
    bool puzzlePieceNotificationsEnabled() const { return notificationsEnabled_; }
    bool puzzlePieceVisualsEnabled() const { return visualsEnabled_; }
    bool HasIncompletePuzzles() const override { return numPuzzlesCompleted_ < GetNumPuzzles(); }
    DescriptorPtr GetPuzzleDescriptorFromPuzzleId(std::int32_t id) const;
    DescriptorPtr GetPuzzleDescriptorFromResourceId(std::int32_t id) const;
    std::int32_t GetCustomizationIDForInProgressPuzzle() const;
    std::int32_t GetCustomizationIDForNextPuzzle() const;
    float GetCropSizeForInProgressPuzzle() const;
    Engine::Vector2 GetCropCenterPositionForInProgressPuzzle() const;
    bool CanAwardNewPieceNow() const override;
    bool ShouldShowPuzzlePieceVisuals() const override { return visualsEnabled_; }
    bool ShouldSuppressPuzzlePiecePrompt() const override { return false; }
    virtual bool ShouldAwardPuzzleDayOne() const { return canObtainPuzzleDayOne; }
    std::optional<PuzzleProgress> GetPuzzleProgress() const override;
    bool IsInstallDayWithoutPiece() const override;

    // Awards.
    KVTPuzzleUpdateResult AwardNewPieceIfPossible() override;
    std::int32_t AwardNewPiece();
    virtual void AwardInitialPuzzlePieces();
    std::optional<KVTPuzzleUpdateResult> AwardInProgressPuzzle(bool showCompletionReward);
    void ShowPuzzleCompletionRewardFlowForResult(const KVTPuzzleUpdateResult& result,
                                                 std::function<void()> onComplete);
    // The end-of-game step that plays an award on the puzzle view.
    std::shared_ptr<KVTIWinningSequence> CreatePuzzlePieceAwardSequence(
        const KVTPuzzleUpdateResult& result) override;
    void ShowPuzzleGallery(std::string_view analyticsName) override;

    // Settings and reminders.
    void SetPuzzlePieceNotificationsEnabled(bool enable);
    void SetPuzzlePieceVisualsEnabled(bool enable);
    void EnablePuzzlePieceNotifications(std::function<void(bool)> callback,
                                        bool onlyEnableIfPermissionGranted);
    std::vector<KVTNotification> GetLocalNotificationsToSchedule() override;
    void OnAppResume() override;

    // Prompts, links and analytics.
    bool AttemptToShowFirstPieceEarnedExplanationPopup() override;
    bool AttemptToShowEndOfContentPrompt() override;
    void AttemptPuzzleRestoreFromUrl(const std::string& puzzles, const std::string& hash) override;
    void AddPuzzleDealParameters(AnalyticsParameters& p,
                                 const KVTPuzzleUpdateResult* wonResult) const override;

    // Lifecycle.
    void DoFirstUpdate() override;
    void DoUpdate(KVTTimeVals) override {}
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    virtual std::shared_ptr<KVTPuzzleProgress> CreatePuzzleProgress();

    // The table backgrounds the puzzles lock and unlock: the game logic's.
    virtual KVTCustomizationOptions* PlayCustomizationOptions() const;

protected:
    // Turns reminders on or off and refreshes the scheduled notifications.
    void DoSetPuzzlePieceNotificationsEnabled(bool enable);
    void ShowOpenOSNotificationPagePrompt();
    void VerifyNotificationsEligibility();

private:
    void SetupFirstPuzzleInProgress();
    void SetupNextPuzzleInProgress();
    void DisableLockedPuzzleBackgrounds();
    void SetBackgroundActive(std::int32_t customizationId, bool active) const;
    void RefreshNotifications() const;
    std::string AppTitle() const;

    std::int32_t numPuzzlesCompleted_ = 0;
    std::shared_ptr<KVTPuzzleProgress> currPuzzleProgress_;
    bool notificationsEnabled_ = false;
    bool visualsEnabled_ = true;
    bool registeredForNotifications_ = false;
};

}  // namespace KVT::Common
