#include "game/table/RummyDrawCounterController.h"

#include <algorithm>
#include <cmath>

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/table/RummyHUDControlHelpers.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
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
    if (auto* tweens = KVT::UI::KVTTweenManager::instance())
        tweens->RemoveTweenersForTarget(rect, true, true);
    using KVT::UI::KVTTweenerBase;
    KVT::UI::KVTUIShakeTween::GetPooledTween(shakes, {distance, 0.0f}, rect, duration, 0.0f,
                                             KVTTweenerBase::TweenEasing::Linear, {},
                                             KVTTweenerBase::PlayStyle::Once)
        ->Start();
}

float RummyDrawCounterController::FlashAlpha(float t) {
    // Up over the first part of the cycle, held at full, back down.
    const float ramp = (FLASH_CYCLE_SECONDS - FLASH_HOLD_SECONDS) / 2;
    t = std::fmod(std::max(t, 0.0f), FLASH_CYCLE_SECONDS);
    float f;
    if (t < ramp) {
        f = t / ramp;
    } else if (t < ramp + FLASH_HOLD_SECONDS) {
        f = 1.0f;
    } else {
        f = 1.0f - (t - ramp - FLASH_HOLD_SECONDS) / ramp;
    }
    return FLASH_INTENSITY * f;
}

void RummyDrawCounterController::SetFlashing(RummyDrawCounterElement& e, bool on) {
    if (on == e.flashing) return;
    e.flashing = on;
    if (!on) {
        // Kept for the next time the stock runs low.
        if (e.flash) e.flash->Remove(false, false);
        if (auto* f = e.flasher.Get()) {
            auto c = f->GetColor();
            c.a = 0.0f;
            f->SetColor(c);
        }
        return;
    }
    if (!e.flash) {
        Engine::Handle<Engine::UI::Image> flasher(e.flasher.Get());
        e.flash = KVT::UI::KVTGenericTweener::WithAction(
            [flasher](float f) {
                if (auto* image = flasher.Get()) {
                    auto c = image->GetColor();
                    c.a = FlashAlpha(f * FLASH_CYCLE_SECONDS);
                    image->SetColor(c);
                }
            },
            FLASH_CYCLE_SECONDS, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear, {},
            KVT::UI::KVTTweenerBase::PlayStyle::Loop);
    } else {
        // Stopped earlier, it may still wait to be dropped by the tween
        // manager: taken back first.
        if (auto* manager = KVT::UI::KVTTweenManager::instance()) manager->ResetTweener(e.flash);
        e.flash->Retime(FLASH_CYCLE_SECONDS, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear);
    }
    e.flash->blockFrameRateLimiter = true;
    e.flash->Start();
}

void RummyDrawCounterController::SetNumberOfCards(int count) {
    formatter_.Format(count, KVT::Content::KVTLocalization::currentCulture(), countText_);
    ForEachLayout([&](RummyDrawCounterElement& e) {
        SetShown(e.recycle.Get(), false);
        SetShown(e.outOfCards.Get(), false);
        if (auto* label = e.text.Get()) {
            label->GetObject().SetActive(true);
            label->SetText(countText_);
        }
        SetShown(e.flasher.Get(), true);
        SetFlashing(e, count < FLASH_BELOW);
    });
}

void RummyDrawCounterController::SetRecycle(bool canStillRecycle, float recycleImageScale) {
    ForEachLayout([&](RummyDrawCounterElement& e) {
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

void RummyDrawCounterController::SetVertexColor(Engine::Color colour) {
    ForEachLayout([&](RummyDrawCounterElement& e) {
        if (auto* label = e.text.Get()) label->SetColor(colour);
    });
}

}  // namespace Rummy::Table
