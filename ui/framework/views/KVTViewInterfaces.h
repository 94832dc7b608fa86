#pragma once
// What the view stack asks of the views it shows. A view is usually a scene
// component; the stack then also activates, orders and enables its object.
#include <memory>
#include <string>

#include "foundations/core/KVTIUpdatable.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class Object;
}
namespace KVT::Common {
struct KVTInternalBannerAdDefinition;
}

namespace KVT::UI {

struct KVTPresentationParams;
class KVTBackgroundDimmer;

class KVTIUIView : public virtual Common::KVTIUpdatable {};

class KVTIPresentableUIView : public virtual KVTIUIView {
public:
    virtual void ViewWillBeShown() = 0;
    virtual void ViewWasShown() = 0;
    virtual void ViewWillBeDismissed() = 0;
    virtual void ViewWasDismissed() = 0;
    // True when the view handled the key.
    virtual bool HandleBackButtonPressed() = 0;
    virtual const KVTPresentationParams* GetPresentationParams() = 0;
    // The object the presentation tween moves; none for the view's own.
    virtual Engine::Object* GetPresentationTarget() = 0;
};

class KVTIDimmableView : public virtual KVTIPresentableUIView {
public:
    virtual KVTBackgroundDimmer* dimmer() = 0;
    virtual bool onlyDimTablet() = 0;
    virtual bool clickingDimmerDismissesView() = 0;
    virtual void ViewDismissedByClickingDimmer() = 0;
};

// The view uses the UI manager's shared dimmer when there is one.
class KVTIDimmableViewShared : public virtual KVTIDimmableView {};

// A dimmable view whose dimmer is optional by design (a tooltip given no
// dimmer, a collection shown without one): the stack shows it undimmed and
// takes the missing dimmer for intended. A plain dimmable view without a
// dimmer is a template fault, and the stack reports it.
class KVTIOptionallyDimmableView : public virtual KVTIDimmableView {};

class KVTIFullScreenCover {
public:
    virtual ~KVTIFullScreenCover() = default;
    // The view hides everything below it right now.
    virtual bool IsCovering() = 0;
};

class KVTIPersistentUI : public virtual KVTIUIView {};

class KVTIMultiLayoutUI : public virtual KVTIUIView {
public:
    virtual void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) = 0;
    virtual void HandleScreenSizeChanged(const KVTLayout& currentLayout) = 0;
    virtual bool ShouldDoSpecialFullscreenDim() = 0;
};

class KVTIBannerAdDisplayer {
public:
    virtual ~KVTIBannerAdDisplayer() = default;
    virtual bool ShouldShowBannerAd() = 0;
    virtual int GetBannerAdPosition() = 0;
    // Shows the view's banner slots; `definition` is a banner of the app's own
    // to show in them, none leaving the room to the ad library's banner.
    virtual void ShowBannerAd(
        std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) = 0;
    virtual void HideBannerAd() = 0;
    virtual std::string GetBannerTrackingName() = 0;
};

class KVTIDealPreferenceUI : public virtual KVTIPresentableUIView {
public:
    virtual bool DealDefaultGameForScreen() = 0;
};

enum class KVTHandedness : int { Left = -1, Right = 1 };

class KVTIHandednessChangedHandler {
public:
    virtual ~KVTIHandednessChangedHandler() = default;
    virtual void HandleHandednessChanged(KVTHandedness handedness) = 0;
};

// The banner side of the ad manager, as the view stack uses it; absent when
// the app has no ad manager.
class KVTIBannerAdService {
public:
    virtual ~KVTIBannerAdService() = default;
    virtual bool AreBannerAdsEnabled() = 0;
    virtual void ShowBannerAd(int position) = 0;
    virtual void DismissBannerAd() = 0;
    // A banner has arrived since the last dismissal; until then the space shows empty.
    virtual bool HasReceivedBannerAd() = 0;
};

}  // namespace KVT::UI
