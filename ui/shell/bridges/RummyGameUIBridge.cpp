/*
 * Translates calls from the card framework's logic into calls on the Rummy UI manager. Many
 * methods forward unchanged; others bridge a difference, such as a flipped flag, reordered
 * arguments, names turned into types or text keys turned into shown text. Weekly wins, future-day
 * prompts and missing results screens have nothing to show, so the caller's next step runs at once
 * and the game flow is not left waiting. Besides the manager, the bridge keeps only a list of
 * loading ids, which StartLoading fills and StopLoading empties.
 */
#include "ui/shell/bridges/RummyGameUIBridge.h"

#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"

namespace Rummy::UI {

using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
using ToastType = KVT::UI::KVTToastManager::ToastType;

bool RummyGameUIBridge::IsViewDisplayed() const {
    return ui_.IsViewDisplayed();
}
bool RummyGameUIBridge::WillAnyViewBeShowing() const {
    return ui_.WillAnyViewBeShowing();
}
bool RummyGameUIBridge::IsTapToSkipWinAnimEnabled() const {
    return ui_.IsTapToSkipWinAnimEnabled();
}
bool RummyGameUIBridge::ShouldUseQuickVictoryAnimation() const {
    return ui_.ShouldUseQuickVictoryAnimation();
}

std::string RummyGameUIBridge::GetCurrentDeviceAndOrientationString() const {
    return ui_.GetCurrentDeviceAndOrientationString();
}

void RummyGameUIBridge::DismissResultsUI() {
    ui_.DismissResultsUI();
}

void RummyGameUIBridge::SetUIForAfterGame() {
    ui_.SetUIForAfterGame();
}
void RummyGameUIBridge::ShowHUD(bool show) {
    ui_.ShowHUD(show);
}
void RummyGameUIBridge::DismissAllViewsImmediately() {
    ui_.DismissAllViewsImmediately();
}

// Null means that no framework screen was shown, not that the flow has stopped: on both null paths
// onShown, if given, is run before the return.
KVT::Common::KVTResultsView* RummyGameUIBridge::ShowResultsUI(bool newRecordAnimations,
                                                              std::function<void()> onShown) {
    // The game shows its own results screens; without the framework's
    // screen the caller's step goes on at once.
    if (ui_.resultsUIPrefab.empty()) {
        if (onShown) onShown();
        return nullptr;
    }
    // onShown is copied rather than moved because the null path below still needs it.
    KVT::UI::KVTIResultsScreen* results = ui_.ShowResultsUI(newRecordAnimations, onShown);
    if (!results) {
        if (onShown) onShown();
        return nullptr;
    }
    // Configured only after the manager has returned the screen, and before the caller gets it.
    ui_.ConfigureResultsScreen(*results);
    return results;
}

// Covers the game's own results as well as the framework's screen, since ShowResultsUI can leave
// the latter out.
bool RummyGameUIBridge::IsResultsUIShowing() const {
    return ui_.IsGameResultsShowing() || ui_.IsResultsUIShowing();
}
void RummyGameUIBridge::ShowPlayMenu(std::function<void()> onTweenIn) {
    ui_.ShowPlayMenu(std::move(onTweenIn));
}

// Both steps run before this returns, shown first and then closed, as if the popup had opened and
// been dismissed.
void RummyGameUIBridge::ShowWeeklyEventGameWonPopup(std::function<void()> onShown,
                                                    std::function<void()> onClose) {
    if (onShown) onShown();
    if (onClose) onClose();
}

void RummyGameUIBridge::ShowNetworkNotAvailableMessageBox(std::function<void()> onDismiss) {
    ui_.ShowNetworkNotAvailableMessageBox(std::move(onDismiss));
}

// onDealRandom is dropped, so dismissing the box leads only to the no-deal step.
void RummyGameUIBridge::ShowDailyChallengeNetworkNotAvailableMessageBox(
    std::function<void()> onNoDeal, std::function<void()> /*onDealRandom*/) {
    ui_.ShowNetworkNotAvailableMessageBox(std::move(onNoDeal));
}

// The manager takes the callback first and the two flags in the opposite order; as both are bool,
// a mix-up would still compile. An id of 0 is not stored, so StopLoading makes no call for it.
void RummyGameUIBridge::StartLoading(float showDelay, bool isAdPlacement, bool cancellable,
                                     std::function<void()> onCancelled) {
    if (const unsigned id =
            ui_.StartLoading(std::move(onCancelled), showDelay, cancellable, isAdPlacement))
        loadingOperations_.push_back(id);
}

// Stops each operation recorded by StartLoading and forgets the ids, so a second call does
// nothing. Loading that other code started on the manager is not touched here.
void RummyGameUIBridge::StopLoading() {
    for (unsigned id : loadingOperations_) ui_.StopLoading(id);
    loadingOperations_.clear();
}

void RummyGameUIBridge::ShowDailyChallengeFutureDaysMessageBox(std::function<void()> onClassic,
                                                               std::function<void()> /*onFuture*/) {
    // Without daily challenges the only way on is a classic game.
    if (onClassic) onClassic();
}

// The config comes by value so that its actions and texture can be moved into the box. Without a
// box nothing is shown, and none of the config's callbacks run. All setup is done before the
// manager shows the box at the end.
void RummyGameUIBridge::ShowMessageBox(KVT::Common::KVTMessageBoxConfig config) {
    KVT::UI::KVTMessageBoxController* box = ui_.CreateMessageBox();
    if (!box) return;
    // Title, message, button and check box texts are keys looked up here; the popup and button
    // names are passed on as they are, for the log.
    const auto text = [](const std::string& key) { return KVT::UI::KVTUIControlsHost::Text(key); };
    if (!config.title.empty()) box->SetTitle(text(config.title));
    if (!config.message.empty()) box->SetMainText(text(config.message));
    // A texture handle wins over an image path when both are given. The cast names the SetImage
    // overload that takes a handle, as the path version shares its name.
    if (config.imageTexture) {
        // The box keeps the picture until it is dismissed.
        using Keep = KVT::UI::KVTMessageBoxController& (
            KVT::UI::KVTMessageBoxController::*)(Engine::ResourceHandle<Engine::Texture>);
        (box->*static_cast<Keep>(&KVT::UI::KVTMessageBoxController::SetImage))(
            std::move(config.imageTexture));
    } else if (!config.image.empty())
        box->SetImage(config.image);
    if (config.blueTheme) box->SetBlueTheme(true);
    if (config.godRays) box->GodRaysEnabled(true);
    // A named button of a named box logs its press under both names.
    const bool logsPresses = !config.popupName.empty();
    // Colours are converted by value, so the numbers behind the config's colours must match those
    // of ButtonColor.
    KVT::Common::KVTMessageBoxButton& b1 = config.button1;
    if (logsPresses && !b1.buttonName.empty())
        box->SetButton1(text(b1.text), config.popupName, b1.buttonName, std::move(b1.action),
                        static_cast<Color>(b1.color));
    else
        box->SetButton1(text(b1.text), std::move(b1.action), static_cast<Color>(b1.color));
    KVT::Common::KVTMessageBoxButton& b2 = config.button2;
    // Hiding wins over everything else set for the second button, so its text and action are then
    // left unused.
    if (config.button2Hidden)
        box->SetButton2Active(false);
    else if (logsPresses && !b2.buttonName.empty())
        box->SetButton2(text(b2.text), config.popupName, b2.buttonName, std::move(b2.action),
                        static_cast<Color>(b2.color));
    else
        box->SetButton2(text(b2.text), std::move(b2.action), static_cast<Color>(b2.color));
    if (!config.checkBoxText.empty())
        box->SetCheckBox(text(config.checkBoxText), config.checkBoxChecked);
    // The text's links run their actions and leave the box open.
    if (!config.textLinkActions.empty())
        box->EnableTouchOnTextLinks({config.textLinkActions.begin(), config.textLinkActions.end()});
    box->SetCancelable(config.cancelable);
    // Set only when given, so an empty action does not replace whatever the box has for
    // cancelling.
    if (config.cancelAction) box->SetCancelAction(std::move(config.cancelAction));
    // The check box is read when the dismissal completes, not now, so the callback gets the
    // player's final choice; the box must still exist at that moment.
    if (config.onDismissed)
        box->SetOnDismissedCompleteAction(
            [box, done = std::move(config.onDismissed)] { done(box->IsChecked()); });
    if (config.popupName.empty())
        ui_.ShowMessageBox(*box);
    else
        ui_.ShowMessageBox(*box, config.popupName);
}

void RummyGameUIBridge::ShowWeeklyEventObjectiveFailedPopup() {
    ui_.ShowWeeklyEventDealObjectiveFailedPopup();
}

void RummyGameUIBridge::ShowWeeklyEventSoftFailPopup() {
    ui_.ShowWeeklyEventSoftFailPopup();
}

// The manager's flag has the opposite sense: animated = true arrives there as false.
void RummyGameUIBridge::DismissCurrentToast(bool animated) {
    ui_.DismissCurrentToast(!animated);
}

// Matches the name exactly, case included: "NewGoals" dismisses that type, while "newgoals" or an
// unknown name does nothing. A new toast type needs a row here before it can be dismissed by name.
void RummyGameUIBridge::DismissToasts(std::string_view toastType) {
    static constexpr std::pair<std::string_view, ToastType> kNames[] = {
        {"DailyChallenge", ToastType::DailyChallenge},
        {"NewGoals", ToastType::NewGoals},
        {"GoalProgress", ToastType::GoalProgress},
        {"DealInfo", ToastType::DealInfo},
        {"Achievements", ToastType::Achievements},
        {"DailyStreakNoAdsToast", ToastType::DailyStreakNoAdsToast},
    };
    for (const auto& [name, type] : kNames)
        if (name == toastType) ui_.DismissToastsOfType(type);
}

void RummyGameUIBridge::HidePlayfieldBannerAds(bool collapse) {
    ui_.HidePlayfieldBannerAds(collapse);
}

void RummyGameUIBridge::TryToShowPlayfieldBannerAd() {
    ui_.TryToShowPlayfieldBannerAd();
}

void RummyGameUIBridge::ShowPuzzleGallery(std::string_view analyticsEventName) {
    ui_.ShowPuzzleGallery(std::string(analyticsEventName));
}

// The tray may be absent, in which case there is nothing to close.
void RummyGameUIBridge::CloseResultsScreenCrossPromoTray(bool animate) {
    if (auto* tray = ui_.resultsScreenCrossPromoTray()) tray->Close(animate);
}

void RummyGameUIBridge::ShowExtraPiecesPopup(std::function<void()> onBuild,
                                             std::function<void(int)> onExtraPiecesAwarded,
                                             int extraPieces, bool offerRewardedVideo) {
    ui_.ShowExtraPiecesPopup(std::move(onBuild), std::move(onExtraPiecesAwarded), extraPieces,
                             offerRewardedVideo);
}

void RummyGameUIBridge::RefreshPuzzleDetailNotificationToggle() {
    ui_.RefreshPuzzleDetailNotificationToggle();
}

bool RummyGameUIBridge::CanHideProgressionUIBetweenWinningSequences() const {
    return ui_.CanHideProgressionUIBetweenWinningSequences();
}

// Read from the manager on each call, so a changed setting applies from the next query.
float RummyGameUIBridge::GetQuickVictoryCardAnimationDelay() const {
    return ui_.quickVictoryCardAnimationDelay;
}
void RummyGameUIBridge::SetTapToSkipVisibility(bool visible, bool forceTopLayer, float delay) {
    ui_.SetTapToSkipVisibility(visible, forceTopLayer, delay);
}

std::shared_ptr<KVT::Common::KVTIWinningSequence> RummyGameUIBridge::CreateVictorySequence(
    const std::string& header, const std::string& subHeader, bool gotNewRecord,
    const std::string& collectionName, float collectionDelay) {
    return ui_.CreateVictorySequence(header, subHeader, gotNewRecord, collectionName,
                                     collectionDelay);
}

std::shared_ptr<KVT::Common::KVTIWinningSequence>
RummyGameUIBridge::CreateExperienceVictorySequence(std::uint32_t totalExp, bool bonusClip,
                                                   bool hideUI,
                                                   const KVT::Common::KVTGameWonExpResult* result) {
    // The flag selects between two clips: true gives BonusLong, false gives Standard.
    return ui_.CreateExperienceVictorySequence(
        totalExp,
        bonusClip ? KVT::UI::KVTIVictoryViews::ExperienceClip::BonusLong
                  : KVT::UI::KVTIVictoryViews::ExperienceClip::Standard,
        hideUI, result);
}

std::shared_ptr<KVT::Common::KVTIWinningSequence> RummyGameUIBridge::CreateCrownVictorySequence(
    const KVT::Common::KVTDealBase& deal) {
    return ui_.CreateCrownVictorySequence(deal);
}

std::shared_ptr<KVT::Common::KVTIWinningSequence> RummyGameUIBridge::CreateTrophyVictorySequence(
    const KVT::Common::KVTDealBase& deal) {
    return ui_.CreateTrophyVictorySequence(deal);
}

bool RummyGameUIBridge::IsLevelUpViewShowing() const {
    return ui_.IsLevelUpViewShowing();
}

bool RummyGameUIBridge::DoSimpleSkipOfGoalsAnimationsSequence() {
    return ui_.DoSimpleSkipOfGoalsAnimationsSequence();
}

void RummyGameUIBridge::HideProgressionView() {
    ui_.HideProgressionUI({});
}

void RummyGameUIBridge::PlayGoalsButtonWiggleAnimation() {
    ui_.PlayGoalsButtonWiggleAnimation();
}

bool RummyGameUIBridge::ArePlayfieldBannerAdsEnabledForAnyLayout() const {
    return ui_.ArePlayfieldBannerAdsEnabledForAnyLayout();
}

// Without an in-game header the intro is skipped silently; the caller gets no sign of it.
void RummyGameUIBridge::PlayObjectiveIntroAnimation(float reduceSpeedByPercentage) {
    if (ui_.inGameHeader) ui_.inGameHeader->PlayObjectiveIntroAnimation(reduceSpeedByPercentage);
}

float RummyGameUIBridge::GetReduceHeaderIntroAnimSpeedByPercentage() const {
    return ui_.reduceHeaderIntroAnimSpeedByPercentage;
}

void RummyGameUIBridge::PrepareForObjectiveIntroAnimation() {
    if (ui_.inGameHeader) ui_.inGameHeader->PrepareForObjectiveIntroAnimation();
}

void RummyGameUIBridge::ShowWinningAnimationCollectionNewFeaturePrompt() {
    ui_.ShowWinningAnimationCollectionNewFeaturePrompt();
}

void RummyGameUIBridge::DismissWinningAnimationCollectionPopup() {
    ui_.DismissWinAnimationCollectionPopup();
}

}  // namespace Rummy::UI
