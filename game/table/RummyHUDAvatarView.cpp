/*
 * Draws one seat's avatar item and animates it. The setters write picture, rank, name and outline
 * into parts that may be absent, so each handle is looked up before use. A pulse runs as a grow
 * tween followed by a shrink tween; pulseTweens is filled only while it runs, and
 * originalLocalScale is what the seat returns to. The countdown goes through SetTimerCompletion,
 * which turns the label to its warning colour once, and ResetTimerUI must run before the next
 * countdown to arm that warning again.
 */
#include "game/table/RummyHUDAvatarView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "online/TBXIOnlineGameManager.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

// The overlay art, the overlay's anchors, the easings and the timer's first colour have no entry
// here, so they keep their defaults unless code sets them.
void RummyHUDAvatarView::DescribeFields(Engine::FieldTable<RummyHUDAvatarView>& t) {
    t.Field("avatar", &RummyHUDAvatarView::avatar)
        .Field("specialOpponentOutline", &RummyHUDAvatarView::specialOpponentOutline)
        .Field("avatarRanking", &RummyHUDAvatarView::avatarRanking)
        .Field("avatarRankingBadge", &RummyHUDAvatarView::avatarRankingBadge)
        .Field("avatarName", &RummyHUDAvatarView::avatarName)
        .Field("timerTransform", &RummyHUDAvatarView::timerTransform)
        .Field("timerText", &RummyHUDAvatarView::timerText)
        .Field("onlineOverlayWaitingForPlayer", &RummyHUDAvatarView::onlineOverlayWaitingForPlayer)
        .Field("timerOverlayImage", &RummyHUDAvatarView::timerOverlayImage)
        .Field("waitingForPlayerOverlayImage", &RummyHUDAvatarView::waitingForPlayerOverlayImage)
        .Field("lowOnTimeTextColor", &RummyHUDAvatarView::lowOnTimeTextColor)
        .Field("lowOnTimeSecondsLeft", &RummyHUDAvatarView::lowOnTimeSecondsLeft)
        .Field("scaleUpDelay", &RummyHUDAvatarView::scaleUpDelay)
        .Field("scaleUpDuration", &RummyHUDAvatarView::scaleUpDuration)
        .Field("scaleDownDuration", &RummyHUDAvatarView::scaleDownDuration)
        .Field("scaleUpSize", &RummyHUDAvatarView::scaleUpSize);
}

void RummyHUDAvatarView::SetPlayerAvatar(int playerIndex, std::optional<Engine::Sprite> sprite) {
    auto* image = avatar.Get();
    if (!image) return;
    // The person's seat shows the app user's own copy of the picture, found
    // by the picture's texture name, while no online game is played or
    // awaited (an online seat shows what the session sent). A picture no
    // bundle holds (a composed avatar, a photo) is shown as given.
    using TBX::Assets::TBXAssetBundleAssetManager;
    using TBX::Online::TBXIOnlineGameManager;
    auto* bundles = TBXAssetBundleAssetManager::instance();
    if (playerIndex == 0 && bundles != nullptr && !TBXIOnlineGameManager::IsPlayingAnOnlineGame() &&
        !TBXIOnlineGameManager::IsWaitingForAnOnlineGame()) {
        const auto& texture = sprite ? sprite->GetTexture() : nullptr;
        // Without a picture or a texture the lookup is made with an empty name.
        auto own = bundles->GetOrCreateSpriteByName(
            texture ? std::string_view(texture->Name()) : std::string_view(),
            TBXAssetBundleAssetManager::APP_USER_AVATAR_ASSET_BUNDLE_TYPE, true);
        if (own) sprite = *own;
    }
    // Recorded once, before the first tint below; recorded later it would pick up the white of a
    // shown picture, and an empty seat could not get its own colour back.
    if (!placeholderColor) placeholderColor = image->GetColor();
    image->SetColor(sprite ? Engine::Color::White() : *placeholderColor);
    image->SetSprite(std::move(sprite));
}

void RummyHUDAvatarView::SetAvatarRankingValue(const std::string& text) {
    auto* label = avatarRanking.Get();
    if (label == nullptr) return;
    label->SetText(text);
    // An empty rank hides the badge with its text.
    if (Engine::Object* badge = avatarRankingBadge.Get()) badge->SetActive(!text.empty());
}

void RummyHUDAvatarView::SetAvatarNameValue(const std::string& text) {
    auto* label = avatarName.Get();
    if (label == nullptr) return;
    label->SetText(text);
    // No strip under the picture without a name (outside leagues games).
    label->GetObject().SetActive(!text.empty());
}

void RummyHUDAvatarView::ToggleSpecialOpponentAvatarOutline(bool visible) {
    // Remembered even when there is no outline image, so the state can be asked for without
    // looking at the object.
    specialOpponentOutlineShown_ = visible;
    if (auto* outline = specialOpponentOutline.Get()) outline->GetObject().SetActive(visible);
}

void RummyHUDAvatarView::PulseTween() {
    // A running pulse has to end before the scale is read. Interrupted at 1.1, the seat would
    // otherwise record 1.1 as its resting size and grow a little with each interrupted pulse.
    EndPulseTween();
    Engine::Object& self = GetObject();
    originalLocalScale = self.GetTransform().LocalScale();
    const Engine::Vector3 up = originalLocalScale * scaleUpSize;
    // The two tweeners are made once and started again at every pulse (the
    // idle reminder pulses seat 0 every few seconds), so a pulse allocates
    // nothing.
    if (!pulseGrow_) {
        pulseGrow_ = std::make_shared<KVT::UI::KVTScaleTweener>(
            originalLocalScale, up, &self, false, scaleUpDuration, scaleUpDelay, scaleUpEasing);
        // The completion holds a handle, so a shrink that ends after the view is gone does
        // nothing.
        Engine::Handle<RummyHUDAvatarView> handle(this);
        pulseShrink_ = std::make_shared<KVT::UI::KVTScaleTweener>(
            up, originalLocalScale, &self, false, scaleDownDuration, scaleUpDelay + scaleUpDuration,
            scaleDownEasing, [handle] {
                if (auto* view = handle.Get()) view->EndPulseTween();
            });
        pulseTweens.reserve(2);
    }
    // Ended in an earlier frame, they may still wait to be dropped by the
    // tween manager: taken back first.
    if (auto* manager = KVT::UI::KVTTweenManager::instance()) {
        manager->ResetTweener(pulseShrink_);
        manager->ResetTweener(pulseGrow_);
    }
    // Kept tweeners carry the values of the last pulse, so ends and times are set again each time.
    // With the default fields and a scale of 1, the seat grows to 1.15 in 0.12 s, and the shrink,
    // delayed by those 0.12 s, brings it back by 0.30 s.
    pulseGrow_->setFrom(originalLocalScale);
    pulseGrow_->setTo(up);
    pulseGrow_->Retime(scaleUpDuration, scaleUpDelay, scaleUpEasing);
    pulseShrink_->setFrom(up);
    pulseShrink_->setTo(originalLocalScale);
    pulseShrink_->Retime(scaleDownDuration, scaleUpDelay + scaleUpDuration, scaleDownEasing);
    pulseTweens.push_back(pulseGrow_);
    pulseTweens.push_back(pulseShrink_);
    pulseGrow_->Start();
    pulseShrink_->Start();
}

void RummyHUDAvatarView::EndPulseTween() {
    // Also stops the recursion: when ending the shrink below calls back into this method, the list
    // is already empty.
    if (pulseTweens.empty()) return;
    // Emptied first (keeping its storage): the shrink's completion comes back
    // here.
    KVT::UI::KVTTweenerPtr ended[2];
    const std::size_t count = std::min<std::size_t>(pulseTweens.size(), 2);
    for (std::size_t i = 0; i < count; ++i) ended[i] = std::move(pulseTweens[i]);
    for (std::size_t i = count; i < pulseTweens.size(); ++i) pulseTweens[i]->EndTween(true, true);
    pulseTweens.clear();
    for (std::size_t i = 0; i < count; ++i) ended[i]->EndTween(true, true);
    // Set last, so the recorded scale stands whatever value the ended tweens left behind.
    GetObject().GetTransform().SetLocalScale(originalLocalScale);
}

// The countdown and the waiting overlay stay this view's own. A picture, rank or name label the
// other view lacks leaves this view's as it is, while a missing outline there switches this one
// off. Rank and name go through the setters so that empty texts hide their badge and strip.
void RummyHUDAvatarView::CopyVisualsFromAvatarView(const RummyHUDAvatarView& other) {
    if (auto* mine = avatar.Get())
        if (auto* theirs = other.avatar.Get()) mine->SetSprite(theirs->GetSprite());
    if (auto* theirs = other.avatarRanking.Get()) SetAvatarRankingValue(theirs->GetText());
    if (auto* theirs = other.avatarName.Get()) SetAvatarNameValue(theirs->GetText());
    ToggleSpecialOpponentAvatarOutline(other.specialOpponentOutline.Get() &&
                                       other.IsSpecialOpponentOutlineShown());
}

void RummyHUDAvatarView::SetOnlineWaitingOverlayVisibility(bool show) {
    if (auto* overlay = onlineOverlayWaitingForPlayer.Get()) overlay->SetActive(show);
}

void RummyHUDAvatarView::UpdateOverlayImages(bool isTablet) {
    const auto& art = isTablet ? tabletOverlaySprite : phoneOverlaySprite;
    if (auto* image = timerOverlayImage.Get()) image->SetSprite(art);
    if (auto* image = waitingForPlayerOverlayImage.Get()) image->SetSprite(art);
}

std::string RummyHUDAvatarView::FormatTimerText(int secondsLeft) {
    // A negative time reads 0:00; 125 seconds read 2:05.
    secondsLeft = std::max(secondsLeft, 0);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", secondsLeft / 60, secondsLeft % 60);
    return text;
}

void RummyHUDAvatarView::SetTimerCompletion(float completion, float totalDuration,
                                            RummyHUDTurnTimerPhase phase) {
    if (completion < 0.0f || completion > 1.0f) return;
    // Rounded up, so 0:00 appears only when the time is fully used: a completion of 0.25 of 30
    // seconds leaves 22.5 and reads 0:23.
    const int secondsLeft = static_cast<int>(std::ceil((1.0f - completion) * totalDuration));
    // The round's countdown leaves the seat's label, overlay and warning untouched.
    if (phase == RummyHUDTurnTimerPhase::Round) return;
    auto* label = timerText.Get();
    if (label) label->SetText(FormatTimerText(secondsLeft));
    if (auto* overlay = timerTransform.Get()) {
        const float c = std::clamp(completion, 0.0f, 1.0f);
        // With the default anchors a completion of 0.25 moves the overlay down by a quarter of its
        // height: min (0, -0.25), max (1, 0.75).
        overlay->SetAnchors(
            timerHiddenMinAnchors + (timerVisibleMinAnchors - timerHiddenMinAnchors) * c,
            timerHiddenMaxAnchors + (timerVisibleMaxAnchors - timerHiddenMaxAnchors) * c);
    }
    // The whole time left decides, not its seconds part.
    if (!lowOnTimeAnimationStarted && secondsLeft <= lowOnTimeSecondsLeft) {
        if (label) label->SetColor(lowOnTimeTextColor);
        lowOnTimeAnimationStarted = true;
    }
}

void RummyHUDAvatarView::ResetTimerUI() {
    // A total of zero gives zero seconds left, which normally trips the low-time warning itself.
    // The colour and the flag are therefore put back after this call, not before it.
    SetTimerCompletion(1.0f, 0.0f, RummyHUDTurnTimerPhase::Turn);
    if (auto* label = timerText.Get()) {
        // SetTimerCompletion writes the text but does not activate the label, so whoever starts
        // the next countdown has to show it.
        label->GetObject().SetActive(false);
        label->SetColor(originalTimerTextColor);
    }
    lowOnTimeAnimationStarted = false;
}

}  // namespace Rummy::Table
