/*
 * Passes customization requests on, either to the game logic or to functions supplied by the app.
 * The look is read from the logic at each call and no copy is kept here, so an answer reflects the
 * state of that moment. A hook is tested before use, because calling an empty std::function throws
 * std::bad_function_call. The logic is held by reference and has to outlive this object.
 */
#include "ui/shell/bridges/KVTGameLogicCustomizationHost.h"

#include "game/base/logic/KVTGameLogic.h"

namespace KVT::UI {

std::shared_ptr<const Common::KVTCustomizationOptions>
KVTGameLogicCustomizationHost::CustomizationOptions() const {
    return logic_.playCustomizationOptions;
}

KVTCustomizationChoice KVTGameLogicCustomizationHost::CurrentCustomization() const {
    // The order background, face, back has to match the fields of the returned struct;
    // LastSavedCustomization uses the same order.
    return {logic_.currentBackground, logic_.currentCardFace, logic_.currentCardBack};
}

KVTCustomizationChoice KVTGameLogicCustomizationHost::LastSavedCustomization() const {
    return {logic_.lastSavedBackground, logic_.lastSavedCardFace, logic_.lastSavedCardBack};
}

Common::KVTUserSettings* KVTGameLogicCustomizationHost::UserSettings() {
    // The result may be null, either without a hook or from the hook itself, so callers have to
    // check it.
    return hooks_.userSettings ? hooks_.userSettings() : nullptr;
}

void KVTGameLogicCustomizationHost::LockScreenToCurrentOrientation() {
    if (hooks_.lockScreenToCurrentOrientation) hooks_.lockScreenToCurrentOrientation();
}

void KVTGameLogicCustomizationHost::LockScreenToOrientation(bool portrait) {
    if (hooks_.lockScreenToOrientation) hooks_.lockScreenToOrientation(portrait);
}

void KVTGameLogicCustomizationHost::RestoreSupportedScreenOrientation() {
    if (hooks_.restoreSupportedScreenOrientation) hooks_.restoreSupportedScreenOrientation();
}

std::string KVTGameLogicCustomizationHost::AppTitle() const {
    return hooks_.appTitle ? hooks_.appTitle() : std::string();
}

std::optional<KVTICustomizationHost::EventObjective>
KVTGameLogicCustomizationHost::HolidayEventObjective() const {
    // No value covers both a missing hook and a hook that reports no objective.
    return hooks_.holidayEventObjective ? hooks_.holidayEventObjective() : std::nullopt;
}

std::optional<KVTICustomizationHost::EventObjective>
KVTGameLogicCustomizationHost::WeeklyEventObjective() const {
    return hooks_.weeklyEventObjective ? hooks_.weeklyEventObjective() : std::nullopt;
}

void KVTGameLogicCustomizationHost::CacheCurrentCustomizationOptions() {
    logic_.CacheCurrentCustomizationOptions();
}

void KVTGameLogicCustomizationHost::ChangeBackground(
    std::shared_ptr<Common::KVTBackgroundDefinition> background) {
    logic_.ChangeBackground(std::move(background));
}

void KVTGameLogicCustomizationHost::ChangeCardVisuals(
    std::shared_ptr<Common::KVTCardFaceDefinition> face,
    std::shared_ptr<Common::KVTCardBackDefinition> back, bool forceReload) {
    logic_.ChangeCardVisuals(std::move(face), std::move(back), forceReload);
}

void KVTGameLogicCustomizationHost::SavePreferencesNow() {
    if (hooks_.savePreferencesNow) hooks_.savePreferencesNow();
}

void KVTGameLogicCustomizationHost::ReportAnalyticsForVisuals() {
    // Without the hook the device is reported as not a tablet.
    logic_.ReportAnalyticsForVisuals(hooks_.isTablet && hooks_.isTablet());
}

void KVTGameLogicCustomizationHost::UpdateLayout() {
    logic_.UpdateLayout();
}

}  // namespace KVT::UI
