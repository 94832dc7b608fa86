/*
 * Registers the shared talk view types and then the table's bubble set under the name by which its
 * template refers to it.
 */
#include "game/talk/views/RummyTalkViewTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/talk/views/RummyPlayerBubbleElement.h"
#include "game/talk/views/TBXReplyBubbleElement.h"

namespace Rummy::Talk {

void RegisterRummyTalkViewTypes(Engine::World& world) {
    TBX::Emotes::RegisterTalkViewTypes(world);
    world.Registry().Register<RummyPlayerBubbleElement>("RummyPlayerBubbleElement");
}

}  // namespace Rummy::Talk
