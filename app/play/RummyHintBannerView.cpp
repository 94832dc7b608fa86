/*
 * Presents hints in two independent halves: the text goes through the banner's handle and fade
 * group, the glows through an object that exists once DrawGlowsOn has run. Either half may be
 * absent, and its calls then change nothing on the screen. The text methods get the fade group
 * through StillGroup, which first removes the tweens on it, so that an older fade does not compete
 * with the new alpha.
 */
#include "app/play/RummyHintBannerView.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/table/RummyHintGlows.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

namespace Rummy::App {

RummyHintBannerView::RummyHintBannerView(KVT::UI::KVTHintsBannerController* banner)
    : banner_(banner) {}

// Defined here because destroying the `unique_ptr` needs the complete RummyHintGlows type, which
// the header only declares.
RummyHintBannerView::~RummyHintBannerView() = default;

void RummyHintBannerView::DrawGlowsOn(Table::RummyPlayfield& table,
                                      KVT::Hints::KVTHintManager& hints) {
    // A repeated call builds the new glows before the assignment destroys the old ones.
    glows_ = std::make_unique<Table::RummyHintGlows>(table, hints);
}

Engine::UI::CanvasGroup* RummyHintBannerView::StillGroup() {
    auto* banner = banner_.Get();
    auto* group = banner ? banner->hintFadeTarget.Get() : nullptr;
    if (group == nullptr) return nullptr;
    if (auto* tweens = KVT::UI::KVTTweenManager::instance())
        tweens->RemoveTweenersForTarget(group, false, false);
    return group;
}

void RummyHintBannerView::ShowHintText(const std::string& text, float fadeInSeconds) {
    // Kept before the banner is looked up, so shownText() answers even without a banner.
    shown_ = text;
    auto* banner = banner_.Get();
    if (banner == nullptr) return;
    banner->SetHintText(text);
    if (Engine::UI::CanvasGroup* group = StillGroup()) {
        // Set by hand so that the banner does not still have its old alpha when it is activated
        // below, whenever the tween takes its first step.
        group->SetAlpha(0.0f);
        KVT::UI::KVTCanvasGroupAlphaTweener::GetPooledTween(
            0.0f, 1.0f, group, fadeInSeconds, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::SineInOut)
            ->Start();
    }
    banner->GetObject().SetActive(true);
}

void RummyHintBannerView::FadeOutHintText(float delaySeconds, float fadeSeconds) {
    Engine::UI::CanvasGroup* group = StillGroup();
    if (group == nullptr) return;
    // Starts from the present alpha: a fade-in stopped at 0.4 goes from 0.4 to 0 without a jump.
    // The text in `shown_` stays until HideHintText clears it.
    KVT::UI::KVTCanvasGroupAlphaTweener::GetPooledTween(
        group->Alpha(), 0.0f, group, fadeSeconds, delaySeconds,
        KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut)
        ->Start();
}

void RummyHintBannerView::HideHintText() {
    shown_.clear();
    // A finished fade-out leaves the group at alpha 0; this makes it opaque again for later use.
    if (Engine::UI::CanvasGroup* group = StillGroup()) group->SetAlpha(1.0f);
    if (auto* banner = banner_.Get()) banner->CancelHintUI();
}

void RummyHintBannerView::ShowCardGlows(const Model::RummyCardList& cards, bool hideWhenDone,
                                        bool isLayoff) {
    if (glows_) glows_->ShowHintTweeners(cards, hideWhenDone, isLayoff);
}

void RummyHintBannerView::ShowCardGlowsBeside(const Model::RummyCardList& cards, bool hideWhenDone,
                                              bool isLayoff, Engine::Color color,
                                              float positionXOffset) {
    if (glows_) glows_->ShowHintTweeners(cards, hideWhenDone, isLayoff, color, positionXOffset);
}

void RummyHintBannerView::ShowStackGlow(int stackIdx, bool hideWhenDone) {
    if (glows_) glows_->ShowStackTweener(stackIdx, hideWhenDone);
}

void RummyHintBannerView::ShowMoveHint(const Model::RummyCardList& cards, int destinationStackIdx,
                                       const std::vector<int>& destinationIndexes) {
    if (glows_) glows_->ShowMoveHintTweeners(cards, destinationStackIdx, destinationIndexes);
}

void RummyHintBannerView::LowerHintRaisedHandCards() {
    if (glows_) glows_->LowerHintRaisedHandCards();
}

void RummyHintBannerView::ClearGlows() {
    if (glows_) glows_->ForgetGlows();
}

}  // namespace Rummy::App
