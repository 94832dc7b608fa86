#pragma once
// The talk views' component types with the game's own seat bubble, for
// their templates: the card game's (TBX::Emotes::RegisterTalkViewTypes), then
// "RummyPlayerBubbleElement".
namespace Engine {
class World;
}

namespace Rummy::Talk {

void RegisterRummyTalkViewTypes(Engine::World& world);

}  // namespace Rummy::Talk
