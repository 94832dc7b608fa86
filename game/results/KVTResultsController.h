#pragma once
// The framework's results screen after a won deal: one elements object per
// layout, every setting applied to all of them. Its backdrop fades in and
// out, button one also answers the back key, the record stars turn while it
// shows, and features' blocks inserted into its sections follow its life.
// It destroys itself once dismissed.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/results/KVTResultsElements.h"
#include "game/results/KVTResultsModularContent.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTIMenu.h"
#include "ui/shell/manager/KVTIResultsScreen.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"

namespace KVT::UI {

class KVTResultsController : public KVTPresentedMultiLayoutUI<KVTResultsElements>,
                             public virtual KVTIMenu,
                             public virtual KVTIResultsScreen {
public:
    static constexpr float CONGRATULATIONS_ANIMATION_DURATION = 0.55f;
    static constexpr float GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF = 1.75f;
    // The content a feature inserts into the screen's sections.
    using IModularContent = KVTResultsModularContent;

    static void DescribeFields(Engine::FieldTable<KVTResultsController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;

    // The game logic's configuration.
    void SetResultIcon(Common::KVTResultIcons icon) override;
    void SetButton(int index, const Common::KVTResultButtonConfig& config) override;
    void SetLeaderboardButton(std::int32_t rankedLeaderboards, Common::LeaderboardImages image,
                              std::function<void()> action) override;
    void SetPuzzlePieceButton(std::function<void()> action) override;
    void SetUpForBrainTraining(std::function<void()> action) override;
    void ConfigureJigsawEventResults(const std::shared_ptr<Engine::Texture>& pieceImage,
                                     std::function<void()> action, int pieceCount,
                                     bool isDailyChallenge) override;
    // The game logic's two button configurations.
    void SetupButtonOne(const std::string& text, std::function<void()> action) {
        SetButton(0, {text, std::move(action)});
    }
    void SetupButtonTwo(const std::string& text, std::function<void()> action) {
        SetButton(1, {text, std::move(action)});
    }
    void SetupLeaderboardButton(std::int32_t completedCount, std::function<void()> action,
                                Common::LeaderboardImages image) {
        SetLeaderboardButton(completedCount, image, std::move(action));
    }
    void SetupPuzzlePieceButton(std::function<void()> action) {
        SetPuzzlePieceButton(std::move(action));
    }
    // Passed to the results tray when there is one.
    void SetTrayOpenAnimTypeSelector(
        std::function<KVTICrossPromoResultScreenTray::OpenAnimType()> selector);
    void SetCrossPromoTrayAutoScrolling(bool on);
    // The component-wise largest promotion picture over the layouts of the
    // device, from (0, 0).
    Engine::Vector2 GetResultsPromoImageSize(KVTLayout::LayoutDevices device) const override;
    // Whether the puzzle-piece countdown shows: not for a daily deal, with
    // puzzle features on, not on an install day without a piece, the UI
    // wanting it, and puzzles left that cannot take a piece now.
    bool ShouldShowPuzzlePieceTimer() const;
    // Whether the UI manager wants the countdown on this screen (none: no).
    std::function<bool()> wantsPuzzlePieceTimer;
    void SetJigsawResultsPieceCount(int count);
    void SetJigsawResultsButtonFlashing(bool on);
    void SetNextDealButtonFlashing(bool on);

    void SetPerformNewRecordAnimations(bool on) override;
    void AttachCustomContent(ModularContentSection section, ModularContentPlacement placement,
                             const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& templates,
                             std::function<void(Engine::Object&)> onInstantiate) override;
    void SetHeaderText(const std::string& text);
    void SetSubHeadersEnabled(bool on);
    void SetSubHeaderText(const std::string& text, bool isNewHighScore);
    void SetInfoText(const std::string& text);
    void SetInfoDescriptionText(const std::string& text);
    void InsertTableEntries(const KVTResultsData& data);
    void SetPuzzlePieceTimerEnabled(bool on);

    KVTResultsElements* displayedLayout() const { return currentlyDisplayedElement; }
    const std::vector<IModularContent*>& modularContents() const { return modularContents_; }

    Engine::Handle<Engine::UI::Image> background;
    // The UI manager's results tray (none: no tray) and the screen it shows on.
    KVTICrossPromoResultScreenTray* resultsScreenCrossPromoTray = nullptr;
    std::function<KVTResultsTrayScreen()> trayScreen;
    // Layouts that make room for the results tray, replacing the templates
    // of their device and orientation when the tray wants them.
    std::vector<TemplatePtr> alternatePrefabsForCrossPromoTraySupport;
    bool usingAlternatePrefabs = false;
    // Whether the current layout has room for the tray.
    bool CurrentLayoutSupportsTray() const;
    // The puzzle-piece countdown: seconds to the next local midnight, kept
    // in step with the app clock every 10 s; the text rebuilt only when the
    // whole second changes.
    float secondsSinceLastTimeSync = std::numeric_limits<float>::max();
    float approxSecondsToRefreshTime = std::numeric_limits<float>::max();
    int prevTimeLeftSeconds = -1;
    const std::string& timeLeftText() const { return timeLeftSB; }
    // Count-up sounds of the first row ("resultsScoreCountUp", "resultsScoreCountUpDone").
    KVTResultsElementsRow::SoundPlayer playSound;

private:
    void FadeBackground(Engine::Color from, Engine::Color to);
    void UpdateCountdown(float realSeconds);
    void PlaceLeaderboardButton();
    void UpdateNoAdsTimers(Common::KVTTimeVals timeVals);
    void TellLayoutsNoAdsRunning(bool running);
    bool AnyCrossPromoButtonReady() const;
    void ForEachContent(void (KVTResultsModularContent::*hook)(KVTResultsController&));

    Engine::Color backgroundColor{0, 0, 0, 0.6f};
    KVTTweenerPtr backgroundTweener_;
    std::function<void()> delOnButtonOnePressed;
    std::function<void()> delOnButtonTwoPressed;
    std::vector<IModularContent*> modularContents_;
    std::string timeLeftLabelString;
    std::string timeLeftSB;
    // The layouts show a no-ads countdown that has not yet reached zero.
    bool noAdsTimersRunning_ = false;
};

}  // namespace KVT::UI
