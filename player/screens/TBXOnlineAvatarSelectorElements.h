#pragma once
// The composed-avatar editor as one layout shows it: a horizontal carousel
// of the overlays in which every cell draws the whole avatar (the middle
// one is the chosen overlay; a drag or a tap on a side slides it, wrapping
// around), rows of hairstyle, hair colour and skin-tone buttons, the hat
// row with its no-hat tile, and random, done and close buttons. The choice
// lives in the shared selection data, so every layout shows the same
// avatar. The editor stores nothing: done hands a new record to its caller.
//
// Data fields: those of KVTMultiLayoutElementBase, "cellTemplate" (a hidden
// TBXOnlineAvatarSelectorCell id), "carousel" (a KVTCarouselScroller id),
// "randomButton", "doneButton", "closeButton" (KVTButton ids; random and
// close may be absent), "hairstyleOptions", "hairColorOptions",
// "skintoneOptions" (TBXOnlineAvatarSelectorOptions ids), "hatOptions" (a
// TBXOnlineAvatarSelectorTileOptions id, may be absent),
// "sideTouchAreaSizeRatio", "cellScaleCurve", "cellAlphaCurve" (lists of
// [distance, value] keys), "carouselSlideTweenTime", "carouselSlideTweenType"
// (an easing number).
#include <functional>
#include <limits>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "player/avatars/TBXOnlineAvatarData.h"
#include "player/screens/KVTCarouselSteering.h"
#include "player/screens/TBXOnlineAvatarSelectorCell.h"
#include "player/screens/TBXOnlineAvatarSelectorOptions.h"
#include "player/screens/TBXPlayerProfileCustomizationsServices.h"
#include "ui/controls/layout/KVTCarouselScroller.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::Profile {

// The lists of active components by display order and the chosen index of
// each; -1 for the hat means no hat.
struct AvatarSelectionData {
    Avatars::DefinitionList<Avatars::AvatarHat> avatarHats;
    Avatars::DefinitionList<Avatars::AvatarOverlay> avatarOverlays;
    Avatars::DefinitionList<Avatars::AvatarHairstyle> avatarHairstyles;
    Avatars::DefinitionList<Avatars::AvatarHairColor> avatarHairColors;
    Avatars::DefinitionList<Avatars::AvatarBase> avatarBases;
    std::int32_t hatIdx = -1, overlayIdx = 0, hairstyleIdx = 0, hairColorIdx = 0, baseIdx = 0;

    static AvatarSelectionData FromCatalogue(Avatars::TBXOnlineAvatarDefinitions& catalogue);
    std::shared_ptr<const Avatars::AvatarHat> currentHat() const { return At(avatarHats, hatIdx); }
    std::shared_ptr<const Avatars::AvatarOverlay> currentOverlay() const {
        return At(avatarOverlays, overlayIdx);
    }
    std::shared_ptr<const Avatars::AvatarHairstyle> currentHairstyle() const {
        return At(avatarHairstyles, hairstyleIdx);
    }
    std::shared_ptr<const Avatars::AvatarHairColor> currentHairColor() const {
        return At(avatarHairColors, hairColorIdx);
    }
    std::shared_ptr<const Avatars::AvatarBase> currentBase() const {
        return At(avatarBases, baseIdx);
    }
    // A new record of the current components (no hat stays unset).
    Avatars::TBXOnlineAvatarData MakeRecord() const;
    // Points each index at the record's component; an id not in its list
    // leaves that index as it was.
    void SelectRecord(const Avatars::TBXOnlineAvatarData& record);

private:
    template <typename T>
    static std::shared_ptr<const T> At(const Avatars::DefinitionList<T>& list, std::int32_t i) {
        return i >= 0 && i < static_cast<std::int32_t>(list.size())
                   ? list[static_cast<std::size_t>(i)]
                   : nullptr;
    }
};

class TBXOnlineAvatarSelectorElements : public KVT::UI::KVTMultiLayoutElementBase,
                                        public KVT::UI::KVTICarouselScrollerDelegate {
public:
    enum class MoveDirection { Left = -1, Right = 1 };
    using TweenEasing = KVT::UI::KVTTweenerBase::TweenEasing;

    static void DescribeFields(Engine::FieldTable<TBXOnlineAvatarSelectorElements>& t);

    // Wires the rows to `data`; `onChanged` runs after every change the
    // player makes (the page resyncs its other layouts there).
    void LoadWithAvatarData(std::shared_ptr<AvatarSelectionData> data,
                            const TBXPlayerProfileCustomizationsServices& services,
                            std::function<void()> onChanged);
    // The set-up when the screen will be shown: the buttons, the carousel
    // (its data, drag snap and side taps), then the chosen overlay in the
    // middle.
    void Init();
    bool IsInitialized() const { return isInitialized; }
    // Shows the shared choice: the carousel on the chosen overlay (sliding
    // when animated), the selected buttons and the cells drawn again.
    void Resync(bool animated = false);
    // A slide by one overlay, wrapping around, with the arrow's tap sound.
    void Slide(MoveDirection direction);
    // A tap at the fraction `t` (0 left edge, 1 right edge) of the carousel.
    void OnCarouselClicked(float t);
    void Randomize();
    void PressDone();
    void PressClose();
    // After a layout change: the carousel hidden and put back on the chosen
    // overlay `frames` frames later.
    void DelayCarouselResync(int frames);
    // The frame-rate limiter's question: while the carousel moves.
    bool ShouldBlockFrameRateLimiter() const;

    // [SECTION] the carousel
    // The overlay in the middle of the carousel; -1 without overlays.
    int GetCurrDataIndexFromCarousel() const;
    // Makes `index` the chosen overlay and moves the carousel there: at once
    // (time 0) or sliding, ticking as overlays pass when asked.
    void JumpToDataIndex(int index, float time, TweenEasing easing, bool playSound);
    bool IsSliding() const { return slideTween && !slideTween->tweenCompleted(); }
    void RedrawVisibleCells();
    // The cell showing the overlay; none when it is not on screen.
    TBXOnlineAvatarSelectorCell* CellForOverlay(int overlayIndex) const;

    int GetNumberOfCells(KVT::UI::KVTRecyclingScrollList& list) override;
    float GetCellViewSize(KVT::UI::KVTRecyclingScrollList& list, int dataIndex) override;
    KVT::UI::KVTRecyclingCellView* GetCellView(KVT::UI::KVTRecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;
    void DecorateCellView(KVT::UI::KVTCarouselScroller& scroller,
                          KVT::UI::KVTRecyclingCellView& cellView, float distance, int dataIndex,
                          int cellIndex) override;

    void SetOnDoneButtonPressed(std::function<void(const Avatars::TBXOnlineAvatarData&)> handler) {
        onDoneButtonPressed = std::move(handler);
    }
    void SetOnCloseButtonPressed(std::function<void()> handler) {
        onCloseButtonPressed = std::move(handler);
    }
    void SetDoneButtonVisible(bool visible);
    void SetCloseButtonVisible(bool visible);
    void ClearAllHatBadges();
    void MarkAllHatRewardsAsSeen();

    Engine::Handle<TBXOnlineAvatarSelectorCell> cellTemplate;
    Engine::Handle<KVT::UI::KVTCarouselScroller> carousel;
    Engine::Handle<KVT::UI::KVTButton> randomButton, doneButton, closeButton;
    Engine::Handle<TBXOnlineAvatarSelectorOptions> hairstyleOptions, hairColorOptions,
        skintoneOptions;
    Engine::Handle<TBXOnlineAvatarSelectorTileOptions> hatOptions;
    float sideTouchAreaSizeRatio = 0.3f;
    std::shared_ptr<const Engine::Anim::AnimationCurve> cellScaleCurve =
        KVT::UI::DefaultCellDistanceCurve();
    std::shared_ptr<const Engine::Anim::AnimationCurve> cellAlphaCurve =
        KVT::UI::DefaultCellDistanceCurve();
    float carouselSlideTweenTime = 0.25f;
    TweenEasing carouselSlideTweenType = TweenEasing::QuadOut;

    // Frames until the cells are drawn again after the carousel moved, and
    // the position they were last drawn at.
    KVT::UI::KVTCarouselRedrawCounter redraw;
    float savedCellViewSize = 0.0f;
    bool currentlyDisabled = false;
    // Frames until a delayed resync; -1 when none is pending.
    int delayUpdatingCarousel = -1;

protected:
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override { currentlyDisabled = true; }
    void OnDestroyed() override;

private:
    void Changed();
    void ResyncRows();
    // The carousel on the chosen overlay now, or once it has its layout.
    void PutCarouselOnChoice();
    bool CarouselReady() const;
    KVT::UI::KVTCarouselScroller* ShownCarousel() const;
    void SnapImmediately();

    std::shared_ptr<AvatarSelectionData> avatarData;
    const TBXPlayerProfileCustomizationsServices* services = nullptr;
    Engine::Handle<Engine::UI::CanvasGroup> carouselCanvasGroup;
    std::shared_ptr<KVT::UI::KVTVector3Tweener> slideTween;
    std::function<void()> onChanged;
    std::function<void(const Avatars::TBXOnlineAvatarData&)> onDoneButtonPressed;
    std::function<void()> onCloseButtonPressed;
    bool isInitialized = false;
    // Enabled again before the carousel had its layout: resync next frame.
    bool resyncWhenLaidOut = false;
};

}  // namespace TBX::Profile
