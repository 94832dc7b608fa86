/*
 * Fills one layout with a round's content and builds the tweens that count the winner's points
 * into the total. Spots, boxes and arrows are parallel lists: index i in each belongs to the same
 * place in the display order, and finalScoreOrderedSeats gives the seat at that place.
 * PopulateResultScreenData has to run before the count-up, which finds the winner's box through
 * those seats. The clean-up then puts the boxes back to their resting look.
 */
#include "game/results/RummyRoundResultsElement.h"

#include <cmath>
#include <cstdlib>

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "online/TBXIOnlineGameManager.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Results {

using KVT::UI::KVTGenericTweener;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

namespace {
// A missing label is skipped, so a layout may leave out texts it has no place for.
void SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
// f may be empty: such a tween with duration 0 serves as a timed cue, and only its start callbacks
// do anything.
std::shared_ptr<KVTGenericTweener> Tween(KVTGenericTweener::PerformTweenFunction f, float duration,
                                         float delay, Easing easing) {
    return std::make_shared<KVTGenericTweener>(std::move(f), duration, delay, easing);
}
}  // namespace

void RummyRoundResultsElement::DescribeFields(Engine::FieldTable<RummyRoundResultsElement>& t) {
    using E = RummyRoundResultsElement;
    KVT::UI::DescribeLayoutPresentationFields(t)
        .Field("headerLabel", &E::headerLabel)
        .Field("headerView", &E::headerView)
        .Field("roundNumberLabel", &E::roundNumberLabel)
        .Field("endingLabel", &E::endingLabel)
        .Field("menuButton", &E::menuButton)
        .Field("nextButton", &E::nextButton)
        .Field("canvasGroup", &E::canvasGroup)
        .Field("scoreBoxSpots", &E::scoreBoxSpots)
        .Field("scoreBoxes", &E::scoreBoxes)
        .Field("arrowObjects", &E::arrowObjects);
}

// The listeners keep their own copies of the actions. Listeners are added, not replaced, so this
// is meant to run once per element.
void RummyRoundResultsElement::Init(Action onNextButton, Action onMenuButton) {
    if (auto* next = nextButton.Get()) {
        SetText(next->label,
                KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::Game::NEXT_ROUND));
        next->onClick.AddListener([onNextButton] {
            if (onNextButton) onNextButton();
        });
    }
    if (auto* menu = menuButton.Get()) {
        SetText(menu->label, KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::MENU));
        menu->onClick.AddListener([onMenuButton] {
            if (onMenuButton) onMenuButton();
        });
    }
    for (auto& box : scoreBoxes)
        if (auto* b = box.Get()) b->Init(RummyScoreBoxState::RoundResults);
}

void RummyRoundResultsElement::PopulateResultScreenData(const RummyResultsContent& content,
                                                        const std::string& header,
                                                        const std::string& roundNumber,
                                                        const std::string& ending) {
    if (auto* view = headerView.Get()) {
        // The function itself is handed over, not its answer, and this is done before Populate so
        // that the header has it while it fills itself.
        view->game.isOnlineGame = &TBX::Online::TBXIOnlineGameManager::IsPlayingAnOnlineGame;
        view->Populate({});
        view->SetHeaderLabel(header);
    } else {
        SetText(headerLabel, header);
    }
    SetText(roundNumberLabel, roundNumber);
    SetText(endingLabel, ending);
    finalScoreOrderedSeats.clear();
    avatarOutlines = content.avatarOutlines;
    // Runs over the spots, so content beyond the last spot is not shown. With four spots and two
    // players, spots 2 and 3 are hidden and only two seats are recorded.
    for (std::size_t i = 0; i < scoreBoxSpots.size(); ++i) {
        Engine::UI::RectTransform* spot = scoreBoxSpots[i].Get();
        // The box and arrow lists may be shorter than the spots; a missing entry becomes null and
        // is skipped below.
        RummyScoreBox* box = i < scoreBoxes.size() ? scoreBoxes[i].Get() : nullptr;
        Engine::Object* arrow = i < arrowObjects.size() ? arrowObjects[i].Get() : nullptr;
        if (i >= content.boxes.size()) {
            if (spot) spot->GetObject().SetActive(false);
            continue;
        }
        const RummyScoreBoxContent& c = content.boxes[i];
        // Recorded even when the box is missing, so that the index still matches scoreBoxes.
        finalScoreOrderedSeats.push_back(c.seat);
        if (arrow) arrow->SetActive(c.showArrow);
        if (spot) spot->GetObject().SetActive(true);
        if (box) {
            box->SetScoreBoxState(RummyScoreBoxState::RoundResults);
            box->SetCurrentRoundScoreText(c.roundScoreText);
            box->SetTotalScoreText(c.totalScoreText);
            box->SetAvatarPicture(c.avatar);
            box->SetAvatarOutlineEnabled(avatarOutlines);
        }
    }
    // Spots were just shown or hidden, so the layout is rebuilt at once instead of at the next
    // layout pass. Only the first spot's parent is rebuilt, which covers the others as long as
    // they share it.
    if (!scoreBoxSpots.empty() && scoreBoxSpots[0].Get()) {
        if (auto* parent = scoreBoxSpots[0]->GetObject().Parent())
            if (auto* rect = Engine::UI::RectTransform::Of(*parent))
                Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void RummyRoundResultsElement::UpdateAvatars(
    const std::function<std::shared_ptr<Engine::Texture>(int seat)>& picture) {
    // Stops at the shorter list, so boxes without a seat in the last content are not touched. An
    // empty picture function refreshes only the outlines.
    for (std::size_t i = 0; i < finalScoreOrderedSeats.size() && i < scoreBoxes.size(); ++i) {
        RummyScoreBox* box = scoreBoxes[i].Get();
        if (!box) continue;
        if (picture) box->SetAvatarPicture(picture(finalScoreOrderedSeats[i]));
        box->SetAvatarOutlineEnabled(avatarOutlines);
    }
}

void RummyRoundResultsElement::SetCanvasAlpha(float alpha) {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void RummyRoundResultsElement::PerformRoundResultsTweenSequence(
    const RummyRoundResultsTimingParameters& parameters, int winnerSeat, std::int32_t roundScore,
    std::int32_t total, std::function<void()> onCompleted, const SoundPlayer& playSound) {
    // tweenSequence is never null here: it is created with the element and replaced in the same
    // call that moves it away.
    if (tweenSequence->isPlaying()) tweenSequence->CancelSequence(false, true, false);
    // The old controller is kept instead of destroyed, because this call may come from one of its
    // own callbacks. The one kept before it is destroyed here, so at most one replaced sequence
    // lives on.
    previousSequence = std::move(tweenSequence);
    tweenSequence = std::make_unique<KVT::UI::KVTTweenSequenceController>();
    if (winnerSeat >= 0 && !scoreBoxes.empty()) {
        // Turns the seat into a place in the display order: with seats 2, 0, 1 and winner 0, index
        // becomes 1. A seat that is not in the list leaves index at 0, the first box.
        std::size_t index = 0;
        for (std::size_t i = 0; i < finalScoreOrderedSeats.size(); ++i)
            if (finalScoreOrderedSeats[i] == winnerSeat) index = i;
        if (RummyScoreBox* box = index < scoreBoxes.size() ? scoreBoxes[index].Get() : nullptr)
            AddScoreCountTweens(*box, parameters, roundScore, total,
                                parameters.delayBeforeFirstScoreMove, playSound);
    }
    tweenSequence->onSequenceCompleted = [onCompleted](bool, bool) {
        if (onCompleted) onCompleted();
    };
    // Captures a handle instead of this, as the clean-up can be called when the element no longer
    // exists. Both callbacks are set before StartSequence, so none is missed even if the sequence,
    // which has no tweens without a winner, ends at once.
    tweenSequence->onSequenceCleanup = [handle = Engine::Handle<RummyRoundResultsElement>(this)](
                                           bool, bool isUndo) {
        if (auto* self = handle.Get()) self->CleanupRoundResultsSequence(isUndo);
    };
    tweenSequence->StartSequence();
}

// Lays all tweens on one time line that begins at startDelay. For 25 points, a pulse of 10, moves
// of 0.08 and a delay of 0.5, the steps 10, 10 and 5 start at 0.5, 0.58 and 0.66; the total's
// pulse and the finish sound follow at 0.74. The tweens are only added here; the caller starts the
// sequence.
void RummyRoundResultsElement::AddScoreCountTweens(RummyScoreBox& box,
                                                   const RummyRoundResultsTimingParameters& p,
                                                   std::int32_t roundScore, std::int32_t total,
                                                   float startDelay, const SoundPlayer& playSound) {
    Engine::UI::Label* count = box.countEffectText.Get();
    Engine::UI::Label* round = box.currentRoundScoreText.Get();
    Engine::UI::Label* totalLabel = box.totalScoreText.Get();
    // All three labels are needed; without one of them the box gets no count-up, sounds included.
    if (!count || !round || !totalLabel) return;
    // A negative duration from the data would make later steps start earlier, so it is raised to
    // 0.
    const float move = std::max(0.0f, p.scoreMoveDuration);
    const std::vector<RummyCountUpStep> steps =
        CountUpSteps(roundScore, total, p.pointsPerAnimationPulse);

    // The path of the count label: from beside the round score to the middle
    // of the total.
    const Engine::Vector3 roundPos = round->GetObject().GetTransform().LocalPosition();
    // The local positions of the round and total labels are given to the count label unchanged, so
    // the path fits only while the three share one parent space.
    const Engine::Vector3 totalPos = totalLabel->GetObject().GetTransform().LocalPosition();
    Engine::Vector3 to = totalPos;
    if (auto* rect = Engine::UI::RectTransform::Of(totalLabel->GetObject())) {
        const Engine::Vector2 size = rect->Size();
        const Engine::Vector2 pivot = rect->Pivot();
        // Moves from the pivot to the middle of the rectangle: with pivot x 1, width 100 and
        // position x 50, the middle is at (0.5 - 1) * 100 + 50 = 0.
        to = {(0.5f - pivot.x) * size.x + totalPos.x, (0.5f - pivot.y) * size.y + totalPos.y,
              totalPos.z};
    }
    // Only x and z come from the round score; the path starts at height 0.
    const Engine::Vector3 from{roundPos.x, 0.0f, roundPos.z};
    // The tweens run after this method has returned, so they hold handles and skip a label that is
    // gone by then.
    auto countHandle = Engine::Handle<Engine::UI::Label>(count);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Each step starts as the one before it ends, which lets all steps share the single count
        // label.
        const float delay = move * static_cast<float>(i) + startDelay;
        auto moveTween = Tween(
            [countHandle, from, to](float f, bool) {
                if (auto* c = countHandle.Get())
                    c->GetObject().GetTransform().SetLocalPosition(from + (to - from) * f);
            },
            move, delay, p.scoreMoveEaseType);
        // Carries the sign of the round score, so a losing round of 25 shows -10, -10 and -5.
        const std::string text = std::to_string(steps[i].moved);
        moveTween->startCallbacks.Add([countHandle, text] {
            if (auto* c = countHandle.Get()) {
                c->GetObject().SetActive(true);
                c->SetText(text);
            }
        });
        tweenSequence->AddTweener(moveTween);
        tweenSequence->AddTweener(Tween(
            [countHandle](float f, bool) {
                // Fades from opaque white to transparent black; the next step's fade starts again
                // at white.
                if (auto* c = countHandle.Get()) c->SetColor({1 - f, 1 - f, 1 - f, 1 - f});
            },
            move, delay, p.scoreMoveColorChangeEaseType));
        auto tick = Tween({}, 0.0f, delay, Easing::Linear);
        tick->startCallbacks.Add([playSound] {
            if (playSound) playSound("roundResultsPointsCount");
        });
        tweenSequence->AddTweener(tick);
    }
    const float countTime = move * static_cast<float>(steps.size());
    auto roundHandle = Engine::Handle<Engine::UI::Label>(round);
    auto totalHandle = Engine::Handle<Engine::UI::Label>(totalLabel);
    const float small = box.smallScoreMaxFontSize;
    const float large = box.largeScoreMaxFontSize;
    // Spans all steps and runs smoothly instead of jumping with them, while the two labels swap
    // font sizes. With a total of 125 and 25 round points it starts at 100, shows 112 halfway, as
    // the cast drops the fraction of 112.5, and ends exactly on 125.
    tweenSequence->AddTweener(Tween(
        [roundHandle, totalHandle, small, large, total, roundScore](float f, bool) {
            if (auto* t = totalHandle.Get()) {
                t->SetMaxFontSize(small + (large - small) * f);
                const double shown = double(total - roundScore) + double(roundScore) * f;
                t->SetText(std::to_string(static_cast<std::int64_t>(shown)));
            }
            if (auto* r = roundHandle.Get()) r->SetMaxFontSize(large + (small - large) * f);
        },
        countTime, startDelay, Easing::Linear));
    // Starts as the last step ends. It is given half the pulse duration, 0.075 for 0.15, because
    // the tween plays out and back.
    tweenSequence->AddTweener(RummyScoreBox::GetPulseElementTween(
        totalLabel->GetObject(), p.scorePulseScaleFactor, p.scorePulseDuration * 0.5f,
        startDelay + countTime, p.scorePulseEaseType));
    auto finish = Tween({}, 0.0f, startDelay + countTime, Easing::Linear);
    finish->startCallbacks.Add([playSound] {
        if (playSound) playSound("roundResultsPointsCountFinish");
    });
    tweenSequence->AddTweener(finish);
}

// Puts back what the tweens change in looks, wherever they stopped: count label hidden and white
// again, total at scale 1, font sizes at rest. It goes over every box because the winner's box is
// not remembered.
void RummyRoundResultsElement::CleanupRoundResultsSequence(bool isUndo) {
    SetCanvasAlpha(1.0f);
    GetObject().GetTransform().SetLocalPosition({0, 0, 0});
    for (auto& handle : scoreBoxes) {
        RummyScoreBox* box = handle.Get();
        if (!box) continue;
        if (auto* c = box->countEffectText.Get()) {
            c->GetObject().SetActive(false);
            c->SetColor({1, 1, 1, 1});
        }
        if (auto* t = box->totalScoreText.Get())
            t->GetObject().GetTransform().SetLocalScale({1, 1, 1});
        // Restores the font sizes that the count-up was swapping; the box's avatar outline stays
        // as it was set.
        box->SetScoreBoxState(RummyScoreBoxState::RoundResults);
    }
    if (cancelHUDAnimations) cancelHUDAnimations(isUndo);
}

}  // namespace Rummy::Results
