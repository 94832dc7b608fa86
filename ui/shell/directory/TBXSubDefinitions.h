#pragma once
// The sub-definitions the game's directory hands out by type: the templates
// of the leagues and special-opponent screens (with their named getters),
// and of the emote, online and player-profile screens, whose features read
// their entries by name.
#include "ui/shell/directory/KVTSubDefinition.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

namespace TBX::UI {

class TBXEmoteLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {};
class TBXOnlineLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {};
class TBXPlayerProfilesLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {};

}  // namespace TBX::UI
