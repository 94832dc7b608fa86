/*
 * Drives the popup for a newly collected animation, with the controller passing each request on to
 * the elements of every layout. The hooks have to be set before the animation name, because the
 * chooser that finds the pack is read from them at that moment. The name is stored then, but sound
 * and unlock animation wait until the view has been shown.
 */
#include "meta/collection/KVTAnimationCollectionPopupController.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "game/base/winning/KVTWinningAnimations.h"

namespace KVT::Collection {

void KVTAnimationCollectionPopupElements::DescribeFields(
    Engine::FieldTable<KVTAnimationCollectionPopupElements>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("packView", &KVTAnimationCollectionPopupElements::packView)
        .Field("headerText", &KVTAnimationCollectionPopupElements::headerText);
}

void KVTAnimationCollectionPopupElements::SetHeader(const std::string& text) {
    if (auto* label = headerText.Get()) label->SetText(text);
}

void KVTAnimationCollectionPopupElements::SetAnimationCollectionPack(
    const Common::KVTWinningAnimationPack* pack, const Common::KVTWinningAnimations* chooser) {
    auto* view = packView.Get();
    if (!view) return;
    view->GetObject().SetActive(pack != nullptr);
    // The pack is passed as unlocked whatever the player's current pack is, so its items are
    // collected or uncollected, never locked.
    if (pack) view->SetCollectionPack(*pack, true, chooser);
}

void KVTAnimationCollectionPopupElements::PlayUnlockedAnimationAnimation(
    const std::string& animationName) {
    if (auto* view = packView.Get()) view->PlayUnlockedAnimationAnimation(animationName);
}

void KVTAnimationCollectionPopupController::DescribeFields(
    Engine::FieldTable<KVTAnimationCollectionPopupController>& t) {
    KVTMultiLayoutUI::DescribeFields(
        t.As<UI::KVTMultiLayoutUI<KVTAnimationCollectionPopupElements>>());
    t.Field("dimmer", &KVTAnimationCollectionPopupController::_dimmer);
}

void KVTAnimationCollectionPopupController::Init(const UI::KVTLayout& currentLayout,
                                                 const UI::KVTLayout& supportedLayouts) {
    // The base goes first, so the loop below runs over the layouts as it leaves them.
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    const std::string title =
        Content::KVTLocalization::Get(Content::LocKey::KVT::WINNING_ANIMATION_COLLECTION_TITLE);
    for (auto* e : instancedLayouts) e->SetHeader(title);
}

void KVTAnimationCollectionPopupController::SetNewlyUnlockedAnimation(
    const std::string& animationName) {
    newlyUnlockedAnimation_ = animationName;
    const Common::KVTWinningAnimations* chooser = hooks.chooser ? hooks.chooser() : nullptr;
    // -1 stands for no chooser; the range check below turns it, and any other index outside the
    // pack list, into a null pack, which hides the pack view.
    const int index =
        chooser ? chooser->GetWinningAnimationPackIndexWithAnimation(animationName) : -1;
    const Common::KVTWinningAnimationPack* pack = nullptr;
    if (chooser && index >= 0 &&
        static_cast<std::size_t>(index) < chooser->winningAnimationPacks().size())
        pack = &chooser->winningAnimationPacks()[static_cast<std::size_t>(index)];
    // The pointer leads into the chooser's own list and is used only during this call; the pack
    // view keeps a copy.
    for (auto* e : instancedLayouts) e->SetAnimationCollectionPack(pack, chooser);
}

void KVTAnimationCollectionPopupController::ViewWasShown() {
    // Without a name there is neither sound nor animation. With one, the sound is requested once,
    // while every layout plays the animation.
    if (!newlyUnlockedAnimation_.empty()) {
        if (hooks.playAudioHook) hooks.playAudioHook("animationCollectionUnlocked");
        for (auto* e : instancedLayouts) e->PlayUnlockedAnimationAnimation(newlyUnlockedAnimation_);
    }
    // Asked whether or not a name was set; both hooks must be present and the first must answer
    // true.
    if (hooks.isTapToSkipWinAnimEnabled && hooks.isTapToSkipWinAnimEnabled() && hooks.showTapToSkip)
        hooks.showTapToSkip();
}

}  // namespace KVT::Collection
