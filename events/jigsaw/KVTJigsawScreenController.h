#pragma once
// The jigsaw board screen's logic: the event name, the time left (rewritten
// only when its whole second changes), the play text, the box count, the
// thumbnails' progress, a tap on a waiting piece (which brings the next group
// out of the box once the holding area is empty), a finished puzzle waiting
// to be collected (the play, home and rewards buttons collect it first),
// the collection with its one completion step, and the analytics of closing.
//
// UI input off is a counted lock: each flow that turns input off holds one
// and releases it at its end, so input returns only when none holds one;
// dismissal releases them all.
//
// Data fields: "layoutPrefabs" (controller); those of the layout element
// base, "headerText", "textCountdownTimer", "playLabel" (Label ids),
// "puzzleCompleteLabel" (object id), "jigsawScreenCanvasGroup" (CanvasGroup
// id), "buttonPlay", "buttonHome", "badgeButton" (Button ids), "thumbnails"
// (KVTJigsawThumbnailToggle ids) (elements).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "events/jigsaw/KVTJigsawThumbnailToggle.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine::UI

namespace KVT::Events::Jigsaw {

class KVTJigsawEventsManager;

class KVTJigsawScreenElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTJigsawScreenElements>& t);

    void Configure(const std::string& name);
    void SetTimeLeftString(const std::string& text);
    void SetPlayButtonText(const std::string& text);
    void EnablePuzzleCompleteLabel(bool shown);
    void SetCanvasGroupInteractable(bool on);
    void UpdatePuzzleToggleProgress(std::int32_t index, bool completed, bool inProgress,
                                    float progress);

    Engine::Handle<Engine::UI::Label> headerText, textCountdownTimer, playLabel;
    Engine::Handle<Engine::Object> puzzleCompleteLabel;
    Engine::Handle<Engine::UI::CanvasGroup> jigsawScreenCanvasGroup;
    Engine::Handle<Engine::UI::Button> buttonPlay, buttonHome, badgeButton;
    std::vector<Engine::Handle<KVTJigsawThumbnailToggle>> thumbnails;
};

class KVTJigsawScreenController : public KVT::UI::KVTMultiLayoutUI<KVTJigsawScreenElements>,
                                  public virtual KVT::UI::KVTIPresentableUIView,
                                  public KVT::UI::KVTIFullScreenCover {
public:
    static constexpr float COMPLETED_PUZZLE_DELAY = 1.0f;

    static void DescribeFields(Engine::FieldTable<KVTJigsawScreenController>& t);

    void Configure(const std::string& eventName, const std::string& playButtonText,
                   std::function<void()> dismissCallback);
    void UpdateTimeLeftLabel(std::int32_t secondsLeft, const std::string& text);
    void RefreshAwardedPiecesNotifications();
    void SetPlayButtonText(const std::string& text);
    void UpdatePuzzleToggleProgress();
    void OnPuzzleChanged(std::int32_t index);
    // A waiting piece was placed by a touch (the progress view's callback).
    void OnPieceTapped(std::int32_t puzzle, std::int32_t piece);
    void OnPuzzleCompleted();
    bool AttemptToCompleteCurrentPuzzle();
    void OnPlayButtonClicked();
    void HomeButtonPressed();
    void OnBadgeButtonPressed();

    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() override { return true; }

    // The counted input lock.
    void DisableUIInput();
    void EnableUIInput();
    std::int32_t inputLocks() const { return inputLocks_; }

    bool hasBeenConfigured = false;
    std::function<void()> viewDismissCallback;
    std::function<void()> onPuzzleEventPuzzleBoardViewed;
    std::int32_t prevTimeLeftSeconds = -1;
    bool puzzlePieceTapped = false;
    std::int32_t puzzlePiecesAutoPlacedCounter = 0;
    bool isShowing = false;
    std::int32_t currentPuzzleIndexShowing = 0;
    std::int32_t awardedPiecesCount = 0;
    std::int32_t completionSteps = 0;

private:
    void After(float seconds, std::function<void()> action) {
        countdowns.push_back({seconds, std::move(action)});
    }
    // The earned-puzzle completion step: screen-wide work, run once.
    void FinishCollection(bool eventCompleted);

    struct Countdown {
        float left;
        std::function<void()> action;
    };
    std::vector<Countdown> countdowns;
    std::int32_t inputLocks_ = 0;
};

}  // namespace KVT::Events::Jigsaw
