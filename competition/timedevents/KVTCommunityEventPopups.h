/*
 * Splits each popup into a controller, which deals with the view manager, and one or more layouts,
 * which hold the widgets and fill them from the active event. The controller's Init runs the Init
 * of each layout and then connects its close callback, so a button press travels from the layout
 * to the controller and on to the view manager. Frame updates and presentation queries go to the
 * displayed layout alone, while set-up and unloading cover each layout. The layouts keep borrowed
 * pointers to event data and must not outlive it.
 */
#pragma once
// The six popups through which the player meets a community event (choice
// of variant, starting soon, time to play, hub, end, reward unlocked), on
// one controller base and one layout base. Each popup reads the community
// manager's active event when it is initialised and does nothing more
// without one; it closes through its layouts' will-close event and destroys
// itself after its dismissal, unloading its pictures first.
//
// Data fields: the controller's "layoutPrefabs" and "bgDim"
// (KVTBackgroundDimmer id); every layout's presentation fields and
// "_buttonDone" (KVTTMPButton id); then per layout: choice "choiceViews"
// (KVTCommunityEventChoiceItemView ids); choice item "checkMark" (object
// id), "button" (KVTTMPButton id), "text" (Label id), "rewardImages"
// (RawImage ids); starting soon "countdownLabel", "rewardImages"; time to
// play "titleText", "hubButton", "rewardImages"; hub "titleLabel",
// "rewardView", "countdownLabel", "rankingView"; end "titleText",
// "bodyText", "rankingText", "customizeButton", "rewardImages"; reward
// unlocked "previewButton", "rewardImages".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/timedevents/KVTCommunityEventDefinition.h"
#include "competition/timedevents/KVTCommunityEventManager.h"
#include "competition/timedevents/KVTCommunityEventResources.h"
#include "competition/timedevents/KVTCommunityEventRewardTrack.h"
#include "competition/timedevents/KVTTimedEventCountdownTimer.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/popups/KVTIPopup.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::TimedEvents {

using Popup = KVTCommunityEventPopupType;

// What the manager asks of an opened popup: the sound that replaces the
// view manager's opening sound.
class KVTICommunityEventController {
public:
    virtual ~KVTICommunityEventController() = default;
    // None is the answer for popups that name no sound of their own; the hub and end controllers
    // override it.
    virtual KVTCommunityEventAudioType GetAlternativeWindowInAudioHook() const {
        return KVTCommunityEventAudioType::None;
    }
};

// Common part of the layouts: the done button, the close callback and hooks with harmless
// defaults. It knows nothing of its controller beyond onWillClosePopup.
class KVTCommunityEventElementsBase : public UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventElementsBase> t);

    // An override sets popupType, calls this version to wire the done button, and only then looks
    // at the event. Keeping that order leaves the done button working when there is no event.
    virtual void Init();
    virtual void HandleDoneButtonClicked();
    virtual void PlayDoneButtonAudio();
    virtual void WillClosePopup();
    // Called by the controller for the displayed layout only. Layouts with a countdown override
    // it.
    virtual void DoUpdate(Common::KVTTimeVals) {}
    // Called for each layout after dismissal, just before the object is destroyed. An override
    // must cope with a layout whose Init stopped early for lack of an event.
    virtual void Unload() {}
    UI::KVTTMPButton* buttonDone() const { return _buttonDone.Get(); }

    Engine::Handle<UI::KVTTMPButton> _buttonDone;
    // Filled in by the controller after Init; while it is empty, WillClosePopup does nothing.
    std::function<void()> onWillClosePopup;
    // Read when a button is clicked, to tell analytics which popup it was. Each derived Init
    // replaces the None.
    Popup popupType = Popup::None;

protected:
    // The manager and its active event; none of either without them.
    static KVTCommunityEventManager* Manager() { return KVTCommunityEventManager::Current(); }
    static KVTCommunityEventData* ActiveEvent();
    // Replaces the button's listeners by the action.
    static void OnClick(UI::KVTTMPButton* button, std::function<void()> action);
};

// Shared controller for a popup whose layouts are of type T. The interfaces are inherited
// virtually, so the object holds one copy of each even if another base brings it in as well.
template <typename T>
class KVTCommunityEventControllerBase : public UI::KVTMultiLayoutUI<T>,
                                        public KVTICommunityEventController,
                                        public virtual UI::Popups::KVTIPopup,
                                        public virtual UI::KVTIDimmableView {
    // ForEachLayout below calls Init and Unload on T and sets its close callback, so a type
    // outside the layout hierarchy is rejected at compile time.
    static_assert(std::is_base_of_v<KVTCommunityEventElementsBase, T>);

public:
    using Base = UI::KVTMultiLayoutUI<T>;

    static void DescribeFields(Engine::FieldTable<KVTCommunityEventControllerBase> t) {
        Base::DescribeFields(t.template As<Base>());
        t.Field("bgDim", &KVTCommunityEventControllerBase::bgDim);
    }

    // Layouts that are not displayed get no time, so their countdowns do not advance through this
    // path. With nothing displayed the call is a no-op.
    void DoUpdate(Common::KVTTimeVals timeVals) override {
        if (auto* e = this->currentlyDisplayedElement) e->DoUpdate(timeVals);
    }
    // Each layout is initialised before its close callback is connected. A derived Init calls this
    // first and then adds its own callbacks or data.
    void Init(const UI::KVTLayout& current, const UI::KVTLayout& supported) override {
        Base::Init(current, supported);
        Engine::Handle<KVTCommunityEventControllerBase> self(this);
        this->ForEachLayout([self](T& e) {
            e.Init();
            // The callback belongs to the layout but points back at the controller, so it keeps a
            // handle and checks it instead of relying on the controller still being there.
            e.onWillClosePopup = [self] {
                if (auto* c = self.Get()) c->HandleWillClosePopup();
            };
        });
    }
    bool HandleBackButtonPressed() override { return false; }
    // Returns null while no layout is displayed, so the caller has to allow for that; the
    // presentation target below follows the same rule.
    const UI::KVTPresentationParams* GetPresentationParams() override {
        auto* e = this->currentlyDisplayedElement;
        return e ? e->GetPresentationParams() : nullptr;
    }
    Engine::Object* GetPresentationTarget() override {
        auto* e = this->currentlyDisplayedElement;
        return e ? e->GetPresentationTarget() : nullptr;
    }
    UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    // Clicking the dimmed background does not dismiss these popups. They close through
    // HandleWillClosePopup, which their buttons reach.
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    // The pictures are released first, because the layouts have to be reachable for that.
    // Destroying the object comes last, so an override that calls this must not use its own
    // members afterwards.
    void ViewWasDismissed() override {
        this->ForEachLayout([](T& e) { e.Unload(); });
        this->GetWorld().Destroy(this->GetObject());
    }

    Engine::Handle<UI::KVTBackgroundDimmer> bgDim;
    // Not owned. While it is null a close request is dropped, so it has to be set before Init for
    // the reward unlocked popup, which may close during Init.
    UI::KVTUIManagerBaseCore* uiManager = nullptr;

protected:
    // The single way from a layout's close callback to the view manager. It only asks for the
    // dismissal; unloading and destruction wait for ViewWasDismissed.
    void HandleWillClosePopup() {
        if (uiManager) uiManager->DismissView(this, nullptr, {}, true, true, true);
    }
};

// --- Choice -----------------------------------------------------------------------------

class KVTCommunityEventChoiceItemView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventChoiceItemView>& t);
    void Init(const KVTCommunityEventVariant& argVariant, std::function<void()> onClick);
    bool IsSelected() const;
    void SetSelected(bool selected);

    // One loader for each view, so the pictures of different variants are kept apart.
    KVTCommunityEventTextureLoader resources;
    // Its active state is the selection itself; there is no separate flag that could disagree with
    // it.
    Engine::Handle<Engine::Object> checkMark;
    Engine::Handle<UI::KVTTMPButton> button;
    Engine::Handle<Engine::UI::Label> text;
    // Points into the event's variant list and stays null for a view that was given no variant.
    const KVTCommunityEventVariant* variant = nullptr;
    std::vector<Engine::Handle<Engine::UI::RawImage>> rewardImages;
};

// The list of views follows the order of the event's variants, and that shared index is what
// clicks and ticks are expressed in.
class KVTCommunityEventChoiceElements : public KVTCommunityEventElementsBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventChoiceElements>& t);
    void Init() override;
    void HandleDoneButtonClicked() override;
    void PlayDoneButtonAudio() override;
    void Unload() override;
    // Ticks the view at the index (clearing the others) or clears them all.
    void HandleVariantClicked(int index, bool toEnable);

    std::vector<Engine::Handle<KVTCommunityEventChoiceItemView>> choiceViews;
    // Borrowed from the manager during Init. Null means that confirming only closes the popup.
    KVTCommunityEventData* eventData = nullptr;
    // Set by the controller. It carries the index of the clicked view and the wanted state, not
    // the current one.
    std::function<void(int index, bool toEnable)> onVariantClicked;
};

// Adds one thing to the base: a click in one layout is sent back to all of them, so the selection
// survives a change of the displayed layout.
class KVTCommunityEventChoiceController
    : public KVTCommunityEventControllerBase<KVTCommunityEventChoiceElements> {
public:
    using ControllerBase = KVTCommunityEventControllerBase<KVTCommunityEventChoiceElements>;
    // The controller has no fields of its own, so it passes its table on to the base, which
    // describes the layouts' controller fields and bgDim. The other controllers do the same.
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventChoiceController>& t) {
        ControllerBase::DescribeFields(t.As<ControllerBase>());
    }
    void Init(const UI::KVTLayout& current, const UI::KVTLayout& supported) override;
    void HandleVariantClicked(int index, bool toEnable);
};

// --- Starting soon, time to play --------------------------------------------------------

class KVTCommunityEventStartingSoonElements : public KVTCommunityEventElementsBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventStartingSoonElements>& t);
    void Init() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override { countdownTimer.DoUpdate(timeVals); }
    void Unload() override { resources.Unload(); }

    // Needs Init with an event before it has a time to show; the per-frame DoUpdate above keeps it
    // going.
    KVTTimedEventCountdownTimer countdownTimer;
    KVTCommunityEventTextureLoader resources;
    Engine::Handle<Engine::UI::Label> countdownLabel;
    std::vector<Engine::Handle<Engine::UI::RawImage>> rewardImages;
};

// Offers two ways out: the done button simply closes the popup, while the hub button closes it and
// opens the hub.
class KVTCommunityEventTimeToPlayElements : public KVTCommunityEventElementsBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventTimeToPlayElements>& t);
    void Init() override;
    void Unload() override { resources.Unload(); }

    Engine::Handle<Engine::UI::Label> titleText;
    Engine::Handle<UI::KVTTMPButton> hubButton;
    KVTCommunityEventTextureLoader resources;
    std::vector<Engine::Handle<Engine::UI::RawImage>> rewardImages;
};

// --- Hub -------------------------------------------------------------------------------

class KVTCommunityEventHubElements : public KVTCommunityEventElementsBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventHubElements>& t);
    void Init() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override { countdownTimer.DoUpdate(timeVals); }
    // Kept apart from Init so that the controller can start it when the view has been shown.
    void AnimateToLatestServerValue();
    void Unload() override;

    Engine::Handle<Engine::UI::Label> titleLabel;
    Engine::Handle<KVTCommunityEventRewardGroupView> rewardView;
    KVTTimedEventCountdownTimer countdownTimer;
    Engine::Handle<Engine::UI::Label> countdownLabel;
    Engine::Handle<KVTCommunityEventRankingView> rankingView;
    KVTCommunityEventData* eventData = nullptr;
};

// Besides its own opening sound, it adds the start of the reward track's animation once the view
// is shown.
class KVTCommunityEventHubController
    : public KVTCommunityEventControllerBase<KVTCommunityEventHubElements> {
public:
    using ControllerBase = KVTCommunityEventControllerBase<KVTCommunityEventHubElements>;
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventHubController>& t) {
        ControllerBase::DescribeFields(t.As<ControllerBase>());
    }
    void ViewWasShown() override;
    KVTCommunityEventAudioType GetAlternativeWindowInAudioHook() const override {
        return KVTCommunityEventAudioType::HubPopupWindowIn;
    }
};

// --- End -------------------------------------------------------------------------------

class KVTCommunityEventEndElements : public KVTCommunityEventElementsBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventEndElements>& t);
    void Init() override;
    void Unload() override { resources.Unload(); }
    // True gives the announcement wording, false the wording for later visits. Does nothing
    // without an active event.
    void SetTextForState(bool firstView);

    Engine::Handle<Engine::UI::Label> titleText;
    Engine::Handle<Engine::UI::Label> bodyText;
    Engine::Handle<Engine::UI::Label> rankingText;
    KVTCommunityEventTextureLoader resources;
    Engine::Handle<UI::KVTTMPButton> customizeButton;
    std::vector<Engine::Handle<Engine::UI::RawImage>> rewardImages;
};

// Its Init marks the event's end popup as seen, so opening this popup has an effect that outlasts
// it.
class KVTCommunityEventEndController
    : public KVTCommunityEventControllerBase<KVTCommunityEventEndElements> {
public:
    using ControllerBase = KVTCommunityEventControllerBase<KVTCommunityEventEndElements>;
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventEndController>& t) {
        ControllerBase::DescribeFields(t.As<ControllerBase>());
    }
    void Init(const UI::KVTLayout& current, const UI::KVTLayout& supported) override;
    void ViewWasShown() override;
    KVTCommunityEventAudioType GetAlternativeWindowInAudioHook() const override {
        return KVTCommunityEventAudioType::EndPopupWindowIn;
    }
};

// --- Reward unlocked --------------------------------------------------------------------

class KVTCommunityEventRewardUnlockedElements : public KVTCommunityEventElementsBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventRewardUnlockedElements>& t);
    void Init() override;
    void Unload() override { resources.Unload(); }
    // Can be called again for another tier, as it unloads the earlier pictures first.
    void SetRewardsToPreview(const KVTCommunityEventTierRewards& argRewards);

    Engine::Handle<UI::KVTTMPButton> previewButton;
    KVTCommunityEventTextureLoader resources;
    // A copy, so the preview does not depend on the event's variant list staying in place.
    KVTCommunityEventTierRewards rewards;
    std::vector<Engine::Handle<Engine::UI::RawImage>> rewardImages;
};

// Shows one tier for each opening. A successful set-up flags the tier as shown, and the dismissal
// then asks the manager for the next one.
class KVTCommunityEventRewardUnlockedController
    : public KVTCommunityEventControllerBase<KVTCommunityEventRewardUnlockedElements> {
public:
    using ControllerBase = KVTCommunityEventControllerBase<KVTCommunityEventRewardUnlockedElements>;
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventRewardUnlockedController>& t) {
        ControllerBase::DescribeFields(t.As<ControllerBase>());
    }
    void Init(const UI::KVTLayout& current, const UI::KVTLayout& supported) override;
    void ViewWasDismissed() override;
    // Shows the next pending tier's rewards; false when none is pending.
    bool SetupForNextUnlock();

    // Becomes true only when a tier was found. It ends the chain: a popup that found none does not
    // ask for another on dismissal.
    bool didInitializeProperly = false;
};

// Needs nothing beyond the base, since the countdown and pictures are handled by its layouts.
class KVTCommunityEventStartingSoonController
    : public KVTCommunityEventControllerBase<KVTCommunityEventStartingSoonElements> {
public:
    using ControllerBase = KVTCommunityEventControllerBase<KVTCommunityEventStartingSoonElements>;
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventStartingSoonController>& t) {
        ControllerBase::DescribeFields(t.As<ControllerBase>());
    }
};

// Adds no behaviour either; the step to the hub is taken in the layout's button listener.
class KVTCommunityEventTimeToPlayController
    : public KVTCommunityEventControllerBase<KVTCommunityEventTimeToPlayElements> {
public:
    using ControllerBase = KVTCommunityEventControllerBase<KVTCommunityEventTimeToPlayElements>;
    static void DescribeFields(Engine::FieldTable<KVTCommunityEventTimeToPlayController>& t) {
        ControllerBase::DescribeFields(t.As<ControllerBase>());
    }
};

// Registers the popups' and the reward track's component types.
void RegisterCommunityEventTypes(Engine::World& world);

}  // namespace KVT::TimedEvents
