// The travel manager's map screen: the travel pattern's map screen with the
// travel kind's values, and the progress-sync box that shows the map after
// a merge.
#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "foundations/util/KVTTextFormat.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::Travel {

// ---------------------------------------------------------------------------
// What the shared map screen asks of the travel kind

KVTTravelPatternMapValues KVTTravelEventsManager::MapScreenValues() const {
    KVTTravelPatternMapValues v;
    v.kindName = "travel";
    // This is the name of the path setting, used as a label; the path itself goes into
    // worldSpacePath.
    v.worldSpacePathName = "travelEventSagaMapWorldSpacePath";
    v.screenPath = travelEventSagaMapUIScreenPath;
    v.worldSpacePath = travelEventSagaMapWorldSpacePath;
    v.badgeWidget = eventHubBadgeWidget;
    v.badgeScale = badgeScale;
    UseTravelMapTexts(v);
    v.rewardType = "free_travel_event_deals";
    return v;
}

std::string KVTTravelEventsManager::MapMarkerSprite() const {
    // An empty string is the answer when there is no active event or definition.
    auto a = activeEvent();
    return a && a->eventDefinition() ? a->eventDefinition()->travelEventAssets().markerSprite()
                                     : std::string();
}

std::optional<KVTTravelBadgeLook> KVTTravelEventsManager::MapBadgeLook() const {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return std::nullopt;
    const auto* definition = active->eventDefinition().get();
    // The same status goes into all four lookups below, so the badge, its border and both colours
    // describe the same state of the event.
    const auto* status = active->rewardsStatusTyped();
    const auto& reward = definition->travelEventRewards().travelEventBadgeReward();
    KVTTravelBadgeLook look;
    look.badgeSprite = reward.GetBadgeSprite(definition, status);
    look.borderSprite = reward.GetBadgeBorderSprite(definition, status);
    look.badgeColor = reward.GetBadgeColor(definition, status);
    look.borderColor = reward.GetBadgeBorderColor(definition, status);
    return look;
}

KVTTravelBadgeAnimationTimings KVTTravelEventsManager::MapBadgeTimings() const {
    // The badge node configuration derives from the timings, so returning it by value copies just
    // its timings part. Without a configuration the timings' default values apply.
    return sagaMapBadgeNodeConfig ? *sagaMapBadgeNodeConfig : KVTTravelBadgeAnimationTimings{};
}

std::int32_t KVTTravelEventsManager::MapLevelAfterWin() const {
    // After a win the highest unlocked level is already one past the level just won: with level 5
    // unlocked, the result is 4.
    return highestUnlockedLevel() - 1;
}

void KVTTravelEventsManager::OnMapEventCompleted() {
    if (auto* hub = Hub::instance()) hub->UpdatePlayfieldButton();
}

// ---------------------------------------------------------------------------
// The map's operations

std::string KVTTravelEventsManager::LocalizedEventName(const KVTTravelEventInstance& e) {
    return PatternEventName(e);
}

std::string KVTTravelEventsManager::FormatText(std::string_view key,
                                               const std::vector<std::string>& args) {
    return Common::FormatCompositeLenient(KVTEventTexts::Get(key), args);
}

// The screen stays with mapScreen_ and may be null, which HandleSagaMapScreenSizeChanged tests
// before using it.
UI::KVTTravelEventsHubSagaMapScreenController* KVTTravelEventsManager::sagaMapUIController() const {
    return mapScreen_->screen();
}

// Borrowed from mapScreen_ like the screen above. OnDealComplete skips its map step when this is
// null.
KVTEventsHubSagaMapWorldSpaceController* KVTTravelEventsManager::sagaMapWorldSpaceController()
    const {
    return mapScreen_->map();
}

// A reference into mapScreen_, so it must not outlive that object.
const std::vector<std::unique_ptr<KVTTravelBadgeEarnedAnimation>>&
KVTTravelEventsManager::badgeAnimations() const {
    return mapScreen_->badgeAnimations();
}

void KVTTravelEventsManager::RebuildSagaMapConfigData() {
    mapScreen_->RebuildConfig();
}

void KVTTravelEventsManager::ConfigureSagaMapDataIfNeeded() {
    mapScreen_->ConfigureIfNeeded();
}

void KVTTravelEventsManager::UpdateSagaMapWithCurrentConfigData() {
    mapScreen_->UpdateWithCurrentConfig();
}

UI::KVTEventsHubSagaMapScreenThemeConfig KVTTravelEventsManager::PopulateSagaMapUIThemeConfig()
    const {
    auto active = activeEvent();
    // Without an active event or definition the caller gets a default theme configuration.
    if (!active || !active->eventDefinition()) return {};
    return PatternScreenTheme(active->eventDefinition()->GetMapTheme());
}

// The second flag has no effect here: ShowSagaMap(false, true) and ShowSagaMap(false, false) do
// the same.
void KVTTravelEventsManager::ShowSagaMap(bool unlockNextLevel, bool) {
    HandleShowSagaMap(unlockNextLevel);
}

void KVTTravelEventsManager::HandleShowSagaMap(bool unlockNextLevel) {
    if (!activeEvent()) {
        // With no active event, only a request that was to unlock the next level tells the player
        // that the event has ended. A plain request to open the map ends without any prompt.
        if (unlockNextLevel) AttemptToShowEventExpiredPrompt();
        return;
    }
    mapScreen_->Show(unlockNextLevel);
}

void KVTTravelEventsManager::HandleSagaMapScreenSizeChanged() {
    // A size change matters only while there is a screen to lay out again.
    if (auto* screen = sagaMapUIController())
        screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
}

void KVTTravelEventsManager::DismissSagaMap() {
    mapScreen_->Dismiss();
}

void KVTTravelEventsManager::AdvanceSagaMapDismissal() {
    mapScreen_->AdvanceDismissal();
}

bool KVTTravelEventsManager::IsTravelEventSagaMapActive() const {
    return mapScreen_->IsActive();
}

// Asks IsDisplayed, a separate question from IsActive above. OnCloudProgressTakenMidDeal holds
// back its link on this answer.
bool KVTTravelEventsManager::IsEventViewDisplayed() const {
    return mapScreen_->IsDisplayed();
}

void KVTTravelEventsManager::RefreshLevelMarker() {
    mapScreen_->RefreshLevelMarker();
}

// A new blocker level is passed on only as a refresh of the play button's text.
void KVTTravelEventsManager::OnSagaMapBlockerLevelUpdated() {
    mapScreen_->UpdatePlayButtonText();
}

void KVTTravelEventsManager::RunOrConfirmForfeit(const std::function<void()>& action,
                                                 bool travelDealForfeitsNothing) {
    mapScreen_->RunOrConfirmForfeit(action, travelDealForfeitsNothing);
}

void KVTTravelEventsManager::OnSagaMapPlayButtonClicked() {
    mapScreen_->OnPlayButtonClicked();
}

void KVTTravelEventsManager::OnSagaMapNodeClicked(std::int32_t level) {
    mapScreen_->OnNodeClicked(level);
}

void KVTTravelEventsManager::OnSagaMapBackButtonClicked() {
    mapScreen_->OnBackButtonClicked();
}

void KVTTravelEventsManager::PlayNextLevelOnSagaMap(bool fromBlockerPrompt) {
    mapScreen_->PlayNextLevel(fromBlockerPrompt);
}

void KVTTravelEventsManager::OnAdRewardedPlayLevel() {
    mapScreen_->OnAdRewardedPlayLevel();
}

bool KVTTravelEventsManager::ShouldActivateRewardedVideo() const {
    return mapScreen_->ShouldActivateRewardedVideo();
}

std::shared_ptr<Engine::Texture> KVTTravelEventsManager::LoadMessageBoxImage(
    const std::string& path) const {
    // Called on the type and not through mapScreen_, so it uses no state of the current map
    // screen.
    return MapScreen::LoadMessageBoxImage(path);
}

void KVTTravelEventsManager::ShowEventSagaMapBlockerPopup(std::int32_t level) {
    mapScreen_->ShowBlockerPopup(level);
}

void KVTTravelEventsManager::HandleUnlockNewLevel() {
    mapScreen_->HandleUnlockNewLevel();
}

// The callback is moved along, so it must not be called from here afterwards. Its flag has the
// same form as the one OnSagaMapEarnBadgeAnimationCompleted takes.
void KVTTravelEventsManager::ShowBadgeEarnedAnimation(std::function<void(bool)> onCompleted) {
    mapScreen_->ShowBadgeEarnedAnimation(std::move(onCompleted));
}

void KVTTravelEventsManager::OnSagaMapEarnBadgeAnimationCompleted(bool wasPlayed) {
    mapScreen_->OnBadgeAnimationCompleted(wasPlayed);
}

void KVTTravelEventsManager::TransitionSagaMapFromLastLevelToCurrentLevel(
    std::function<void()> onComplete) {
    mapScreen_->TransitionFromLastLevelToCurrentLevel(std::move(onComplete));
}

// ---------------------------------------------------------------------------
// The progress-sync box after a merge

KVTTravelMessageBox KVTTravelEventsManager::ShowCloudProgressSyncPopup() {
    // The box is filled in full first, then shown if a hook is set, and returned in either case.
    // The caller therefore gets the same contents even when nothing could be shown.
    KVTTravelMessageBox box;
    box.title = KVTEventTexts::Get("HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_TITLE");
    box.body = KVTEventTexts::Get("HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_BODY");
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_";
    box.popupName = "TravelEventProgressSync";
    // Close is the only button and it opens the map, so cancelling is turned off to keep the
    // player from skipping that step.
    box.cancelable = false;
    // The handler captures this, so the button must not be pressed after the manager is gone.
    box.button1 = {KVTEventTexts::Get("CLOSE"), "Close", "Blue",
                   [this] { OnCloseCloudProgressSyncPopupPressed(); }};
    // Must be cleared, because a message box shows its second button by default and this one has
    // neither label nor handler.
    box.button2Shown = false;
    // The hook takes its box by value, so the one returned below is unaffected by what the hook
    // does with it.
    if (travelServices.showMessageBox) travelServices.showMessageBox(box);
    return box;
}

void KVTTravelEventsManager::OnCloseCloudProgressSyncPopupPressed() {
    // False asks for the map without unlocking a level. If the event has ended by the time the box
    // is closed, HandleShowSagaMap does nothing.
    HandleShowSagaMap(false);
}

}  // namespace KVT::Events::Travel
