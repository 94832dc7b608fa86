#pragma once
// The game's e-mail support: its support data center is the game's, built
// at the game manager's first update; the body is the center's e-mail text.
#include "services/support/KVTEmailCustomerServiceProvider.h"
#include "services/support/rummy/RummyServiceDataCenter.h"

namespace Rummy::Support {

class RummyEmailCustomerServiceProvider final
    : public KVT::Common::KVTEmailCustomerServiceProvider {
public:
    RummyEmailCustomerServiceProvider(KVT::Common::KVTServiceDataCenter::Sources sources,
                                      RummyServiceDataCenter::RummySources rummy)
        : sources_(std::move(sources)), rummy_(std::move(rummy)) {}

    void DoFirstUpdate() override {
        serviceDataCenter = std::make_unique<RummyServiceDataCenter>(sources_, rummy_);
    }
    std::string GetEmailBody() const override {
        return serviceDataCenter ? serviceDataCenter->RetrieveEmailData() : std::string();
    }

private:
    KVT::Common::KVTServiceDataCenter::Sources sources_;
    RummyServiceDataCenter::RummySources rummy_;
};

}  // namespace Rummy::Support
