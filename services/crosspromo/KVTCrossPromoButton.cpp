/*
 * Presents the promotion of one tag as a button with a title and either a still picture or a
 * looping-free hand-off to a video player. Init hides the button and sets it up at once, or waits
 * for the manager to report the tag ready; the set-up then passes the button to the manager to be
 * filled. The current video path and the render texture link the filling methods with OnEnabled
 * and OnDisabled, which restart and release the video. Callbacks given to other objects hold a
 * weak copy of a life token that OnDestroyed drops.
 */
#include "services/crosspromo/KVTCrossPromoButton.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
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
        .Field("image", &KVTCrossPromoButton::image);
}

// Must run before the first video set-up: the material read here is the one SetImageAndTitle puts
// back after a video's mask material has replaced it.
void KVTCrossPromoButton::Init() {
    if (auto* img = image.Get()) {
        buttonImageTransform = Engine::Handle<Engine::UI::RectTransform>(
            Engine::UI::RectTransform::Of(img->GetObject()));
        originalMaterial = img->GetMaterial();
        hasOriginalMaterial = true;
    }
    // Hidden until there is something to show; SetupCrossPromoButton turns the object on again
    // when the promotion is ready.
    SetShown(false);
    if (IsCrossPromoButtonReady()) {
        SetupCrossPromoButton();
    } else if (auto* manager = KVTCrossPromoManager::instance(); manager && !subscribed_) {
        // Keeps a repeated Init from subscribing twice, which would run the set-up twice for each
        // ready signal.
        subscribed_ = true;
        std::weak_ptr<bool> alive = alive_;
        // The signal carries the tag that became ready, so signals for other spots are ignored.
        // The life token is tested first, before any member is read.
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
    // Readiness is asked again on every call, so a set-up for a promotion that is no longer ready
    // hides the button instead of leaving old content up.
    if (!IsCrossPromoButtonReady()) {
        SetShown(false);
        return;
    }
    // Showing comes before filling, because SetAnimatedImageAndTitle prepares its player only
    // while the button is active and enabled.
    SetShown(true);
    if (auto* manager = KVTCrossPromoManager::instance()) manager->PopulateCrossPromoButton(*this);
    // One click listener however often the button is set up again.
    if (auto* b = button.Get()) {
        // An id of 0 means that no listener has been added yet.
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
        // A spot that showed a video before may still carry the mask material, so the one recorded
        // in Init is restored.
        if (hasOriginalMaterial) img->SetMaterial(originalMaterial);
    }
    if (auto* b = button.Get())
        if (auto* label = b->label.Get()) {
            label->GetObject().SetActive(true);
            label->SetText(title);
        }
    // The empty path tells OnEnabled that there is no video to restart.
    currentVideoPath.clear();
}

void KVTCrossPromoButton::SetAnimatedImageAndTitle(const std::string& videoPath,
                                                   const std::string& title,
                                                   const std::string& maskMaterial) {
    auto* player = GetObject().FindInChildren<Engine::Video::VideoPlayer>(true);
    animatedImageVideoPlayer = Engine::Handle<Engine::Video::VideoPlayer>(player);
    if (!player) {
        Common::KVTLogger::LogErrorFormat(
            "Attempted to setup '{0}' as an animated promo without a video player", crossPromoTag);
        // Leaves before the path, picture and title are touched, so the button keeps what it had.
        return;
    }
    currentVideoPath = videoPath;
    // The texture is reused for a following video; OnDisabled lets it go, after which a new one is
    // made.
    if (!animatedImageRenderTexture) animatedImageRenderTexture = MakeAnimatedImageRenderTexture();
    if (auto* img = image.Get()) {
        img->GetObject().SetActive(true);
        img->SetTexture(animatedImageRenderTexture);
        // With no mask named, or one that fails to load, the image keeps its present material.
        if (!maskMaterial.empty())
            if (auto mask = GetWorld().GetResources().Load<Engine::Material>(maskMaterial))
                img->SetMaterial(std::move(mask));
    }
    if (auto* b = button.Get())
        if (auto* label = b->label.Get()) {
            label->GetObject().SetActive(true);
            label->SetText(title);
        }
    player->SetEnabled(true);
    player->SetTargetTexture(animatedImageRenderTexture);
    player->SetUrl(videoPath);
    // Added once, since a second listener would start playback twice for each prepared video.
    if (!preparedListenerAdded_) {
        preparedListenerAdded_ = true;
        std::weak_ptr<bool> alive = alive_;
        player->AddPrepareCompletedListener([this, alive](Engine::Video::VideoPlayer&) {
            if (alive.lock()) OnVideoPrepared();
        });
    }
    // While the button is hidden, preparation is left to OnEnabled, which finds the path stored
    // above.
    if (IsActiveAndEnabled()) player->Prepare();
}

// The video's target at the recorded design size of the image, to the
// nearest pixel (halves to even), else 160 by 160.
std::shared_ptr<Engine::Texture> KVTCrossPromoButton::MakeAnimatedImageRenderTexture() const {
    int width = 160, height = 160;
    if (const auto* record = GetObject().FindInChildren<UI::KVTUIRectTransformSnapshotData>(true)) {
        // In the default rounding mode a recorded width of 160.5 gives 160 and one of 161.5 gives
        // 162.
        width = static_cast<int>(std::nearbyint(record->width()));
        height = static_cast<int>(std::nearbyint(record->height()));
    }
    return std::make_shared<Engine::Texture>(width, height, "rt_" + crossPromoTag);
}

void KVTCrossPromoButton::OnVideoPrepared() {
    // The button may have been hidden while the video was being prepared. Playback is then left to
    // OnEnabled, which finds the player prepared and starts it.
    if (!IsActiveAndEnabled()) return;
    if (auto* player = animatedImageVideoPlayer.Get()) player->Play();
}

void KVTCrossPromoButton::ImpressionAction() {
    if (auto* manager = KVTCrossPromoManager::instance())
        manager->CrossPromoSpotImpression(crossPromoTag);
}

void KVTCrossPromoButton::ClickAction() {
    if (auto* manager = KVTCrossPromoManager::instance()) manager->CrossPromoAdClick(crossPromoTag);
}

// Reads the recorded design size from the image's own object, not the size on screen. Without an
// image or a record the result is a default Vector2, so callers need to allow for that.
Engine::Vector2 KVTCrossPromoButton::GetCrossPromoImageSize() const {
    const auto* img = image.Get();
    if (!img) return {};
    const auto* record = img->GetObject().Find<UI::KVTUIRectTransformSnapshotData>();
    return record ? Engine::Vector2{record->width(), record->height()} : Engine::Vector2{};
}

// Moves the image up, down past its start, up again and back. With a start of y 10, pulse heights
// 20 and 8 and a drop height of 5, y runs 10, 30, 5, 18, 10. Only the anchored y changes; x stays
// as it was.
void KVTCrossPromoButton::AnimateButtonPulse(UI::KVTTweenSequenceController& sequence,
                                             float pulseHeight1, float pulseHeight2,
                                             float dropHeight, float upDuration1, float upDuration2,
                                             float dropDuration, float delay,
                                             UI::KVTTweenerBase::TweenEasing easing) {
    auto* rect = buttonImageTransform.Get();
    if (!rect) return;
    const Engine::Vector2 s = rect->AnchoredPosition();
    const auto at = [&](float y) { return Engine::Vector2{s.x, y}; };
    using Tween = UI::KVTAnchoredPositionTweener;
    // Each delay adds up the steps before it, counted from one common start. With a delay of 1,
    // rises of 0.2 each and drops of 0.1, the steps begin at 1, 1.2, 1.3 and 1.5 and end at 1.6.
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
    // The clean-up can run after the transform is gone, so it holds a handle and tests it rather
    // than keeping the raw pointer.
    Engine::Handle<Engine::UI::RectTransform> target(rect);
    // A clean-up already set on the sequence is kept and runs last. If it came from an earlier
    // pulse of this button, its older start position wins, so a pulse begun in mid-move does not
    // leave the image displaced.
    auto previous = std::move(sequence.onSequenceCleanup);
    sequence.onSequenceCleanup = [target, s, previous](bool cancelled, bool undo) {
        if (auto* r = target.Get()) r->SetAnchoredPosition(s);
        if (previous) previous(cancelled, undo);
    };
}

// True only while a video is really playing on a visible button; a still picture never holds the
// frame rate.
bool KVTCrossPromoButton::CrossPromoButtonFrameRateBlocker() const {
    const auto* player = animatedImageVideoPlayer.Get();
    return IsActiveAndEnabled() && player && player->IsPlaying();
}

void KVTCrossPromoButton::OnEnabled() {
    // The blocker is registered under this button's address and its callback uses the button
    // directly, so OnDisabled must remove it before the button ends.
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this,
                                             [this] { return CrossPromoButtonFrameRateBlocker(); });
    // A video creative shown again starts again (into a fresh texture when
    // the last one was let go).
    auto* player = animatedImageVideoPlayer.Get();
    if (!player || currentVideoPath.empty()) return;
    // OnDisabled took the target away, so the player and the image both need the new texture;
    // giving it to one alone would leave the picture blank.
    if (!player->TargetTexture()) {
        animatedImageRenderTexture = MakeAnimatedImageRenderTexture();
        player->SetTargetTexture(animatedImageRenderTexture);
        if (auto* img = image.Get()) img->SetTexture(animatedImageRenderTexture);
    }
    // An unprepared player only starts preparing here, and OnVideoPrepared plays it afterwards.
    // One that is already playing is left alone.
    if (!player->IsPrepared())
        player->Prepare();
    else if (!player->IsPlaying())
        player->Play();
}

void KVTCrossPromoButton::OnDisabled() {
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
    // Hidden, the video stops and its texture goes (the next playback
    // fills a new one).
    if (auto* player = animatedImageVideoPlayer.Get()) {
        if (player->IsPlaying()) player->Stop();
        player->SetTargetTexture(nullptr);
    }
    if (animatedImageRenderTexture) {
        // Cleared only if the image still shows the video's texture, so a still picture set in the
        // meantime stays.
        if (auto* img = image.Get(); img && img->GetTexture() == animatedImageRenderTexture)
            img->SetTexture(nullptr);
        animatedImageRenderTexture.reset();
    }
}

void KVTCrossPromoButton::OnDestroyed() {
    // Withdraws the frame rate blocker and releases the video even if the button was not disabled
    // first; a repeated run finds nothing left to undo.
    OnDisabled();
    *alive_ = false;
    // From here every weak copy fails to lock, so a late ready signal, click or prepared event
    // returns without touching the button.
    alive_.reset();
}

}  // namespace KVT::CrossPromotion
