#pragma once
// The avatar item of a seat: the picture, the leagues rank and name, the special
// opponent's outline, a short scale pulse when the seat's turn comes, and the
// seat's part of the turn countdown (a fill overlay sliding over the picture
// and a time label that turns red when little time is left).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/table/RummyHUDTurnTimerPhase.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace KVT::UI {
class KVTScaleTweener;
}

namespace Rummy::Table {

class RummyHUDAvatarView : public Engine::Component {
public:
    // "avatar", "specialOpponentOutline", "avatarRanking", "avatarRankingBadge" (the
    // rank's backing, shown only with a rank; optional), "avatarName", "timerTransform",
    // "timerText" (object ids), "lowOnTimeTextColor", "lowOnTimeSecondsLeft",
    // "scaleUpDelay", "scaleUpDuration", "scaleDownDuration", "scaleUpSize".
    static void DescribeFields(Engine::FieldTable<RummyHUDAvatarView>& t);
    using TweenEasing = KVT::UI::KVTTweenerBase::TweenEasing;

    // A picture is drawn untinted; without one the picture's placeholder
    // colour comes back. Seat 0 outside online play shows the asset-bundle
    // manager's app-user sprite of the same texture name when that manager
    // exists (none when it has no such picture).
    void SetPlayerAvatar(int playerIndex, std::optional<Engine::Sprite> sprite);
    void SetAvatarRankingValue(const std::string& text);
    // The name under the picture; the empty text hides it.
    void SetAvatarNameValue(const std::string& text);
    void ToggleSpecialOpponentAvatarOutline(bool visible);
    bool IsSpecialOpponentOutlineShown() const { return specialOpponentOutlineShown_; }
    // Up to `scaleUpSize` times the current scale and back; a running pulse
    // is ended first.
    void PulseTween();
    // Ends a running pulse at its end and puts the recorded scale back.
    void EndPulseTween();
    bool IsPulsing() const { return !pulseTweens.empty(); }
    void CopyVisualsFromAvatarView(const RummyHUDAvatarView& other);
    // A new item shows no waiting overlay and no outline (its maker calls it
    // once, before anyone sets them).
    void HideOverlaysOfNewItem() {
        SetOnlineWaitingOverlayVisibility(false);
        ToggleSpecialOpponentAvatarOutline(false);
    }
    // The overlay of online play while a seat waits for its player.
    void SetOnlineWaitingOverlayVisibility(bool show);
    // Both overlays take the tablet's or the phone's overlay art.
    void UpdateOverlayImages(bool isTablet);

    // --- Turn countdown -----------------------------------------------------------
    // Shows `completion` (0 to 1, others ignored) of a countdown lasting
    // `totalDuration` seconds: the label reads the seconds left as m:ss and
    // the overlay slides by the completion. Little time is judged by the whole
    // time left, so 62 seconds are not "2 seconds left".
    void SetTimerCompletion(float completion, float totalDuration, RummyHUDTurnTimerPhase phase);
    // 0:00 with the overlay at its end, the label hidden in its first colour.
    void ResetTimerUI();
    // "m:ss" of whole seconds.
    static std::string FormatTimerText(int secondsLeft);

    Engine::Handle<Engine::UI::Image> avatar;
    Engine::Handle<Engine::UI::Image> specialOpponentOutline;
    Engine::Handle<Engine::UI::Label> avatarRanking;
    Engine::Handle<Engine::Object> avatarRankingBadge;
    Engine::Handle<Engine::UI::Label> avatarName;
    Engine::Handle<Engine::UI::RectTransform> timerTransform;
    Engine::Handle<Engine::UI::Label> timerText;
    Engine::Handle<Engine::Object> onlineOverlayWaitingForPlayer;
    Engine::Handle<Engine::UI::Image> timerOverlayImage;
    Engine::Handle<Engine::UI::Image> waitingForPlayerOverlayImage;
    std::optional<Engine::Sprite> phoneOverlaySprite;
    std::optional<Engine::Sprite> tabletOverlaySprite;

    Engine::Color lowOnTimeTextColor{1, 0, 0, 1};
    // The picture's colour before the first picture came.
    std::optional<Engine::Color> placeholderColor;
    int lowOnTimeSecondsLeft = 3;
    bool lowOnTimeAnimationStarted = false;
    Engine::Color originalTimerTextColor{1, 1, 1, 1};
    Engine::Vector2 timerHiddenMinAnchors{0, 0};
    Engine::Vector2 timerHiddenMaxAnchors{1, 1};
    Engine::Vector2 timerVisibleMinAnchors{0, -1};
    Engine::Vector2 timerVisibleMaxAnchors{1, 0};

    float scaleUpDelay = 0.0f;
    float scaleUpDuration = 0.12f;
    float scaleDownDuration = 0.18f;
    float scaleUpSize = 1.15f;
    TweenEasing scaleUpEasing = TweenEasing::QuadOut;
    TweenEasing scaleDownEasing = TweenEasing::QuadIn;
    std::vector<KVT::UI::KVTTweenerPtr> pulseTweens;
    Engine::Vector3 originalLocalScale{1, 1, 1};

private:
    bool specialOpponentOutlineShown_ = false;
    // The pulse's two scale tweens, kept and started again.
    std::shared_ptr<KVT::UI::KVTScaleTweener> pulseGrow_, pulseShrink_;
};

}  // namespace Rummy::Table
