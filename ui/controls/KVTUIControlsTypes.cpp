/*
 * Enters the component types of the UI controls into a world's component registry, each as a C++
 * type with a text name. A single function does this in one straight run: it takes the registry
 * from the world, has the video types added, then goes through the controls group by group. The
 * one branch guards the goal colours loader, which goes to the world's resources and not to the
 * registry. No state is kept here; everything is reached through the world passed in.
 */
#include "ui/controls/KVTUIControlsTypes.h"

#include <typeindex>

#include "content/assets/KVTRawImageResourceLoader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"
#include "ui/controls/buttons/KVTEventTrigger.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/controls/buttons/KVTPressReleaseTMPButton.h"
#include "ui/controls/effects/KVTEngineParticles.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/controls/effects/KVTUIGenieEffect.h"
#include "ui/controls/effects/ParticleEmitterResize.h"
#include "ui/controls/help/KVTDailyChallengeFTUEController.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/controls/help/KVTTouchable.h"
#include "ui/controls/layout/KVTAnchorWorldObjectToScreen.h"
#include "ui/controls/layout/KVTCarouselScroller.h"
#include "ui/controls/layout/KVTDynamicGridGroupLayout.h"
#include "ui/controls/layout/KVTFadingScrollbar.h"
#include "ui/controls/layout/KVTHorizontalFill.h"
#include "ui/controls/layout/KVTHorizontalLayoutGroupManager.h"
#include "ui/controls/layout/KVTRectTransformSynchronizer.h"
#include "ui/controls/layout/KVTScrollArea.h"
#include "ui/controls/layout/KVTScrollViewElements.h"
#include "ui/controls/loading/KVTCountdownView.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/loading/KVTLoadingScreenBackgroundDummy.h"
#include "ui/controls/loading/KVTUIRectTransformSnapshotData.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/popups/KVTGenderPickerController.h"
#include "ui/controls/popups/KVTNicknamePopupController.h"
#include "ui/controls/popups/KVTPaginatedPopupController.h"
#include "ui/controls/popups/KVTTextBlockMenuController.h"
#include "ui/controls/popups/KVTTextScrollViewController.h"
#include "ui/controls/privacy/KVTUserDataRightsConfirmationController.h"
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups.h"
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups_Legacy.h"
#include "ui/controls/privacy/KVTUserDataRightsStatusScreens.h"
#include "ui/controls/safearea/KVTSafeAreaOffset.h"
#include "ui/controls/toasts/KVTGoalProgressToastElement.h"
#include "ui/controls/toasts/KVTNewGoalToastElement.h"
#include "ui/controls/toasts/KVTPlayfieldButtonToastElement.h"
#include "ui/controls/toasts/KVTToastController.h"
#include "ui/controls/toggles/KVTToggleGroup.h"

namespace KVT::UI {

// Each text name repeats the type's name without its namespace. The compiler does not compare the
// two, so a copied line with only one half changed still builds and enters a type under another
// one's name. A new control needs its header included above as well as a line here.
void RegisterUiControlsTypes(Engine::World& world) {
    // Taken by reference so that the entries land in the world's registry; a plain auto would ask
    // for a copy.
    auto& r = world.Registry();
    // The message box's template holds a video player.
    Engine::Video::RegisterVideoTypes(world);
    // The plain and TMP forms of a button are separate C++ types, so each has its own entry. The
    // press-release button is entered in its TMP form only.
    r.Register<KVTButton>("KVTButton");
    r.Register<KVTTMPButton>("KVTTMPButton");
    r.Register<KVTLongPressButton>("KVTLongPressButton");
    r.Register<KVTLongPressTMPButton>("KVTLongPressTMPButton");
    r.Register<KVTPressReleaseTMPButton>("KVTPressReleaseTMPButton");
    r.Register<KVTEventTrigger>("KVTEventTrigger");
    // The message box takes three entries: style data, elements and controller. Many of the
    // screens below follow the same order, with the elements entry directly before the controller
    // that goes with it.
    r.Register<KVTMessageBoxButtonStyleData>("KVTMessageBoxButtonStyleData");
    r.Register<KVTMessageBoxElements>("KVTMessageBoxElements");
    r.Register<KVTMessageBoxController>("KVTMessageBoxController");
    r.Register<KVTLoadingIndicator>("KVTLoadingIndicator");
    r.Register<KVTCountdownView>("KVTCountdownView");
    r.Register<KVTLoadingScreenBackgroundDummy>("KVTLoadingScreenBackgroundDummy");
    // The qualifier stays out of the text: Effects::KVTImageFlasher is entered as plain
    // "KVTImageFlasher". Types of the same name in two namespaces would therefore share one text
    // name here.
    r.Register<Effects::KVTImageFlasher>("KVTImageFlasher");
    r.Register<KVTFTUEHelpElements>("KVTFTUEHelpElements");
    r.Register<KVTFTUEHelpController>("KVTFTUEHelpController");
    // Unlike the help controller above, this one has no elements type of its own in the list.
    r.Register<KVTDailyChallengeFTUEController>("KVTDailyChallengeFTUEController");
    r.Register<KVTTouchable>("KVTTouchable");
    r.Register<KVTUIRectTransformSnapshotData>("KVTUIRectTransformSnapshotData");
    r.Register<KVTSafeAreaOffset>("KVTSafeAreaOffset");
    r.Register<KVTSafeAreaPadding>("KVTSafeAreaPadding");
    r.Register<KVTToggle>("KVTToggle");
    r.Register<KVTToggleGroup>("KVTToggleGroup");
    r.Register<KVTNicknamePopupElement>("KVTNicknamePopupElement");
    r.Register<KVTNicknamePopupController>("KVTNicknamePopupController");
    // The paginated popup's pages hold their pictures through it.
    r.Register<Assets::KVTRawImageResourceLoader>("KVTRawImageResourceLoader");
    r.Register<KVTPaginatedPopupPage>("KVTPaginatedPopupPage");
    r.Register<KVTPaginatedPopupElements>("KVTPaginatedPopupElements");
    r.Register<KVTPaginatedPopupController>("KVTPaginatedPopupController");
    // Included from the effects folder like the next two, yet named without the Effects qualifier,
    // so the folder does not tell which namespace a type needs here.
    r.Register<KVTUIGenieEffect>("KVTUIGenieEffect");
    r.Register<Effects::KVTEngineParticles>("KVTEngineParticles");
    r.Register<Effects::ParticleEmitterResize>("ParticleEmitterResize");
    r.Register<KVTGenderPickerElements>("KVTGenderPickerElements");
    r.Register<KVTGenderPickerController>("KVTGenderPickerController");
    r.Register<KVTTextBlockMenuElements>("KVTTextBlockMenuElements");
    r.Register<KVTTextBlockMenuController>("KVTTextBlockMenuController");
    // Four user data rights screens follow, each as an elements and controller pair: confirmation,
    // opt-out, request status and revoked.
    r.Register<KVTUserDataRightsConfirmationElements>("KVTUserDataRightsConfirmationElements");
    r.Register<KVTUserDataRightsConfirmationController>("KVTUserDataRightsConfirmationController");
    r.Register<KVTUserDataRightsOptOutElements>("KVTUserDataRightsOptOutElements");
    r.Register<KVTUserDataRightsOptOutController>("KVTUserDataRightsOptOutController");
    r.Register<KVTUserDataRightsRequestStatusElements>("KVTUserDataRightsRequestStatusElements");
    r.Register<KVTUserDataRightsRequestStatusController>(
        "KVTUserDataRightsRequestStatusController");
    r.Register<KVTUserDataRightsRevokedElements>("KVTUserDataRightsRevokedElements");
    r.Register<KVTUserDataRightsRevokedController>("KVTUserDataRightsRevokedController");
    // Five consent popup pairs: GDPR consent and revoked, CCPA consent and opt-out, and ROW
    // consent. Some names differ from the screens above by little:
    // KVTUserDataRightsOptOutController and KVTUserDataRightsCCPAOptOutPopupController are two
    // types with an entry each.
    r.Register<KVTUserDataRightsGDPRConsentPopupElements>(
        "KVTUserDataRightsGDPRConsentPopupElements");
    r.Register<KVTUserDataRightsGDPRConsentPopupController>(
        "KVTUserDataRightsGDPRConsentPopupController");
    r.Register<KVTUserDataRightsGDPRConsentRevokedPopupElements>(
        "KVTUserDataRightsGDPRConsentRevokedPopupElements");
    r.Register<KVTUserDataRightsGDPRConsentRevokedPopupController>(
        "KVTUserDataRightsGDPRConsentRevokedPopupController");
    r.Register<KVTUserDataRightsCCPAConsentPopupElements>(
        "KVTUserDataRightsCCPAConsentPopupElements");
    r.Register<KVTUserDataRightsCCPAConsentPopupController>(
        "KVTUserDataRightsCCPAConsentPopupController");
    r.Register<KVTUserDataRightsCCPAOptOutPopupElements>(
        "KVTUserDataRightsCCPAOptOutPopupElements");
    r.Register<KVTUserDataRightsCCPAOptOutPopupController>(
        "KVTUserDataRightsCCPAOptOutPopupController");
    r.Register<KVTUserDataRightsROWConsentPopupElements>(
        "KVTUserDataRightsROWConsentPopupElements");
    r.Register<KVTUserDataRightsROWConsentPopupController>(
        "KVTUserDataRightsROWConsentPopupController");
    // The four legacy popups are entered as one type each, with no elements entry beside them.
    // They keep the _Legacy suffix in the text name, which sets them apart from the current
    // popups, for example the two forms of the GDPR consent popup.
    r.Register<KVTUserDataRightsGDPRConsentPopup_Legacy>(
        "KVTUserDataRightsGDPRConsentPopup_Legacy");
    r.Register<KVTUserDataRightsConsentRevokedPopup_Legacy>(
        "KVTUserDataRightsConsentRevokedPopup_Legacy");
    r.Register<KVTUserDataRightsCCPAConsentPopup_Legacy>(
        "KVTUserDataRightsCCPAConsentPopup_Legacy");
    r.Register<KVTUserDataRightsOptOutPopup_Legacy>("KVTUserDataRightsOptOutPopup_Legacy");
    r.Register<KVTToastElement>("KVTToastElement");
    r.Register<KVTToastController>("KVTToastController");
    // The registry itself serves as the mark for whether the loader was already added: if the goal
    // progress element is found, an earlier run has passed here and the loader is not registered
    // again. The test has to stay above the element's own registration, since below it the type
    // would be found on the first run too and the loader would be skipped.
    if (!r.Find(std::type_index(typeid(KVTGoalProgressToastElement))))
        RegisterGoalColorsLoader(world.GetResources());
    r.Register<KVTGoalProgressToastElement>("KVTGoalProgressToastElement");
    r.Register<KVTNewGoalToastElement>("KVTNewGoalToastElement");
    r.Register<KVTNewGoalToastController>("KVTNewGoalToastController");
    // Two element types, the plain and the event one, stand beside a single playfield button toast
    // controller.
    r.Register<KVTPlayfieldButtonToastElement>("KVTPlayfieldButtonToastElement");
    r.Register<KVTEventPlayfieldButtonToastElement>("KVTEventPlayfieldButtonToastElement");
    r.Register<KVTPlayfieldButtonToastController>("KVTPlayfieldButtonToastController");
    r.Register<KVTDynamicGridGroupLayout>("KVTDynamicGridGroupLayout");
    r.Register<KVTHorizontalFill>("KVTHorizontalFill");
    r.Register<KVTFadingScrollbar>("KVTFadingScrollbar");
    r.Register<KVTScrollArea>("KVTScrollArea");
    r.Register<KVTAnchorWorldObjectToScreen>("KVTAnchorWorldObjectToScreen");
    // The element and the group manager are separate components with separate entries, as are the
    // cell views and their scrollers below.
    r.Register<KVTHorizontalLayoutElement>("KVTHorizontalLayoutElement");
    r.Register<KVTHorizontalLayoutGroupManager>("KVTHorizontalLayoutGroupManager");
    r.Register<KVTRectTransformSynchronizer>("KVTRectTransformSynchronizer");
    r.Register<KVTRecyclingCellView>("KVTRecyclingCellView");
    r.Register<KVTRecyclingScrollList>("KVTRecyclingScrollList");
    r.Register<KVTCarouselScrollerCellView>("KVTCarouselScrollerCellView");
    r.Register<KVTCarouselScroller>("KVTCarouselScroller");
    r.Register<KVTScrollViewElements>("KVTScrollViewElements");
    r.Register<KVTTextScrollViewController>("KVTTextScrollViewController");
}

}  // namespace KVT::UI
