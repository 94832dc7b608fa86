#pragma once
// Where the data-rights requests find the identifiers of the person: the
// running analytics manager's ids, the device id, the nickname, the remote
// configuration's installation id, the ad library's cross-app id and, when
// an identity manager is kept, its game player and application ids. Each is
// read when a request is built, so it is the value of that moment.
#include "services/privacy/KVTUserDataRightsManager.h"

namespace Rummy::App {

class RummyGameManager;

KVT::Common::KVTUserDataRightsManager::IdentifierSources DataRightsIdentifierSources(
    RummyGameManager& manager);

}  // namespace Rummy::App
