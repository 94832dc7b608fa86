#pragma once
// One layout of the collection menu: a scroll view of pack views taken from
// a pool (three made ahead), the done button, and the preview mode in which
// the packs turn transparent and stop taking taps and scrolls.
//
// Data fields: those of KVTMultiLayoutElementBase, "scrollRect" (a
// ScrollRect id), "doneButton" (a KVTButton id), "packCollectionContainer"
// (the scroll content's object id), "packViewTemplate" (a hidden
// KVTAnimationCollectionPackView id), "packCollectionCanvasGroup" (a
// CanvasGroup id).
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/containers/KVTPool.h"
#include "meta/collection/KVTAnimationCollectionPackView.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Collection {

class KVTAnimationCollectionMenuElements : public UI::KVTMultiLayoutElementBase {
public:
    using PackView = KVTAnimationCollectionPackView;
    using ObjectPtr = PackView::ObjectPtr;
    static constexpr int PACK_VIEWS_MADE_AHEAD = 3;

    static void DescribeFields(Engine::FieldTable<KVTAnimationCollectionMenuElements>& t);
    ~KVTAnimationCollectionMenuElements() override;

    // The pool with its views made ahead, the done button wired and the
    // scroll view known to the frame-rate limiter; once.
    void SetUp();
    // Every pack in order, packs up to `currentPackIndex` unlocked; the
    // views shown before go back to the pool. Nothing without packs.
    void SetAnimationCollectionPacks(const std::vector<Common::KVTWinningAnimationPack>& packs,
                                     int currentPackIndex,
                                     const Common::KVTWinningAnimations* chooser);
    void SetScrollToPackIndex(int packIndex);
    void SetPreviewMode(bool previewing);
    void SetOnDoneButtonPressed(std::function<void()> action) {
        onDoneButtonPressed = std::move(action);
    }
    void SetOnCollectedItemButtonPressedCallback(std::function<void(const ObjectPtr&)> action) {
        onCollectedItemButtonPressed = std::move(action);
    }
    // Whether the scroll view moves (the frame-rate limiter's question).
    bool IsScrolling() const;

    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    Engine::Handle<UI::KVTButton> doneButton;
    Engine::Handle<Engine::Object> packCollectionContainer;
    Engine::Handle<PackView> packViewTemplate;
    Engine::Handle<Engine::UI::CanvasGroup> packCollectionCanvasGroup;

    Common::KVTPool<Engine::Handle<PackView>> packViewPool;
    std::vector<Engine::Handle<PackView>> activePackViews;
    std::function<void()> onDoneButtonPressed;
    std::function<void(const ObjectPtr&)> onCollectedItemButtonPressed;

protected:
    void OnDestroyed() override;

private:
    Engine::Handle<PackView> MakePackView();
    void ReturnActivePackViews();

    bool setUp_ = false;
};

// Where the scroll view's vertical normalised position puts pack `index` of
// `count` shown pack views: H the content height, h0 and hLast the heights
// of the first and last, V the viewport height. Fewer than three packs take
// 1 - index / max(1, count - 1); the answer lies in [0, 1].
float PackScrollPosition(int index, int count, float contentHeight, float firstHeight,
                         float lastHeight, float viewportHeight);

}  // namespace KVT::Collection
