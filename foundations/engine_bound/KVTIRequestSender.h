#pragma once
// What the identity helpers use of the request layer: a GET started without
// waiting whose answer nobody reads.
#include <string_view>

#include "foundations/engine_bound/KVTNeighbourInstance.h"

namespace KVT::Common {

class KVTIRequestSender : public KVTNeighbourInstance<KVTIRequestSender> {
public:
    virtual ~KVTIRequestSender() = default;
    virtual void ExecuteAsyncGet(std::string_view url, int timeoutSeconds) = 0;
};

}  // namespace KVT::Common
