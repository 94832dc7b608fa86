#pragma once
// The achievements tab of the goals screen: the list of achievements and
// the claim animation. A claim flies the XP into the XP bar while the
// claimed rows drain their bars (or flip to their maxed look), then the
// claimed rows slide out, the list closes the gap, and a level-up step
// follows when the claim raised the player's level. The screen's buttons
// stay untouchable from the claim until the end.
//
// Data fields: "achievementList" (a TBXAchievementsListView id),
// "confettiParticles" (a KVTEngineParticles id, optional).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundations/flow/KVTIWinningSequence.h"
#include "meta/achievements/screens/TBXAchievementsListView.h"
#include "ui/controls/effects/KVTEngineParticles.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {
class KVTLayout;
}
namespace TBX::UI {
class TBXGoalsScreenController;
}

namespace TBX::Goals {

class TBXGoalsScreenElements;

class TBXAchievementsScreenPageView : public Engine::Component {
public:
    static constexpr float SLIDER_ANIM_DURATION = 2.0f;
    static constexpr float MAX_ANIM_DURATION = 0.36f;
    static constexpr float MAX_ANIM_DELAY = 1.0f;
    static constexpr float ROW_DISAPPEAR_SECONDS_PER_ROW = 0.25f;
    static constexpr float ROW_SCROLL_SECONDS_PER_ROW = 0.5f;
    static constexpr float ROW_ANIM_MAX_DURATION = 2.5f;

    static void DescribeFields(Engine::FieldTable<TBXAchievementsScreenPageView>& t);

    void Init(UI::TBXGoalsScreenController* owner, TBXGoalsScreenElements* layout);
    void ResortAndReload(bool disableClaim, const std::vector<int>& replacedIndexes,
                         const std::vector<int>& insertedIndexes);
    void ReloadCurrent();
    void UpdateBadging();
    void HandleClaimButtonClicked(TBXAchievementView& row);
    void HandleClaimAllButtonClickedNotEndGameFlow();
    void HandleClaimAllButtonClicked(bool shouldCloseGoalsScreenAfterCollectingAchievements);
    void TryToClaimAllClaimableAchievements(bool shouldCloseGoalsScreenAfterCollectingAchievements);
    void PlayClaimAnimations(const std::vector<TBXAchievementView*>& rows, std::uint32_t xp,
                             std::function<void()> onComplete, bool closeGoalsScreen);
    void ResetClaimAnimation();
    void StopAllClaimAnimationTweeners();
    void SetAllButtonsInteractable(bool interactable);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout);
    bool IsClaimAnimationRunning() const { return claimRunning_; }

    Engine::Handle<TBXAchievementsListView> achievementList;
    Engine::Handle<KVT::Effects::KVTEngineParticles> confettiParticles;
    UI::TBXGoalsScreenController* controller = nullptr;
    TBXGoalsScreenElements* currentLayout = nullptr;
    KVT::UI::KVTTweenerPtr achievementRowTweener, achievementSlideTweener, maxAchievementTweener,
        scrollToTopOfListTween;
    std::uint32_t playerLevelBeforeAchievementsWereClaimed = 0;

private:
    void RememberLevel();
    void SetScreenButtonsInteractable(bool interactable);
    void StartSlideTween(std::vector<Engine::Handle<TBXAchievementView>> rows,
                         std::function<void()> onDone);
    void StartMaxTween(std::vector<Engine::Handle<TBXAchievementView>> rows,
                       std::function<void()> onDone);
    void StartXPPart(const std::vector<Engine::Handle<Engine::Object>>& origins, std::uint32_t xp,
                     std::function<void()> onDone);
    void StartRowTween(const std::vector<Engine::Handle<TBXAchievementView>>& claimed,
                       std::function<void()> onCompletion);
    // A claimed row lifted out of the list, with where it stood.
    struct FloatingRow {
        Engine::Handle<TBXAchievementView> row;
        Engine::Vector3 at;
    };
    // Each claimed row i of n goes back to where it stood and slides down by
    // half a row per row still left, over (n - i) x secondsPerRow (at most
    // maxSeconds); at the end it is destroyed.
    void StartDisappearTween(const std::vector<FloatingRow>& rows, float secondsPerRow,
                             float maxSeconds);
    void FinishClaim(bool closeGoalsScreen);
    std::vector<Engine::Handle<Engine::Object>> floatingRows_;
    std::vector<KVT::UI::KVTTweenerPtr> disappearTweens_;
    std::shared_ptr<KVT::Common::KVTIWinningSequence> levelUp_;
    bool claimRunning_ = false;
    int claimGeneration_ = 0;
};

}  // namespace TBX::Goals
