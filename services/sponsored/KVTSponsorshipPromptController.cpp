/*
 * Passes the config and the button callbacks on to each layout of the prompt, so that they all
 * carry the same button behaviour, whichever one the player presses. The callbacks are dropped
 * when dismissal begins, and the object is destroyed when it is over.
 */
#include "services/sponsored/KVTSponsorshipPromptController.h"

#include "engine/core/World.h"

namespace KVT::Sponsorship {

void KVTSponsorshipPromptController::DescribeFields(
    Engine::FieldTable<KVTSponsorshipPromptController>& t) {
    // The base class describes its own fields through the same table; without this call they could
    // not be set from the data.
    KVTMultiLayoutUI::DescribeFields(t.As<UI::KVTMultiLayoutUI<KVTSponsorshipPromptElements>>());
    t.Field("dimmer", &KVTSponsorshipPromptController::_dimmer);
}

void KVTSponsorshipPromptController::Configure(const KVTSponsorshipPromptConfig& config) {
    ForEachLayout([&config](KVTSponsorshipPromptElements& e) { e.Configure(config); });
}

void KVTSponsorshipPromptController::RegisterForCTAButtonPressed(
    const std::function<void()>& callback) {
    ForEachLayout(
        [&callback](KVTSponsorshipPromptElements& e) { e.RegisterForCTAButtonPressed(callback); });
}

void KVTSponsorshipPromptController::RegisterForCloseButtonPressed(
    const std::function<void(const std::string&)>& callback) {
    ForEachLayout([&callback](KVTSponsorshipPromptElements& e) {
        e.RegisterForCloseButtonPressed(callback);
    });
}

void KVTSponsorshipPromptController::ClearAllButtonCallbacks() {
    ForEachLayout([](KVTSponsorshipPromptElements& e) { e.ClearAllButtonCallbacks(); });
}

void KVTSponsorshipPromptController::ViewWasDismissed() {
    // Destroys the whole object, this controller included, so nothing here may use a member
    // afterwards.
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::Sponsorship
