#pragma once
// The sub-definitions the game's directory hands out by type: the templates
// of the leagues, emote, online, player-profile and special-opponent screens.
// Plain records; the features that use them read their entries by name.
#include "ui/shell/directory/KVTSubDefinition.h"

namespace TBX::UI {

class TBXLeaguesLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {};
class TBXEmoteLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {};
class TBXOnlineLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {};
class TBXPlayerProfilesLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {};
class TBXSpecialOpponentLazyLoadingDefinitions : public KVT::UI::KVTSubDefinition {};

}  // namespace TBX::UI
