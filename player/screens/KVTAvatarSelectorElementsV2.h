#pragma once
// One layout of the picture-avatar selector: a horizontal carousel of the
// choosable avatars whose middle one the done button chooses; the
// neighbours shrink and fade with their distance from the middle. The
// player drags or taps a side of the carousel to move by one avatar; moves
// by a side tap wrap around, so the last avatar is followed by the first.
// Also the name label with its edit button and the close button.
//
// Cell data fields: "avatarImage", "cellBgImage" (Image ids), "canvasGroup"
// (CanvasGroup id). Element data fields: those of KVTMultiLayoutElementBase,
// "cellTemplate" (a hidden KVTAvatarSelectorCellV2 id), "carousel" (a
// KVTCarouselScroller id), "titleText", "headerText", "editNameText" (Label
// ids), "editNameContainer", "editNameButtonContainer" (object ids),
// "doneButton", "backButton", "optionalXButton", "editNameButton" (KVTButton
// ids), "sideTouchAreaSizeRatio", "cellScaleCurve", "cellAlphaCurve" (lists
// of [distance, value] keys), "carouselSlideTweenTime",
// "carouselSlideTweenType" (an easing number).
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/avatars/KVTAvatarDefinition.h"
#include "player/screens/KVTCarouselSteering.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/layout/KVTCarouselScroller.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::UI {

using AvatarList = std::vector<std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition>>;
// The list of a catalogue whose entries derive from the shared fields.
template <typename Definition>
AvatarList MakeAvatarList(const std::vector<std::shared_ptr<const Definition>>& definitions) {
    return AvatarList(definitions.begin(), definitions.end());
}
using AvatarTextureSource =
    std::function<std::shared_ptr<Engine::Texture>(const KVT::Avatars::KVTAvatarDefinition&)>;

// Loads the avatar's picture through `textures` into `loaded`, records the
// avatar as `shown` and puts the picture on `image`; a picture that does not
// load is logged and the image keeps what it showed.
void ShowAvatarPicture(std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition> definition,
                       const AvatarTextureSource& textures,
                       std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition>& shown,
                       std::shared_ptr<Engine::Texture>& loaded, Engine::UI::Image* image);

class KVTAvatarSelectorCellV2 : public KVTCarouselScrollerCellView {
public:
    static void DescribeFields(Engine::FieldTable<KVTAvatarSelectorCellV2>& t);
    // Shows the avatar's picture; without one the picture stays as it was
    // and the loading error is logged.
    void SetImage(std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition> definition,
                  const AvatarTextureSource& textures);
    void SetScale(float scale);
    void SetAlpha(float alpha);

    Engine::Handle<Engine::UI::Image> avatarImage, cellBgImage;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition> avatarDefinition;
    std::shared_ptr<Engine::Texture> loadedAsset;
};

class KVTAvatarSelectorElementsV2 : public KVTMultiLayoutElementBase,
                                    public KVTICarouselScrollerDelegate {
public:
    enum class MoveDirection { Left = -1, Right = 1 };

    static void DescribeFields(Engine::FieldTable<KVTAvatarSelectorElementsV2>& t);

    // Wires the buttons and the carousel; `onIndexChanged` runs with every new middle avatar.
    void Init(std::function<void(int)> onIndexChanged);
    void LoadWithAvatarDefinitions(std::shared_ptr<const AvatarList> list,
                                   AvatarTextureSource textures);
    // Taken modulo the number of avatars; a change runs the index action
    // and, when asked, the scroll tick.
    void SetLastKnownDataIndex(int index, bool playSound);
    int LastKnownDataIndex() const { return lastKnownDataIndex; }
    // The avatar at `index` to the middle: at once (time 0) or sliding.
    void JumpToDataIndex(int index, float time, bool playSound);
    int GetCurrDataIndexFromCarousel() const;
    // A tap at the fraction `t` (0 left edge, 1 right edge) of the carousel.
    void OnCarouselClicked(float t);
    void PressDone();
    void PressBack();
    void DoUpdate();
    bool IsSliding() const { return slideTween && !slideTween->tweenCompleted(); }
    // The frame-rate limiter's question: while the carousel moves.
    bool ShouldBlockFrameRateLimiter() const;
    // The carousel back on the last known avatar at once, its cells redrawn;
    // nothing while it tweens or while no avatar is known.
    void ResyncCarousel();

    int GetNumberOfCells(KVTRecyclingScrollList& list) override;
    float GetCellViewSize(KVTRecyclingScrollList& list, int dataIndex) override;
    KVTRecyclingCellView* GetCellView(KVTRecyclingScrollList& list, int dataIndex,
                                      int cellIndex) override;
    void DecorateCellView(KVTCarouselScroller& scroller, KVTRecyclingCellView& cellView,
                          float distance, int dataIndex, int cellIndex) override;

    Engine::Handle<KVTAvatarSelectorCellV2> cellTemplate;
    Engine::Handle<KVTCarouselScroller> carousel;
    Engine::Handle<Engine::UI::Label> titleText, headerText, editNameText;
    Engine::Handle<Engine::Object> editNameContainer, editNameButtonContainer;
    Engine::Handle<KVTButton> doneButton, backButton, optionalXButton, editNameButton;
    float sideTouchAreaSizeRatio = 0.3f;
    std::shared_ptr<const Engine::Anim::AnimationCurve> cellScaleCurve = DefaultCellDistanceCurve();
    std::shared_ptr<const Engine::Anim::AnimationCurve> cellAlphaCurve = DefaultCellDistanceCurve();
    float carouselSlideTweenTime = 0.25f;
    KVTTweenerBase::TweenEasing carouselSlideTweenType = KVTTweenerBase::TweenEasing::QuadOut;

    std::function<void()> onBackButtonPressed;
    std::function<void(std::int32_t)> onDoneButtonPressed;
    std::function<void()> onEditNameButtonPressed;
    std::function<void()> playScrollTick, playArrowTap;

protected:
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override { currentlyDisabled = true; }

private:
    std::shared_ptr<const AvatarList> avatars;
    AvatarTextureSource textures;
    std::function<void(int)> onLastKnownIndexChanged;
    std::shared_ptr<KVTVector3Tweener> slideTween;
    int lastKnownDataIndex = -1;
    float savedCellViewSize = 0.0f;
    // Draws the cells again three frames after the carousel moved.
    KVTCarouselRedrawCounter redraw;
    bool currentlyDisabled = false;
    // Enabled again before the carousel had its layout: resync on the next update.
    bool resyncPending = false;
};

}  // namespace KVT::UI
