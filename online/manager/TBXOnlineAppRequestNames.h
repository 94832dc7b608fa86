/*
 * Turns an app request or a model action into a readable type name by asking the object at run
 * time what it is. Both functions try a fixed chain of tests, return at the first match and fall
 * back to the base type's name.
 */
#pragma once
// The names the attachment's log lines give app requests and model actions.
#include <string>

#include "game/model/turn/TBXIModelAction.h"
#include "online/protocol/TBXOnlineAppRequest.h"

namespace TBX::Online {

// A type derived from another one tested here must come before its base, or it would be given the
// base's name.
inline std::string RequestTypeName(const TBXOnlineAppRequest& request) {
    if (dynamic_cast<const TBXOnlineAppRequestReceivedGame*>(&request))
        return "TBXOnlineAppRequestReceivedGame";
    if (dynamic_cast<const TBXOnlineAppRequestReceivedRound*>(&request))
        return "TBXOnlineAppRequestReceivedRound";
    if (dynamic_cast<const TBXOnlineAppRequestIncrementModel*>(&request))
        return "TBXOnlineAppRequestIncrementModel";
    if (dynamic_cast<const TBXOnlineAppRequestReceivedInput*>(&request))
        return "TBXOnlineAppRequestReceivedInput";
    if (dynamic_cast<const TBXOnlineAppRequestNewInput*>(&request))
        return "TBXOnlineAppRequestNewInput";
    if (dynamic_cast<const TBXOnlineAppRequestOpen*>(&request)) return "TBXOnlineAppRequestOpen";
    if (dynamic_cast<const TBXOnlineAppRequestRoundComplete*>(&request))
        return "TBXOnlineAppRequestRoundComplete";
    if (dynamic_cast<const TBXOnlineAppRequestGameComplete*>(&request))
        return "TBXOnlineAppRequestGameComplete";
    return "TBXOnlineAppRequest";
}

// The kind of a model action by the interfaces it answers to.
inline std::string ActionTypeName(const TBX::Model::TBXIModelAction& action) {
    // An action can answer to more than one interface, so the order decides: one that is both a
    // turn change and a player action is named as the turn change.
    if (action.AsWaitingForInput()) return "TBXIModelActionWaitingForInput";
    if (action.AsChangeTurn()) return "TBXIModelActionChangeTurn";
    if (action.AsRoundComplete()) return "TBXIModelActionRoundComplete";
    if (action.AsPlayer()) return "TBXIModelActionPlayer";
    return "TBXIModelAction";
}

}  // namespace TBX::Online
