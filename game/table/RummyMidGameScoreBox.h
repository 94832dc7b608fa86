#pragma once
// One player's line in the mid-game score popup: the arrow that marks the
// person, the avatar and the total so far.
//
// Data fields: "playerArrow" (object id), "avatar" (image), "previousTotalScoreText" (label).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace KVT::UI {
class KVTOutlineEffectCore;
}

namespace Rummy::Table {

class RummyMidGameScoreBox : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RummyMidGameScoreBox>& t);

    // Switches the avatar's outline, when the box has one.
    void SetAvatarOutlineEnabled(bool enabled);

    Engine::Handle<Engine::Object> playerArrow;
    Engine::Handle<Engine::UI::Image> avatar;
    Engine::Handle<KVT::UI::KVTOutlineEffectCore> avatarOutlineComponent;
    Engine::Handle<Engine::UI::Label> previousTotalScoreText;
};

}  // namespace Rummy::Table
