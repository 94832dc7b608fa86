#pragma once
// One collection pack: its header ("Pack {0}"), the locked subheader, and a
// grid of item views grown from the template as packs need them (never
// shrunk; a pack with fewer animations hides the surplus).
//
// Data fields: "packHeaderLabel", "packSubheaderLabel" (Label ids, the
// subheader may be absent), "itemCollectionContainer" (the grid's object id),
// "itemViewTemplate" (a hidden KVTAnimationCollectionPackItemView id).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/base/winning/KVTWinningAnimationsList.h"
#include "meta/collection/KVTAnimationCollectionPackItemView.h"

namespace KVT::Common {
class KVTWinningAnimations;
}

namespace KVT::Collection {

class KVTAnimationCollectionPackView : public Engine::Component {
public:
    using ItemView = KVTAnimationCollectionPackItemView;
    using ObjectPtr = ItemView::ObjectPtr;

    static void DescribeFields(Engine::FieldTable<KVTAnimationCollectionPackView>& t);

    // Shows the pack's animations: all locked for a locked pack, else each
    // collected or not as the chooser says. Without a chooser nothing is
    // collected and the header counts from pack 1.
    void SetCollectionPack(const Common::KVTWinningAnimationPack& pack, bool unlocked,
                           const Common::KVTWinningAnimations* chooser);
    void SetPackHeaderLabel(const std::string& text);
    // Taps on collected items report their animation; every collected button
    // becomes interactable.
    void SetOnCollectedItemPressed(std::function<void(const ObjectPtr&)> action);
    // The unlock animation of the item showing the animation of that name.
    void PlayUnlockedAnimationAnimation(const std::string& animationName);

    const Common::KVTWinningAnimationPack& collectionPack() const { return collectionPack_; }
    const std::vector<Engine::Handle<ItemView>>& packItemViews() const { return packItemViews_; }

    Engine::Handle<Engine::UI::Label> packHeaderLabel, packSubheaderLabel;
    Engine::Handle<Engine::Object> itemCollectionContainer;
    Engine::Handle<ItemView> itemViewTemplate;

private:
    ItemView* ItemViewAt(std::size_t index);

    Common::KVTWinningAnimationPack collectionPack_;
    std::vector<Engine::Handle<ItemView>> packItemViews_;
};

// The header text of the pack at `packIndex` (0 first): "Pack {0}" counting from 1.
std::string PackHeaderText(int packIndex);

}  // namespace KVT::Collection
