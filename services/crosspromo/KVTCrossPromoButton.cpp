#include "services/crosspromo/KVTCrossPromoButton.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/logging/KVTLogger.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "ui/controls/loading/KVTUIRectTransformSnapshotData.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::CrossPromotion {

void KVTCrossPromoButton::DescribeFields(Engine::FieldTable<KVTCrossPromoButton>& t) {
    t.Field("crossPromoTag", &KVTCrossPromoButton::crossPromoTag)
        .Field("button", &KVTCrossPromoButton::button)
        .Field("image", &KVTCrossPromoButton::image)
        .Field("videoPlayer", &KVTCrossPromoButton::videoPlayer);
}

void KVTCrossPromoButton::Init() {
    if (auto* img = image.Get()) {
        originalMaterial = img->GetMaterial();
        hasOriginalMaterial = true;
    }
    SetShown(false);
    if (IsCrossPromoButtonReady()) {
        SetupCrossPromoButton();
    } else if (auto* manager = KVTCrossPromoManager::instance(); manager && !subscribed_) {
        subscribed_ = true;
        std::weak_ptr<bool> alive = alive_;
        manager->CrossPromoAdReady.Subscribe([this, alive](const std::string& tag) {
            if (!alive.lock() || tag != crossPromoTag) return;
            SetupCrossPromoButton();
        });
    }
}

bool KVTCrossPromoButton::IsCrossPromoButtonReady() const {
    const auto* manager = KVTCrossPromoManager::instance();
    return manager && manager->IsCrossPromoAdReady(crossPromoTag);
}

void KVTCrossPromoButton::SetShown(bool shown) {
    GetObject().SetActive(shown);
}

void KVTCrossPromoButton::SetupCrossPromoButton() {
    if (!IsCrossPromoButtonReady()) {
        SetShown(false);
        return;
    }
    SetShown(true);
    if (auto* manager = KVTCrossPromoManager::instance()) manager->PopulateCrossPromoButton(*this);
    // One click listener however often the button is set up again.
    if (auto* b = button.Get()) {
        if (clickListener_ != 0) b->onClick.RemoveListener(clickListener_);
        std::weak_ptr<bool> alive = alive_;
        clickListener_ = b->onClick.AddListener([this, alive] {
            if (alive.lock()) ClickAction();
        });
    }
}

void KVTCrossPromoButton::SetImageAndTitle(std::shared_ptr<Engine::Texture> texture,
                                           const std::string& title) {
    if (auto* img = image.Get()) {
        img->GetObject().SetActive(true);
        img->SetTexture(std::move(texture));
        if (hasOriginalMaterial) img->SetMaterial(originalMaterial);
    }
    if (auto* b = button.Get())
        if (auto* label = b->label.Get()) {
            label->GetObject().SetActive(true);
            label->SetText(title);
        }
    currentVideoPath.clear();
}

void KVTCrossPromoButton::SetAnimatedImageAndTitle(const std::string& videoPath,
                                                   const std::string& title,
                                                   const std::string& /*maskMaterial*/) {
    // This game's templates carry no video player and its build plays no
    // video creative: the button keeps what it showed.
    if (!videoPlayer.Get()) {
        Common::KVTLogger::LogErrorFormat(
            "Attempted to setup '{0}' as an animated promo without a video player", crossPromoTag);
        return;
    }
    currentVideoPath = videoPath;
    if (auto* b = button.Get())
        if (auto* label = b->label.Get()) label->SetText(title);
}

void KVTCrossPromoButton::ImpressionAction() {
    if (auto* manager = KVTCrossPromoManager::instance())
        manager->CrossPromoSpotImpression(crossPromoTag);
}

void KVTCrossPromoButton::ClickAction() {
    if (auto* manager = KVTCrossPromoManager::instance()) manager->CrossPromoAdClick(crossPromoTag);
}

Engine::Vector2 KVTCrossPromoButton::GetCrossPromoImageSize() const {
    const auto* img = image.Get();
    if (!img) return {};
    const auto* record = img->GetObject().Find<UI::KVTUIRectTransformSnapshotData>();
    return record ? Engine::Vector2{record->width(), record->height()} : Engine::Vector2{};
}

void KVTCrossPromoButton::AnimateButtonPulse(UI::KVTTweenSequenceController& sequence,
                                             float pulseHeight1, float pulseHeight2,
                                             float dropHeight, float upDuration1, float upDuration2,
                                             float dropDuration, float delay,
                                             UI::KVTTweenerBase::TweenEasing easing) {
    auto* img = image.Get();
    auto* rect = img ? Engine::UI::RectTransform::Of(img->GetObject()) : nullptr;
    if (!rect) return;
    const Engine::Vector2 s = rect->AnchoredPosition();
    const auto at = [&](float y) { return Engine::Vector2{s.x, y}; };
    using Tween = UI::KVTAnchoredPositionTweener;
    const float t2 = delay + upDuration1;
    const float t3 = t2 + dropDuration;
    const float t4 = t3 + upDuration2;
    auto up1 =
        Tween::GetPooledTween(at(s.y), at(s.y + pulseHeight1), rect, upDuration1, delay, easing);
    auto drop = Tween::GetPooledTween(at(s.y + pulseHeight1), at(s.y - dropHeight), rect,
                                      dropDuration, t2, easing);
    auto up2 = Tween::GetPooledTween(at(s.y - dropHeight), at(s.y + pulseHeight2), rect,
                                     upDuration2, t3, easing);
    auto back =
        Tween::GetPooledTween(at(s.y + pulseHeight2), at(s.y), rect, dropDuration, t4, easing);
    sequence.AddTweener(up1);
    sequence.AddTweener(up2);
    sequence.AddTweener(drop);
    sequence.AddTweener(back);
    Engine::Handle<Engine::UI::RectTransform> target(rect);
    auto previous = std::move(sequence.onSequenceCleanup);
    sequence.onSequenceCleanup = [target, s, previous](bool cancelled, bool undo) {
        if (auto* r = target.Get()) r->SetAnchoredPosition(s);
        if (previous) previous(cancelled, undo);
    };
}

bool KVTCrossPromoButton::CrossPromoButtonFrameRateBlocker() const {
    return IsActiveAndEnabled() && videoPlayer.Get() && !currentVideoPath.empty();
}

void KVTCrossPromoButton::OnEnabled() {
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this,
                                             [this] { return CrossPromoButtonFrameRateBlocker(); });
}

void KVTCrossPromoButton::OnDisabled() {
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
}

void KVTCrossPromoButton::OnDestroyed() {
    OnDisabled();
    *alive_ = false;
    alive_.reset();
}

}  // namespace KVT::CrossPromotion
