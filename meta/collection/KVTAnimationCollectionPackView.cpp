/*
 * Fills one pack's header, subheader and grid of item views from pack data and the chooser's
 * record of collected animations. Item views are cloned from a template on demand and kept for
 * reuse, with entry j of the pack shown by view j. That shared index also lets the unlock
 * animation find its view by name later, using the stored copy of the pack.
 */
#include "meta/collection/KVTAnimationCollectionPackView.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "game/base/winning/KVTWinningAnimations.h"

namespace KVT::Collection {

using Content::LocKey;

std::string PackHeaderText(int packIndex) {
    return Content::KVTLocalization::Get(LocKey::KVT::WINNING_ANIMATION_COLLECTION_PACK_NAME,
                                         std::to_string(packIndex + 1));
}

void KVTAnimationCollectionPackView::DescribeFields(
    Engine::FieldTable<KVTAnimationCollectionPackView>& t) {
    using V = KVTAnimationCollectionPackView;
    t.Field("packHeaderLabel", &V::packHeaderLabel)
        .Field("packSubheaderLabel", &V::packSubheaderLabel)
        .Field("itemCollectionContainer", &V::itemCollectionContainer)
        .Field("itemViewTemplate", &V::itemViewTemplate);
}

void KVTAnimationCollectionPackView::SetPackHeaderLabel(const std::string& text) {
    if (auto* label = packHeaderLabel.Get()) label->SetText(text);
}

KVTAnimationCollectionPackView::ItemView* KVTAnimationCollectionPackView::ItemViewAt(
    std::size_t index) {
    // Grows by at most one view per call, so a caller must ask for indices in order: with two
    // views, index 2 clones the third.
    if (index < packItemViews_.size()) return packItemViews_[index].Get();
    auto* original = itemViewTemplate.Get();
    Engine::Object* container = itemCollectionContainer.Get();
    if (!original || !container) return nullptr;
    Engine::Object& copy = GetWorld().Clone(original->GetObject(), container);
    // Moved to the end of the container, so the order in the grid follows the order in
    // packItemViews_.
    copy.SetSiblingIndex(container->ChildCount() - 1);
    auto* view = copy.Find<ItemView>();
    packItemViews_.emplace_back(view);
    return view;
}

void KVTAnimationCollectionPackView::SetCollectionPack(
    const Common::KVTWinningAnimationPack& pack, bool unlocked,
    const Common::KVTWinningAnimations* chooser) {
    // Kept as a copy, because PlayUnlockedAnimationAnimation matches names against it after this
    // call has returned.
    collectionPack_ = pack;
    SetPackHeaderLabel(
        PackHeaderText(chooser ? chooser->GetPackIndexForPackName(pack.packName) : 0));
    if (auto* subheader = packSubheaderLabel.Get()) {
        subheader->GetObject().SetActive(!unlocked);
        if (!unlocked)
            subheader->SetText(Content::KVTLocalization::Get(
                LocKey::KVT::WINNING_ANIMATION_COLLECTION_PACK_LOCKED_SUBHEADER));
    }
    // Everything is hidden, then the loop below shows what the pack needs: with four views and a
    // pack of two, views 2 and 3 stay hidden.
    for (const auto& handle : packItemViews_)
        if (auto* view = handle.Get()) view->GetObject().SetActive(false);
    for (std::size_t j = 0; j < pack.winningAnimations.size(); ++j) {
        ItemView* view = ItemViewAt(j);
        if (!view) break;
        const auto& object = pack.winningAnimations[j];
        // The object goes in before the state, since SetCollectionState takes the icon from it.
        view->SetDataObject(object);
        view->GetObject().SetActive(true);
        using State = ItemView::CollectionState;
        State state = State::Locked;
        // In an unlocked pack a null entry or a missing chooser counts as uncollected, not locked.
        if (unlocked)
            state = object && chooser && chooser->HasWinningAnimationBeenCollected(object->name)
                        ? State::Collected
                        : State::Uncollected;
        view->SetCollectionState(state);
    }
}

void KVTAnimationCollectionPackView::SetOnCollectedItemPressed(
    std::function<void(const ObjectPtr&)> action) {
    // Wires only the views that exist now. Views cloned later for a larger pack have no callback
    // until this is called again, so call it after SetCollectionPack.
    for (const auto& handle : packItemViews_)
        if (auto* view = handle.Get()) {
            view->SetOnCollectedButtonPressed(action);
            view->SetCollectedButtonInteractable(true);
        }
}

void KVTAnimationCollectionPackView::PlayUnlockedAnimationAnimation(
    const std::string& animationName) {
    // Only the views that show the pack's animations; the surplus is hidden.
    const std::size_t shown =
        std::min(packItemViews_.size(), collectionPack_.winningAnimations.size());
    for (std::size_t j = 0; j < shown; ++j) {
        const auto& object = collectionPack_.winningAnimations[j];
        auto* view = packItemViews_[j].Get();
        // Null entries and dead views are skipped, and the loop does not stop at a match, so a
        // name listed twice plays on both views.
        if (view && object && object->name == animationName) view->PlayUnlockedAnimation();
    }
}

}  // namespace KVT::Collection
