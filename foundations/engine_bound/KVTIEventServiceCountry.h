#pragma once
// What the region helpers use of the maker's native event service: whether it
// was started and the device country it reports.
#include <string>

#include "foundations/engine_bound/KVTNeighbourInstance.h"

namespace KVT::Common {

class KVTIEventServiceCountry : public KVTNeighbourInstance<KVTIEventServiceCountry> {
public:
    virtual ~KVTIEventServiceCountry() = default;
    virtual bool isInitialized() const = 0;
    // The country code; empty when unknown.
    virtual std::string GetCountryISOCode() const = 0;
};

}  // namespace KVT::Common
