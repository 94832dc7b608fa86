#pragma once
// The card-game layer's collection of dynamic (timed) event managers, as the
// game manager reaches it: an account reset, the pairs of a multi restore and
// the remote configuration's values. The collection registers as its
// instance; this game has none, so every call site skips it.
#include <functional>
#include <map>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace TBX::Events {

class TBXDynamicEventCollectionManager
    : public KVT::Common::KVTSingletonBehaviour<TBXDynamicEventCollectionManager> {
public:
    // Resets every registered event manager that is account-resettable.
    virtual void ResetPlayerAccountData() = 0;
    // True when any event manager used the verified pairs.
    virtual bool HandleMultiRestoreParameters(
        const std::map<std::string, std::string, std::less<>>& parameters) = 0;
    // Newly activated remote values (firstRun: the values at start).
    virtual void LoadFirebaseRemoteCallback(bool firstRun) = 0;

protected:
    TBXDynamicEventCollectionManager() = default;
};

}  // namespace TBX::Events
