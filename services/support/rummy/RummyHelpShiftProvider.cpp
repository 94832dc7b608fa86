/*
 * Fills serviceDataCenter at the start from its own copies of the two source sets, and turns reply
 * and view notices into one badge flag for the UI's callback.
 */
#include "services/support/rummy/RummyHelpShiftProvider.h"

namespace Rummy::Support {

RummyHelpShiftProvider::RummyHelpShiftProvider(KVT::Common::KVTServiceDataCenter::Sources sources,
                                               RummyServiceDataCenter::RummySources rummy)
    : sources_(std::move(sources)), rummy_(std::move(rummy)) {}

void RummyHelpShiftProvider::Start() {
    KVTHelpshiftProvider::Start();
    serviceDataCenter = std::make_unique<RummyServiceDataCenter>(sources_, rummy_);
}

void RummyHelpShiftProvider::ReceivedCustomerServiceResponseNotification(std::int32_t) {
    UpdateBadging(true);
}

void RummyHelpShiftProvider::ViewedResponse() {
    UpdateBadging(false);
}

void RummyHelpShiftProvider::UpdateBadging(bool show) {
    // While no callback is set the change is dropped, not kept for later.
    if (updateCustomerServiceBadging) updateCustomerServiceBadging(show);
}

}  // namespace Rummy::Support
