#pragma once
// The framework's results screen after a won deal: one elements object per
// layout, every setting applied to all of them. Its backdrop fades in and
// out, button one also answers the back key, the record stars turn while it
// shows, and features' blocks inserted into its sections follow its life.
// It destroys itself once dismissed.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/results/KVTResultsElements.h"
#include "game/results/KVTResultsModularContent.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/manager/KVTIResultsScreen.h"

namespace KVT::UI {

class KVTResultsController : public KVTMultiLayoutUI<KVTResultsElements>,
                             public virtual KVTIResultsScreen {
public:
    static constexpr float CONGRATULATIONS_ANIMATION_DURATION = 0.55f;

    static void DescribeFields(Engine::FieldTable<KVTResultsController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

    // The game logic's configuration.
    void SetResultIcon(Common::KVTResultIcons icon) override;
    void SetButton(int index, const Common::KVTResultButtonConfig& config) override;
    void SetLeaderboardButton(std::int32_t rankedLeaderboards, Common::LeaderboardImages image,
                              std::function<void()> action) override;
    void SetPuzzlePieceButton(std::function<void()> action) override;
    void SetUpForBrainTraining(std::function<void()> action) override;

    void SetPerformNewRecordAnimations(bool on) override;
    void AttachCustomContent(ModularContentSection section, ModularContentPlacement placement,
                             const std::vector<std::string>& templatePaths,
                             std::function<void(Engine::Object&)> onInstantiate) override;
    void SetHeaderText(const std::string& text);
    void SetSubHeadersEnabled(bool on);
    void SetSubHeaderText(const std::string& text, bool isNewHighScore);
    void SetInfoText(const std::string& text);
    void SetInfoDescriptionText(const std::string& text);
    void InsertTableEntries(const KVTResultsData& data);
    void SetPuzzlePieceTimerEnabled(bool on);

    KVTResultsElements* displayedLayout() const { return currentlyDisplayedElement; }
    const std::vector<KVTResultsModularContent*>& modularContents() const {
        return modularContents_;
    }

    Engine::Handle<Engine::UI::Image> background;
    // Count-up sounds of the first row ("resultsScoreCountUp", "resultsScoreCountUpDone").
    KVTResultsElementsRow::SoundPlayer playSound;

private:
    void FadeBackground(Engine::Color from, Engine::Color to);
    void ForEachContent(void (KVTResultsModularContent::*hook)(KVTResultsController&));

    Engine::Color backgroundColor{0, 0, 0, 0.6f};
    KVTTweenerPtr backgroundTweener_;
    std::function<void()> delOnButtonOnePressed;
    std::function<void()> delOnButtonTwoPressed;
    std::vector<KVTResultsModularContent*> modularContents_;
};

}  // namespace KVT::UI
