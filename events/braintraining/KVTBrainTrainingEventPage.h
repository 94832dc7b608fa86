#pragma once
// The brain-training event page: the event name and time left, one section
// per kind of points (name, description, icon, bar and points text), the
// row of four badge slots, the light-bulb brain with its rays and the
// buttons. Opening it replays the progress since it was last closed: one
// brain icon flies into a section per point earned, the bar fills with a
// counting text, and a tier completed meanwhile plays the badge animation
// (a badge grows, takes the tier's picture, flies into the row, the next
// blank slot fades in and both bars drain for the next tier). Points refused
// because a bar was full shake its text.
//
// Each layout keeps its own running sequences; a screen-size change ends
// them all and shows the event's current state at once.
//
// Data fields: "layoutPrefabs" (controller); those of the layout element
// base and "brainTrainingEventPageCanvasGroup", "headerText",
// "textCountdownTimer", "backgroundImage", "cardGameSection" and
// "miniGameSection" (KVTBrainTrainingGameTypeComponents ids, each with
// "headerText", "descText", "iconImage",
// "brainFillImage", "scoreBackgroundImage", "headerBackgroundImage",
// "groupImageButton", "pointRectTransform", "pointText", "pointSlider",
// "brainAwardAnimationTargetPosition"), "badgeProgressTransform",
// "brainTrainingBadge", "brainBulbImage", "brainLightRays",
// "brainLightRaysCanvasGroup", "backButton", "playMiniGameButton",
// "settingsButton", "ftueButton", "rewardsButton", "playMiniGameButtonText",
// "rewardsImageReference", "completeButtonFlasher" (KVTImageFlasher id),
// "smallConfetti", "finalConfettiCeleb" (particle-effect template paths)
// (elements).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "events/braintraining/KVTBrainTrainingEventTypes.h"
#include "events/braintraining/KVTBrainTrainingPointIcon.h"
#include "events/braintraining/KVTIBrainTrainingEventPage.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {
class KVTTweenSequenceController;
class KVTISequenceAudioRequest;
}  // namespace KVT::UI
namespace KVT::Effects {
class KVTImageFlasher;
}

namespace KVT::Events::BrainTraining {

class KVTBrainTrainingEventInstance;
struct KVTBrainTrainingAnimationConfig;

// One badge slot of the row.
class KVTBrainTrainingEventPageBadgeHelper : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTBrainTrainingEventPageBadgeHelper>& t);
    void SetBadgeImage(const std::string& sprite);
    Engine::UI::RectTransform* GetBadgeRectTransform() const { return badgeRectTransform.Get(); }
    Engine::UI::CanvasGroup* GetBadgeCanvasGroup() const { return badgeCanvasGroup.Get(); }
    Engine::UI::LayoutElement* GetBadgeLayoutElement() const { return badgeLayoutElement.Get(); }

    Engine::Handle<Engine::UI::Image> badgeImage;
    Engine::Handle<Engine::UI::RectTransform> badgeRectTransform;
    Engine::Handle<Engine::UI::CanvasGroup> badgeCanvasGroup;
    Engine::Handle<Engine::UI::LayoutElement> badgeLayoutElement;
};

// One section of the page, card game or mini game, on the section's object.
class KVTBrainTrainingGameTypeComponents : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTBrainTrainingGameTypeComponents>& t);
    Engine::Handle<Engine::UI::Label> headerText, descText, pointText;
    Engine::Handle<Engine::UI::Image> iconImage, brainFillImage, scoreBackgroundImage,
        headerBackgroundImage;
    Engine::Handle<Engine::UI::Button> groupImageButton;
    Engine::Handle<Engine::UI::RectTransform> pointRectTransform;
    // The bar: a filled image whose amount runs 0 to 1.
    Engine::Handle<Engine::UI::Image> pointSlider;
    Engine::Handle<Engine::UI::RectTransform> brainAwardAnimationTargetPosition;
};

class KVTBrainTrainingEventPageElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using GameTypeComponents = KVTBrainTrainingGameTypeComponents;
    using Sequence = std::shared_ptr<KVT::UI::KVTTweenSequenceController>;

    static void DescribeFields(Engine::FieldTable<KVTBrainTrainingEventPageElements>& t);
    ~KVTBrainTrainingEventPageElements() override;

    void ConfigureBrainTrainingEvent(KVTBrainTrainingEventInstance& event, bool pendingBadge,
                                     bool active);
    // "{v} / {m}", or the full text at the requirement.
    std::string GetFormattedPointsText(int v, int m) const;
    void SetTimeLeftString(const std::string& text);
    void SetInteractable(bool interactable);
    void CancelAllAnimation(bool active);
    void DeleteTempBadge(bool active);
    Engine::UI::Image* GetRewardImageReference() const { return rewardsImageReference.Get(); }
    // The completion button's flashing, when the layout has a flasher.
    void SetCompleteButtonFlashing(bool flashing);
    // The notification badge drawn on the rewards button's icon.
    void AttachRewardsBadge();
    void RemoveRewardsBadge();
    bool HasRewardsBadge() const;
    std::size_t RunningSequences() const { return brainTrainingEventPageSequences.size(); }
    // The icons flying now (their objects exist until their flight ends).
    int FlyingIcons() const { return flyingIcons_; }

    Engine::Handle<Engine::UI::CanvasGroup> brainTrainingEventPageCanvasGroup;
    Engine::Handle<Engine::UI::Label> headerText, textCountdownTimer, playMiniGameButtonText;
    Engine::Handle<Engine::UI::Image> backgroundImage, brainBulbImage, rewardsImageReference;
    Engine::Handle<GameTypeComponents> cardGameSectionComponents, miniGameSectionComponents;
    Engine::Handle<Engine::UI::RectTransform> badgeProgressTransform;
    Engine::Handle<KVTBrainTrainingEventPageBadgeHelper> brainTrainingBadge;
    Engine::Handle<Engine::Object> brainLightRays;
    Engine::Handle<Engine::UI::CanvasGroup> brainLightRaysCanvasGroup;
    Engine::Handle<Engine::UI::Button> backButton, playMiniGameButton, settingsButton, ftueButton,
        rewardsButton;

    std::vector<Engine::Handle<KVTBrainTrainingEventPageBadgeHelper>> badgeComponents;
    Engine::Handle<KVTBrainTrainingEventPageBadgeHelper> flyingBadge;
    int currentCardPoint = 0, currentMiniGamePoint = 0, maxCardPoint = 0, maxMiniGamePoint = 0;
    int maxRewardCardPoint = 0, maxRewardMiniGamePoint = 0;
    int cardGameAnimationStartPoints = 0, miniGameAnimationStartPoints = 0;
    std::string pointsFullText;
    int badgeLayoutElementSize = 0;
    KVTBrainTrainingEventInstance* activeEvent = nullptr;
    bool badgeRewardsCollectionAfterAnimation = false;
    Engine::Handle<KVT::Effects::KVTImageFlasher> completeButtonFlasher;
    std::string smallConfetti = "braintraining/KVTBrainTrainingSmallConfetti";
    std::string finalConfettiCeleb = "braintraining/KVTBrainTrainingFinalConfetti";
    // Seconds the bursts live before they are destroyed.
    static constexpr float SMALL_CONFETTI_SECONDS = 1.0f;
    static constexpr float FINAL_CONFETTI_SECONDS = 5.0f;

private:
    void BuildBadgeRow(bool pendingBadge, bool active);
    void AnimatePoints(bool pendingBadge, bool active);
    void FlyIcons(GameTypeComponents& section, const std::string& sprite, int n, float delay,
                  std::function<void()> then);
    // One bar from `from` to `to` (fractions) with its section's slider
    // timing: as it starts `begin` runs, the music moves to its next song and
    // the filling loop sounds until the bar is done, when `done` runs.
    void AnimateBar(GameTypeComponents& section, float from, float to, bool card,
                    std::function<void()> begin, std::function<void()> done);
    // A bar and its points text counting from `from` to `to` out of `max`.
    void FillBar(GameTypeComponents& section, int from, int to, int max, bool card,
                 std::function<void()> then);
    void PlayBadgeAnimation(KVTBrainTrainingEventBadgeTier completed);
    void RestoreCurrentTier();
    void ShakePointsText(GameTypeComponents& section);
    // A particle burst of the template at a world position under the badge
    // row's parent, played and destroyed after `seconds`.
    void SpawnConfetti(const std::string& path, Engine::Vector3 position, Engine::Vector3 rotation,
                       float seconds);
    void Run(const Sequence& s);
    void SetBar(GameTypeComponents& section, float value);
    void SetText(GameTypeComponents& section, const std::string& text);
    const KVTBrainTrainingAnimationConfig& Config() const;
    void Sound(const char* hook) const;
    // Runs the action `seconds` from now, on a timer of this page's own, so
    // that a cancel stops it with the animations; at once when not later.
    void After(float seconds, std::function<void()> action);
    // A sound that repeats until stopped, kept so that it can be.
    std::shared_ptr<KVT::UI::KVTISequenceAudioRequest> Loop(const char* hook);
    void StopLoop(std::shared_ptr<KVT::UI::KVTISequenceAudioRequest>& loop, bool withCompletion);

    std::vector<Sequence> brainTrainingEventPageSequences;
    std::vector<Sequence> retired_;
    // The filling and draining loops while they sound.
    std::vector<std::shared_ptr<KVT::UI::KVTISequenceAudioRequest>> loops_;
    std::shared_ptr<KVT::UI::KVTISequenceAudioRequest> drainLoop_;
    KVTBrainTrainingPointIconSource iconSource_;
    int flyingIcons_ = 0;
    bool alive_ = true;
};

class KVTBrainTrainingEventPageController
    : public KVT::UI::KVTMultiLayoutUI<KVTBrainTrainingEventPageElements>,
      public virtual KVT::UI::KVTIPresentableUIView,
      public KVT::UI::KVTIFullScreenCover,
      public KVTIBrainTrainingEventPage {
public:
    static void DescribeFields(Engine::FieldTable<KVTBrainTrainingEventPageController>& t);

    void ConfigureBrainTrainingEvent(KVTBrainTrainingEventInstance& event,
                                     MiniGames::KVTMiniGameBase* miniGame,
                                     bool hasPendingBadgeAnimation) override;
    void SetBackButtonCallback(Action action) override;
    void SetPlayMiniGameButtonCallback(Action action) override;
    void SetSettingsButtonCallback(Action action) override;
    void SetFTUEButtonCallback(Action action) override;
    void SetRewardsButtonCallback(Action action) override;
    void SetMiniGameImgButtonCallback(Action action) override;
    void SetCardGameImgButtonCallback(Action action) override;
    void UpdateTimeLeftLabel(int secondsLeft, const std::string& formattedTimeLeft) override;
    void HandleEventPageInteractivity() override;
    bool IsActiveAndEnabled() const override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;

    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() override;

    int prevTimeLeftSeconds = 0;

protected:
    // The page music follows the page object: it plays while enabled and
    // pauses while disabled.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetButton(Engine::Handle<Engine::UI::Button> KVTBrainTrainingEventPageElements::*button,
                   Action action, bool clearRewardsBadge = false);
    void SetSectionButton(Engine::Handle<KVTBrainTrainingGameTypeComponents>
                              KVTBrainTrainingEventPageElements::*section,
                          Action action);
};

// The first-time overlay: a full-screen explanation that fades in, and on
// the first tap fades out and dismisses itself; the back key dismisses it.
//
// Data fields: "layoutPrefabs" (controller); those of the layout element
// base and "ftueScreen" (Button id) (elements).
class KVTBrainTrainingEventFtueElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static constexpr float FADE_DURATION = 0.25f;
    static void DescribeFields(Engine::FieldTable<KVTBrainTrainingEventFtueElement>& t);
    void ShowFTUE(std::function<void()> dismiss);
    void DoUpdate(float seconds);

    Engine::Handle<Engine::UI::Button> ftueScreen;

private:
    Engine::UI::CanvasGroup* Group() const;
    enum class Fade { None, In, Out } fade_ = Fade::None;
    float elapsed_ = 0;
    bool tapped_ = false;
    std::function<void()> dismiss_;
};

class KVTBrainTrainingEventFtueController
    : public KVT::UI::KVTMultiLayoutUI<KVTBrainTrainingEventFtueElement>,
      public virtual KVT::UI::KVTIPresentableUIView,
      public KVT::UI::KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTBrainTrainingEventFtueController>& t);
    void DismissView();
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        DismissView();
        return true;
    }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    // The displayed layout's covering flag (covering without one).
    bool IsCovering() override {
        return currentlyDisplayedElement == nullptr || currentlyDisplayedElement->isCovering();
    }

    // Asks the UI manager to dismiss the overlay (set by whoever shows it).
    std::function<void()> dismissThroughUIManager;

private:
    bool dismissRequested_ = false;
};

// Registers the page's and the overlay's component types with the world.
void RegisterBrainTrainingTypes(Engine::World& world);

}  // namespace KVT::Events::BrainTraining
