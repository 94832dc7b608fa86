// Deep links, the welcome-back and quit prompts and the genie dismissal.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "ui/controls/effects/KVTUIGenieEffect.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"

namespace KVT::UI {

namespace {
using Color = KVTMessageBoxController::ButtonColor;
}

// The order of the tests decides the answer. Blocked input, a running auto-complete or a winning
// sequence gives Wait before the game-in-progress test is reached, so a link arriving then is kept
// even if a replay is also running; it may still be cancelled when it is offered again.
KVTUIManager::LinkStatus KVTUIManager::CanDeepLinkToView() const {
    const auto& s = services();
    if (!IsInputEnabled() || KVTUIManagerServices::Ask(s.isAutoCompleteRunning) ||
        KVTUIManagerServices::Ask(s.isWinningSequenceRunning))
        return LinkStatus::Wait;
    // A game being dealt, replayed or played online drops the link, even while
    // the souvenir airplane flies; otherwise the link waits for the flight.
    if (ShouldCancelDeepLinkForGameInProgress()) return LinkStatus::Cancel;
    // The feature test comes first so that the events manager's instance is touched only when the
    // feature is available.
    if (Common::KVTITravelSouvenirEventsManager::IsFeatureAvailable() &&
        Common::KVTITravelSouvenirEventsManager::instance()->IsTransitionPlaying())
        return LinkStatus::Wait;
    return LinkStatus::Handle;
}

// Covers dealing, replay and a multiplayer match, but not an ordinary game in progress. That is
// why ShowWelcomeBackPopup can still meet such a game and offers to continue it.
bool KVTUIManager::ShouldCancelDeepLinkForGameInProgress() const {
    const auto& s = services();
    return KVTUIManagerServices::Ask(s.isDealing) || KVTUIManagerServices::Ask(s.isReplayRunning) ||
           KVTUIManagerServices::Ask(s.isMultiplayerMatchPlaying);
}

void KVTUIManager::RegisterLinkHandlers() {
    // A link that waited for a view to go is offered again after the frame it went.
    notifyLinksViewDismissed = [] {
        // The link manager is looked up when the callback runs, not when it is set, since it may
        // not exist yet at registration or may be gone by the time a view is dismissed.
        if (auto* manager = Common::KVTLinkManager::instance()) manager->OnViewDismissed();
    };
    // Registered whether or not the link manager exists yet.
    Common::KVTLinkManager::RegisterLinkHandler(
        *this, Common::KVTLinkManager::LinkType::DeepLink, WELCOME_BACK_POPUP_LINK_KEY,
        WELCOME_BACK_LINK_CONTEXTS, Common::KVTLinkManager::LinkUsageLimit::Unlimited, "UIManager");
}

// Counterpart of RegisterLinkHandlers. It leaves notifyLinksViewDismissed set, which can still run
// later because it captures nothing of this manager.
void KVTUIManager::UnregisterLinkHandlers() {
    Common::KVTLinkManager::UnregisterLinkHandler(*this);
}

KVTUIManager::LinkStatus KVTUIManager::AttemptHandleLink(
    Common::KVTLinkManager::PendingLink& pendingLink, Common::KVTLinkManager::HandlingContext) {
    const LinkStatus status = CanDeepLinkToView();
    if (status != LinkStatus::Handle) return status;
    // The play menu is the one view allowed on top, because the popup's New Deal button dismisses
    // it itself. Under any other topmost view the link waits.
    if (KVTIPresentableUIView* top = GetTopmostUI();
        top && !dynamic_cast<KVTIPlayMenuController*>(top))
        return LinkStatus::Wait;
    // The key is checked after the waiting conditions, so a link with another key also gets Wait
    // while the UI is busy and is cancelled only once it could have been handled.
    if (pendingLink.handledKey != WELCOME_BACK_POPUP_LINK_KEY) return LinkStatus::Cancel;
    ShowWelcomeBackPopup();
    return LinkStatus::Handle;
}

void KVTUIManager::ShowWelcomeBackPopup() {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    // Asked once, so that the popup name, the body and the first button agree. With a game in
    // progress they are WelcomeBack_Continue, the in-progress body and CONTINUE; without one they
    // are WelcomeBack_NewDeal, the no-deal body and CLOSE.
    const bool inProgress = KVTUIManagerServices::Ask(services().isGameInProgress);
    const std::string popupName = inProgress ? "WelcomeBack_Continue" : "WelcomeBack_NewDeal";
    box->SetTitle(Text("WELCOME_BACK_PROMPT_HEADER"));
    box->SetImage("Message Box Images/img_messagebox_new_features");
    box->SetMainText(Text(inProgress ? "WELCOME_BACK_PROMPT_BODY_DEAL_IN_PROGRESS"
                                     : "WELCOME_BACK_PROMPT_BODY_NO_DEAL"));
    // Neither label has an action: continuing means leaving the current game as it is.
    box->SetButton1(Text(inProgress ? "CONTINUE" : "CLOSE"), popupName,
                    inProgress ? "Continue" : "Close", nullptr, Color::Grey);
    box->SetButton2(
        Text("NEW_DEAL"), popupName, "NewDeal",
        [this] {
            // The entry point and the request to skip the next interstitial are set before the
            // deal, so whatever the deal triggers finds them in place.
            DismissPlayMenu();
            if (services().setLastKnownEntryPoint)
                services().setLastKnownEntryPoint("WelcomeBackDeepLink");
            KVTUIManagerServices::Run(services().setDontShowNextInterstitial);
            DealWelcomeBackPopupGame();
        },
        Color::Blue);
    ShowMessageBox(*box, popupName);
}

void KVTUIManager::DealWelcomeBackPopupGame() {
    KVTUIManagerServices::Run(services().dealWelcomeBackGame);
}

void KVTUIManager::ShowQuitPopup() {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("QUIT"));
    box->SetMainText(Text("QUIT_POPUP_BODY"));
    box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_Cry_");
    // Leaving (blue, first) sends the app to the background without ending
    // it; Cancel (grey, second) only closes the box.
    box->SetButton1(
        Text("QUIT"), [this] { KVTUIManagerServices::Run(services().moveTaskToBack); },
        Color::Blue);
    box->SetButton2(Text("CANCEL"), nullptr, Color::Grey);
    ShowMessageBox(*box);
}

// Hands the closing of a view to a genie effect and has two fallbacks: one when the prefab, the
// view's component or the root is missing, one when the instance has no effect component. Both use
// a plain DismissView that receives onCompleted. beforeDismissing runs only on the genie path.
void KVTUIManager::DismissViewWithGenieEffect(KVTIPresentableUIView& view,
                                              Engine::Object* targetRect,
                                              std::function<void()> onCompleted,
                                              std::string_view audioHookOverride,
                                              std::function<void()> beforeDismissing) {
    const std::string& path = prefabDefs().Path("uiGenieEffectPrefab");
    auto* viewObject = dynamic_cast<Engine::Component*>(&view);
    auto genieTemplate =
        path.empty() ? nullptr : World().GetResources().Load<Engine::ObjectTemplate>(path);
    Engine::Object* root = uiRoot ? &uiRoot->GetObject() : nullptr;
    if (!genieTemplate || !viewObject || !root) {
        Common::KVTLogger::LogError(
            "DismissViewWithGenieEffect: Genie prefab not configured. Falling back to standard "
            "dismiss.");
        // Exactly one sound source is chosen. An empty override leaves the sound to DismissView
        // through its last flag; otherwise that flag is false and the override is played here.
        const bool defaultSound = audioHookOverride.empty();
        DismissView(&view, nullptr, std::move(onCompleted), true, true, defaultSound);
        if (!defaultSound && playAudioHook) playAudioHook(audioHookOverride);
        return;
    }
    Engine::Handle<Engine::Object> genie = World().Instantiate(*genieTemplate, root);
    auto* effect = genie ? genie->Find<KVTUIGenieEffect>() : nullptr;
    if (!effect) {
        // An instance without the effect component has no use, so it is removed before the plain
        // dismissal starts.
        if (genie) World().DestroyNow(*genie);
        DismissView(&view, nullptr, std::move(onCompleted), true, true, true);
        return;
    }
    // The effect looks for the view's canvas among this manager's canvases.
    effect->uiManager = this;
    // Setup gets the view's object while the view is still up, so it has to stay ahead of
    // DismissView. It may name another parent for the genie, which was created under the root.
    Engine::Object* effectParent = effect->SetupEffect(viewObject->GetObject(), true);
    if (effectParent && effectParent != root) genie->SetParent(effectParent);
    // The caller's last chance to act while the view is still up; the effect has already been set
    // up from it.
    if (beforeDismissing) beforeDismissing();
    // The completion is left empty on purpose: onCompleted belongs to the end of the genie
    // animation, not to this dismissal. The last flag is false because the genie sound is played
    // just below.
    DismissView(&view, nullptr, {}, false, true, false);
    if (playAudioHook)
        playAudioHook(audioHookOverride.empty() ? "windowOutSound_Genie" : audioHookOverride);
    genie->SetAsLastSibling();
    // The completion callback needs the tweener that PlayEffectAnimation returns only after the
    // callback has been built. The shared holder bridges that gap: the callback captures it empty
    // and finds it filled when the animation ends.
    auto holder = std::make_shared<KVTTweenerPtr>();
    *holder = effect->PlayEffectAnimation(
        targetRect,
        [this, genie, holder, cb = std::move(onCompleted)] {
            // The genie is held by handle, so an object that was destroyed before the animation
            // ended is skipped here.
            if (auto* g = genie.Get()) World().Destroy(*g);
            // The erase compares against the holder's value and therefore has to come before the
            // reset. The reset then drops the reference the callback itself keeps alive through
            // the holder.
            std::erase(activeGenieEffectTweeners, *holder);
            holder->reset();
            // Runs last, so a callback that shows or dismisses further views finds the genie and
            // its tweener already taken off the books.
            if (cb) cb();
        },
        0.0f);
    if (*holder) activeGenieEffectTweeners.push_back(*holder);
}

}  // namespace KVT::UI
