#pragma once
// Reads a daily tournament's data assets from JSON: the sound hooks and the
// definition (the dynamic-event fields, the templates, the table look and
// the sounds). A game's subclass of the definition is filled in place; a
// piece that cannot be used is refused with one log line.
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "competition/dynamicevents/tournament/TBXTimedTourneyEventDefinition.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyDefinitionReader {
public:
    // An object of hook names by field name; unknown names are logged and
    // skipped, a missing field stays silent. None when j is no object.
    static std::optional<TBXTimedTourneyAudioHooks> ReadAudioHooks(const nlohmann::json& j);
    // The dynamic-event fields, "_tournamentCustomizationId",
    // "qualifierDecalAsset", "finalDecalAsset", "decalAlpha", the template
    // paths, "eventVSViewsByLayoutAssets" ([{"layout": [device,
    // orientation, aspect ratio, platform], "prefabAsset"}]) and
    // "tourneyAudioHooks". False when the common fields are refused.
    static bool ReadDefinition(const nlohmann::json& j, TBXTimedTourneyEventDefinition& out);
};

}  // namespace TBX::DynamicEvent::TimedTourney
