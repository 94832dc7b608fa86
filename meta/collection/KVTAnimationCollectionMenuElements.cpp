/*
 * Shows the packs as rows in a scroll view and works out where to scroll for a given pack. The
 * rows are clones of one template kept in a pool: a new set of packs returns the active rows, then
 * fetches and fills one per pack. The pool's callbacks keep activePackViews in fetch order, and
 * the scrolling takes its row count and its first and last row heights from there. SetUp has to
 * come before the first fetch, so SetAnimationCollectionPacks calls it itself. Presses on a row or
 * the done button go on to the callbacks set by the owner.
 */
#include "meta/collection/KVTAnimationCollectionMenuElements.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"

namespace KVT::Collection {

namespace {

// A missing object or rect gives 0, so callers need no null checks of their own.
float HeightOf(const Engine::Object* object) {
    const auto* rect = object ? Engine::UI::RectTransform::Of(*object) : nullptr;
    return rect ? rect->GetRect().height : 0.0f;
}

}  // namespace

// Gives 1 for the top and 0 for the bottom. With 5 packs, content 1000, first and last rows 200
// and a viewport of 400, index 2 gives 1 - 400/800 - 200 * (2/3) / 1000, about 0.37; index 4 comes
// out at about -0.27 and is clamped to 0.
float PackScrollPosition(int index, int count, float contentHeight, float firstHeight,
                         float lastHeight, float viewportHeight) {
    const float i = static_cast<float>(index);
    float position = 0.0f;
    // The general form divides by count - 2 and by the content less its last pack.
    if (count < 3 || contentHeight <= 0.0f || contentHeight - lastHeight <= 0.0f) {
        // Spaces the packs evenly: of two packs, index 0 gives 1 and index 1 gives 0. The max
        // keeps a single pack from dividing by zero.
        position = 1.0f - i / static_cast<float>(std::max(1, count - 1));
    } else {
        position =
            1.0f - firstHeight * i / (contentHeight - lastHeight) -
            (viewportHeight - firstHeight) * (i / static_cast<float>(count - 2)) / contentHeight;
    }
    return std::clamp(position, 0.0f, 1.0f);
}

void KVTAnimationCollectionMenuElements::DescribeFields(
    Engine::FieldTable<KVTAnimationCollectionMenuElements>& t) {
    using E = KVTAnimationCollectionMenuElements;
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("scrollRect", &E::scrollRect)
        .Field("doneButton", &E::doneButton)
        .Field("packCollectionContainer", &E::packCollectionContainer)
        .Field("packViewTemplate", &E::packViewTemplate)
        .Field("packCollectionCanvasGroup", &E::packCollectionCanvasGroup);
}

KVTAnimationCollectionMenuElements::~KVTAnimationCollectionMenuElements() = default;

// Yields a null handle when the template or container is missing. The copy starts inactive, and
// the fetch callback in SetUp activates it.
Engine::Handle<KVTAnimationCollectionMenuElements::PackView>
KVTAnimationCollectionMenuElements::MakePackView() {
    auto* original = packViewTemplate.Get();
    Engine::Object* container = packCollectionContainer.Get();
    if (!original || !container) return nullptr;
    Engine::Object& copy = GetWorld().Clone(original->GetObject(), container);
    copy.SetName("[New PackView]");
    copy.SetActive(false);
    return copy.Find<PackView>();
}

void KVTAnimationCollectionMenuElements::SetUp() {
    // Both the controller's Init and SetAnimationCollectionPacks get here; a second pass would
    // initialise the pool again and register the blocker twice.
    if (setUp_) return;
    setUp_ = true;
    if (auto* original = packViewTemplate.Get()) original->GetObject().SetActive(false);
    Engine::Handle<KVTAnimationCollectionMenuElements> self(this);
    packViewPool.Init(
        [self]() -> Engine::Handle<PackView> {
            auto* e = self.Get();
            return e ? e->MakePackView() : nullptr;
        },
        [](Engine::Handle<PackView>& view) {
            if (auto* v = view.Get()) v->GetWorld().Destroy(v->GetObject());
        },
        [self](Engine::Handle<PackView>& view) {
            auto* v = view.Get();
            auto* e = self.Get();
            if (!v || !e) return;
            v->GetObject().SetName("[Fetched PackView]");
            v->GetObject().SetActive(true);
            e->activePackViews.push_back(view);
        },
        [self](Engine::Handle<PackView>& view) {
            auto* v = view.Get();
            if (v) {
                v->GetObject().SetName("[Pooled PackView]");
                v->GetObject().SetActive(false);
            }
            // Runs even when the view itself is gone, so a dead handle does not stay in the active
            // list.
            if (auto* e = self.Get()) std::erase(e->activePackViews, view);
        });
    packViewPool.Prepopulate(PACK_VIEWS_MADE_AHEAD);
    if (auto* button = doneButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* e = self.Get(); e && e->onDoneButtonPressed) e->onDoneButtonPressed();
        });
    }
    // Registered under this pointer, which OnDestroyed uses to remove it. The handle makes the
    // check answer false if the element has gone.
    if (auto* limiter = Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->AddFrameRateLimiterBlocker(this, [self] {
            auto* e = self.Get();
            return e && e->IsScrolling();
        });
}

bool KVTAnimationCollectionMenuElements::IsScrolling() const {
    const auto* scroll = scrollRect.Get();
    if (!scroll || !scroll->GetObject().IsActiveInHierarchy()) return false;
    const Engine::Vector2 v = scroll->Velocity();
    // A drag counts even while the finger is still. After it, the list counts as scrolling until
    // both speeds are at most 0.1, so (0, 0.05) is at rest.
    return scroll->IsDragging() || std::abs(v.x) > 0.1f || std::abs(v.y) > 0.1f;
}

void KVTAnimationCollectionMenuElements::ReturnActivePackViews() {
    // Works on a copy because each return erases its handle from activePackViews, which would
    // invalidate a loop over the list itself.
    const std::vector<Engine::Handle<PackView>> shown = activePackViews;
    for (const auto& view : shown) packViewPool.Return(view);
    activePackViews.clear();
}

void KVTAnimationCollectionMenuElements::SetAnimationCollectionPacks(
    const std::vector<Common::KVTWinningAnimationPack>& packs, int currentPackIndex,
    const Common::KVTWinningAnimations* chooser) {
    // An empty list leaves before anything is returned to the pool, so rows from an earlier call
    // stay as they are.
    if (packs.empty()) return;
    SetUp();
    ReturnActivePackViews();
    Engine::Handle<KVTAnimationCollectionMenuElements> self(this);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        Engine::Handle<PackView> handle = packViewPool.Fetch();
        PackView* view = handle.Get();
        if (!view) continue;
        // The pool may hand rows back in another order than last time, and its inactive rows share
        // the container. Placing them in rising order puts row i at place i without shifting the
        // earlier ones.
        view->GetObject().SetSiblingIndex(i);
        const int index = static_cast<int>(i);
        // With a current index of 2, packs 0 to 2 are passed true and those from 3 on false.
        view->SetCollectionPack(packs[i], index <= currentPackIndex, chooser);
        view->SetPackHeaderLabel(PackHeaderText(index));
        view->SetOnCollectedItemPressed([self](const ObjectPtr& object) {
            if (auto* e = self.Get(); e && e->onCollectedItemButtonPressed)
                e->onCollectedItemButtonPressed(object);
        });
    }
}

void KVTAnimationCollectionMenuElements::SetScrollToPackIndex(int packIndex) {
    auto* scroll = scrollRect.Get();
    if (!scroll || activePackViews.empty() || packIndex < 0) return;
    // Rows filled just before may not be laid out yet, so the layout is forced before any height
    // is read; stale heights would give a wrong position.
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    const auto* content = scroll->Content();
    const float contentHeight = content ? content->GetRect().height : 0.0f;
    const auto* viewport = scroll->Viewport();
    const float viewportHeight = viewport ? viewport->GetRect().height : 0.0f;
    const PackView* first = activePackViews.front().Get();
    const PackView* last = activePackViews.back().Get();
    scroll->SetVerticalNormalizedPosition(
        PackScrollPosition(packIndex, static_cast<int>(activePackViews.size()), contentHeight,
                           HeightOf(first ? &first->GetObject() : nullptr),
                           HeightOf(last ? &last->GetObject() : nullptr), viewportHeight));
}

// Switches without a fade; the controller animates the displayed layout afterwards. Input and
// vertical scrolling are turned off too, because an alpha of 0 alone would not stop taps on the
// hidden rows.
void KVTAnimationCollectionMenuElements::SetPreviewMode(bool previewing) {
    if (auto* group = packCollectionCanvasGroup.Get()) {
        group->SetAlpha(previewing ? 0.0f : 1.0f);
        group->SetInteractable(!previewing);
    }
    if (auto* scroll = scrollRect.Get()) scroll->SetVertical(!previewing);
}

// Takes back the registration made in SetUp, so the limiter does not keep an entry for an element
// that is gone.
void KVTAnimationCollectionMenuElements::OnDestroyed() {
    if (auto* limiter = Common::KVTIFrameRateLimiterBlockers::instance())
        limiter->RemoveFrameRateLimiterBlocker(this);
}

}  // namespace KVT::Collection
