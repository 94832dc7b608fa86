#pragma once
// A handler of links routed by the link manager: offered a waiting link in
// one of the contexts it registered for, it handles it, cancels it, or lets
// it wait for a later context. A handler may rewrite the link's query
// (the name it is logged under).
#include "game/base/services/KVTLinkManager.h"

namespace KVT::Common {

class KVTILinkHandler {
public:
    virtual ~KVTILinkHandler() = default;
    virtual KVTLinkManager::LinkStatus AttemptHandleLink(
        KVTLinkManager::PendingLink& pendingLink, KVTLinkManager::HandlingContext context) = 0;
};

}  // namespace KVT::Common
