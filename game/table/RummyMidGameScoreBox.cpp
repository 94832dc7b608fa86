/*
 * Connects the score box's data fields to its members by name and switches the outline of its
 * avatar, which is optional: a box without one ignores the call.
 */
#include "game/table/RummyMidGameScoreBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/outline/KVTOutlineEffect.h"

namespace Rummy::Table {

void RummyMidGameScoreBox::DescribeFields(Engine::FieldTable<RummyMidGameScoreBox>& t) {
    // These strings are the keys used in the screen data, so both must change together.
    t.Field("playerArrow", &RummyMidGameScoreBox::playerArrow)
        .Field("avatar", &RummyMidGameScoreBox::avatar)
        .Field("avatarOutlineComponent", &RummyMidGameScoreBox::avatarOutlineComponent)
        .Field("previousTotalScoreText", &RummyMidGameScoreBox::previousTotalScoreText);
}

void RummyMidGameScoreBox::SetAvatarOutlineEnabled(bool enabled) {
    if (auto* outline = avatarOutlineComponent.Get()) outline->SetEnabled(enabled);
}

}  // namespace Rummy::Table
