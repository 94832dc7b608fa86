/*
 * Registers itself with the results screens for its own lifetime and turns a rematch request into
 * a rewarded video, whose callback counts the rematch and runs the caller's continuation.
 */
#include "app/play/RummyPlayStandInRematch.h"

#include <memory>
#include <utility>

#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTRewardedAdEventParams.h"
#include "game/results/RummyResultsScreens.h"

namespace Rummy::App {

RummyPlayStandInRematch::RummyPlayStandInRematch(Results::RummyResultsScreens& results)
    : results_(results) {
    results_.SetStandInRematchManager(this);
}

RummyPlayStandInRematch::~RummyPlayStandInRematch() {
    results_.SetStandInRematchManager(nullptr);
}

bool RummyPlayStandInRematch::IsCompletedGameEligibleForRematch() const {
    // Placement 0 is the one value that rules a rematch out; 1 or 2 allows it.
    return results_.gameContent().humanPlacement != 0;
}

bool RummyPlayStandInRematch::Rematch(std::function<void()> onSuccessfulRematch) {
    auto* ads = KVT::Common::KVTIAdManager::instance();
    if (ads == nullptr) return false;
    // The request keeps its parameters only for the call.
    KVT::Common::KVTRewardedAdEventParams params(ENTRY_POINT, REWARD_TYPE, 1);
    // The callback shares ownership of the continuation, so it stays valid after this call
    // returns.
    auto done = std::make_shared<std::function<void()>>(std::move(onSuccessfulRematch));
    ads->DisplayRewardedVideo(
        {},
        [this, done] {
            ++rematchesTaken_;
            if (*done) (*done)();
        },
        {}, {}, &params);
    return true;
}

}  // namespace Rummy::App
