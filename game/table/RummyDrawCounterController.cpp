/*
 * Switches the stock counter between two states, a number or a recycle/out-of-cards image, and
 * applies each change to every layout's element. SetNumberOfCards and SetRecycle each set all the
 * parts, so they can be called in either order and as often as needed. Alpha, text colour and the
 * shake are separate from that state. Parts an element lacks are skipped.
 */
#include "game/table/RummyDrawCounterController.h"

#include <limits>

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/table/RummyHUDControlHelpers.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace Rummy::Table {

using namespace ControlHelpers;

void RummyDrawCounterElement::DescribeFields(Engine::FieldTable<RummyDrawCounterElement>& t) {
    t.Field("layoutType", &RummyDrawCounterElement::_layoutType)
        .Field("recycle", &RummyDrawCounterElement::recycle)
        .Field("outOfCards", &RummyDrawCounterElement::outOfCards)
        .Field("text", &RummyDrawCounterElement::text)
        .Field("flasher", &RummyDrawCounterElement::flasher);
}

void RummyDrawCounterController::DescribeFields(Engine::FieldTable<RummyDrawCounterController>& t) {
    t.Field("layoutPrefabs", &RummyDrawCounterController::layoutPrefabs);
}

void RummyDrawCounterController::Shake(int shakes, float distance, float duration) {
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (rect == nullptr) return;
    // The old tweens go before the new one starts; otherwise two shakes would move the same
    // rectangle at once.
    if (auto* tweens = KVT::UI::KVTTweenManager::instance())
        tweens->RemoveTweenersForTarget(rect, true, true);
    using KVT::UI::KVTTweenerBase;
    KVT::UI::KVTUIShakeTween::GetPooledTween(shakes, {distance, 0.0f}, rect, duration, 0.0f,
                                             KVTTweenerBase::TweenEasing::Linear, {},
                                             KVTTweenerBase::PlayStyle::Once)
        ->Start();
}

namespace {

// Full intensity 0.9, a cycle of 1.5 s with 0.2 s at full intensity, the
// frame-rate limiter held off while it flashes, no run-time limit.
void SetFlashing(RummyDrawCounterElement& e, bool on) {
    if (auto* flasher = e.flasher.Get())
        flasher->SetFlashing(on, 0.9f, 1.5f, 0.2f, true, std::numeric_limits<float>::max());
}

}  // namespace

void RummyDrawCounterController::SetNumberOfCards(int count) {
    // Formatted once, before the loop, because every layout shows the same text in the current
    // culture's style.
    formatter_.Format(count, KVT::Content::KVTLocalization::currentCulture(), countText_);
    ForEachLayout([&](RummyDrawCounterElement& e) {
        SetShown(e.recycle.Get(), false);
        SetShown(e.outOfCards.Get(), false);
        if (auto* label = e.text.Get()) {
            // SetRecycle hides the label, so it has to be shown again when cards are back.
            label->GetObject().SetActive(true);
            label->SetText(countText_);
        }
        SetShown(e.flasher.Get(), true);
        // A count of 3 flashes, 4 does not. The badge is shown before its pulse is set, and
        // SetRecycle stops the pulse before hiding it, so both act on a shown badge.
        SetFlashing(e, count < FLASH_BELOW);
    });
}

void RummyDrawCounterController::SetRecycle(bool canStillRecycle, float recycleImageScale) {
    ForEachLayout([&](RummyDrawCounterElement& e) {
        // The scale is applied whichever image is chosen, and only to the out-of-cards one; the
        // recycle image keeps its own.
        if (auto* out = e.outOfCards.Get())
            out->GetObject().GetTransform().SetLocalScale(
                {recycleImageScale, recycleImageScale, 0});
        SetShown(e.recycle.Get(), canStillRecycle);
        SetShown(e.outOfCards.Get(), !canStillRecycle);
        SetShown(e.text.Get(), false);
        SetFlashing(e, false);
        SetShown(e.flasher.Get(), false);
    });
}

// Replaces only the alpha and keeps each part's red, green and blue. The flashing badge is left
// alone.
void RummyDrawCounterController::SetAlpha(float alpha) {
    auto apply = [alpha](Engine::UI::Graphic* g) {
        if (!g) return;
        auto c = g->GetColor();
        c.a = alpha;
        g->SetColor(c);
    };
    ForEachLayout([&](RummyDrawCounterElement& e) {
        apply(e.recycle.Get());
        apply(e.outOfCards.Get());
        apply(e.text.Get());
    });
}

// Sets the label's whole colour, alpha included, so a call after SetAlpha replaces the label's
// alpha with that of the given colour.
void RummyDrawCounterController::SetVertexColor(Engine::Color colour) {
    ForEachLayout([&](RummyDrawCounterElement& e) {
        if (auto* label = e.text.Get()) label->SetColor(colour);
    });
}

}  // namespace Rummy::Table
