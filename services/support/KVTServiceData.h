#pragma once
// One labelled fact of a support request: its title (the e-mail line's label
// and the helpdesk metadata's key), which channels receive it, and the
// callback that computes its value when the data is retrieved.
#include <cstdint>
#include <functional>
#include <string>

namespace KVT::Common {

struct KVTServiceData {
    // Read as two bits: 1 the e-mail body, 2 the helpdesk metadata.
    enum class DeliveryLocation : std::int32_t {
        None = 0,
        Email = 1,
        Helpshift = 2,
        HelpshiftAndEmail = 3
    };
    using DataCollection = std::function<std::string()>;

    std::string title;
    DeliveryLocation deliveryLocation = DeliveryLocation::HelpshiftAndEmail;
    DataCollection collectEntry;

    // The value now; empty without a callback.
    std::string entryData() const { return collectEntry ? collectEntry() : std::string(); }
    bool GoesToEmail() const { return (static_cast<std::int32_t>(deliveryLocation) & 1) != 0; }
    bool GoesToHelpshift() const { return (static_cast<std::int32_t>(deliveryLocation) & 2) != 0; }
};

}  // namespace KVT::Common
