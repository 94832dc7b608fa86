#pragma once
// One layout of the framework's results screen: the header and sub-headers,
// the statistics table, the result icon, two buttons, the leaderboard,
// puzzle-piece and brain-training buttons, and four sections into which
// features put their own content.
#include <functional>
#include <string>
#include <vector>

#include "content/assets/KVTHotSwapper.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "game/base/services/KVTIDailyStreakUITracker.h"
#include "game/base/services/KVTIJigsawResultsDisplay.h"
#include "game/base/services/KVTResultIcons.h"
#include "game/results/KVTICrossPromoButton.h"
#include "game/results/KVTIDailyStreakNoAdsTimer.h"
#include "game/results/KVTResultsCrownView.h"
#include "game/results/KVTResultsElementsRow.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/shell/manager/KVTIResultsScreen.h"

namespace KVT::UI {

class KVTResultsElements : public KVTMultiLayoutElementBase {
public:
    using Section = KVTIResultsScreen::ModularContentSection;
    using Placement = KVTIResultsScreen::ModularContentPlacement;

    static void DescribeFields(Engine::FieldTable<KVTResultsElements>& t);

    void Init(std::function<void()> onButtonOne, std::function<void()> onButtonTwo);
    void SetHeaderText(const std::string& text);
    void SetSubHeadersEnabled(bool on);
    void SetSubHeaderText(const std::string& text, bool isNewHighScore);
    void SetInfoText(const std::string& text);
    void SetInfoDescriptionText(const std::string& text);
    void InsertTableEntries(const KVTResultsData& data, bool isActiveLayout,
                            const KVTResultsElementsRow::SoundPlayer& playSound);
    void SetButtonText(int index, const std::string& text);
    void SetResultIcon(Common::KVTResultIcons icon);
    // Shows the leaderboard button with the picture and the action; a count
    // of completed leaderboards above 0 puts the default badge on it.
    void SetLeaderboardButton(std::int32_t completedCount, Common::LeaderboardImages image,
                              std::function<void()> action);
    void RemoveLeaderboardBadge();
    // The brain-training look: its icon, its button, the sub-headers (not on
    // a landscape phone layout) and the header graphic's place and height.
    void SetupForBrainTraining(std::function<void()> action);
    // The jigsaw look: no result icon or built-in headers, the jigsaw block
    // configured, no cross-promotion button.
    virtual void ConfigureJigsawEventResults(const std::shared_ptr<Engine::Texture>& pieceImage,
                                             std::function<void()> action, int pieceCount,
                                             bool isDailyChallenge);
    void SetJigsawResultsPieceCount(int count);
    void SetJigsawResultsButtonFlashing(bool on);
    bool IsJigsawButtonFlashing() const;
    // The cross-promotion button: ready when the layout shows and its button
    // has a promotion; enabling shows and initialises it.
    bool IsCrossPromoButtonReady() const;
    void SetCrossPromoButtonEnabled(bool enabled);
    // The daily streak's no-ads reward: running shows its notice and the
    // yellow next-deal button; not running the green one.
    enum class NewDealButtonImage { GreenPhone = 0, GreenTab = 1, YellowPhone = 2, YellowTab = 3 };
    void SetDailyStreakNoAdsRunning(bool running, bool isTablet);
    // Advances the no-ads countdown; true when its period has just ended.
    // True when the countdown reached zero at this update.
    bool AdvanceNoAdsTimer(Common::KVTTimeVals timeVals);
    void SetTimeLeftText(const std::string& text);
    // The daily-streak tracker shown (configured without earned states) or hidden.
    void SetDailyStreakTrackerShown(bool shown);
    void SetPuzzlePieceButton(std::function<void()> action);
    void SetBrainTrainingButton(std::function<void()> action);
    void SetPuzzlePieceTimerEnabled(bool on);
    // Record stars of the rows whose data row is an unranked new record.
    void StartRecordStars();
    void StopRecordStars();
    // The container the section's content goes into and the sibling index
    // it takes; false (logged) when the layout has no such container.
    bool InsertContent(Section section, Placement placement, Engine::Object& content);

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::Object> allSubheadersContainer;
    Engine::Handle<Engine::UI::Label> subHeaderLabel;
    Engine::Handle<Engine::UI::Label> subHeaderDescriptionLabel;
    Engine::Handle<Engine::Object> subHeaderParentObject;
    std::vector<Engine::Handle<Engine::UI::Label>> subHeaderLabelsBlue;
    Engine::Handle<Engine::UI::Label> leaderboardSubheaderLabel;
    Engine::Handle<Engine::UI::Label> leftColumnTitle;
    Engine::Handle<Engine::UI::Label> rightColumnTitle;
    std::vector<Engine::Handle<KVTResultsElementsRow>> resultRows;
    Engine::Handle<KVTTMPButton> buttonOne;
    Engine::Handle<KVTTMPButton> buttonTwo;
    std::vector<Engine::Handle<Engine::Object>> resultIcons;
    // Drawn for the crown icons.
    Engine::Handle<KVTResultsCrownView> crownView;
    Engine::Handle<Engine::Object> leaderboardContainer;
    Engine::Handle<KVTTMPButton> leaderboardButton;
    Engine::Handle<KVTTMPButton> puzzlePieceButton;
    Engine::Handle<Engine::Object> puzzlePieceTimerContainer;
    Engine::Handle<KVTTMPButton> brainTrainingButton;
    Engine::Handle<Assets::KVTHotSwapImage> leaderboardButtonView;
    Engine::Handle<Assets::KVTHotSwapImage> newDealButtonSwapImage;
    // Defaults to the flasher on button two.
    Engine::Handle<Effects::KVTImageFlasher> nextDealFlasher;
    Engine::Handle<Engine::UI::Label> textCountdownTimer;
    Engine::Handle<Engine::Object> contentsContainer;
    Engine::Handle<Engine::Object> crossPromoButtonContainer;
    Engine::Handle<KVTICrossPromoButton> crossPromoButton;
    Engine::Handle<Engine::Object> headerGraphicContainer;
    Engine::Handle<Engine::UI::LayoutElement> headerGraphicContainerLayoutElement;
    Engine::Handle<Engine::Object> defaultResultsContainer;
    Engine::Handle<Engine::Object> defaultStatsContainer;
    bool brainTrainingShouldRecenterHeaderGraphicContainer = false;
    bool brainTrainingShouldSetHeightOfHeaderGraphicContainer = false;
    float brainTrainingHeaderGraphicContainerHeight = 1275.0f;
    Engine::Handle<Common::KVTIJigsawResultsDisplay> jigsawBuildPuzzleDisplay;
    Engine::Handle<Engine::Object> dailyStreakNoAds;
    Engine::Handle<KVTIDailyStreakNoAdsTimer> noAdsTimer;
    Engine::Handle<KVTIDailyStreakUITracker> dailyStreakContainer;
    Engine::Handle<Engine::Object> contentTopContainer;
    Engine::Handle<Engine::Object> contentHeadersContainer;
    Engine::Handle<Engine::Object> contentStatsContainer;
    Engine::Handle<Engine::Object> contentBottomContainer;
    std::vector<Engine::Handle<Engine::Object>> embeddedContentHeaders;
    std::vector<Engine::Handle<Engine::Object>> embeddedContentStats;
    float objectRotationDuration = 60.0f;
    bool performNewRecordAnimations = true;
    KVTResultsData resultsData;

private:
    static void AddAction(KVTTMPButton* button, std::function<void()> action);
};

}  // namespace KVT::UI
