#pragma once
// The game's helpdesk provider: after the framework's start it builds the
// game's support data center; new replies badge the settings' Support entry
// and the settings button, opening the helpdesk takes the badges away.
#include <functional>

#include "services/support/KVTHelpshiftProvider.h"
#include "services/support/rummy/RummyServiceDataCenter.h"

namespace Rummy::Support {

class RummyHelpShiftProvider final : public KVT::Common::KVTHelpshiftProvider {
public:
    RummyHelpShiftProvider(KVT::Common::KVTServiceDataCenter::Sources sources,
                           RummyServiceDataCenter::RummySources rummy);

    void Start() override;
    void ReceivedCustomerServiceResponseNotification(std::int32_t messageCount) override;
    void ViewedResponse() override;
    // The game UI manager's UpdateCustomerServiceBadging.
    void UpdateBadging(bool show);

    std::function<void(bool show)> updateCustomerServiceBadging;

private:
    KVT::Common::KVTServiceDataCenter::Sources sources_;
    RummyServiceDataCenter::RummySources rummy_;
};

}  // namespace Rummy::Support
