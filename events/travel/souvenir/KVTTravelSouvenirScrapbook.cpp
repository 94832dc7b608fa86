/*
 * Holds the state of the scrapbook view and animates it. Configure sets the badge slots,
 * UpdateSizing the scale, and AnimateScrapbookIn moves the book while fading in the dimmer. Each
 * step writes plain fields and then calls Changed. Configure must come before the animation, which
 * depends on the badge status.
 */
#include "events/travel/souvenir/KVTTravelSouvenirScrapbook.h"

#include <algorithm>

#include "events/travel/souvenir/KVTTravelSouvenirEventRecords.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events::TravelSouvenir {

KVTTravelSouvenirScrapbook::~KVTTravelSouvenirScrapbook() {
    // Both callbacks are emptied before the running sequence is dropped, so neither listener can
    // be reached from there.
    onChanged = nullptr;
    onSlideInLanded = nullptr;
    scrapbookSlideInSequenceController.Drop();
}

void KVTTravelSouvenirScrapbook::Configure(std::int32_t status,
                                           const KVTTravelSouvenirEventDefinition* definition) {
    badgeStatus = status;
    dimmerEnabled = true;
    const auto& reward =
        definition ? &definition->_travelSouvenirEventRewards.travelSouvenirEventBadgeReward()
                   : nullptr;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // With status 2, slot 0 is shown and slot 1 stays hidden as the new badge, though both get
        // their pictures.
        slots[i].shown = index < status - 1;  // earned before
        if (index < status && reward)
            slots[i].picture = reward->GetBadgeSpriteForCustomStatusIndex(definition, index + 1);
    }
    Changed();
}

void KVTTravelSouvenirScrapbook::UpdateSizing(Engine::Vector2 parent) {
    // The smaller ratio makes the whole book fit: a 400 by 400 book in an 800 by 600 parent scales
    // by 1.5.
    scale = std::min(parent.x / scrapbookSize.x, parent.y / scrapbookSize.y);
    Changed();
}

std::int32_t KVTTravelSouvenirScrapbook::GetNewBadgeSlot() const {
    if (badgeStatus < 1 || badgeStatus > static_cast<std::int32_t>(slots.size())) {
        Common::KVTLogger::LogError("Badge index invalid");
        return -1;
    }
    return badgeStatus - 1;
}

void KVTTravelSouvenirScrapbook::AnimateScrapbookIn(std::function<void()> onComplete) {
    // With no valid new badge there is nothing to animate, but onComplete still runs so the caller
    // can carry on.
    if (badgeStatus < 1 || badgeStatus > static_cast<std::int32_t>(slots.size())) {
        if (onComplete) onComplete();
        return;
    }
    using ::KVT::UI::KVTGenericTweener;
    const float from = GetScrapbookOffScreenX(), to = restingX;
    auto slide = KVTGenericTweener::WithAction(
        [this, from, to](float t) {
            positionX = from + (to - from) * t;
            Changed();
        },
        config.scrapbookSlideInDuration, config.scrapbookSlideInDelay,
        config.scrapbookSlideInEasing);
    slide->startCallbacks.Add([this] {
        visible = true;
        Changed();
        if (playSound) playSound("travelSouvenirSagamapScrapbookSlideIn");
    });
    slide->completeCallbacks.Add([this] {
        sparkled = true;
        if (onSlideInLanded) onSlideInLanded();
    });
    const Engine::Color end = config.dimmerEndColor;
    auto dim = KVTGenericTweener::WithAction(
        [this, end](float t) {
            // Scales all four channels, so the dimmer grows from fully transparent to its end
            // colour.
            dimmerColor = {end.r * t, end.g * t, end.b * t, end.a * t};
            Changed();
        },
        config.dimmerDuration, config.scrapbookSlideInDelay, config.dimmerEasing);
    dim->startCallbacks.Add([this] {
        dimmerEnabled = true;
        Changed();
    });
    auto sequence = std::make_shared<::KVT::UI::KVTTweenSequenceController>();
    sequence->AddTweeners({slide, dim});
    // Captures a raw pointer because a shared one would make the sequence own itself. It is
    // forgotten before onComplete runs.
    sequence->onSequenceCleanup = [this, raw = sequence.get(), onComplete](bool, bool) {
        scrapbookSlideInSequenceController.Forget(raw);
        if (onComplete) onComplete();
    };
    scrapbookSlideInSequenceController.Start(sequence);
}

void KVTTravelSouvenirScrapbook::CancelAnimations() {
    scrapbookSlideInSequenceController.End();
    // Set here because a cancel during the start delay can come before the slide's start callback
    // has made the book visible.
    visible = true;
    Changed();
}

}  // namespace KVT::Events::TravelSouvenir
