#pragma once
// A feature that takes part in a multi restore: it is offered the verified
// pairs of a restore link and tells whether it used any.
#include <functional>
#include <map>
#include <string>

namespace KVT::Common {

class KVTIMultiRestoreHandler {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;
    virtual ~KVTIMultiRestoreHandler() = default;
    virtual bool HandleMultiRestoreParameters(const Parameters& parameters) = 0;
};

}  // namespace KVT::Common
