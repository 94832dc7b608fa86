#pragma once
// The results banner of a dynamic event: a multi-layout overlay a results
// screen places under a transform of its own. Each layout element holds the
// event kind's content, which plays the event's animations; tapping the
// banner opens the event (or, in relaxed mode, the play menu). Phones show
// it only in portrait with a screen of at least 1.75 (long over short side).
//
// Data fields: the controller's "layoutPrefabs"; the element's layout and
// presentation fields, "isRelaxedMode", "button" (KVTButton id), "contentView"
// (a TBXDynamicEventResultsBannerContent id); the content's "contentContainer".
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::DynamicEvent {

class TBXIDynamicEventInstance;
using TBXBannerEventPtr = std::shared_ptr<TBXIDynamicEventInstance>;

// The event kind's part of one banner layout.
class TBXDynamicEventResultsBannerContent : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXDynamicEventResultsBannerContent> t) {
        t.Field("contentContainer", &TBXDynamicEventResultsBannerContent::contentContainer);
    }
    virtual void Populate(const TBXBannerEventPtr& /*eventInstance*/) {}
    virtual void UpdateAvatars() {}
    virtual void ViewWasShown() {}
    virtual void Dismiss() {}
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout& /*layout*/) {}
    // Plays the event's animations, then calls the callback.
    virtual void DoEventAnimations(std::function<void()> callback) = 0;
    // Jumps every animation to its end state.
    virtual void SkipAnimations() = 0;

    Engine::Handle<Engine::Object> contentContainer;
};

class TBXDynamicEventResultsBannerElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static constexpr const char* LOCATION_GAME = "Event_Banner_Game";
    static constexpr const char* LOCATION_ROUND = "Event_Banner_Round";

    static void DescribeFields(Engine::FieldTable<TBXDynamicEventResultsBannerElement>& t);
    void Populate(const TBXBannerEventPtr& eventInstance);
    void UpdateAvatars();
    void ViewWasShown();
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout);
    TBXDynamicEventResultsBannerContent* GetContentView() const { return contentView.Get(); }
    void SkipAnimations(const std::function<void()>& callback);
    // The content's Dismiss, then the element's object is destroyed.
    void Dismiss();
    void OnTouch();

    bool isRelaxedMode = false;
    Engine::Handle<KVT::UI::KVTButton> button;
    Engine::Handle<TBXDynamicEventResultsBannerContent> contentView;
    TBXBannerEventPtr eventData;

private:
    std::uint32_t touchListener = 0;
};

class TBXDynamicEventResultsBannerController
    : public KVT::UI::KVTMultiLayoutUI<TBXDynamicEventResultsBannerElement>,
      public KVT::UI::KVTIPresentableUIView {
public:
    static constexpr float PHONE_MIN_ASPECT_RATIO = 1.75f;

    static void DescribeFields(Engine::FieldTable<TBXDynamicEventResultsBannerController>& t);
    // The screen's aspect ratio (long over short side) the phone rule reads;
    // the engine's screen when unset.
    static inline std::function<float()> screenAspectRatio;

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override { isBeingDismissed = true; }
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

    void Populate(const TBXBannerEventPtr& eventInstance);
    void UpdateAvatars();
    // The displayed layout's content, with every other layout's animations
    // skipped; none while the banner is not supported in the current layout.
    TBXDynamicEventResultsBannerContent* GetCurrentlyDisplayedContentForAnimations();
    bool IsSupportedInCurrentLayout(const KVT::UI::KVTLayout& layout) const;
    // Through the UI manager; a banner it is not presenting is dismissed here.
    void Dismiss();

    bool isBeingDismissed = false;
    TBXBannerEventPtr associatedEventInstance;
    // The UI manager that presents the banner (set by whoever made it).
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;
};

}  // namespace TBX::DynamicEvent
