/*
 * Shows the trophy reached in the deal's month on the shared victory view. StartSequence asks the
 * challenge archives for the month's trophy, picks the matching picture, text and clip, and leaves
 * the end of the clip to the base class. CancelSequence adds to the base the completion call for a
 * skipped step.
 */
#include "meta/dailychallenges/victory/KVTTrophyVictoryAnimationSequence.h"

#include "content/localization/KVTLocalization.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::DailyChallenges {

namespace {
using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Trophy = Common::KVTDailyChallengeTrophyType;
using Color = UI::KVTVictoryAnimation::VictoryColor;
}  // namespace

void KVTTrophyVictoryAnimationSequence::StartSequence(std::function<void()> onComplete) {
    onSequenceComplete = std::move(onComplete);
    auto* view = View();
    if (!view) return;
    if (auto* root = view->iconRoot.Get()) root->SetActive(true);
    ShowView(true);
    const float maxSize = view->youWinStandardFontSize.x, minSize = view->youWinStandardFontSize.y;
    view->SetHeaderText(KVTLocalization::Get(Key::TROPHY_EARNED_TOP), Color::Golden, maxSize,
                        minSize);
    auto* dc = Common::KVTDailyChallengesManager::instance();
    // Bronze is the starting choice, so Trophy::None, which is also the value without a manager,
    // shows the bronze picture and text.
    const Trophy trophy =
        dc ? dc->archives().GetCurrentTrophyForMonth(completedDealDate, 0) : Trophy::None;
    KVTTrophyMonthView::TrophyType shown = KVTTrophyMonthView::TrophyType::Bronze;
    Key bottom = Key::TROPHY_EARNED_BOTTOM_BRONZE;
    if (trophy == Trophy::Silver) {
        shown = KVTTrophyMonthView::TrophyType::Silver;
        bottom = Key::TROPHY_EARNED_BOTTOM_SILVER;
    } else if (trophy == Trophy::Gold) {
        shown = KVTTrophyMonthView::TrophyType::Gold;
        bottom = Key::TROPHY_EARNED_BOTTOM_GOLD;
    }
    view->SetTrophyView(completedDealDate.Month(), shown);
    // Only gold has a clip of its own; silver and bronze share the full victory clip.
    const std::string_view clip =
        shown == KVTTrophyMonthView::TrophyType::Gold ? CLIP_FULL_GOLD_TROPHY_ANIM : CLIP_FULL_ANIM;
    auto tween = view->PlayClip(std::string(clip), [this] {
        KVTDailyChallengeVictoryAnimationSequence::OnAnimationComplete();
    });
    if (tween) sequenceTweeners.push_back(tween);
    view->SetSubheaderText(KVTLocalization::Get(bottom), Color::Golden, maxSize, minSize);
    PlayTrophyAppearSFX();
}

void KVTTrophyVictoryAnimationSequence::CancelSequence(bool performCallback, bool immediate) {
    auto* ui = Common::KVTIUIManagerBase::instance();
    // The callback runs only when tap-to-skip is enabled and the caller asks for it. It is taken
    // out of the member first, so a repeated cancel cannot report the step twice.
    if (ui && ui->IsTapToSkipWinAnimEnabled() && performCallback) {
        if (auto done = std::move(onSequenceComplete)) {
            onSequenceComplete = nullptr;
            done();
        }
    }
    // The base stops the tweens and hides the view in either case; it makes no call of its own.
    KVTDailyChallengeVictoryAnimationSequence::CancelSequence(performCallback, immediate);
}

}  // namespace KVT::DailyChallenges
